// Recovery copies against hostile folders and full disks: no crash, no hang, nothing lost without
// a word, nothing written outside the folder.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "editor/editor_window.h"
#include "editor/recovery_copy.h"
#include "tests/editor/editor_test_support.h"

using editor::RecoveryCopy;
using editor::Work;
using editor_test::ReadBytes;
using namespace Qt::StringLiterals;

namespace {

// Fills cells 1 through level::kCellCount with grass and sets the given word and a fixed file
// path. Every call gives the same path, so the check at 108 can compare a path that has gone
// through a copy and back against a fresh SomeWork.
Work SomeWork(const QString& word) {
    Work work;
    for (int c = 1; c <= level::kCellCount; ++c) work.board[c] = level::Tile::Grass;
    work.word = word;
    work.file = std::filesystem::path("/levels/\xFF-fox.bdt");
    return work;
}

// What a killed editor leaves: its copy, and its lock, which nobody holds.
void LeaveCopy(const std::filesystem::path& folder, const Work& work) {
    RecoveryCopy copy(common::NameOf(folder));
    QVERIFY(copy.Write(work));
}

// Gives true when some entry in the folder is named `name` followed by ".unreadable-", which is
// the form this test expects for a copy that was set aside. An empty folder gives false.
bool AnyMovedAside(const std::filesystem::path& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".unreadable-")) return true;
    }
    return false;
}

