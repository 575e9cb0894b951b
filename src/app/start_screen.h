// The StartScreen: the ball picture framed around the title, the optional
// logo "BL_Logo.jpg" from the program folder, the title and the subtitle.
#pragma once

#include <QImage>
#include <string>

#include "ui/canvas.h"

namespace kelvaro {

class StartScreen {
 public:
  // Draws the ball from its bit rows and captures it; loads the logo when
  // the program folder holds "BL_Logo.jpg" (any letter case).
  void prepare(Canvas& canvas, const std::string& programFolder);
  void draw(Canvas& canvas) const;

  const QImage& ball() const { return m_ball; }
  bool hasLogo() const { return !m_logo.isNull(); }

 private:
  QImage m_ball;
  QImage m_logo;
};

}  // namespace kelvaro
