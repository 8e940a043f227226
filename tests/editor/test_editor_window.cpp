// The editor window as the user meets it: its layout, texts and focus, painting by click and drag,
// undo keys, the close question and trying a level in the game.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/editor_window.h"
#include "editor/game_launcher.h"
#include "editor/image_box.h"
#include "plinkard/version.h"
#include "tests/editor/editor_test_support.h"

using editor::CheckAnswer;
using editor::EditorWindow;
using editor::ImageBox;
using editor_test::BoardCodes;
using editor_test::FakeChecker;
using editor_test::FakeDialogs;
using editor_test::FakeLauncher;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::WriteBytes;
using namespace Qt::StringLiterals;

namespace {

CheckAnswer Said(CheckAnswer::Outcome outcome, std::vector<solver::Move> moves = {}) {
    CheckAnswer answer;
    answer.outcome = outcome;
    answer.moves = std::move(moves);
    return answer;
}

QByteArray With(QByteArray codes, std::initializer_list<std::pair<int, char>> cells) {
    for (const auto& [cell, code] : cells) codes[cell - 1] = code;
    return codes;
}

const QByteArray kAllGrass(level::kCellCount, '-');

}  // namespace

Q_DECLARE_METATYPE(editor::CheckAnswer)

class EditorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dialogs_ = FakeDialogs();
        launcher_ = FakeLauncher();
        checker_.emplace();
        form_.emplace(editor::WindowSeams{&dialogs_, &launcher_, &*checker_});
    }
    void cleanup() { form_.reset(); }

    void isAFixedBrownWindow() {
        QCOMPARE(form_->objectName(), u"Form1"_s);
        QCOMPARE(form_->windowTitle(), u"关卡编辑 - Lumastel V"_s + PLINKARD_VERSION);
        QCOMPARE(form_->minimumSize(), QSize(639, 468));
        QCOMPARE(form_->maximumSize(), QSize(639, 468));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(128, 64, 0));
        QVERIFY(!form_->windowIcon().isNull());
        const QRect screen = form_->screen()->availableGeometry();
        QCOMPARE(form_->geometry().center(), screen.center());
    }

    void placesEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");

        QTest::newRow("btnOPEN") << u"btnOPEN"_s << QRect(8, 27, 92, 18) << true;
        QTest::newRow("btnSAVE") << u"btnSAVE"_s << QRect(113, 27, 92, 18) << true;
        QTest::newRow("imgMan") << u"imgMan"_s << QRect(240, 26, 25, 20) << true;
        QTest::newRow("imgBoulder") << u"imgBoulder"_s << QRect(267, 26, 25, 20) << true;
        QTest::newRow("imgGrass") << u"imgGrass"_s << QRect(295, 26, 25, 20) << true;
        QTest::newRow("imgDiamond") << u"imgDiamond"_s << QRect(322, 26, 25, 20) << true;
        QTest::newRow("imgEraser") << u"imgEraser"_s << QRect(349, 26, 25, 20) << true;
        QTest::newRow("lblCurrent") << u"lblCurrent"_s << QRect(380, 26, 34, 20) << true;
        QTest::newRow("imgCurrent") << u"imgCurrent"_s << QRect(414, 26, 25, 20) << true;
        QTest::newRow("btnCHECK") << u"btnCHECK"_s << QRect(452, 27, 86, 18) << true;
        QTest::newRow("btnPLAY") << u"btnPLAY"_s << QRect(546, 27, 86, 18) << true;
        QTest::newRow("imgLetterPlace") << u"imgLetterPlace"_s << QRect(440, 24, 25, 22) << false;
        QTest::newRow("imgABC(0)") << u"imgABC(0)"_s << QRect(42, 432, 22, 22) << false;
        QTest::newRow("imgABC(1)") << u"imgABC(1)"_s << QRect(10, 3, 22, 22) << true;
        QTest::newRow("imgABC(26)") << u"imgABC(26)"_s << QRect(610, 3, 22, 22) << true;
        QTest::newRow("Image1(0)") << u"Image1(0)"_s << QRect(69, 435, 32, 32) << false;
        QTest::newRow("Image1(1)") << u"Image1(1)"_s << QRect(0, 46, 32, 32) << true;
        QTest::newRow("Image1(20)") << u"Image1(20)"_s << QRect(608, 46, 32, 32) << true;
        QTest::newRow("Image1(21)") << u"Image1(21)"_s << QRect(0, 78, 32, 32) << true;
        QTest::newRow("Image1(240)") << u"Image1(240)"_s << QRect(608, 398, 32, 32) << true;
        QTest::newRow("Label1") << u"Label1"_s << QRect(6, 438, 169, 16) << true;
        QTest::newRow("Text1") << u"Text1"_s << QRect(186, 437, 140, 22) << true;
        QTest::newRow("Label2") << u"Label2"_s << QRect(336, 434, 305, 32) << true;
    }
    void placesEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        const auto* control = form_->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisibleTo(form_.operator->()), shown);
    }

    void showsTheTextsInTheirColoursAndFaces() {
        QCOMPARE(Find<QPushButton>("btnOPEN")->text(), u"打开关卡"_s);
        QCOMPARE(Find<QPushButton>("btnSAVE")->text(), u"保存关卡"_s);
        QCOMPARE(Find<QPushButton>("btnPLAY")->text(), u"试玩"_s);
        QCOMPARE(Find<QPushButton>("btnCHECK")->text(), u"检查关卡"_s);
        QCOMPARE(Find<QLabel>("lblCurrent")->text(), u"当前："_s);
        const auto* label1 = Find<QLabel>("Label1");
        QCOMPARE(label1->text(), u"请确认单词最终的正确拼写："_s);
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(label1->font().bold());
        const auto* label2 = Find<QLabel>("Label2");
        QCOMPARE(label2->text(),
                 u"说明：点击图案，然后在要编辑的地方点击或拖动，则该图案将出现在此处。"
                 u"橡皮擦出空地，Ctrl+Z 撤销。"_s);
        QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(255, 192, 128));
        QVERIFY(label2->wordWrap());
        const auto* text1 = Find<QLineEdit>("Text1");
        QVERIFY(text1->text().isEmpty());
        QCOMPARE(text1->font().families().first(), u"Liberation Sans"_s);
        // The Chinese must come from the Simplified Chinese cut, wherever the locale points.
        for (const char* name : {"Label1", "Label2", "btnSAVE"}) {
            const QWidget* widget = Find<QWidget>(name);
            QVERIFY(widget->font().families().contains(u"Noto Sans CJK SC"_s));
        }
    }

    void focusStartsInTheWordBoxAndTabsThroughTheButtons() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Text1"));
        for (const char* next : {"btnSAVE", "btnOPEN", "btnCHECK", "btnPLAY", "Text1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(next));
        }
    }

    void cellsShowTheVeryTemplatePictures() {
        const QImage grass = Find<ImageBox>("imgGrass")->image();
        for (int c = 1; c <= level::kCellCount; ++c) QVERIFY(SameImage(Cell(c), grass));

        Click("Image1(2)");  // nothing chosen yet
        QVERIFY(SameImage(Cell(2), grass));
        Click("imgABC(3)");
        Click("Image1(1)");
        Click("Image1(240)");
        Click("imgMan");
        Click("Image1(21)");
        Click("Image1(22)");
        const QImage letterC = Find<ImageBox>("imgABC(3)")->image();
        const QImage man = Find<ImageBox>("imgMan")->image();
        QVERIFY(SameImage(Cell(1), letterC));
        QVERIFY(SameImage(Cell(240), letterC));
        QVERIFY(SameImage(Cell(21), man));
        QVERIFY(SameImage(Cell(22), man));
        QVERIFY(SameImage(Find<ImageBox>("imgCurrent"), man));
        QCOMPARE(form_->levelEditor().cell(1), editor::Cell(level::LetterTile(3)));
        QCOMPARE(form_->levelEditor().cell(21), editor::Cell(level::Tile::Man));

        // The eraser leaves open sky, unlike any template.
        Click("imgEraser");
        QVERIFY(SameImage(Find<ImageBox>("imgCurrent"), Find<ImageBox>("imgEraser")->image()));
        Click("Image1(21)");
        QCOMPARE(form_->levelEditor().cell(21), editor::kEmpty);
        const QImage sky = Cell(21)->image();
        QVERIFY(!sky.isNull());
        for (const char* name : {"imgMan", "imgBoulder", "imgGrass", "imgDiamond", "imgEraser"}) {
            QVERIFY(!SameImage(Cell(21), Find<ImageBox>(name)->image()));
        }
        // Sky is blue where grass is green.
        const QColor middle = sky.pixelColor(16, 16);
        QVERIFY2(middle.blue() > middle.green() - 40 && middle.blue() > 200,
                 qPrintable(middle.name()));
    }

    void cellsDrawTheirPictureAtNaturalSizeUnblurred() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.operator->()));
        const QImage grass = Find<ImageBox>("imgGrass")->image();
        const QImage drawn = Cell(1)->grab().toImage().convertToFormat(grass.format());
        const qreal ratio = drawn.devicePixelRatio();
        QCOMPARE(drawn.size(), grass.size() * ratio);
        // Each picture pixel becomes a solid block of device pixels, at any pixel ratio.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint source(int(x / ratio), int(y / ratio));
                QCOMPARE(drawn.pixel(x, y), grass.pixel(source));
            }
        }
    }

    void buttonsOpenAndSaveThroughTheDialogs() {
        QTemporaryDir dir;
        QByteArray codes(level::kCellCount, '-');
        codes[4] = 'x';
        codes[5] = 'P';
        dialogs_.openAnswer = dir.filePath("fox.bdt");
        QVERIFY(WriteBytes(dialogs_.openAnswer, LevelBytes(codes, "FOX")));
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QVERIFY(SameImage(Cell(5), Find<ImageBox>("imgABC(24)")->image()));
        QVERIFY(SameImage(Cell(6), Find<ImageBox>("imgLetterPlace")->image()));
        auto* text1 = Find<QLineEdit>("Text1");
        QCOMPARE(text1->text(), u"FOX"_s);

        text1->clear();
        QTest::keyClicks(text1, "cat");
        dialogs_.saveAnswer = dir.filePath("cat.bdt");
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        QCOMPARE(ReadBytes(dialogs_.saveAnswer), LevelBytes(codes, "CAT"));
        QCOMPARE(text1->text(), u"cat"_s);

        dialogs_.openAnswer.clear();
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(text1->text(), u"cat"_s);
        QVERIFY(SameImage(Cell(5), Find<ImageBox>("imgABC(24)")->image()));
        QVERIFY(dialogs_.problems.isEmpty());
    }

    void aDragPaintsEveryCellItPasses() {
        Click("imgBoulder");
        ImageBox* start = Cell(21);  // at (0, 78) in the window
        QTest::mousePress(start, Qt::LeftButton, {}, QPoint(5, 5));
        // The pressed cell keeps the pointer: moves far from it still come to it.
        DragOver(start, QPoint(150, 83));   // along the row, in one quick jump
        DragOver(start, QPoint(150, 180));  // then down the fifth column
        DragOver(start, QPoint(150, 20));   // and up off the board, which paints nothing
        QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(150, 20) - start->pos());
        const QByteArray painted = With(kAllGrass, {{21, 'B'},
                                                    {22, 'B'},
                                                    {23, 'B'},
                                                    {24, 'B'},
                                                    {25, 'B'},
                                                    {45, 'B'},
                                                    {65, 'B'},
                                                    {85, 'B'},
                                                    {5, 'B'}});
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);
        QVERIFY(SameImage(Cell(65), Find<ImageBox>("imgBoulder")->image()));

        // The whole drag is one undo step.
        QCOMPARE(form_->levelEditor().history().count(), 1);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        form_->setFocus();
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), kAllGrass);
        QVERIFY(SameImage(Cell(65), Find<ImageBox>("imgGrass")->image()));
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form_.operator->(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);
    }

    void undoInTheWordBoxUndoesTypingOnly() {
        Click("imgMan");
        Click("Image1(7)");
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        auto* word = Find<QLineEdit>("Text1");
        word->setFocus();
        QTest::keyClicks(word, "dog");
        QTest::keyClick(word, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->levelEditor().cell(7), editor::Cell(level::Tile::Man));
        QVERIFY(word->text().size() < 3);
        QCOMPARE(form_->levelEditor().word(), word->text());
    }

    void anUndoneOpenShowsTheLevelBefore() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sun.bdt");
        QVERIFY(WriteBytes(path, LevelBytes(QByteArray(level::kCellCount, ' '), "SUN")));
        QTest::keyClicks(Find<QLineEdit>("Text1"), "moon");
        dialogs_.openAnswer = path;
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>("Text1")->text(), u"SUN"_s);
        QVERIFY(SameImage(Cell(100), Cell(1)->image()));
        QVERIFY(!SameImage(Cell(100), Find<ImageBox>("imgGrass")->image()));

        form_->levelEditor().Undo();
        QCOMPARE(Find<QLineEdit>("Text1")->text(), u"moon"_s);
        QVERIFY(SameImage(Cell(100), Find<ImageBox>("imgGrass")->image()));
    }

    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<editor::EditorDialogs::UnsavedChoice>("answer");
        QTest::addColumn<bool>("pathGiven");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        using Choice = editor::EditorDialogs::UnsavedChoice;
        QTest::newRow("nothing changed") << false << Choice::Cancel << true << true << false;
        QTest::newRow("save") << true << Choice::Save << true << true << true;
        QTest::newRow("save, then cancel the name")
            << true << Choice::Save << false << false << false;
        QTest::newRow("do not save") << true << Choice::Discard << true << true << false;
        QTest::newRow("cancel") << true << Choice::Cancel << true << false << false;
    }
    void closingAsksAboutUnsavedChanges() {
        QFETCH(bool, change);
        QFETCH(editor::EditorDialogs::UnsavedChoice, answer);
        QFETCH(bool, pathGiven);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.bdt");
        const QByteArray before = LevelBytes(kAllGrass, "KEPT");
        QVERIFY(WriteBytes(path, before));
        QVERIFY(form_->levelEditor().OpenLevelFile(path));
        if (change) {
            Click("imgDiamond");
            Click("Image1(9)");
        }
        dialogs_.closeAnswer = answer;
        dialogs_.saveAnswer = pathGiven ? path : QString();
        form_->show();

        QCOMPARE(form_->close(), closes);
        QCOMPARE(dialogs_.closeAsked, change ? 1 : 0);
        QCOMPARE(form_->isVisible(), !closes);
        QCOMPARE(ReadBytes(path), saved ? LevelBytes(With(kAllGrass, {{9, 'D'}}), "KEPT") : before);
        QVERIFY(dialogs_.problems.isEmpty());
    }

    void checkingAnswersInWords_data() {
        using Outcome = CheckAnswer::Outcome;
        using Arrow = solver::Move;
        QTest::addColumn<CheckAnswer>("answer");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");

        const CheckAnswer won = Said(Outcome::Won, {Arrow::Left, Arrow::Up, Arrow::Right,
                                                    Arrow::Down, Arrow::Down, Arrow::Right});
        CheckAnswer shortest = won;
        shortest.provedShortest = true;
        QTest::newRow("winnable") << won << QStringList{u"可以过关"_s, u"6 步"_s, u"←↑→↓↓ →"_s}
                                  << QStringList{u"最少"_s};
        QTest::newRow("winnable, shortest proved")
            << shortest << QStringList{u"可以过关"_s, u"最少 6 步"_s} << QStringList{};
        QTest::newRow("won as drawn")
            << Said(Outcome::Won) << QStringList{u"可以过关"_s, u"一步也不用走"_s}
            << QStringList{u"0 步"_s};
        QTest::newRow("no man") << Said(Outcome::NoMan) << QStringList{u"没有小人"_s}
                                << QStringList{u"可以过关"_s};
        CheckAnswer digit = Said(Outcome::ImpossibleLetter);
        digit.badCharacter = '4';
        QTest::newRow("impossible word")
            << digit << QStringList{u"“4”"_s, u"A 到 Z"_s} << QStringList{u"可以过关"_s};
        CheckAnswer blank = Said(Outcome::ImpossibleLetter);
        blank.badCharacter = ' ';
        QTest::newRow("a blank in the word") << blank << QStringList{u"空格"_s} << QStringList{};
        QTest::newRow("wrong letters")
            << Said(Outcome::WrongLetters) << QStringList{u"字母对不上"_s} << QStringList{};
        QTest::newRow("crushed") << Said(Outcome::CrushedAtStart) << QStringList{u"砸到"_s}
                                 << QStringList{};
        QTest::newRow("no win") << Said(Outcome::NoWin) << QStringList{u"不能过关"_s, u"都试过了"_s}
                                << QStringList{};
        QTest::newRow("search limit") << Said(Outcome::BoundReached) << QStringList{u"没有找到"_s}
                                      << QStringList{u"可以过关"_s};
    }
    void checkingAnswersInWords() {
        QFETCH(CheckAnswer, answer);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        checker_->answer = answer;
        Click("imgMan");
        Click("Image1(30)");
        QTest::keyClicks(Find<QLineEdit>("Text1"), "dog");

        QTest::mouseClick(Find<QPushButton>("btnCHECK"), Qt::LeftButton);
        QTRY_COMPARE(dialogs_.checkAnswers.size(), 1);
        for (const QString& words : said) {
            QVERIFY2(dialogs_.checkAnswers[0].contains(words),
                     qPrintable(dialogs_.checkAnswers[0]));
        }
        for (const QString& words : unsaid) {
            QVERIFY2(!dialogs_.checkAnswers[0].contains(words),
                     qPrintable(dialogs_.checkAnswers[0]));
        }
        // The level on screen was checked as it would be saved, without saving it.
        QCOMPARE(checker_->asked().size(), 1u);
        QCOMPARE(checker_->asked()[0], form_->levelEditor().CurrentLevel());
        QCOMPARE(checker_->asked()[0].word, std::string("DOG"));
        QCOMPARE(dialogs_.saveAsked, 0);
        QCOMPARE(Find<QPushButton>("btnCHECK")->text(), u"检查关卡"_s);
    }

    void aCheckUnderWayIsStoppedByTheButtonOrAChange_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("pressing again") << u"button"_s;
        QTest::newRow("painting") << u"paint"_s;
        QTest::newRow("typing") << u"type"_s;
        QTest::newRow("undoing") << u"undo"_s;
    }
    void aCheckUnderWayIsStoppedByTheButtonOrAChange() {
        QFETCH(QString, stop);
        Click("imgBoulder");
        Click("Image1(3)");
        checker_->hold = true;
        auto* check = Find<QPushButton>("btnCHECK");
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(check->text(), u"停止检查"_s);
        QTRY_COMPARE(checker_->asked().size(), 1u);

        // The window goes on working while the check runs.
        if (stop == u"button") QTest::mouseClick(check, Qt::LeftButton);
        if (stop == u"paint") Click("Image1(4)");
        if (stop == u"type") QTest::keyClicks(Find<QLineEdit>("Text1"), "x");
        if (stop == u"undo") form_->levelEditor().Undo();
        QTRY_COMPARE(check->text(), u"检查关卡"_s);
        QVERIFY(dialogs_.checkAnswers.isEmpty());

        // A new press checks the level anew.
        checker_->hold = false;
        QTest::mouseClick(check, Qt::LeftButton);
        QTRY_COMPARE(dialogs_.checkAnswers.size(), 1);
        QCOMPARE(checker_->asked().size(), 2u);
    }

    void closingStopsACheckUnderWay() {
        checker_->hold = true;
        QTest::mouseClick(Find<QPushButton>("btnCHECK"), Qt::LeftButton);
        QTRY_COMPARE(checker_->asked().size(), 1u);
        form_->show();
        QVERIFY(form_->close());
        // Returns only once the worker has stopped: the checker outlives no check.
        form_.reset();
        QVERIFY(dialogs_.checkAnswers.isEmpty());
    }

    void savingALevelNotShownWinnableAsksFirst_data() {
        using Outcome = CheckAnswer::Outcome;
        QTest::addColumn<CheckAnswer>("answer");
        QTest::addColumn<bool>("anyway");  // the teacher's answer to 仍然保存？
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("winnable") << Said(Outcome::Won) << false << false << true;
        QTest::newRow("no man, save anyway") << Said(Outcome::NoMan) << true << true << true;
        QTest::newRow("no man, keep editing") << Said(Outcome::NoMan) << false << true << false;
        QTest::newRow("search limit, save anyway")
            << Said(Outcome::BoundReached) << true << true << true;
    }
    void savingALevelNotShownWinnableAsksFirst() {
        QFETCH(CheckAnswer, answer);
        QFETCH(bool, anyway);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        checker_->answer = answer;
        dialogs_.saveAnywayAnswer = anyway;
        dialogs_.saveAnswer = dir.filePath("maybe.bdt");
        QTest::keyClicks(Find<QLineEdit>("Text1"), "hat");

        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        QCOMPARE(dialogs_.saveAnywayAsked.size(), asked ? 1 : 0);
        if (asked) QCOMPARE(dialogs_.saveAnywayAsked[0], editor::AnswerText(answer));
        QCOMPARE(dialogs_.saveAsked, saved ? 1 : 0);
        QCOMPARE(QFileInfo::exists(dialogs_.saveAnswer), saved);
        QCOMPARE(form_->levelEditor().isModified(), !saved);
        // The save's own check shows no message besides its question.
        QVERIFY(dialogs_.checkAnswers.isEmpty());

        // A level already checked is not checked again.
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        QCOMPARE(checker_->asked().size(), 1u);
    }

    void tryingPlaysWhatIsOnScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("try.bdt");
        const QByteArray bytes = LevelBytes(With(kAllGrass, {{1, 'M'}}), "HI");
        QVERIFY(WriteBytes(path, bytes));
        const QString game = QCoreApplication::applicationDirPath() + u"/Plinkard"_s;

        // Nothing saved yet: the game gets a copy of the screen.
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(launcher_.launches.size(), 1);
        QCOMPARE(launcher_.launches[0].value(0), game);
        const QString copy = launcher_.launches[0].value(1);
        QCOMPARE(ReadBytes(copy), LevelBytes(kAllGrass, ""));
        QVERIFY(QFile::remove(copy));

        // An unchanged level plays from its own file.
        QVERIFY(form_->levelEditor().OpenLevelFile(path));
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(launcher_.launches.value(1), (QStringList{game, path}));

        launcher_.starts = false;
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY(dialogs_.problems[0].contains(game));
        QCOMPARE(ReadBytes(path), bytes);
    }

  private:
    template <typename T>
    T* Find(const char* name) const {
        T* found = form_->findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    ImageBox* Cell(int c) const {
        return Find<ImageBox>(qPrintable(QStringLiteral("Image1(%1)").arg(c)));
    }
    void Click(const char* name) const {
        QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // A move with the left button held, sent to the box that took the press, as the pointer
    // grab does; `at` is in window coordinates.
    static void DragOver(ImageBox* pressed, QPoint at) {
        const QPoint local = at - pressed->pos();
        QMouseEvent move(QEvent::MouseMove, local, pressed->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pressed, &move);
    }
    // A cell holds a template's picture itself, not a look-alike copy.
    static bool SameImage(const ImageBox* box, const QImage& image) {
        return !image.isNull() && box->image().cacheKey() == image.cacheKey();
    }

    FakeDialogs dialogs_;
    FakeLauncher launcher_;
    std::optional<FakeChecker> checker_;
    std::optional<EditorWindow> form_;
};

QTEST_MAIN(EditorWindowTest)
#include "test_editor_window.moc"
