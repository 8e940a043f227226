// Form1 as the user meets it: its layout, its texts, focus, and clicks routed to the editor.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/form1.h"
#include "editor/image_box.h"
#include "tests/editor/editor_test_support.h"

using editor::Form1;
using editor::ImageBox;
using editor_test::FakeDialogs;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::WriteBytes;
using namespace Qt::StringLiterals;

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts with empty fake dialogs and a new Form1 that holds a pointer to them.
    // dialogs_ is declared before form_, so it is built before the form and destroyed after it.
    void init() {
        dialogs_ = FakeDialogs();
        form_.emplace(&dialogs_);
    }
    // Destroying the form after each test keeps its editor state and any open level file from
    // reaching the next test.
    void cleanup() { form_.reset(); }

    // Equal minimum and maximum sizes of 639 by 468 make the window fixed. Its centre must match
    // the centre of the available screen area, not the whole screen.
    void isAFixedBrownWindow() {
        QCOMPARE(form_->objectName(), u"Form1"_s);
        QCOMPARE(form_->windowTitle(), u"关卡编辑 - Lumastel V2.7"_s);
        QCOMPARE(form_->minimumSize(), QSize(639, 468));
        QCOMPARE(form_->maximumSize(), QSize(639, 468));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(128, 64, 0));
        QVERIFY(!form_->windowIcon().isNull());
        const QRect screen = form_->screen()->availableGeometry();
        QCOMPARE(form_->geometry().center(), screen.center());
    }

    // Rows sample the ends of each control array. The cells form a 20-wide grid of 32-pixel
    // squares: cell 20 sits at x = 19 × 32 = 608, and cell 21 starts the next row at y = 46 + 32 =
    // 78. Cell 240 ends row 12 at y = 46 + 11 × 32 = 398. The letters step 24 pixels, so letter 26
    // sits at 10 + 25 × 24 = 610. Index 0 of both arrays exists but is hidden.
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
    // isVisibleTo checks visibility relative to the form, so hidden controls are told apart
    // without showing the window.
    void placesEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        const auto* control = form_->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisibleTo(form_.operator->()), shown);
    }

    // The button texts, label texts, colours and font families are checked before the window is
    // ever shown.
    void showsTheTextsInTheirColoursAndFaces() {
        QCOMPARE(Find<QPushButton>("btnOPEN")->text(), u"打开关卡"_s);
        QCOMPARE(Find<QPushButton>("btnSAVE")->text(), u"保存关卡"_s);
        const auto* label1 = Find<QLabel>("Label1");
        QCOMPARE(label1->text(), u"请确认单词最终的正确拼写："_s);
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(label1->font().bold());
        const auto* label2 = Find<QLabel>("Label2");
        QCOMPARE(label2->text(),
                 u"说明：点击图案，然后在要编辑的地方点击，则该图案将出现在此处。"_s);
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

    // The window must be active before keyboard focus is real. The tab order runs Text1, btnSAVE,
    // btnOPEN and then wraps back to Text1.
    void focusStartsInTheWordBoxAndTabsToSaveThenOpen() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.operator->()));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Text1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("btnSAVE"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("btnOPEN"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Text1"));
    }

    // At first every cell shares the grass template's image. A click on a cell before any template
    // is chosen leaves the cell alone. A chosen template stays chosen over several cell clicks
    // until another template is picked.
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
        QCOMPARE(form_->levelEditor().picture(1), editor::LetterPicture(3));
        QCOMPARE(form_->levelEditor().picture(21), editor::Picture::Man);
    }

    // grab() returns device pixels, so at a ratio of 2 a 32×32 picture becomes 64×64. Device pixel
    // (5,7) must then equal picture pixel (2,3). Comparing every pixel makes any smoothing or
    // scaling filter fail the test.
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

    // Byte 4 of the codes is cell 5, which must show the imgABC(24) picture. Byte 5 is cell 6,
    // which must show the letter-place picture. The word typed as "cat" is written to the file as
    // "CAT", while the box keeps the text as typed.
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

        // An empty open answer acts like a cancelled dialog. The word, the board and the problem
        // list all stay as they were.
        dialogs_.openAnswer.clear();
        QTest::mouseClick(Find<QPushButton>("btnOPEN"), Qt::LeftButton);
        QCOMPARE(text1->text(), u"cat"_s);
        QVERIFY(SameImage(Cell(5), Find<ImageBox>("imgABC(24)")->image()));
        QVERIFY(dialogs_.problems.isEmpty());
    }

    // The single saveAsked count comes from the explicit save, so closing asks nothing. Cell 9's
    // byte, at index 8, stays '-', which shows the boulder painted after the save was dropped.
    // Closing also releases the level file.
    void closingDiscardsChangesWithoutAsking() {
        QTemporaryDir dir;
        dialogs_.saveAnswer = dir.filePath("left.bdt");
        QTest::mouseClick(Find<QPushButton>("btnSAVE"), Qt::LeftButton);
        QVERIFY(form_->levelEditor().hasLevelFile());
        Click("imgBoulder");
        Click("Image1(9)");
        form_->show();
        QVERIFY(form_->close());
        QVERIFY(!form_->levelEditor().hasLevelFile());
        QCOMPARE(dialogs_.saveAsked, 1);
        QVERIFY(dialogs_.problems.isEmpty());
        QCOMPARE(ReadBytes(dialogs_.saveAnswer).at(8), '-');
    }

  private:
    // qFatal ends the test run instead of returning null, so callers can dereference the result
    // directly.
    template <typename T>
    T* Find(const char* name) const {
        T* found = form_->findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // Cells are numbered from 1, matching the object names "Image1(1)" to "Image1(240)".
    ImageBox* Cell(int c) const {
        return Find<ImageBox>(qPrintable(QStringLiteral("Image1(%1)").arg(c)));
    }
    // The point (5,5) lies inside both the 25×20 templates and the 32×32 cells, so the same helper
    // clicks either kind.
    void Click(const char* name) const {
        QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // A cell holds a template's picture itself, not a look-alike copy.
    static bool SameImage(const ImageBox* box, const QImage& image) {
        // Equal cacheKey values mean shared image data. The null check stops two null images from
        // counting as the same picture.
        return !image.isNull() && box->image().cacheKey() == image.cacheKey();
    }

    FakeDialogs dialogs_;
    // The optional lets init() build a new Form1 for each test and cleanup() destroy it.
    std::optional<Form1> form_;
};

QTEST_MAIN(Form1Test)
#include "test_form1.moc"
