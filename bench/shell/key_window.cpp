// The baseline for the key-to-pixel benchmark: a Qt window of the game window's size, or full
// screen with --fullscreen, that paints itself in the other of two colours at every key press.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <cstring>

namespace {

class KeyWindow : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent*) override {
        light_ = !light_;
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), light_ ? QColor(229, 255, 254) : QColor(128, 204, 230));
    }

  private:
    bool light_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    KeyWindow window;
    window.setWindowTitle(QStringLiteral("key window"));
    window.resize(640, 454);
    if (argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0) {
        window.showFullScreen();
    } else {
        window.show();
    }
    return app.exec();
}
