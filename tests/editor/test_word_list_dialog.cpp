// The word-list dialog as a teacher meets it: a pack made into the level folder, a refused word or
// a name in use named without anything written, stopping, and Ctrl+L in the editor window.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/editor_window.h"
#include "editor/word_list_dialog.h"
#include "tests/editor/editor_test_support.h"

using editor::WordListDialog;
using namespace Qt::StringLiterals;

class WordListDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        home_.emplace();
        levels_ = QDir(home_->path()).filePath(u"levels"_s);
        dialog_.emplace(levels_);
    }
    void cleanup() {
        dialog_.reset();
        home_.reset();
    }

    void makesAPackOrderedEasyToHardInTheLevelFolder() {
        Type(u"Book, quiz\nZOO，jazz"_s, u"第一周"_s);
        Find<QRadioButton>(u"optHard"_s)->click();
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY(written.wait(20000));

        const QString pack = QDir(levels_).filePath(u"第一周"_s);
        QCOMPARE(written.at(0).at(0).toString(), pack);
        QCOMPARE(dialog_->writtenPack(), pack);
        const QStringList files = QDir(pack).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 4);
        QStringList words;
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY2(files[i].startsWith(u"0%1-"_s.arg(i + 1)), qPrintable(files[i]));
            words.append(files[i].mid(3).chopped(4));
        }
        words.sort();
        QCOMPARE(words, (QStringList{u"book"_s, u"jazz"_s, u"quiz"_s, u"zoo"_s}));
        QCOMPARE(QDir(levels_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"第一周"_s});
        QVERIFY2(Status().contains(u"4 关"_s), qPrintable(Status()));
        // Ready for another list: the name just used is not offered again.
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        QVERIFY(
            !QFileInfo::exists(QDir(levels_).filePath(Find<QLineEdit>(u"txtPackName"_s)->text())));
    }

    void namesWhatStopsAPackAndWritesNothing_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");

        QTest::newRow("digit") << u"cat\nd0g\nfish"_s << u"pack"_s << u"“d0g”"_s;
        QTest::newRow("accent") << u"cat café"_s << u"pack"_s << u"“é”"_s;
        QTest::newRow("too long") << u"cat abcdefghijklm"_s << u"pack"_s << u"最多 12 个字母"_s;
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
        QVERIFY(QDir().mkpath(QDir(levels_).filePath(u"old"_s)));
        Type(words, name);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QVERIFY2(Status().contains(said), qPrintable(Status()));
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        QTest::qWait(50);
        QCOMPARE(QDir(levels_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"old"_s});
        QVERIFY(QDir(QDir(levels_).filePath(u"old"_s)).isEmpty());
    }

    void marksTheRefusedWordInTheList() {
        Type(u"cat\nd0g\nfish"_s, u"pack"_s);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        QCOMPARE(Find<QPlainTextEdit>(u"txtWords"_s)->textCursor().selectedText(), u"d0g"_s);
    }

    void stoppingWritesNothing() {
        Type(u"elephant crocodile basketball watermelons teacher kitten"_s, u"pack"_s);
        Find<QRadioButton>(u"optHard"_s)->click();
        QSignalSpy written(&*dialog_, &WordListDialog::packWritten);
        Find<QPushButton>(u"btnGENERATE"_s)->click();
        auto* stop = Find<QPushButton>(u"btnCLOSE"_s);
        QCOMPARE(stop->text(), u"停止"_s);
        QVERIFY(!Find<QPlainTextEdit>(u"txtWords"_s)->isEnabled());
        stop->click();
        QCOMPARE(stop->text(), u"关闭"_s);
        QVERIFY(Find<QPushButton>(u"btnGENERATE"_s)->isEnabled());
        QVERIFY2(Status().contains(u"停止"_s), qPrintable(Status()));
        // Gone with its thread, the dialog leaves nothing: not the pack, nor half of one.
        dialog_.reset();
        QCOMPARE(written.count(), 0);
        QVERIFY(!QFileInfo::exists(levels_) || QDir(levels_).isEmpty());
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
        T* found = dialog_->findChild<T*>(name);
        if (found == nullptr) qFatal("no %s in the dialog", qPrintable(name));
        return found;
    }
    void Type(const QString& words, const QString& name) {
        Find<QPlainTextEdit>(u"txtWords"_s)->setPlainText(words);
        Find<QLineEdit>(u"txtPackName"_s)->setText(name);
    }
    QString Status() { return Find<QLabel>(u"lblStatus"_s)->text(); }

    std::optional<QTemporaryDir> home_;
    QString levels_;
    std::optional<WordListDialog> dialog_;
};

QTEST_MAIN(WordListDialogTest)
#include "test_word_list_dialog.moc"
