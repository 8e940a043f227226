// The editor window as the user meets it: its layout, texts and focus, menus and keys, painting by
// click and drag, saving in place, the questions before work is lost, recent files, the recovery
// copy, help, and trying a level in the game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "common/state_folders.h"
#include "editor/editor_window.h"
#include "editor/game_launcher.h"
#include "editor/image_box.h"
#include "editor/qt_editor_dialogs.h"
#include "editor/recovery_copy.h"
#include "editor/tryout_copies.h"
#include "plinkard/version.h"
#include "tests/editor/editor_test_support.h"

using editor::CheckAnswer;
using editor::EditorWindow;
using editor::ImageBox;
using editor_test::BoardCodes;
using editor_test::FakeChecker;
using editor_test::FakeDialogs;
using editor_test::FakeLauncher;
using editor_test::FakeSound;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::WriteBytes;
using namespace Qt::StringLiterals;

namespace {

// Only the outcome and the moves are set; every other field keeps its default, so rows that need
// badCharacter or the letter lists set them afterwards.
CheckAnswer Said(CheckAnswer::Outcome outcome, std::vector<solver::Move> moves = {}) {
    CheckAnswer answer;
    answer.outcome = outcome;
    answer.moves = std::move(moves);
    return answer;
}

// Cells are numbered from 1, so With(kAllGrass, {{9, 'M'}}) changes byte 8; the codes are taken by
// value and the copy is returned.
QByteArray With(QByteArray codes, std::initializer_list<std::pair<int, char>> cells) {
    for (const auto& [cell, code] : cells) codes[cell - 1] = code;
    return codes;
}

// The board a fresh editor shows, as BoardCodes gives it.
const QByteArray kAllGrass(level::kCellCount, '-');
// Handed to the window through WindowSeams in MakeForm as the wait before the recovery copy is
// written.
constexpr std::chrono::milliseconds kRecoveryDelay{20};

}  // namespace

// Lets CheckAnswer be a column of data-driven rows, read back with QFETCH.
Q_DECLARE_METATYPE(editor::CheckAnswer)
using Choice = editor::EditorDialogs::UnsavedChoice;
using Leaving = editor::EditorDialogs::Leaving;

class EditorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before any window exists, so every window made later sees these folders.
    void initTestCase() {
        // Settings and recovery copies go to folders of their own, under a home of this run's
        // own, so that no other run of these tests meets them; try-out copies too.
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        // Test mode makes QStandardPaths hand out test locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(runtime_.isValid());
        // Try-out copies go under this folder, as tryingPlaysWhatIsOnScreen checks.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    // Runs before each test: the settings file, recovery copies and try-out copies of the test
    // before are removed, and the fakes start afresh before the window is made so that it sees
    // them.
    void init() {
        std::filesystem::remove(common::SettingsPath(common::Program::Editor));
        QDir(editor::RecoveryCopy::DefaultFolder()).removeRecursively();
        QDir(editor::TryOutCopies::DefaultFolder()).removeRecursively();
        dialogs_ = FakeDialogs();
        launcher_ = FakeLauncher();
        // FakeChecker holds a mutex and an atomic and cannot be assigned, so a new one is built in
        // place.
        checker_.emplace();
        MakeForm();
    }
    // The window goes before the fakes it points to are reused by the next test.
    void cleanup() { form_.reset(); }

    void opensBrownAtItsDefaultSizeWithItsMenusAbove() {
        QCOMPARE(form_->objectName(), u"Form1"_s);
        QVERIFY(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form_->windowIcon().isNull());
        const QRect screen = form_->screen()->availableGeometry();
        QCOMPARE(form_->geometry().center(), screen.center());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.operator->()));
        // The client area is the layout's, whole, right below the menu bar.
        const QWidget* client = form_->clientArea();
        // 639 by 494 is the client area at the default size; the window is exactly the menu bar on
        // top of it and cannot be made smaller.
        QCOMPARE(client->size(), QSize(639, 494));
        QCOMPARE(client->geometry(), QRect(QPoint(0, form_->menuBar()->height()), QSize(639, 494)));
        QCOMPARE(form_->height(), form_->menuBar()->height() + 494);
        QCOMPARE(form_->minimumSize(), form_->size());
        // Brown, as the test's name says.
        QCOMPARE(client->palette().color(QPalette::Window), QColor(128, 64, 0));
        QVERIFY(client->autoFillBackground());
    }

    void grownTwiceAsLargeEverythingIsDrawnTwiceAsLarge() {
        ShowActive();
        const int menu = form_->menuBar()->height();
        // Twice the client area, with the menu bar's own height added.
        form_->resize(2 * 639, menu + 2 * 494);
        QTRY_COMPARE(form_->clientArea()->size(), QSize(2 * 639, 2 * 494));
        // Each geometry is twice its row in placesEveryControl_data: Image1(1) at (0, 46, 32, 32)
        // becomes (0, 92, 64, 64), and Image1(240) at (608, 398) becomes (1216, 796).
        const struct {
            const char* name;
            QRect geometry;
        } placed[] = {
            {"Image1(1)", {0, 92, 64, 64}},    {"Image1(240)", {1216, 796, 64, 64}},
            {"btnOPEN", {16, 54, 184, 36}},    {"imgMan", {480, 52, 50, 40}},
            {"imgABC(26)", {1220, 6, 44, 44}}, {"Text1", {372, 874, 280, 44}},
            {"Label2", {672, 868, 610, 64}},
        };
        for (const auto& control : placed) {
            QCOMPARE(Find<QWidget>(control.name)->geometry(), control.geometry);
        }
        // The fonts grow with the layout as well.
        QCOMPARE(Find<QLineEdit>("Text1")->font().pixelSize(), 24);
        QCOMPARE(Find<QLabel>("Label1")->font().pixelSize(), 26);
        QCOMPARE(Find<QPushButton>("btnOPEN")->font().pixelSize(), 22);

        // Each picture pixel of a cell is a block of two by two, unblurred.
        const QImage grass = Find<ImageBox>("imgGrass")->image();
        const QImage drawn = Cell(1)->grab().toImage().convertToFormat(grass.format());
        // At pixel ratio 1 the ratio is 2, so drawn pixel (5, 7) must equal picture pixel (2, 3);
        // every third pixel is sampled to keep the loop short.
        const qreal ratio = 2 * drawn.devicePixelRatio();
        QCOMPARE(drawn.size(), grass.size() * ratio);
        for (int y = 0; y < drawn.height(); y += 3) {
            for (int x = 0; x < drawn.width(); x += 3) {
                QCOMPARE(drawn.pixel(x, y), grass.pixel(int(x / ratio), int(y / ratio)));
            }
        }

        // A drag across the larger board paints the cells under it.
        Click("imgBoulder");
        // Cells 41 to 60 form the third row, so the drag from 41 to 45 stays in one row.
        ImageBox* start = Cell(41);
        QTest::mousePress(start, Qt::LeftButton, {}, QPoint(10, 10));
        DragOver(start, Cell(45)->geometry().center());
        QTest::mouseRelease(start, Qt::LeftButton, {},
                            Cell(45)->geometry().center() - start->pos());
        QByteArray painted = kAllGrass;
        for (int c = 41; c <= 45; ++c) painted[c - 1] = 'B';
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);

        // Any other size: whole cells, as large as fit, the picture centred.
        form_->resize(1000, menu + 740);
        QTRY_COMPARE(form_->clientArea()->size(), QSize(1000, 740));
        const QRect first = Cell(1)->geometry();
        const QRect last = Cell(240)->geometry();
        QCOMPARE(first.size(), QSize(47, 47));
        QCOMPARE(last.right() - first.left() + 1, 20 * 47);
        QCOMPARE(last.bottom() - first.top() + 1, 12 * 47);
        // Centred within one pixel, as an odd margin cannot be split evenly.
        QVERIFY(std::abs(first.left() - (1000 - last.right() - 1)) <= 1);
    }

    void theMenusHoldTheCommandsAndTheirKeys() {
        // The menu bar's own actions are the four menus, in order.
        QStringList menus;
        for (const QAction* menu : form_->menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus, (QStringList{u"文件(&F)"_s, u"编辑(&E)"_s, u"关卡(&L)"_s, u"帮助(&H)"_s}));
        const struct {
            const char* menu;
            const char* action;
            QKeySequence keys;
        } commands[] = {
            {"mnuFile", "mnuWordList", QKeySequence(u"Ctrl+L"_s)},
            {"mnuFile", "mnuNew", QKeySequence(u"Ctrl+N"_s)},
            {"mnuFile", "mnuOpen", QKeySequence(u"Ctrl+O"_s)},
            {"mnuFile", "mnuSave", QKeySequence(u"Ctrl+S"_s)},
            {"mnuFile", "mnuSaveAs", QKeySequence(u"Ctrl+Shift+S"_s)},
            {"mnuFile", "mnuExit", QKeySequence(u"Ctrl+Q"_s)},
            {"mnuEdit", "mnuUndo", QKeySequence(u"Ctrl+Z"_s)},
            {"mnuEdit", "mnuRedo", QKeySequence(u"Ctrl+Y"_s)},
            {"mnuEdit", "mnuFill", QKeySequence(u"Ctrl+F"_s)},
            {"mnuLevel", "mnuCheck", QKeySequence(u"F5"_s)},
            {"mnuLevel", "mnuDemo", QKeySequence(u"F6"_s)},
            {"mnuLevel", "mnuTryOut", QKeySequence(u"F7"_s)},
            {"mnuHelp", "mnuHelpTopics", QKeySequence(u"F1"_s)},
        };
        // Each command sits in its menu and answers to its key.
        for (const auto& command : commands) {
            const QAction* action = Find<QAction>(command.action);
            QVERIFY2(Find<QMenu>(command.menu)->actions().contains(action), command.action);
            QCOMPARE(action->shortcut(), command.keys);
        }
        // Redo also takes Ctrl+Shift+Z as a second shortcut.
        QVERIFY(Find<QAction>("mnuRedo")->shortcuts().contains(QKeySequence(u"Ctrl+Shift+Z"_s)));
        // The recent files are a submenu of the File menu.
        QVERIFY(Find<QMenu>("mnuFile")->actions().contains(Find<QMenu>("mnuRecent")->menuAction()));
    }

    void theTitleNamesTheFileAndMarksChanges_data() {
        QTest::addColumn<QString>("steps");  // o open fox.bdt, p paint, t type, s Ctrl+S, n Ctrl+N,
                                             // z Ctrl+Z
        QTest::addColumn<QString>("shown");
        // In "pnzz" the first undo takes back the new level and the second the painting, leaving
        // the start-up level, so no change is marked.
        QTest::newRow("at start") << u""_s << u"关卡编辑 - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("painted") << u"p"_s << u"关卡编辑* - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("painted, undone")
            << u"pz"_s << u"关卡编辑 - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened") << u"o"_s
                                << u"关卡编辑 - fox.bdt - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened, painted")
            << u"op"_s << u"关卡编辑 - fox.bdt* - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened, typed")
            << u"ot"_s << u"关卡编辑 - fox.bdt* - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened, painted, saved")
            << u"ops"_s << u"关卡编辑 - fox.bdt - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("painted, saved as a new file")
            << u"ps"_s << u"关卡编辑 - new.bdt - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened, then new")
            << u"on"_s << u"关卡编辑 - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("painted, new, undone back to the start")
            << u"pnzz"_s << u"关卡编辑 - Lumastel V"_s + PLINKARD_VERSION;
        QTest::newRow("opened, typed, undone")
            << u"otz"_s << u"关卡编辑 - fox.bdt - Lumastel V"_s + PLINKARD_VERSION;
    }
    void theTitleNamesTheFileAndMarksChanges() {
        QFETCH(QString, steps);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString fox = dir.filePath("fox.bdt");
        QVERIFY(WriteBytes(fox, LevelBytes(kAllGrass, "FOX")));
        // 's' on a level with no file asks for a name and gets this one; 'n' on a changed level is
        // answered with Discard.
        dialogs_.saveAnswer = dir.filePath("new.bdt");
        dialogs_.closeAnswer = Choice::Discard;
        ShowActive();
        for (const QChar step : steps) {
            if (step == 'o') QVERIFY(form_->files().OpenLevelFile(fox));
            if (step == 'p') PaintMan(9);
            if (step == 't') QTest::keyClicks(Find<QLineEdit>("Text1"), "es");
            if (step == 's') Key(Qt::Key_S, Qt::ControlModifier);
            if (step == 'n') Key(Qt::Key_N, Qt::ControlModifier);
            if (step == 'z') Key(Qt::Key_Z, Qt::ControlModifier);
        }
        // The title as the desktop shows it, with Qt's "[*]" worked out.
        QCOMPARE(form_->windowHandle()->title(), shown);
        QVERIFY(dialogs_.problems.isEmpty());
    }

    void ctrlSWritesTheOpenFileWithNoDialog() {
        QTemporaryDir dir;
        const QString path = dir.filePath("fox.bdt");
        QVERIFY(WriteBytes(path, LevelBytes(kAllGrass, "FOX")));
        QVERIFY(form_->files().OpenLevelFile(path));
        ShowActive();
        PaintMan(9);
        QVERIFY(form_->isWindowModified());

        Key(Qt::Key_S, Qt::ControlModifier);
        // Cell 9 painted as a man, the word as it was.
        QCOMPARE(ReadBytes(path), LevelBytes(With(kAllGrass, {{9, 'M'}}), "FOX"));
        QCOMPARE(dialogs_.saveAsked, 0);
        QVERIFY(!form_->isWindowModified());

        // Save As, and btnSAVE, ask for a name, starting at the open file.
        dialogs_.saveAnswer = dir.filePath("copy.bdt");
        Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        // One ask each for Save As and for btnSAVE, even though the level now has a file.
        QCOMPARE(dialogs_.saveAsked, 2);
        QCOMPARE(dialogs_.saveFolder, dir.path());
        // The first Save As made copy.bdt the open file, so the second ask offered copy.bdt.
        QCOMPARE(dialogs_.saveName, u"copy.bdt"_s);
        QCOMPARE(ReadBytes(dialogs_.saveAnswer), ReadBytes(path));
    }

    // Geometries at the default size. Twenty 32-pixel cells fill a row: Image1(20) is at x = 19 ×
    // 32 = 608, Image1(21) starts the next row at y = 46 + 32 = 78, and Image1(240) is at y = 46 +
    // 11 × 32 = 398.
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
        // The place picture, imgABC(0) and Image1(0) exist but are never shown.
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
        QTest::newRow("lblMeaning") << u"lblMeaning"_s << QRect(6, 472, 72, 16) << true;
        QTest::newRow("txtMeaning") << u"txtMeaning"_s << QRect(80, 469, 98, 22) << true;
        QTest::newRow("lblRecording") << u"lblRecording"_s << QRect(186, 471, 222, 20) << true;
    }
    void placesEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        const auto* control = form_->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // Every control is a direct child of the client area.
        QCOMPARE(control->parentWidget(), form_->clientArea());
        QCOMPARE(control->geometry(), geometry);
        // isVisibleTo asks whether the control would show with the window, which is never shown
        // here.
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
        // The word box starts empty.
        QVERIFY(text1->text().isEmpty());
        QCOMPARE(text1->font().families().first(), u"Liberation Sans"_s);
        // The Chinese must come from the Simplified Chinese cut, wherever the locale points.
        for (const char* name : {"Label1", "Label2", "btnSAVE"}) {
            const QWidget* widget = Find<QWidget>(name);
            // The Chinese texts list the Simplified Chinese face among their families.
            QVERIFY(widget->font().families().contains(u"Noto Sans CJK SC"_s));
        }
    }

    void focusStartsInTheWordBoxAndTabsThroughTheButtons() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        // The word box has focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Text1"));
        // Tab goes from the word box to the meaning box, then save, open, check, play and record,
        // and round to the word box again.
        for (const char* next :
             {"txtMeaning", "btnSAVE", "btnOPEN", "btnCHECK", "btnPLAY", "btnRECORD", "Text1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(next));
        }
    }

    void cellsShowTheVeryTemplatePictures() {
        const QImage grass = Find<ImageBox>("imgGrass")->image();
        // SameImage compares cache keys, so each cell shows the grass template's own image, not a
        // copy of it.
        for (int c = 1; c <= level::kCellCount; ++c) QVERIFY(SameImage(Cell(c), grass));

        // No tool has been picked yet, so this click paints nothing.
        Click("Image1(2)");  // nothing chosen yet
        QVERIFY(SameImage(Cell(2), grass));
        // imgABC(3) is the letter c.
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
        // The current-tool box shows the last tool picked.
        QVERIFY(SameImage(Find<ImageBox>("imgCurrent"), man));
        QCOMPARE(form_->levelEditor().cell(1), editor::Cell(level::LetterTile(3)));
        QCOMPARE(form_->levelEditor().cell(21), editor::Cell(level::Tile::Man));

        // The eraser leaves open sky, unlike any template.
        Click("imgEraser");
        QVERIFY(SameImage(Find<ImageBox>("imgCurrent"), Find<ImageBox>("imgEraser")->image()));
        Click("Image1(21)");
        // The eraser leaves the cell empty, not grass.
        QCOMPARE(form_->levelEditor().cell(21), editor::kEmpty);
        const QImage sky = Cell(21)->image();
        QVERIFY(!sky.isNull());
        for (const char* name : {"imgMan", "imgBoulder", "imgGrass", "imgDiamond", "imgEraser"}) {
            QVERIFY(!SameImage(Cell(21), Find<ImageBox>(name)->image()));
        }
        // Sky is blue where grass is green.
        const QColor middle = sky.pixelColor(16, 16);
        // Sky is told from grass by its colour: strongly blue, and not much greener than blue.
        QVERIFY2(middle.blue() > middle.green() - 40 && middle.blue() > 200,
                 qPrintable(middle.name()));
    }

    // Every pixel is checked here, at whatever ratio the screen has; at ratio 2, drawn pixels (0,
    // 0) to (1, 1) all show picture pixel (0, 0).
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
                // At ratio 1.5 the integer division of x by 1.5 maps drawn x 0 and 1 to picture x
                // 0, and 2 to 1.
                QCOMPARE(drawn.pixel(x, y), grass.pixel(source));
            }
        }
    }

    void buttonsOpenAndSaveThroughTheDialogs() {
        QTemporaryDir dir;
        QByteArray codes(level::kCellCount, '-');
        // Byte 4 is cell 5, where 'x' is letter 24, shown with imgABC(24); byte 5 is cell 6, where
        // 'P' is a place, shown with the place picture.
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
        // The word is saved upper-cased, as CAT, while the box keeps what was typed.
        QCOMPARE(ReadBytes(dialogs_.saveAnswer), LevelBytes(codes, "CAT"));
        QCOMPARE(text1->text(), u"cat"_s);

        // An empty answer is a cancelled dialog: the level on screen stays, and no problem is
        // reported.
        dialogs_.openAnswer.clear();
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(text1->text(), u"cat"_s);
        QVERIFY(SameImage(Cell(5), Find<ImageBox>("imgABC(24)")->image()));
        QVERIFY(dialogs_.problems.isEmpty());
    }

    // Points are in window coordinates. (150, 83) is in column 150 / 32 = 4 of the row of cell 21,
    // so cells 21 to 25 are painted even though the pointer jumps there at once. (150, 180) is in
    // row (180 − 46) / 32 = 4, cell 85, so 45 and 65 are painted on the way. Going up to y = 20
    // passes 65, 45, 25 and cell 5 before leaving the board.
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
        // The key goes to the client area, not the word box.
        form_->clientArea()->setFocus();
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), kAllGrass);
        QVERIFY(SameImage(Cell(65), Find<ImageBox>("imgGrass")->image()));
        // Ctrl+Shift+Z redoes, as Ctrl+Y does below.
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);
        QTest::keyClick(form_.operator->(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form_.operator->(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), painted);
    }

    void ctrlZInTheWordBoxUndoesTheWordThenThePainting() {
        Click("imgMan");
        Click("Image1(7)");
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        auto* word = Find<QLineEdit>("Text1");
        word->setFocus();
        // The typing is one step, undone below with one Ctrl+Z.
        QTest::keyClicks(word, "dog");
        QVERIFY(form_->isWindowModified());
        // Ctrl+Z in the word box goes to the editor's history, not the line edit's own undo: it
        // takes back the word and leaves the painted man.
        QTest::keyClick(word, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(word->text(), QString());
        QCOMPARE(form_->levelEditor().word(), QString());
        QCOMPARE(form_->levelEditor().cell(7), editor::Cell(level::Tile::Man));
        QTest::keyClick(word, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->levelEditor().cell(7), editor::Cell(level::Tile::Grass));
        // Back to the start-up level: nothing is marked unsaved.
        QVERIFY(!form_->isWindowModified());
        QTest::keyClick(word, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(word, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(word->text(), u"dog"_s);
        // Focus stays in the word box through undo and redo.
        QVERIFY(word->hasFocus());
    }

    // The meaning box shows what the level's list says; left empty, it shows greyed what the game
    // shows instead; typed, it is undone and redone with the editor's keys, as the word is.
    void theMeaningBoxShowsTheListsMeaningAndTypesLikeTheWordBox() {
        QTemporaryDir dir;
        // A word list next to the level gives "cat" a meaning of its own.
        QVERIFY(WriteBytes(dir.filePath("words.txt"), "cat 猫咪\n"));
        QVERIFY(WriteBytes(dir.filePath("cat.bdt"), LevelBytes("", "cat")));
        QVERIFY(form_->files().OpenLevelFile(dir.filePath("cat.bdt")));
        auto* meaning = Find<QLineEdit>("txtMeaning");
        QCOMPARE(meaning->text(), u"猫咪"_s);
        QCOMPARE(Find<QLabel>("lblMeaning")->text(), u"中文意思："_s);

        ShowActive();
        meaning->setFocus();
        meaning->selectAll();
        QTest::keyClick(meaning, Qt::Key_Delete);
        QCOMPARE(form_->levelEditor().meaning(), QString());
        // Empty, the box shows the built-in meaning of the word as a greyed hint.
        QCOMPARE(meaning->placeholderText(), u"猫"_s);
        Find<QLineEdit>("Text1")->setText(u"xyzzy"_s);
        // A word the built-in table does not hold gets a fixed hint instead.
        QCOMPARE(meaning->placeholderText(), u"可以不填"_s);

        meaning->setFocus();
        QTest::keyClicks(meaning, "mao");
        QCOMPARE(form_->levelEditor().meaning(), u"mao"_s);
        // Ctrl+Z in the meaning box undoes the meaning and leaves the word.
        QTest::keyClick(meaning, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(meaning->text(), QString());
        QCOMPARE(Find<QLineEdit>("Text1")->text(), u"xyzzy"_s);
        QTest::keyClick(meaning, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(meaning->text(), u"mao"_s);
        QVERIFY(form_->isWindowModified());
    }

    void theFillToolPaintsTheClickedArea() {
        ShowActive();
        PaintMan(21);
        Click("imgDiamond");
        // Ctrl+F turns the fill mode on and off; the action shows its state as checked.
        Key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(Find<QAction>("mnuFill")->isChecked());
        Click("Image1(1)");
        // The fill covers all the grass around cell 1 but stops at the man in cell 21.
        QCOMPARE(BoardCodes(form_->levelEditor()),
                 With(QByteArray(level::kCellCount, 'D'), {{21, 'M'}}));
        QVERIFY(SameImage(Cell(240), Find<ImageBox>("imgDiamond")->image()));
        // The whole fill is one undo step.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(BoardCodes(form_->levelEditor()), With(kAllGrass, {{21, 'M'}}));
        // Off again, a click paints one cell.
        Key(Qt::Key_F, Qt::ControlModifier);
        Click("Image1(1)");
        QCOMPARE(BoardCodes(form_->levelEditor()), With(kAllGrass, {{1, 'D'}, {21, 'M'}}));
    }

    void ctrlZAfterOpeningStaysInTheOpenedFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sun.bdt");
        // A file of spaces holds open cells; they read back as empty and show sky, the same
        // picture in cell 100 as in cell 1.
        QVERIFY(WriteBytes(path, LevelBytes(QByteArray(level::kCellCount, ' '), "SUN")));
        ShowActive();
        PaintMan(9);
        QTest::keyClicks(Find<QLineEdit>("Text1"), "moon");
        dialogs_.openAnswer = path;
        dialogs_.closeAnswer = Choice::Discard;
        // The changed level is answered with Discard, then replaced by sun.bdt.
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>("Text1")->text(), u"SUN"_s);
        QVERIFY(SameImage(Cell(100), Cell(1)->image()));
        QVERIFY(!SameImage(Cell(100), Find<ImageBox>("imgGrass")->image()));

        form_->clientArea()->setFocus();
        // Opening starts a new history: Ctrl+Z finds nothing to take back, so neither the typed
        // word nor the painted man returns, and the file stays the open one.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Find<QLineEdit>("Text1")->text(), u"SUN"_s);
        QVERIFY(!SameImage(Cell(9), Find<ImageBox>("imgMan")->image()));
        QCOMPARE(*form_->levelEditor().levelPath(), common::PathOf(path));
        QVERIFY(!form_->isWindowModified());
    }

    // A level without a file has to be named before it can be saved; cancelling the name cancels
    // the close.
    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("hasFile");  // else the level was never saved
        QTest::addColumn<Choice>("answer");
        QTest::addColumn<bool>("pathGiven");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing changed")
            << false << true << Choice::Cancel << true << true << false;
        QTest::newRow("save in place") << true << true << Choice::Save << true << true << true;
        QTest::newRow("save, naming the file")
            << true << false << Choice::Save << true << true << true;
        QTest::newRow("save, then cancel the name")
            << true << false << Choice::Save << false << false << false;
        QTest::newRow("do not save") << true << true << Choice::Discard << true << true << false;
        QTest::newRow("cancel") << true << true << Choice::Cancel << true << false << false;
    }
    void closingAsksAboutUnsavedChanges() {
        QFETCH(bool, change);
        QFETCH(bool, hasFile);
        QFETCH(Choice, answer);
        QFETCH(bool, pathGiven);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.bdt");
        const QByteArray before = LevelBytes(kAllGrass, "KEPT");
        QVERIFY(WriteBytes(path, before));
        QVERIFY(form_->files().OpenLevelFile(path));
        // NewLevel drops the file and clears the word, which is why a save then writes an empty
        // word into the named file.
        if (!hasFile) form_->levelEditor().NewLevel();
        if (change) {
            Click("imgDiamond");
            Click("Image1(9)");
        }
        dialogs_.closeAnswer = answer;
        dialogs_.saveAnswer = pathGiven ? path : QString();
        form_->show();

        QCOMPARE(form_->close(), closes);
        QCOMPARE(dialogs_.leavings, change ? QList{Leaving::Close} : QList<Leaving>{});
        // The name is asked only when the choice is Save and the level has no file.
        QCOMPARE(dialogs_.saveAsked, answer == Choice::Save && !hasFile ? 1 : 0);
        QCOMPARE(form_->isVisible(), !closes);
        const QByteArray after = LevelBytes(With(kAllGrass, {{9, 'D'}}), hasFile ? "KEPT" : "");
        QCOMPARE(ReadBytes(path), saved ? after : before);
        QVERIFY(dialogs_.problems.isEmpty());
    }

    void newAndOpenAskFirst_data() {
        QTest::addColumn<QString>("command");  // Ctrl+N, Ctrl+O, btnOPEN, or a recent file
        QTest::addColumn<Choice>("answer");
        QTest::addColumn<bool>("replaced");  // the level on screen gave way
        QTest::addColumn<bool>("saved");
        for (const QString& command : {u"Ctrl+N"_s, u"Ctrl+O"_s, u"btnOPEN"_s, u"recent"_s}) {
            QTest::addRow("%s, save", qPrintable(command))
                << command << Choice::Save << true << true;
            QTest::addRow("%s, do not save", qPrintable(command))
                << command << Choice::Discard << true << false;
            QTest::addRow("%s, cancel", qPrintable(command))
                << command << Choice::Cancel << false << false;
        }
    }
    void newAndOpenAskFirst() {
        QFETCH(QString, command);
        QFETCH(Choice, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString mine = dir.filePath("mine.bdt");
        const QString other = dir.filePath("other.bdt");
        // Two files, so that the open dialog and the recent entry have a level to go to.
        QVERIFY(WriteBytes(mine, LevelBytes(kAllGrass, "MINE")));
        QVERIFY(WriteBytes(other, LevelBytes(With(kAllGrass, {{1, 'B'}}), "OTHER")));
        QVERIFY(form_->files().OpenLevelFile(other));
        // Opened last, mine.bdt is the level on screen and the newest recent entry.
        QVERIFY(form_->files().OpenLevelFile(mine));
        ShowActive();
        PaintMan(9);
        dialogs_.closeAnswer = answer;
        dialogs_.openAnswer = other;

        if (command == u"Ctrl+N") Key(Qt::Key_N, Qt::ControlModifier);
        if (command == u"Ctrl+O") Key(Qt::Key_O, Qt::ControlModifier);
        if (command == u"btnOPEN") QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        // The second entry: mine.bdt is the newest.
        if (command == u"recent") Find<QMenu>("mnuRecent")->actions().value(1)->trigger();

        // Every command asks once about the painted man before it does anything.
        QCOMPARE(dialogs_.leavings, QList{Leaving::AnotherLevel});
        // The open dialog comes after the question, and only when the teacher goes on.
        const bool dialog = command == u"Ctrl+O" || command == u"btnOPEN";
        QCOMPARE(dialogs_.openAsked, dialog && replaced ? 1 : 0);
        QCOMPARE(form_->levelEditor().cell(9),
                 editor::Cell(replaced ? level::Tile::Grass : level::Tile::Man));
        // A new level has no word; an opened one has the word of other.bdt.
        QCOMPARE(form_->levelEditor().word(),
                 replaced ? (command == u"Ctrl+N" ? QString() : u"OTHER"_s) : u"MINE"_s);
        // Save writes the man into mine.bdt before it is replaced.
        QCOMPARE(ReadBytes(mine),
                 LevelBytes(saved ? With(kAllGrass, {{9, 'M'}}) : kAllGrass, "MINE"));
        // After Cancel, the changed level stays and so does its mark.
        QCOMPARE(form_->isWindowModified(), !replaced);
    }

    void theRecentFilesKeepTheLastEight() {
        QTemporaryDir dir;
        // Ten files are opened, more than the list keeps.
        for (int i = 1; i <= 10; ++i) {
            const QString path = dir.filePath(u"level%1.bdt"_s.arg(i));
            QVERIFY(WriteBytes(path, LevelBytes(kAllGrass, QByteArray::number(i))));
            QVERIFY(form_->files().OpenLevelFile(path));
        }
        // Saved as well as opened; once each, the newest first.
        dialogs_.saveAnswer = dir.filePath("level4.bdt");
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        QVERIFY(QFile::remove(dir.filePath("level9.bdt")));

        // Kept for the next run.
        MakeForm();
        const auto shown = [this] {
            QStringList texts;
            for (const QAction* entry : Find<QMenu>("mnuRecent")->actions()) texts << entry->text();
            return texts;
        };
        const QString folder = dir.path();
        QStringList expected;
        // Newest first: 4, then 10 down to 5, then 3. Levels 1 and 2 fell off the end, and 9 is
        // still listed although it is gone. Each entry is "&n", n counting from 1, then the path.
        for (int i : {4, 10, 9, 8, 7, 6, 5, 3}) {
            expected << u"&%1 %2/level%3.bdt"_s.arg(expected.size() + 1).arg(folder).arg(i);
        }
        QCOMPARE(shown().mid(0, 8), expected);
        // The last action clears the list.
        QCOMPARE(shown().last(), u"清除列表(&C)"_s);

        // Entry 1 is level10.bdt, whose word is "10".
        Find<QMenu>("mnuRecent")->actions().value(1)->trigger();
        QCOMPARE(form_->levelEditor().word(), u"10"_s);
        // A file that is gone is reported, and leaves the list.
        Find<QMenu>("mnuRecent")->actions().value(2)->trigger();
        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY(dialogs_.problems[0].contains(u"level9.bdt"_s));
        QVERIFY(!shown().join(' ').contains(u"level9.bdt"_s));
        QCOMPARE(form_->levelEditor().word(), u"10"_s);
        // The open dialog starts in the folder last used.
        form_->levelEditor().NewLevel();
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(dialogs_.openFolder, folder);

        // Clearing the list leaves the menu disabled.
        Find<QMenu>("mnuRecent")->actions().last()->trigger();
        QVERIFY(!Find<QMenu>("mnuRecent")->isEnabled());
    }

    void checkingAnswersInWords_data() {
        using Outcome = CheckAnswer::Outcome;
        using Arrow = solver::Move;
        QTest::addColumn<CheckAnswer>("answer");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");

        // Six moves: the text gives "6 步" and the arrows, a space after every fifth.
        const CheckAnswer won = Said(Outcome::Won, {Arrow::Left, Arrow::Up, Arrow::Right,
                                                    Arrow::Down, Arrow::Down, Arrow::Right});
        CheckAnswer shortest = won;
        // Only when the answer says so is the count called the least.
        shortest.provedShortest = true;
        QTest::newRow("winnable") << won << QStringList{u"可以过关"_s, u"6 步"_s, u"←↑→↓↓ →"_s}
                                  << QStringList{u"最少"_s};
        QTest::newRow("winnable, shortest proved")
            << shortest << QStringList{u"可以过关"_s, u"最少 6 步"_s} << QStringList{};
        // A level won as drawn says so instead of counting 0 steps.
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
        // A blank is named in words rather than shown as a character.
        QTest::newRow("a blank in the word") << blank << QStringList{u"空格"_s} << QStringList{};
        // The answer names no letters: the window works them out from the level, here a word "dog"
        // against a board with no letters, listed in alphabetical order.
        QTest::newRow("wrong letters")
            << Said(Outcome::WrongLetters) << QStringList{u"字母对不上"_s, u"少了：D、G、O"_s}
            << QStringList{u"多了"_s};
        QTest::newRow("crushed") << Said(Outcome::CrushedAtStart) << QStringList{u"砸到"_s}
                                 << QStringList{};
        // The walled-in and immovable sentences appear only when the answer lists such letters.
        QTest::newRow("no win") << Said(Outcome::NoWin) << QStringList{u"不能过关"_s, u"都试过了"_s}
                                << QStringList{u"被围住"_s, u"挪不动"_s, u"注意"_s};
        CheckAnswer walledIn = Said(Outcome::NoWin);
        walledIn.unreachableLetters = "DO";
        walledIn.immovableLetters = "G";
        QTest::newRow("no win, letters walled in")
            << walledIn
            << QStringList{u"字母 D、O 被围住了，小人到不了"_s,
                           u"字母 G 小人够得着，可是怎么也挪不动"_s}
            << QStringList{};
        QTest::newRow("two men") << Said(Outcome::ManyMen) << QStringList{u"一关只能有一个小人"_s}
                                 << QStringList{u"可以过关"_s};
        CheckAnswer sameLetter = won;
        sameLetter.oneLetterWord = true;
        QTest::newRow("a word of one letter")
            << sameLetter << QStringList{u"可以过关"_s, u"只有一个字母"_s} << QStringList{};
        QTest::newRow("search limit") << Said(Outcome::BoundReached) << QStringList{u"没有找到"_s}
                                      << QStringList{u"可以过关"_s};
    }
    // Every row has a man at cell 30 and the word "dog"; the text shown is checked for the words
    // it must and must not hold.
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
        // The checked level equals CurrentLevel, with the word upper-cased, and no save is asked
        // for.
        QCOMPARE(checker_->asked()[0], form_->levelEditor().CurrentLevel());
        QCOMPARE(checker_->asked()[0].word, std::string("DOG"));
        QCOMPARE(dialogs_.saveAsked, 0);
        // The check button goes back to its first text once the answer is in.
        QCOMPARE(Find<QPushButton>("btnCHECK")->text(), u"检查关卡"_s);
    }

    void aCheckUnderWayIsStoppedByTheButtonOrAChange_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("pressing again") << u"button"_s;
        QTest::newRow("painting") << u"paint"_s;
        QTest::newRow("typing") << u"type"_s;
        QTest::newRow("undoing") << u"undo"_s;
    }
    // With hold set, the fake check runs until it is cancelled, so each row can stop it while it
    // runs.
    void aCheckUnderWayIsStoppedByTheButtonOrAChange() {
        QFETCH(QString, stop);
        Click("imgBoulder");
        Click("Image1(3)");
        checker_->hold = true;
        auto* check = Find<QPushButton>("btnCHECK");
        QTest::mouseClick(check, Qt::LeftButton);
        // While a check runs, the same button stops it.
        QCOMPARE(check->text(), u"停止检查"_s);
        QTRY_COMPARE(checker_->asked().size(), 1u);

        // The window goes on working while the check runs.
        if (stop == u"button") QTest::mouseClick(check, Qt::LeftButton);
        if (stop == u"paint") Click("Image1(4)");
        if (stop == u"type") QTest::keyClicks(Find<QLineEdit>("Text1"), "x");
        if (stop == u"undo") form_->levelEditor().Undo();
        QTRY_COMPARE(check->text(), u"检查关卡"_s);
        // Said in a message when the teacher stopped it, in a note that holds nothing up when a
        // change did.
        const bool byTeacher = stop == u"button";
        // Exactly one of the two is shown, depending on who stopped the check.
        QTRY_COMPARE(dialogs_.checkAnswers.size() + dialogs_.notes.size(), 1);
        const QString said = byTeacher ? dialogs_.checkAnswers.value(0) : dialogs_.notes.value(0);
        QVERIFY2(said.startsWith(u"已停止检查"_s), qPrintable(said));

        // A new press checks the level anew.
        checker_->hold = false;
        QTest::mouseClick(check, Qt::LeftButton);
        // The stopped check and the new one make two asks of the checker.
        QTRY_COMPARE(dialogs_.checkAnswers.size(), byTeacher ? 2 : 1);
        QVERIFY(dialogs_.checkAnswers.last().contains(u"可以过关"_s));
        QCOMPARE(checker_->asked().size(), 2u);
    }

    // "caq" against "cat" lacks T and has Q extra. "bok" against "book" has one O where two are
    // needed, so O is missing once. An empty board lacks every letter of "dog".
    void wrongLettersAreNamed_data() {
        QTest::addColumn<QByteArray>("letters");  // painted into cells 41 onwards
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("named");
        QTest::newRow("one missing, one too many") << "caq"_ba << u"cat"_s << u"少了：T；多了：Q"_s;
        QTest::newRow("one too many") << "cats"_ba << u"cat"_s << u"多了：S"_s;
        QTest::newRow("a letter needed twice") << "bok"_ba << u"book"_s << u"少了：O"_s;
        QTest::newRow("none on the board") << ""_ba << u"dog"_s << u"少了：D、G、O"_s;
    }
    void wrongLettersAreNamed() {
        QFETCH(QByteArray, letters);
        QFETCH(QString, word);
        QFETCH(QString, named);
        checker_->answer = Said(CheckAnswer::Outcome::WrongLetters);
        for (int i = 0; i < letters.size(); ++i) {
            // imgABC(k) is letter k: 'a' − 'a' + 1 = 1.
            Click(qPrintable(u"imgABC(%1)"_s.arg(letters[i] - 'a' + 1)));
            QTest::mouseClick(Cell(41 + i), Qt::LeftButton, {}, QPoint(5, 5));
        }
        QTest::keyClicks(Find<QLineEdit>("Text1"), word);
        QTest::mouseClick(Find<QPushButton>("btnCHECK"), Qt::LeftButton);
        QTRY_COMPARE(dialogs_.checkAnswers.size(), 1);
        // The named letters stand alone between blank lines after the sentence that ends "对不上。".
        QVERIFY2(dialogs_.checkAnswers[0].contains(u"对不上。\n\n"_s + named + u"\n\n"_s),
                 qPrintable(dialogs_.checkAnswers[0]));
    }

    // Man at 21, letter a at 22, and cells 23, 43 and 63 erased: pushed right, the letter falls
    // down the erased column and stops at 63, above grass at 83.
    void theDemoPlaysTheWinAndEndsWhereItBegan() {
        // The man pushes the letter right; there it falls two rows, onto the grass.
        Click("imgMan");
        QTest::mouseClick(Cell(21), Qt::LeftButton, {}, QPoint(5, 5));
        Click("imgABC(1)");
        QTest::mouseClick(Cell(22), Qt::LeftButton, {}, QPoint(5, 5));
        Click("imgEraser");
        for (int cell : {23, 43, 63})
            QTest::mouseClick(Cell(cell), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(Find<QLineEdit>("Text1"), "a");
        const QByteArray level = BoardCodes(form_->levelEditor());
        // Neither the demo nor its restore may add to the history.
        const int steps = form_->levelEditor().history().count();
        checker_->answer = Said(CheckAnswer::Outcome::Won, {solver::Move::Right});
        const QImage man = Find<ImageBox>("imgMan")->image();
        const QImage letter = Find<ImageBox>("imgABC(1)")->image();
        // Cell 23 was erased above, so its picture is the sky.
        const QImage sky = Cell(23)->image();

        // No answer known yet: the check runs first, and its win is played rather than told.
        Find<QAction>("mnuDemo")->trigger();
        QTRY_VERIFY(SameImage(Cell(22), man));
        QTRY_VERIFY(SameImage(Cell(63), letter));
        QVERIFY(SameImage(Cell(23), sky));
        QVERIFY(dialogs_.checkAnswers.isEmpty());
        // The level itself never changed, and comes back on the board.
        QCOMPARE(BoardCodes(form_->levelEditor()), level);
        QTRY_VERIFY(SameImage(Cell(22), letter));
        QVERIFY(SameImage(Cell(21), man));
        QVERIFY(SameImage(Cell(63), sky));
        QCOMPARE(BoardCodes(form_->levelEditor()), level);
        QCOMPARE(form_->levelEditor().history().count(), steps);
        QCOMPARE(checker_->asked().size(), 1u);

        // Played again from the known answer; a click on the board ends it at once.
        Find<QAction>("mnuDemo")->trigger();
        QTRY_VERIFY(SameImage(Cell(22), man));
        // The eraser is still the tool, yet the board is unchanged: this click only ended the
        // demo.
        QTest::mouseClick(Cell(100), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(SameImage(Cell(22), letter));
        QCOMPARE(BoardCodes(form_->levelEditor()), level);
        // The second demo used the answer already known and asked the checker nothing more.
        QCOMPARE(checker_->asked().size(), 1u);

        // A level that cannot be won is told, not played.
        form_->levelEditor().setWord(u"b"_s);
        checker_->answer = Said(CheckAnswer::Outcome::WrongLetters);
        Find<QAction>("mnuDemo")->trigger();
        QTRY_COMPARE(dialogs_.checkAnswers.size(), 1);
        QVERIFY(SameImage(Cell(22), letter));
    }

    // The held check never ends by itself; only closing the window cancels it.
    void closingStopsACheckUnderWay() {
        checker_->hold = true;
        QTest::mouseClick(Find<QPushButton>("btnCHECK"), Qt::LeftButton);
        QTRY_COMPARE(checker_->asked().size(), 1u);
        form_->show();
        QVERIFY(form_->close());
        // Returns only once the worker has stopped: the checker outlives no check.
        form_.reset();
        // A cancelled check shows no answer.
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
    // Before a save the level is checked, and anything but Won asks whether to save anyway, with
    // the same text the check button would show.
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
        if (asked) {
            QCOMPARE(dialogs_.saveAnywayAsked[0],
                     editor::AnswerText(answer, form_->levelEditor().CurrentLevel()));
        }
        // When the teacher keeps editing, no name is asked, nothing is written and the level stays
        // modified.
        QCOMPARE(dialogs_.saveAsked, saved ? 1 : 0);
        QCOMPARE(QFileInfo::exists(dialogs_.saveAnswer), saved);
        QCOMPARE(form_->levelEditor().isModified(), !saved);
        // The save's own check shows no message besides its question.
        QVERIFY(dialogs_.checkAnswers.isEmpty());

        // A level already checked is not checked again, nor asked about twice.
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        // A second btnSAVE does not check again; it asks again only if the level was not saved the
        // first time.
        QCOMPARE(checker_->asked().size(), 1u);
        QCOMPARE(dialogs_.saveAnywayAsked.size(), asked ? (anyway ? 1 : 2) : 0);
        if (!saved) return;
        // Ctrl+S over the file asks again only once the level has changed.
        ShowActive();
        // Ctrl+S writes to the file the level now has, and with the level unchanged it asks
        // nothing.
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_.saveAnywayAsked.size(), asked ? 1 : 0);
        PaintMan(50);
        // The painted man makes a new check and a new question.
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_.saveAnywayAsked.size(), asked ? 2 : 0);
        // Both asks for a name came from btnSAVE; Ctrl+S never asks for one.
        QCOMPARE(dialogs_.saveAsked, 2);
    }

    void tryingPlaysWhatIsOnScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("try.bdt");
        const QByteArray bytes = LevelBytes(With(kAllGrass, {{1, 'M'}}), "HI");
        QVERIFY(WriteBytes(path, bytes));
        // The editor launches the game from its own folder.
        const QString game = QCoreApplication::applicationDirPath() + u"/Plinkard"_s;
        const QString copies = editor::TryOutCopies::DefaultFolder();
        QVERIFY(copies.startsWith(runtime_.path()));

        // Nothing saved yet: the game gets a copy of the screen in the runtime folder.
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(launcher_.launches.size(), 1);
        QCOMPARE(launcher_.launches[0].value(0), game);
        const QString copy = launcher_.launches[0].value(1);
        // The copy is named inside the runtime folder for copies.
        QVERIFY(copy.startsWith(copies + '/'));
        // The fresh level on screen: all grass and no word.
        QCOMPARE(ReadBytes(copy), LevelBytes(kAllGrass, ""));
        // It stays while the game plays, also for another editor starting meanwhile, and goes
        // once the game has ended.
        const editor::TryOutCopies anotherEditor;
        QVERIFY(QFileInfo::exists(copy));
        // Calling the ended callback is the game ending, and the copy is removed.
        launcher_.EndGames();
        QVERIFY(!QFileInfo::exists(copy));

        // An unchanged level plays from its own file.
        QVERIFY(form_->files().OpenLevelFile(path));
        Find<QAction>("mnuTryOut")->trigger();
        // Opened and unchanged, the level goes to the game as its own path, with no copy.
        QCOMPARE(launcher_.launches.value(1), (QStringList{game, path}));

        // A game that does not start: told, and nothing is left.
        launcher_.starts = false;
        PaintMan(5);
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY(dialogs_.problems[0].contains(game));
        QCOMPARE(ReadBytes(path), bytes);
        QCOMPARE(QDir(copies).entryList(QDir::Files), QStringList());
    }

    // The game shows the meaning on screen, not the one last saved.
    void tryingShowsTheMeaningOnScreen() {
        Find<QLineEdit>("Text1")->setText(u"hi"_s);
        Find<QLineEdit>("txtMeaning")->setText(u"你好"_s);
        QTest::mouseClick(Find<QPushButton>("btnPLAY"), Qt::LeftButton);
        QCOMPARE(launcher_.launches.size(), 1);
        const std::filesystem::path copy = common::PathOf(launcher_.launches[0].value(1));
        // The meaning typed on screen is in the copy under the word upper-cased, HI.
        QCOMPARE(packmaker::ListMeaning(copy, "HI"), "你好");
        launcher_.EndGames();
    }

    void tryingRefusesWithoutAPrivateRuntimeFolder_data() {
        // OPEN is replaced below by a folder opened to others' reading.
        QTest::addColumn<QByteArray>("runtime");  // XDG_RUNTIME_DIR; "OPEN" a folder all may read
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("relative") << QByteArray("run");
        QTest::newRow("readable by others") << QByteArray("OPEN");
        QTest::newRow("missing") << QByteArray("/nonexistent/run");
    }
    void tryingRefusesWithoutAPrivateRuntimeFolder() {
        QFETCH(QByteArray, runtime);
        QTemporaryDir open;
        QVERIFY(QFile::setPermissions(
            open.path(), QFile::permissions(open.path()) | QFile::ReadOther | QFile::ExeOther));
        // The permission bits read and execute for others are added to the folder.
        if (runtime == "OPEN") runtime = QFile::encodeName(open.path());
        const QByteArray kept = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", runtime);
        }
        // Each of these makes DefaultFolder empty.
        QVERIFY(editor::TryOutCopies::DefaultFolder().isEmpty());
        MakeForm();
        // The window was made while the variable was altered; the old value goes back at once so
        // that later tests have it.
        qputenv("XDG_RUNTIME_DIR", kept);

        PaintMan(5);
        Find<QAction>("mnuTryOut")->trigger();
        QCOMPARE(launcher_.launches.size(), 0);
        QCOMPARE(dialogs_.problems.size(), 1);
        // Without a folder for copies the editor asks for the level to be saved first instead of
        // launching.
        QVERIFY2(dialogs_.problems[0].contains(u"先把关卡保存"_s),
                 qPrintable(dialogs_.problems[0]));
        // Nothing was written at the root, where an empty runtime folder could lead, or in the
        // open folder.
        QVERIFY(!QFileInfo::exists(u"/mossgrid"_s));
        QVERIFY(QDir(open.path()).isEmpty());
    }

    void aStartingEditorRemovesCopiesWhoseGameHasEnded() {
        const QString copies = editor::TryOutCopies::DefaultFolder();
        QVERIFY(QDir().mkpath(copies));
        // A child that exits and is reaped at once leaves a process number that no longer runs.
        const pid_t gone = fork();
        if (gone == 0) _exit(0);
        QCOMPARE(waitpid(gone, nullptr, 0), gone);
        const auto copyOf = [&](const QString& name, const std::string& game) {
            QVERIFY(WriteBytes(copies + '/' + name, LevelBytes(kAllGrass, "")));
            // The ".game" file holds a process number and a start time.
            if (!game.empty()) std::ofstream((copies + '/' + name + ".game").toStdString()) << game;
        };
        std::string started;
        {
            std::ifstream stat("/proc/self/stat");
            std::getline(stat, started);
            std::istringstream fields(started.substr(started.rfind(')') + 1));
            for (int i = 0; i < 20; ++i) fields >> started;
        }
        const QString me = QString::number(getpid());
        const QString dead = QString::number(gone);
        // The five copies: aaaaaa's game is the ended child; bbbbbb's game is this process with
        // its true start time; cccccc's names this process with a start time that does not match;
        // dddddd and eeeeee have no ".game" file and go by the number in their names, the ended
        // child and this process.
        copyOf(u"tryout-%1-aaaaaa.bdt"_s.arg(dead), std::to_string(gone) + " 1");
        copyOf(u"tryout-%1-bbbbbb.bdt"_s.arg(dead), std::to_string(getpid()) + " " + started);
        copyOf(u"tryout-%1-cccccc.bdt"_s.arg(me), std::to_string(getpid()) + " 12");
        copyOf(u"tryout-%1-dddddd.bdt"_s.arg(dead), "");
        copyOf(u"tryout-%1-eeeeee.bdt"_s.arg(me), "");

        // Only the copies whose game or editor still runs stay: bbbbbb with its ".game" file, and
        // eeeeee.
        MakeForm();
        QStringList expected{u"tryout-%1-bbbbbb.bdt"_s.arg(dead),
                             u"tryout-%1-bbbbbb.bdt.game"_s.arg(dead),
                             u"tryout-%1-eeeeee.bdt"_s.arg(me)};
        expected.sort();
        QCOMPARE(QDir(copies).entryList(QDir::Files, QDir::Name), expected);
    }

    void unsavedWorkIsKeptAndOfferedAtTheNextStart_data() {
        QTest::addColumn<QString>("end");  // how the first editor ends
        QTest::addColumn<bool>("offered");
        QTest::newRow("killed") << u"kill"_s << true;
        QTest::newRow("SIGTERM") << u"term"_s << true;
        QTest::newRow("SIGHUP") << u"hangup"_s << true;
        QTest::newRow("logout, no question allowed") << u"logout"_s << true;
        QTest::newRow("closed, not saved") << u"discard"_s << false;
        QTest::newRow("closed, saved") << u"save"_s << false;
        QTest::newRow("logout, not saved") << u"logout discard"_s << false;
    }
    // The recovery copy is written in the recovery folder while the level stays unsaved; how the
    // first editor ends decides whether it is offered.
    void unsavedWorkIsKeptAndOfferedAtTheNextStart() {
        QFETCH(QString, end);
        QFETCH(bool, offered);
        QTemporaryDir dir;
        const QString path = dir.filePath("fox.bdt");
        QVERIFY(WriteBytes(path, LevelBytes(kAllGrass, "FOX")));
        QVERIFY(form_->files().OpenLevelFile(path));
        form_->show();
        PaintMan(9);
        // The cursor is at the end of "FOX", so the word becomes "FOXY".
        QTest::keyClicks(Find<QLineEdit>("Text1"), "Y");
        Find<QLineEdit>("txtMeaning")->setText(u"狐狸"_s);
        // Shortly after the change, without any save.
        const QString folder = editor::RecoveryCopy::DefaultFolder();
        const auto copies = [&] { return QDir(folder).entryList({u"*.json"_s}, QDir::Files); };
        // The timeout is far longer than kRecoveryDelay, so that a slow machine still passes.
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 10000);
        QCOMPARE(ReadBytes(path), LevelBytes(kAllGrass, "FOX"));

        dialogs_.closeAnswer = end.contains(u"discard") ? Choice::Discard : Choice::Save;
        if (end == u"kill") {
            // What a kill leaves: the copy, and a lock nobody holds.
            form_.reset();
        } else if (end == u"term" || end == u"hangup") {
            raise(end == u"term" ? SIGTERM : SIGHUP);
            QTRY_VERIFY(!form_->isVisible());
        } else if (end.startsWith(u"logout")) {
            // AgreeToLogout is given false for a logout with no question allowed: the copy stays
            // and no question is asked. Given true, it asks, and Discard then drops the copy.
            QVERIFY(form_->AgreeToLogout(end != u"logout"));
            QVERIFY(form_->close());
        } else {
            QVERIFY(form_->close());
        }
        // Only the closes that ask show a question.
        QCOMPARE(dialogs_.leavings.size(), end.contains(u"discard") || end == u"save" ? 1 : 0);
        form_.reset();
        QCOMPARE(copies().size(), offered ? 1 : 0);

        dialogs_.recoverAnswer = true;
        MakeForm();
        form_->Start(QString());
        QCOMPARE(dialogs_.recoverAsked.size(), offered ? 1 : 0);
        if (!offered) return;
        QVERIFY2(dialogs_.recoverAsked[0].contains(u"fox.bdt"_s),
                 qPrintable(dialogs_.recoverAsked[0]));
        // Taken up, the copy gives back the board, the word, the meaning, the file and the
        // modified mark.
        QCOMPARE(BoardCodes(form_->levelEditor()), With(kAllGrass, {{9, 'M'}}));
        QCOMPARE(form_->levelEditor().word(), u"FOXY"_s);
        QCOMPARE(form_->levelEditor().meaning(), u"狐狸"_s);
        QCOMPARE(*form_->levelEditor().levelPath(), common::PathOf(path));
        QVERIFY(form_->isWindowModified());
        // Taken up, the copy left behind is gone: only this editor's own is there.
        QCOMPARE(copies().size(), 1);
        dialogs_.closeAnswer = Choice::Discard;
        // Closed with Discard, that copy goes, and the next start has nothing to offer.
        QVERIFY(form_->close());
        MakeForm();
        form_->Start(QString());
        QCOMPARE(dialogs_.recoverAsked.size(), 1);
    }

    // A level never saved is offered as having no name; refused, its copy is removed, and the next
    // start asks nothing.
    void refusedLeftWorkIsGone() {
        PaintMan(30);
        form_.reset();
        dialogs_.recoverAnswer = false;
        MakeForm();
        form_->Start(QString());
        QCOMPARE(dialogs_.recoverAsked.size(), 1);
        QVERIFY(dialogs_.recoverAsked[0].contains(u"还没有名字"_s));
        // Refused, the window keeps the fresh level.
        QCOMPARE(BoardCodes(form_->levelEditor()), kAllGrass);
        MakeForm();
        form_->Start(QString());
        QCOMPARE(dialogs_.recoverAsked.size(), 1);
    }

    // F1 opens the help dialog; its text names each menu command and its keys, and its pictures
    // are the palette's.
    void f1ShowsHelpWithThePalettePictures() {
        ShowActive();
        Key(Qt::Key_F1);
        auto* help = form_->findChild<QDialog*>(u"helpWindow"_s);
        QVERIFY(help && help->isVisible());
        const QTextDocument* page = help->findChild<QTextBrowser*>(u"helpText"_s)->document();
        const QString text = page->toPlainText();
        for (const char* words : {"橡皮", "关卡地图", "保存的时候也会先检查", "覆盖"}) {
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        }
        // Every command of the menus, by its name and its keys.
        for (const QAction* action : form_->findChildren<QAction*>()) {
            // Only command actions of the menus, not the actions that open submenus.
            if (!action->objectName().startsWith(u"mnu"_s) || action->menu()) continue;
            QString name = action->text();
            // The "(&F)"-style mnemonic and the trailing ellipsis are not part of the name the
            // help uses.
            name.remove(QRegularExpression(u"\\(&.\\)|…"_s));
            // Quitting and the help itself go by their keys alone.
            const bool named =
                action->objectName() != u"mnuExit"_s && action->objectName() != u"mnuHelpTopics"_s;
            QVERIFY2(!named || text.contains(name), qPrintable(name));
            const QString keys = action->shortcut().toString();
            // Keys appear as QKeySequence spells them, e.g. "Ctrl+Shift+S".
            QVERIFY2(text.contains(keys), qPrintable(keys));
        }
        QVERIFY(text.contains(u"最近打开"_s));
        // The whole window on the screen, the text scrolling inside it, at any density.
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
        const struct {
            const char* url;
            const char* box;
        } pictures[] = {{"palette:man", "imgMan"},          {"palette:boulder", "imgBoulder"},
                        {"palette:grass", "imgGrass"},      {"palette:diamond", "imgDiamond"},
                        {"palette:eraser", "imgEraser"},    {"palette:a", "imgABC(1)"},
                        {"palette:place", "imgLetterPlace"}};
        for (const auto& picture : pictures) {
            const QImage shown =
                page->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(picture.url)))
                    .value<QImage>();
            // The comparison is by pixels, not by cache key: the help may hold its own copy.
            QVERIFY2(shown == Find<ImageBox>(picture.box)->image(), picture.url);
        }
    }

    void theFileDialogsListLevelsAndOfferTheName() {
        QTemporaryDir dir;
        // These are the real dialogs, not the fakes the window uses.
        editor::QtEditorDialogs dialogs(form_.operator->());
        QFileDialog* shown = nullptr;
        // AskSavePath blocks in the dialog's own event loop; a zero timer fires inside that loop,
        // and it fills in and accepts the dialog.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            QCOMPARE(shown->nameFilters(), (QStringList{u"关卡文件 (*.BDT)"_s, u"所有文件 (*)"_s}));
            QCOMPARE(shown->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(shown->directory().absolutePath(), dir.path());
            QCOMPARE(shown->selectedFiles(), QStringList{dir.filePath("fox.bdt")});
            // A name typed without an extension: the dialog is expected to add .bdt.
            shown->selectFile(u"cat"_s);
            QMetaObject::invokeMethod(shown, "accept");
        });
        // A name typed bare gets the level extension.
        QCOMPARE(dialogs.AskSavePath(dir.path(), u"fox.bdt"_s), dir.filePath("cat.bdt"));
        QVERIFY(shown);

        QVERIFY(WriteBytes(dir.filePath("DOG.BDT"), LevelBytes(kAllGrass, "DOG")));
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            // The open dialog only accepts a file that exists.
            QCOMPARE(shown->fileMode(), QFileDialog::ExistingFile);
            shown->selectFile(u"DOG.BDT"_s);
            QMetaObject::invokeMethod(shown, "accept");
        });
        // An upper-case .BDT name is accepted as it is.
        QCOMPARE(dialogs.AskOpenPath(dir.path()), dir.filePath("DOG.BDT"));
    }

  private:
    // The old window goes before the new one is made, so that only one window at a time uses the
    // fakes and the folders.
    void MakeForm() {
        form_.reset();
        // The recovery copy follows changes at once, so its tests need not wait.
        form_.emplace(
            editor::WindowSeams{&dialogs_, &launcher_, &*checker_, kRecoveryDelay, &sound_});
    }
    void ShowActive() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        form_->clientArea()->setFocus();
    }
    // Keys go to whichever widget has focus, as a user's would, so shortcuts resolve by focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Picks the man and clicks inside the cell, at (5, 5).
    void PaintMan(int cell) {
        Click("imgMan");
        QTest::mouseClick(Cell(cell), Qt::LeftButton, {}, QPoint(5, 5));
    }
    template <typename T>
    T* Find(const char* name) const {
        // A missing control ends the run at once with its name, rather than failing later on a
        // null pointer.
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
        // The cell's position is its place in the client area, here taken as the window's
        // coordinates. The move carries no button change, only the held left button.
        const QPoint local = at - pressed->pos();
        QMouseEvent move(QEvent::MouseMove, local, pressed->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pressed, &move);
    }
    // A cell holds a template's picture itself, not a look-alike copy.
    static bool SameImage(const ImageBox* box, const QImage& image) {
        // Equal cache keys mean the same shared image data; a null template never matches.
        return !image.isNull() && box->image().cacheKey() == image.cacheKey();
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the fakes
    // it points to.
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    FakeDialogs dialogs_;
    FakeLauncher launcher_;
    FakeSound sound_;
    // Optional, so that each test can build a new checker in place.
    std::optional<FakeChecker> checker_;
    std::optional<EditorWindow> form_;
};

// QTEST_MAIN makes a full widget application, which the window needs.
QTEST_MAIN(EditorWindowTest)
#include "test_editor_window.moc"
