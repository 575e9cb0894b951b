// What a menu bar alone costs a start-up: the floor of minimal_window.cpp
// (a window of the main window's size whose first frame draws one line of
// text in the default font, ending once painted) as the central widget of
// a main window whose menu bar carries the program's seven menu titles with
// their access letters, each over an empty pop-up. Timed beside
// minimal_window (README, "Speed"); it shows how much of the program's
// start above that floor is the menu bar every Qt program with menus pays.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "first_frame_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&Kelvaro V6.4", "&Ligadaten", "&Rückblick", "&Spiele", "&Tabelle", "T&ore", "&Hilfe"})
    window.menuBar()->addMenu(QString::fromUtf8(title));
  window.setCentralWidget(new FirstFrameWindow);
  window.resize(814, 468);
  window.show();
  return app.exec();
}
