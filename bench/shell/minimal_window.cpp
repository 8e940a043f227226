// The baselines for the game's start-up and memory benchmarks: an empty Qt window of the game
// window's size, or full screen with --fullscreen, and, given a text, the same window showing that
// text in the game's Chinese face. The text tells how much of a start-up any Chinese text costs
// before the program's own work.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    const int textAt = fullScreen ? 2 : 1;
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(640, 454);
    if (argc > textAt) {
        auto* label = new QLabel(QString::fromUtf8(argv[textAt]), &window);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSize(9);
        label->setFont(font);
        label->setGeometry(210, 26, 317, 13);
    }
    if (fullScreen) {
        window.showFullScreen();
    } else {
        window.show();
    }
    return app.exec();
}
