// The baseline for the key-to-pixel benchmark: a Qt window of the game window's size, or full
// screen with --fullscreen, that paints two cells in the other of two colours at every key press,
// as the game repaints the man's cell and the one he steps into.
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace {

class KeyWindow : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent*) override {
        light_ = !light_;
        update(TwoCells());
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 204, 230));
        painter.fillRect(TwoCells() & event->rect(),
                         light_ ? QColor(229, 255, 254) : QColor(60, 120, 160));
    }

  private:
    // Two cells of a board of 20 × 13.5 cells scaled to the window, as the game's cells are.
    QRect TwoCells() const {
        const int side = std::max(1, std::min(width() / 20, height() * 2 / 27));
        return QRect(side, side, 2 * side, side);
    }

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