// Lets writes past `bytes` fail as on a full disk, for as long as it lives.
class FullDisk {
  public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // test. Only the soft limit rlim_cur is lowered, so the destructor can raise it back to the
    // saved value without privilege.
    explicit FullDisk(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

}  // namespace

class RecoveryCopyTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The editor's own folders under a home of this run's own.
        QVERIFY(home_.isValid());
        // With HOME pointing at this run's temporary home and test mode on, any folder
        // QStandardPaths gives lands inside this run rather than the user's own.
        qputenv("HOME", QFile::encodeName(home_.path()));
        QStandardPaths::setTestModeEnabled(true);
    }

    void whatIsNoCopyIsKeptAsideAndTheRealOneStillOffered_data() {
        QTest::addColumn<QString>("what");
        // Each row puts one unusable entry next to a good copy: a directory, a FIFO, a symlink to
        // a file outside the folder, a 64 MiB file, cut-off JSON, or a FIFO in place of the lock.
        for (const char* what : {"folder", "pipe", "link", "huge", "damaged", "pipe lock"}) {
            QTest::newRow(what) << QString::fromLatin1(what);
        }
    }
    void whatIsNoCopyIsKeptAsideAndTheRealOneStillOffered() {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const std::filesystem::path folder = common::PathOf(dir.filePath(u"recovery"_s));
        LeaveCopy(folder, SomeWork(u"FOX"_s));
        const std::filesystem::path notes = common::PathOf(dir.filePath(u"notes"_s));
        std::ofstream(notes) << "the teacher's notes";

        // Named as a copy of an editor that has ended, and newer than the real one.
        const std::filesystem::path copy = folder / "editor-1-99999999999999.json";
        const std::filesystem::path lock = folder / "editor-1-99999999999999.lock";
        if (what == u"folder") std::filesystem::create_directory(copy);
        // Opening a FIFO for reading blocks until a writer appears, so this row fails by hanging
        // if the reader opens it plainly.
        if (what.startsWith(u"pipe")) QCOMPARE(::mkfifo(copy.c_str(), 0600), 0);
        if (what == u"link") std::filesystem::create_symlink(notes, copy);
        if (what == u"huge") {
            std::ofstream{copy};
            // 64 << 20 is 67,108,864 bytes; resize_file reaches that size without writing any
            // data.
            std::filesystem::resize_file(copy, 64 << 20);
        }
        if (what == u"damaged") std::ofstream(copy) << "{\"board\": \"--";
        // In this row no .json exists under that name and only the lock is a FIFO, so nothing is
        // set aside, and the checks at 112 skip it.
        if (what == u"pipe lock") QCOMPARE(::mkfifo(lock.c_str(), 0600), 0);

        RecoveryCopy recovery(common::NameOf(folder));
        const std::unique_ptr<editor::LeftWork> left = recovery.NewestLeftWork();
        QVERIFY(left);
        QCOMPARE(left->work().word, u"FOX"_s);
        QCOMPARE(*left->work().file, SomeWork({}).file);
        QCOMPARE(ReadBytes(notes), QByteArray("the teacher's notes"));
        // A copy nobody could read is kept for whoever wants it, under another name, which the
        // editor tells.
        if (what != u"pipe lock") {
            // The bad copy is renamed, not deleted. Exactly one entry is recorded in setAside, and
            // its name appears in the text SetAsideText builds.
            QVERIFY(AnyMovedAside(folder, copy.filename().string()));
            QCOMPARE(recovery.setAside().size(), 1u);
            QVERIFY(editor::SetAsideText(recovery).contains(
                common::NameOf(recovery.setAside().front())));
        }
    }

    void copiesArePrivateAndAFullDiskKeepsTheLastOneAndSaysWhere() {
        QTemporaryDir dir;
        const std::filesystem::path folder = common::PathOf(dir.filePath(u"recovery"_s));
        {
            // This scope ends the RecoveryCopy before the folder is listed and opened again at
            // 140.
            RecoveryCopy recovery(common::NameOf(folder));
            QVERIFY(recovery.Write(SomeWork(u"CAT"_s)));
            QVERIFY(RecoveryProblemText(recovery).isEmpty());
            {
                // With a 100-byte file size limit, writing CATS fails. The CAT copy written before
                // stays intact, as 143 shows.
                FullDisk full(100);
                QVERIFY(!recovery.Write(SomeWork(u"CATS"_s)));
            }
            // A write past RLIMIT_FSIZE with SIGXFSZ ignored fails with EFBIG, which is reported
            // as std::errc::file_too_large.
            QCOMPARE(recovery.error(), std::errc::file_too_large);
            QVERIFY(RecoveryProblemText(recovery).contains(dir.filePath(u"recovery"_s)));
            QVERIFY(RecoveryProblemText(recovery).contains(u"磁盘已经满了"_s));
        }
        // st_mode & 07777 drops the file type and keeps the permission, setuid, setgid and sticky
        // bits. Every entry left behind, copy or lock, must be exactly 0600.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            struct stat status {};
            QCOMPARE(::stat(entry.path().c_str(), &status), 0);
            QCOMPARE(status.st_mode & 07777, 0600u);
        }
        RecoveryCopy next(common::NameOf(folder));
        const std::unique_ptr<editor::LeftWork> left = next.NewestLeftWork();
        QVERIFY(left);
        QCOMPARE(left->work().word, u"CAT"_s);
    }

    void theEditorSaysOnceWhenItsWorkCannotBeKept() {
        // A file where the recovery folder should be: no copy can be written there.
        const QString folder = RecoveryCopy::DefaultFolder();
        QDir(folder).removeRecursively();
        // Only the parent is created; the plain file written at the folder's own path keeps any
        // directory from being made there.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        std::ofstream(common::PathOf(folder)) << "in the way";

        editor_test::FakeDialogs dialogs;
        editor_test::FakeLauncher launcher;
        editor::EditorWindow form(editor::WindowSeams{&dialogs, &launcher, nullptr});
        form.Start(QString());
        // The problem must be told in Label2 and not as a dialog, so dialogs.problems stays empty.
        const QString note = form.findChild<QLabel*>(u"Label2"_s)->text();
        QVERIFY2(note.contains(folder), qPrintable(note));
        QVERIFY(dialogs.problems.isEmpty());
        // The blocking file is removed so later tests find the default folder free.
        QFile::remove(folder);
    }

  private:
    QTemporaryDir home_;
};

QTEST_MAIN(RecoveryCopyTest)
#include "test_recovery_copy.moc"
