// The baseline for the game's start-up benchmark: an empty Qt window of the game window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(640, 454);
    window.show();
    return app.exec();
}
