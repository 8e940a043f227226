// The worker-thread runner: results come back on the window's thread, and a cancelled job never
// delivers, whether cancelled outright, by a newer job or by the runner going away.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <optional>

#include "common/job_runner.h"

namespace job_runner_test {

// A job that runs until it is cancelled. Its result tells when the last copy of it is gone, which
// is once the runner has dealt with the job's report.
struct HeldJob {
    std::atomic<bool> started{false};
    std::atomic<bool> resultGone{false};
    std::shared_ptr<int> Run(const std::atomic<bool>& cancel) {
        started = true;
        while (!cancel) QThread::yieldCurrentThread();
        return std::shared_ptr<int>(new int(-1), [this](int* result) {
            delete result;
            resultGone = true;
        });
    }
};

}  // namespace job_runner_test

using job_runner_test::HeldJob;

class JobRunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void aResultComesBackOnTheRunnersThread() {
        common::JobRunner runner;
        QSignalSpy delivered(&runner, &common::JobRunner::delivered);
        QThread* workedOn = nullptr;
        QThread* deliveredOn = nullptr;
        int result = 0;
        runner.Start(
            [&](const std::atomic<bool>&) {
                workedOn = QThread::currentThread();
                return 42;
            },
            [&](int answer) {
                deliveredOn = QThread::currentThread();
                result = answer;
            });
        QVERIFY(runner.running());
        QTRY_COMPARE(delivered.size(), 1);
        QCOMPARE(result, 42);
        QVERIFY(workedOn != QThread::currentThread());
        QCOMPARE(deliveredOn, QThread::currentThread());
        QVERIFY(!runner.running());
    }

    void aCancelledJobNeverDelivers_data() {
        QTest::addColumn<bool>("byNewerJob");
        QTest::newRow("cancelled") << false;
        QTest::newRow("replaced by a newer job") << true;
    }
    void aCancelledJobNeverDelivers() {
        QFETCH(bool, byNewerJob);
        common::JobRunner runner;
        QSignalSpy delivered(&runner, &common::JobRunner::delivered);
        HeldJob held;
        bool heldDelivered = false;
        runner.Start([&](const std::atomic<bool>& cancel) { return held.Run(cancel); },
                     [&](const std::shared_ptr<int>&) { heldDelivered = true; });
        QTRY_VERIFY(held.started);
        std::optional<int> newer;
        const auto startNewer = [&] {
            runner.Start([](const std::atomic<bool>&) { return 7; },
                         [&](int answer) { newer = answer; });
        };
        if (byNewerJob) {
            startNewer();
        } else {
            runner.Cancel();
            QVERIFY(!runner.running());
        }
        QTRY_VERIFY(held.resultGone);
        QVERIFY(!heldDelivered);
        // The runner goes on to the next job.
        if (!byNewerJob) startNewer();
        QTRY_VERIFY(newer.has_value());
        QCOMPARE(*newer, 7);
        QCOMPARE(delivered.size(), 1);
        QVERIFY(!heldDelivered);
    }

    void goingAwayCancelsAndWaitsForTheJob() {
        auto held = std::make_shared<HeldJob>();
        bool heldDelivered = false;
        {
            common::JobRunner runner;
            runner.Start([held](const std::atomic<bool>& cancel) { return held->Run(cancel); },
                         [&](const std::shared_ptr<int>&) { heldDelivered = true; });
            QTRY_VERIFY(held->started);
        }
        // The job's thread has ended: its result was made, and its report dropped unread.
        QVERIFY(held->resultGone);
        QCoreApplication::processEvents();
        QVERIFY(!heldDelivered);
    }
};

QTEST_GUILESS_MAIN(JobRunnerTest)
#include "test_job_runner.moc"
