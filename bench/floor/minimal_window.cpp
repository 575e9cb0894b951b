// The floor of kelvaro's start-up: a minimal Qt Widgets window of the main
// window's size whose first frame draws one line of text with QPainter in
// the application's default font, as any Qt Widgets window that shows text
// must load a font, and that ends as soon as it has been painted for the
// first time; timed beside kelvaro_startup_probe (README, "Speed").
#include <QApplication>

#include "first_frame_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstFrameWindow window;
  // The main window's size at the scale factor 1: the 800 x 435 canvas, the
  // strips of both scroll bars and the menu bar.
  window.resize(814, 468);
  window.show();
  return app.exec();
}
