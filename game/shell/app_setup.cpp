// Fonts and scaling for the game's application object.
#include "game/shell/app_setup.h"

#include <QApplication>
#include <QFont>

namespace shell {

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The menus belong in the window, as the layout has them; looking for a desktop-wide menu
    // bar would also start a session-bus search that delays the first frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void SetUpFonts(QApplication& app) {
    // Han characters look different in Chinese and Japanese; with no Chinese locale the font
    // fallback would pick the Japanese forms, so the Chinese faces are named outright.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont font = app.font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    app.setFont(font);
}

}  // namespace shell
