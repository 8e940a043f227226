// Fonts, style and scaling for the game's application object.
#include "game/shell/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

#include "common/qt_texts.h"
#include "common/state_folders.h"
#include "game/shell/report_command.h"

namespace shell {

namespace {

// A menu bar makes its overflow button as soon as it exists, and fetching that button's
// standard picture makes Qt load every installed image plugin only to learn the file's
// format: a large share of the game's start-up. The two menus of this window, never narrower than
// its default size, always fit, so the button never shows and needs no picture.
class NoOverflowPictureStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

common::CommandLine GameCommandLine() {
    return common::CommandLine(
        QStringLiteral("Plinkard"),
        QStringLiteral("拼字挖宝 (Plinkard), a word-spelling puzzle game for young children."),
        QStringLiteral("The level to play, instead of level1.bdt in the program folder."));
}

void AddGameOptions(common::CommandLine& commandLine) {
    commandLine.AddOption({QString::fromLatin1(kFullScreenSwitch),
                           QStringLiteral("Starts full screen, whatever the last run did.")});
    commandLine.AddOption(
        {QString::fromLatin1(kReportSwitch),
         QStringLiteral("Writes every try at a level as CSV to standard output, oldest first, "
                        "and ends; needs no display.")});
    commandLine.AddOption(
        {QString::fromLatin1(kDueSwitch),
         QStringLiteral("Writes the words due for review today to standard output, one a line, "
                        "in upper case, oldest due first, and ends; needs no display.")});
    commandLine.AddOption({QString::fromLatin1(kChildOption),
                           QStringLiteral("Plays as the child NAME, who is added when new: a "
                                          "shortcut per child skips 谁来玩？. With --report: only "
                                          "the tries of this child. With --due: this child's "
                                          "words, not the first child's."),
                           QStringLiteral("NAME")});
}

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The menus belong in the window, as the layout has them; looking for a desktop-wide menu
    // bar would also start a session-bus search that delays the first frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void SetUpApplication(QApplication& app) {
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plinkard.Plinkard"));
    // Han characters look different in Chinese and Japanese; with no Chinese locale the font
    // fallback would pick the Japanese forms, so the Chinese faces are named outright.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont font = app.font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    app.setFont(font);
    QApplication::setStyle(new NoOverflowPictureStyle);
    common::InstallChineseQtTexts(app);
    // What saves of either program killed half-way left behind goes once their process is gone.
    common::RemoveStaleWrites();
}

}  // namespace shell
