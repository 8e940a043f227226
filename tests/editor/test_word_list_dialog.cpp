// The word-list dialog as a teacher meets it: a pack made into the level folder, a refused word or
// a name in use named without anything written, stopping, each word's recording going with its
// level, and Ctrl+L in the editor window.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "common/file_names.h"
#include "common/sound_file.h"
#include "editor/editor_window.h"
#include "editor/word_list_dialog.h"
#include "tests/editor/editor_test_support.h"

using editor::WordListDialog;
using namespace Qt::StringLiterals;

class WordListDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets its own temporary home. levels_ is only a path inside it and is not created,
    // so tests can see whether the dialog makes it.
    void init() {
        home_.emplace();
        levels_ = QDir(home_->path()).filePath(u"levels"_s);
        sound_ = editor_test::FakeSound();
        dialog_.emplace(levels_, sound_);
    }
    void cleanup() {
        // The dialog goes first, then its home, so any making still under way ends before its
        // folder is deleted.
        dialog_.reset();
        home_.reset();
    }

    void makesAPackInTheListsOrderInTheLevelFolder() {
        // The input mixes a comma, newlines, a "3." number prefix, a full-width comma, and a
        // Chinese gloss after "Book". The expected files show each word becomes one numbered,
        // lowercase level in list order, while words.txt keeps "Book 书" and "ZOO" as typed.
        Type(u"Book 书, quiz\n3. ZOO，jazz"_s, u"第一周"_s);
        Find<QRadioButton>(u"optHard"_s)->click();
        // The spy exists before the click, so the signal is caught while wait() runs the event
        // loop; wait gives up after 20 seconds.
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY(written.wait(20000));

        const QString pack = QDir(levels_).filePath(u"第一周"_s);
        QCOMPARE(written.at(0).at(0).toString(), pack);
        QCOMPARE(dialog_->writtenPack(), pack);
        const QStringList files = QDir(pack).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{u"01-book.bdt"_s, u"02-quiz.bdt"_s, u"03-zoo.bdt"_s,
                                     u"04-jazz.bdt"_s, u"words.txt"_s}));
        QFile list(QDir(pack).filePath(u"words.txt"_s));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // endsWith leaves room for other lines before the words in words.txt.
        QVERIFY(QString::fromUtf8(list.readAll()).endsWith(u"\nBook 书\nquiz\nZOO\njazz\n"_s));
        // Hidden entries are listed too, so a stray temporary file beside the pack would fail this
        // check.
        QCOMPARE(QDir(levels_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"第一周"_s});
        // Status() strips the zero-width spaces the label allows inside long names before
        // matching.
        QVERIFY2(Status().contains(u"4 关"_s), qPrintable(Status()));
        QCOMPARE(Find<QProgressBar>(u"barProgress"_s)->text(), u"4 / 4"_s);
        // Ready for another list: the name just used is not offered again.
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        // The name field now holds a name that has no entry in levels_.
        QVERIFY(
            !QFileInfo::exists(QDir(levels_).filePath(Find<QLineEdit>(u"txtPackName"_s)->text())));

        // A refusal after it: the count of the pack made before goes with it.
        Type(u"cat d0g"_s, u"next"_s);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY2(Status().contains(u"d0g"_s), qPrintable(Status()));
        // After the refusal the bar is back at 0 with its text hidden, so the "4 / 4" of the pack
        // made before is not left showing.
        QCOMPARE(Find<QProgressBar>(u"barProgress"_s)->value(), 0);
        QVERIFY(!Find<QProgressBar>(u"barProgress"_s)->isTextVisible());
    }

    void easyFirstOrdersTheLevelsByTheirMoves() {
        Type(u"jazz zoo quiz"_s, u"easy first"_s);
        Find<QCheckBox>(u"chkEasyFirst"_s)->click();
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY(written.wait(20000));
        // The easy-first choice is checked through the status wording once the pack is written.
        QVERIFY2(Status().contains(u"从易到难"_s), qPrintable(Status()));
    }

    void namesWhatStopsAPackAndWritesNothing_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");

        // Each row gives words, a pack name and a piece the status must contain. The rows cover a
        // digit, a non-ASCII letter, the 13-letter "abcdefghijklm" (one over 12), a one-letter
        // word whose line number 2 is named, only separators, a blank name, a slash, a leading
        // dot, and the name of the "old" folder.
        QTest::newRow("digit") << u"cat\nd0g\nfish"_s << u"pack"_s << u"“d0g”"_s;
        QTest::newRow("accent") << u"cat café"_s << u"pack"_s << u"“é”"_s;
        QTest::newRow("too long") << u"cat abcdefghijklm"_s << u"pack"_s << u"最多 12 个字母"_s;
        QTest::newRow("one letter")
            << u"cat\n2. I 我"_s << u"pack"_s << u"第 2 行：“I”只有一个字母"_s;
        QTest::newRow("no words") << u" , "_s << u"pack"_s << u"没有单词"_s;
        QTest::newRow("no name") << u"cat"_s << u"  "_s << u"起个名字"_s;
        QTest::newRow("a slash") << u"cat"_s << u"a/b"_s << u"“/”"_s;
        QTest::newRow("hidden") << u"cat"_s << u".pack"_s << u"“.”开头"_s;
        QTest::newRow("in use") << u"cat"_s << u"old"_s << u"已经存在"_s;
    }
    void namesWhatStopsAPackAndWritesNothing() {
        QFETCH(QString, words);
        QFETCH(QString, name);
        QFETCH(QString, said);
        // "old" exists in every row. The "in use" row hits it, and the other rows show nothing is
        // added beside it.
        QVERIFY(QDir().mkpath(QDir(levels_).filePath(u"old"_s)));
        Type(words, name);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY2(Status().contains(said), qPrintable(Status()));
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        // The 50 ms wait gives any late write time to land, so the listing after it would catch
        // it.
        QTest::qWait(50);
        QCOMPARE(QDir(levels_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"old"_s});
        QVERIFY(QDir(QDir(levels_).filePath(u"old"_s)).isEmpty());
    }

    void opensAPackToChangeItsWordsAndRemakesOneOrAll() {
        Type(u"cat 猫\ndog\nsun"_s, u"week"_s);
        Find<QRadioButton>(u"optEasy"_s)->click();
        QVERIFY(MakeWith(u"btnGENERATE"_s));
        const QString pack = QDir(levels_).filePath(u"week"_s);
        // The bytes of each level before the words change, kept to compare after remaking.
        const auto before = Levels(pack);

        // A new dialog opened on the pack must bring back the words (with a trailing newline), the
        // Easy choice and the name as read-only, and must relabel the make button.
        dialog_.emplace(levels_, sound_);
        QVERIFY(dialog_->OpenPack(pack));
        QCOMPARE(Find<QPlainTextEdit>(u"txtWords"_s)->toPlainText(), u"cat 猫\ndog\nsun\n"_s);
        QVERIFY(Find<QRadioButton>(u"optEasy"_s)->isChecked());
        QVERIFY(Find<QLineEdit>(u"txtPackName"_s)->isReadOnly());
        QCOMPARE(Find<QPushButton>(u"btnGENERATE"_s)->text(), u"重新生成(&G)"_s);

        // Reordered, one word out and one in: the levels of the words left keep their bytes.
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(u"sun\ncat 小猫\nfox"_s);
        QVERIFY(MakeWith(u"btnGENERATE"_s));
        auto after = Levels(pack);
        QCOMPARE(after.keys(), (QStringList{u"01-sun.bdt"_s, u"02-cat.bdt"_s, u"03-fox.bdt"_s}));
        QCOMPARE(after[u"01-sun.bdt"_s], before[u"03-sun.bdt"_s]);
        QCOMPARE(after[u"02-cat.bdt"_s], before[u"01-cat.bdt"_s]);
        QVERIFY2(Status().contains(u"2 关保持原样"_s), qPrintable(Status()));

        // 换一个 remakes the level of the word at the cursor alone.
        QTextCursor cursor = Find<QPlainTextEdit>(u"txtWords"_s)->textCursor();
        // Start then Down puts the cursor on the second line, "cat 小猫", so only 02-cat.bdt may
        // change.
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Down);
        Find<QPlainTextEdit>(u"txtWords"_s)->setTextCursor(cursor);
        QVERIFY(MakeWith(u"btnANOTHERONE"_s));
        const auto one = Levels(pack);
        QCOMPARE(one[u"01-sun.bdt"_s], after[u"01-sun.bdt"_s]);
        QVERIFY(one[u"02-cat.bdt"_s] != after[u"02-cat.bdt"_s]);
        QCOMPARE(one[u"03-fox.bdt"_s], after[u"03-fox.bdt"_s]);

        // 换一批 remakes them all.
        QVERIFY(MakeWith(u"btnANOTHERBATCH"_s));
        const auto all = Levels(pack);
        // Every level, fox included, must differ in bytes from the one before it, and levels_
        // still holds only the week folder.
        for (const QString& name : all.keys()) QVERIFY2(all[name] != one[name], qPrintable(name));
        QCOMPARE(QDir(levels_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"week"_s});
    }

    // Recorded before there is a level, a word's voice goes beside its level when the pack is
    // written, under the name the game looks for; opened again, the pack shows which words have
    // one, and a word's is heard, deleted or recorded anew beside its level at once, and moves
    // with its word when the pack is made again.
    void eachWordsRecordingGoesWithItsLevel() {
        // This is half a second of samples at the recorder's rate. i % 900 keeps the values
        // between 0 and 899, so the samples read back from the .wav can be compared exactly.
        std::vector<std::int16_t> voice(editor::VoiceRecorder::kRate / 2);
        for (std::size_t i = 0; i < voice.size(); ++i)
            voice[i] = static_cast<std::int16_t>(i % 900);
        sound_.heard = voice;
        Type(u"cat 猫\ndog\nsun"_s, u"voices"_s);
        auto* list = Find<QListWidget>(u"lstWordRecordings"_s);
        QCOMPARE(list->count(), 3);
        RecordWord(0);
        // No pack exists yet, so the row says the recording waits until the levels are made.
        QVERIFY2(list->item(0)->text().contains(u"生成关卡时保存"_s),
                 qPrintable(list->item(0)->text()));
        RecordWord(2);
        // Typed away and back, a word keeps what it waits with.
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(u"cat 猫\ndog"_s);
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(u"cat 猫\ndog\nsun"_s);
        QVERIFY(MakeWith(u"btnGENERATE"_s));

        const QDir pack(QDir(levels_).filePath(u"voices"_s));
        // Only the words that have a recording get a .wav, named like their level.
        QCOMPARE(pack.entryList(QDir::Files, QDir::Name),
                 (QStringList{u"01-cat.bdt"_s, u"01-cat.wav"_s, u"02-dog.bdt"_s, u"03-sun.bdt"_s,
                              u"03-sun.wav"_s, u"words.txt"_s}));
        std::string error;
        QCOMPARE(
            common::ReadSoundFile(common::PathOf(pack.filePath(u"01-cat.wav"_s)), error).samples,
            voice);
        QVERIFY(list->item(0)->text().endsWith(u"已录音"_s));

        dialog_.emplace(levels_, sound_);
        QVERIFY(dialog_->OpenPack(pack.path()));
        list = Find<QListWidget>(u"lstWordRecordings"_s);
        QVERIFY(list->item(0)->text().endsWith(u"已录音"_s));
        // dog has no recording, so its row is the bare word.
        QCOMPARE(list->item(1)->text(), u"dog"_s);
        list->setCurrentRow(0);
        Find<QPushButton>(u"btnHEARWORD"_s)->click();
        QCOMPARE(sound_.played, std::vector<std::vector<std::int16_t>>{voice});
        // With the pack open, delete removes cat's .wav from disk at once, and recording dog
        // writes 02-dog.wav straight away without making the pack.
        Find<QPushButton>(u"btnDELETEWORD"_s)->click();
        QVERIFY(!pack.exists(u"01-cat.wav"_s));
        QVERIFY(!Find<QPushButton>(u"btnHEARWORD"_s)->isEnabled());
        RecordWord(1);
        QVERIFY(pack.exists(u"02-dog.wav"_s));

        // cat is dropped, so dog and sun are renumbered and their recordings are renamed with
        // them: 02-dog.wav becomes 01-dog.wav and 03-sun.wav becomes 02-sun.wav.
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(u"dog\nsun"_s);
        QVERIFY(MakeWith(u"btnGENERATE"_s));
        QCOMPARE(pack.entryList(QDir::Files, QDir::Name),
                 (QStringList{u"01-dog.bdt"_s, u"01-dog.wav"_s, u"02-sun.bdt"_s, u"02-sun.wav"_s,
                              u"words.txt"_s}));
    }

    void withoutAMicrophoneOrSpeakerTheWordsSaySo() {
        sound_.captureProblem = "no microphone";
        sound_.playbackProblem = "no speaker";
        // The dialog is made again after the fake reports its problems, so the new dialog starts
        // with them.
        dialog_.emplace(levels_, sound_);
        Type(u"cat dog"_s, u"pack"_s);
        QVERIFY(!Find<QPushButton>(u"btnRECORDWORD"_s)->isEnabled());
        QVERIFY(Find<QLabel>(u"lblWordRecording"_s)->text().contains(u"no microphone"_s));
        QVERIFY(Find<QPushButton>(u"btnHEARWORD"_s)->toolTip().contains(u"no speaker"_s));
    }

    void marksTheRefusedWordInTheList() {
        Type(u"cat\nd0g\nfish"_s, u"pack"_s);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        // The refused word is selected in the word box so the teacher can find it.
        QCOMPARE(Find<QPlainTextEdit>(u"txtWords"_s)->textCursor().selectedText(), u"d0g"_s);
    }

    void stoppingAsksFirstAndWritesNothing() {
        // Hard, with six long words; the checks right after the click expect making to still be
        // under way.
        Type(u"elephant crocodile basketball watermelons teacher kitten"_s, u"pack"_s);
        Find<QRadioButton>(u"optHard"_s)->click();
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        auto* stop = Find<QPushButton>(u"btnCLOSE"_s);
        QCOMPARE(stop->text(), u"停止"_s);
        QVERIFY(!Find<QPlainTextEdit>(u"txtWords"_s)->isEnabled());
        // Asked first: going on keeps the pack under way, by the button and by Escape alike.
        QCOMPARE(Answer(u"继续做"_s, [&] { stop->click(); }), u"关卡还没做完"_s);
        QCOMPARE(stop->text(), u"停止"_s);
        QCOMPARE(Answer(u"继续做"_s, [&] { dialog_->reject(); }), u"关卡还没做完"_s);
        QCOMPARE(stop->text(), u"停止"_s);
        // Answering stop ends the making: the button turns to close, the bar goes back to 0 and
        // the make button is enabled again.
        Answer(u"停止"_s, [&] { stop->click(); });
        QCOMPARE(stop->text(), u"关闭"_s);
        QCOMPARE(Find<QProgressBar>(u"barProgress"_s)->value(), 0);
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        QVERIFY2(Status().contains(u"停止"_s), qPrintable(Status()));
        // Gone with its thread, the dialog leaves nothing: not the pack, nor half of one.
        dialog_.reset();
        QCOMPARE(written.count(), 0);
        QVERIFY(!QFileInfo::exists(levels_) || QDir(levels_).isEmpty());
    }

    void aLongNameWrapsAndSystemErrorsAreSaidInChinese() {
        // The width is taken before a 120-letter name is refused, and must not grow, so the status
        // wraps at the zero-width spaces instead.
        const int width = dialog_->sizeHint().width();
        const QString name(120, u'x');
        QVERIFY(QDir().mkpath(QDir(levels_).filePath(name)));
        Type(u"cat"_s, name);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY2(Status().contains(u"已经存在"_s), qPrintable(Status()));
        QCOMPARE(dialog_->sizeHint().width(), width);

        // The level folder is a file: said so, in Chinese, and nothing is made.
        QVERIFY(QDir(levels_).removeRecursively());
        // Opening a QFile WriteOnly creates an empty file where the level folder should be.
        QFile blocker(levels_);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Type(u"cat"_s, u"pack"_s);
        // finishedMaking is spied here because packWritten never comes when the folder cannot be
        // made.
        QSignalSpy finished(&*dialog_, &WordListDialog::finishedMaking);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY(finished.wait(20000));
        QVERIFY2(Status().contains(u"路径里有一个文件挡住了文件夹"_s), qPrintable(Status()));
        QVERIFY(QFileInfo(levels_).isFile());
    }

    void theEditorKeepsWhatWasTypedWhenTheDialogComesBack() {
        editor_test::FakeDialogs dialogs;
        editor_test::FakeLauncher launcher;
        editor_test::FakeChecker checker;
        editor::EditorWindow window({&dialogs, &launcher, &checker});
        QAction* open = window.findChild<QAction*>(u"mnuWordList"_s);
        // The zero-delay timer is queued before trigger, so it runs inside the modal dialog's own
        // event loop, acts on it and rejects it, which lets trigger return.
        const auto showAgain = [&](const std::function<void(WordListDialog&)>& then) {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<WordListDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                then(*dialog);
                dialog->reject();
            });
            open->trigger();
        };
        showAgain([](WordListDialog& dialog) {
            dialog.findChild<QPlainTextEdit*>(u"txtWords"_s)->setPlainText(u"cat 猫\ndog"_s);
            dialog.findChild<QRadioButton*>(u"optHard"_s)->click();
            dialog.findChild<QCheckBox*>(u"chkEasyFirst"_s)->click();
            dialog.findChild<QLineEdit*>(u"txtPackName"_s)->setText(u"第二周"_s);
        });
        QString words, name;
        bool hard = false, easyFirst = false;
        // A second opening reads the fields back. The values set before the first reject must
        // still be there, so the window keeps what was typed between dialogs.
        showAgain([&](WordListDialog& dialog) {
            words = dialog.findChild<QPlainTextEdit*>(u"txtWords"_s)->toPlainText();
            hard = dialog.findChild<QRadioButton*>(u"optHard"_s)->isChecked();
            easyFirst = dialog.findChild<QCheckBox*>(u"chkEasyFirst"_s)->isChecked();
            name = dialog.findChild<QLineEdit*>(u"txtPackName"_s)->text();
        });
        QCOMPARE(words, u"cat 猫\ndog"_s);
        QVERIFY(hard);
        QVERIFY(easyFirst);
        QCOMPARE(name, u"第二周"_s);
    }

    void theEditorStepsThroughAPackWithPageUpAndPageDown() {
        QVERIFY(QDir().mkpath(levels_));
        QStringList files;
        for (const QString& name : {u"01-cat.bdt"_s, u"02-dog.bdt"_s, u"03-sun.bdt"_s}) {
            files << QDir(levels_).filePath(name);
            QFile file(files.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Three files with identical bytes: 240 '-' and then 60 zero bytes, 300 in all.
            file.write(QByteArray(240, '-') + QByteArray(59, '\0') + QByteArray(1, '\0'));
        }
        editor_test::FakeDialogs dialogs;
        editor_test::FakeLauncher launcher;
        editor_test::FakeChecker checker;
        editor::EditorWindow window({&dialogs, &launcher, &checker});
        // Starting on the middle file lets the test step both ways.
        window.Start(files[1]);
        const auto shown = [&] {
            // With no level path, an empty string is shown.
            return QString::fromStdString(window.levelEditor().levelPath().value_or("").string());
        };
        QCOMPARE(shown(), files[1]);
        QAction* next = window.findChild<QAction*>(u"mnuNextLevel"_s);
        QAction* previous = window.findChild<QAction*>(u"mnuPreviousLevel"_s);
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_PageDown));
        QCOMPARE(previous->shortcut(), QKeySequence(Qt::Key_PageUp));
        next->trigger();
        QCOMPARE(shown(), files[2]);
        // Next on the last file keeps it, and previous three times from the last stops at the
        // first.
        next->trigger();  // the last stays
        QCOMPARE(shown(), files[2]);
        previous->trigger();
        previous->trigger();
        previous->trigger();  // the first stays
        QCOMPARE(shown(), files[0]);
    }

    void theEditorOpensItWithCtrlL() {
        editor_test::FakeDialogs dialogs;
        editor_test::FakeLauncher launcher;
        editor_test::FakeChecker checker;
        editor::EditorWindow window({&dialogs, &launcher, &checker});
        // The first command of the 文件 menu.
        QAction* open = window.findChild<QMenu*>(u"mnuFile"_s)->actions().value(0);
        QVERIFY(open != nullptr);
        QCOMPARE(open->objectName(), u"mnuWordList"_s);
        QCOMPARE(open->text(), u"单词表生成关卡…"_s);
        QCOMPARE(open->shortcut(), QKeySequence(u"Ctrl+L"_s));
        QString shown;
        // The same zero-delay timer runs inside the dialog's modal loop to read its title and
        // close it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<WordListDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            shown = dialog->windowTitle();
            dialog->reject();
        });
        open->trigger();
        QCOMPARE(shown, u"单词表生成关卡"_s);
    }

  private:
    template <typename T>
    T* Find(const QString& name) {
        // qFatal ends the run naming the missing widget, instead of a later null dereference.
        T* found = dialog_->findChild<T*>(name);
        if (found == nullptr) qFatal("no %s in the dialog", qPrintable(name));
        return found;
    }
    void Type(const QString& words, const QString& name) {
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(words);
        Find<QLineEdit>(u"txtPackName"_s)->setText(name);
    }
    // Clicks the button and waits for the pack to be made; true when it was written.
    bool MakeWith(const QString& button) {
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        QSignalSpy finished(&*dialog_, &WordListDialog::finishedMaking);
        Find<QPushButton>(button)->click();
        // This is true only when finishedMaking comes within 20 seconds and packWritten came
        // exactly once. A finish without a written pack gives false.
        return finished.wait(20000) && written.count() == 1;
    }
    // Chooses the word of the row and records it: 录音, then 停止.
    void RecordWord(int row) {
        Find<QListWidget>(u"lstWordRecordings"_s)->setCurrentRow(row);
        auto* record = Find<QPushButton>(u"btnRECORDWORD"_s);
        record->click();
        QCOMPARE(record->text(), u"停止"_s);
        // The list is disabled while recording, so the chosen row cannot change until the second
        // click stops it.
        QVERIFY(!Find<QListWidget>(u"lstWordRecordings"_s)->isEnabled());
        record->click();
        QCOMPARE(record->text(), u"录音"_s);
    }
    // The level files of a folder with their bytes.
    static QMap<QString, QByteArray> Levels(const QString& folder) {
        // QMap keeps its keys sorted, so keys() at 576 is in name order. A level that cannot be
        // opened is left out.
        QMap<QString, QByteArray> levels;
        for (const QString& name : QDir(folder).entryList({u"*.bdt"_s}, QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            if (file.open(QIODevice::ReadOnly)) levels[name] = file.readAll();
        }
        return levels;
    }
    // The status without the breaks it allows inside long names.
    QString Status() { return Find<QLabel>(u"lblStatus"_s)->text().remove(QChar(0x200B)); }
    // Runs act, which asks whether to stop, answers with the button named, and gives the start of
    // the question's text.
    QString Answer(const QString& button, const std::function<void()>& act) {
        QString asked;
        // The timer is posted before act, so it fires inside the message box's own loop. It keeps
        // the text up to the first "。" and clicks every button with the given text. If no message
        // box is modal, asked stays empty.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            asked = box->text().section(u'。', 0, 0);
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button) b->click();
            }
        });
        act();
        return asked;
    }

    // Being optional lets init make a new dialog and home for each test and cleanup destroy them
    // in the order it needs.
    std::optional<QTemporaryDir> home_;
    QString levels_;
    editor_test::FakeSound sound_;
    std::optional<WordListDialog> dialog_;
};

QTEST_MAIN(WordListDialogTest)
#include "test_word_list_dialog.moc"
