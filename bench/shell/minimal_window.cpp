// The baselines for the game's start-up benchmark: an empty Qt window of the game window's size
// and, given a text, the same window showing that text in the game's Chinese face. The second
// tells how much of the game's start-up any Chinese text costs before the game's own work.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(640, 454);
    if (argc > 1) {
        auto* label = new QLabel(QString::fromUtf8(argv[1]), &window);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSize(9);
        label->setFont(font);
        label->setGeometry(210, 26, 317, 13);
    }
    window.show();
    return app.exec();
}
