// The floor of kelvaro's start-up: a minimal Qt Widgets window of the main
// window's size whose first frame draws one line of text with QPainter in
// the application's default font, as any Qt Widgets window that shows text
// must load a font, and that ends as soon as it has been painted for the
// first time; timed beside kelvaro_startup_probe (README, "Speed").
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(20, 40, QStringLiteral("Kelvaro"));
    // The zero timer fires once the painted frame has gone to the screen.
    QTimer::singleShot(0, [] { std::_Exit(0); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  // The main window's size at the scale factor 1: the 800 x 435 canvas, the
  // strips of both scroll bars and the menu bar.
  window.resize(814, 468);
  window.show();
  return app.exec();
}
