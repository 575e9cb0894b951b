// The window of the start-up floors: its first frame draws one line of text
// with QPainter in the application's default font, as any Qt Widgets window
// that shows text must load a font, and the program ends as soon as that
// frame has been painted.
#pragma once

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

class FirstFrameWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(20, 40, QStringLiteral("Kelvaro"));
    // The zero timer fires once the painted frame has gone to the screen.
    QTimer::singleShot(0, [] { std::_Exit(0); });
  }
};
