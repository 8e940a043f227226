// The baselines for the start-up and memory benchmarks: an empty Qt window of the game window's
// size, of another size with --size WxH, or full screen with --fullscreen, and, given a text, the
// same window showing that text in the game's Chinese face. The text tells how much of a start-up
// any Chinese text costs before the program's own work.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(640, 454);
    bool fullScreen = false;
    int next = 1;
    if (argc > next && std::strcmp(argv[next], "--fullscreen") == 0) {
        fullScreen = true;
        ++next;
    } else if (argc > next + 1 && std::strcmp(argv[next], "--size") == 0) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[next + 1], "%dx%d", &width, &height) == 2)
            window.resize(width, height);
        next += 2;
    }
    if (argc > next) {
        auto* label = new QLabel(QString::fromUtf8(argv[next]), &window);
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
