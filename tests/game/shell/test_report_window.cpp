// 学习报告 offscreen: what it says of a child's tries, its PDF read back as text, its table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "common/file_names.h"
#include "game/shell/app_setup.h"
#include "game/shell/report_window.h"
#include "game/shell/scale.h"
#include "game/store/store.h"

namespace {

store::Try ATry(int daysAgo, const char* word, store::Result result, int hints, int wrong) {
    store::Try attempt;
    attempt.time = QDate::currentDate()
                       .addDays(-daysAgo)
                       .startOfDay()
                       .addSecs(9 * 3600)
                       .toString(Qt::ISODate)
                       .toStdString();
    attempt.pack = "Week 3, animals";
    attempt.level = std::string("/levels/") + word + ".bdt";
    attempt.word = word;
    attempt.result = result;
    attempt.seconds = 150;
    attempt.moves = 12;
    attempt.hints = hints;
    attempt.wrongChecks = wrong;
    return attempt;
}

class ReportWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        opened_ = store::Store::Open(common::PathOf(dir_.filePath(QStringLiteral("record.db"))));
        ASSERT_TRUE(opened_.store);
        for (const store::Try& attempt : {
                 ATry(3, "CAT", store::Result::Won, 0, 0),
                 ATry(1, "DOG", store::Result::Restarted, 1, 0),
                 ATry(1, "DOG", store::Result::Won, 2, 1),
                 ATry(0, "SUN", store::Result::Left, 0, 0),
                 ATry(20, "OWL", store::Result::Won, 0, 0),  // before the chart, still learned
             }) {
            ASSERT_TRUE(opened_.store->Add(attempt));
        }
    }
    std::unique_ptr<shell::ReportWindow> Window() {
        auto packs = [](store::ChildId) {
            return std::vector<shell::PackStars>{{QStringLiteral("游戏自带的关卡"), 3, 24}};
        };
        return std::make_unique<shell::ReportWindow>(opened_.store.get(), packs,
                                                     store::kFirstChild);
    }
    QString PdfText(shell::ReportWindow& window) {
        const QString pdf = dir_.filePath(QStringLiteral("报告.pdf"));
        EXPECT_TRUE(window.ExportPdf(pdf));
        QProcess pdftotext;
        pdftotext.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(20000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    store::Store::Opened opened_;
};

TEST_F(ReportWindowTest, TellsWhatWasLearnedPractisedAndHelpedOnScreenAndOnPaper) {
    auto window = Window();
    window->SetScale(shell::Scale(2 * 32));
    window->show();
    // Compared in compatibility form: the PDF's fonts give some characters as their radicals'
    // look-alikes (⽉ for 月), and spaces as plain ones.
    const QString screen =
        window->document().toPlainText().normalized(QString::NormalizationForm_KC);
    const QString paper = PdfText(*window).normalized(QString::NormalizationForm_KC);
    for (const QString& text : {screen, paper}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("宝宝的学习报告")));
        // Learned: won with no hint and no wrong check; DOG was won only with help.
        EXPECT_TRUE(text.contains(QStringLiteral("CAT、OWL 共 2 个")));
        EXPECT_TRUE(text.contains(QStringLiteral("需要帮助的单词")));
        EXPECT_TRUE(text.contains(QStringLiteral("SUN")));
        EXPECT_TRUE(text.contains(QStringLiteral("游戏自带的关卡")));
        EXPECT_TRUE(text.contains(QStringLiteral("★ 3 / 24")));
    }
    // DOG: two tries, one won; three hints and one wrong check between them.
    EXPECT_TRUE(screen.contains(QStringLiteral("DOG\n2\n1")));
    EXPECT_TRUE(screen.contains(QStringLiteral("DOG\n3 次\n1 次")));
}

TEST_F(ReportWindowTest, NamesTheWordsRememberedAndTheWordsDueToday) {
    // HEN: clean on three days, so remembered and due no more.
    for (int daysAgo : {12, 9, 2})
        ASSERT_TRUE(opened_.store->Add(ATry(daysAgo, "HEN", store::Result::Won, 0, 0)));
    auto window = Window();
    const QString text = window->document().toPlainText().normalized(QString::NormalizationForm_KC);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("复习)\nHEN 共 1 个")));
    // OWL was due long ago; CAT three days after its clean win, DOG the day after its misses.
    // SUN, left today, is due tomorrow.
    EXPECT_TRUE(text.contains(QStringLiteral("今天要复习的单词\nOWL、CAT、DOG 共 3 个")));
}

TEST_F(ReportWindowTest, TheChartCountsMinutesOnTheirDays) {
    shell::ReportContent content;
    content.today = QDate(2026, 12, 14);
    content.summary.days = {{"2026-11-30", 600}, {"2026-12-01", 61}, {"2026-12-14", 20}};
    const std::vector<int> minutes = shell::MinutesPerDay(content);
    ASSERT_EQ(minutes.size(), 14u);
    // The 30th of November is outside the two weeks; a few seconds count as a minute.
    EXPECT_EQ(minutes.front(), 2);
    EXPECT_EQ(minutes.back(), 1);
    EXPECT_EQ(std::count(minutes.begin(), minutes.end(), 0), 12);
}

TEST_F(ReportWindowTest, TheTableOpensInSpreadsheetsWithItsChineseIntact) {
    auto window = Window();
    const QString path = dir_.filePath(QStringLiteral("table.csv"));
    ASSERT_TRUE(window->ExportTable(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF"
                         "child,time,pack,level,word,result,seconds,moves,undos,hints,"
                         "wrong_checks\n"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("宝宝,").toUtf8() +
                               QDate::currentDate().addDays(-20).toString(Qt::ISODate).toUtf8() +
                               "T09:00:00,\"Week 3, animals\",/levels/OWL.bdt,OWL,won,"));
    EXPECT_EQ(bytes.count('\n'), 6);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    shell::PrepareApplication();
    QApplication app(argc, argv);
    shell::SetUpApplication(app);
    return RUN_ALL_TESTS();
}
