#include "ui/bevel.h"

namespace kelvaro {

HotKeyText SplitHotKey(const std::string& label) {
  HotKeyText t;
  const size_t mark = label.find('_');
  if (mark == std::string::npos || mark + 1 >= label.size()) {
    t.shown = mark == std::string::npos ? label : label.substr(0, mark);
    t.hotIndex = 0;
    return t;
  }
  t.shown = label.substr(0, mark) + label.substr(mark + 1);
  t.hotIndex = mark;
  return t;
}

void Bevel(Canvas& c, bool pressed, int width, int x1, int y1, int x2, int y2) {
  c.fillRect(x1, y1, x2, y2, Silver);
  const int lines = pressed ? width : width + 1;
  const int light = pressed ? DarkGrey : White;
  const int dark = pressed ? White : DarkGrey;
  for (int i = 0; i < lines; ++i) {
    c.line(x1 + i, y2 - i, x2 - i, y2 - i, dark);
    c.line(x2 - i, y1 + i, x2 - i, y2 - i, dark);
    c.line(x1 + i, y1 + i, x2 - i, y1 + i, light);
    c.line(x1 + i, y1 + i, x1 + i, y2 - i, light);
  }
}

void EtchedRect(Canvas& c, int x1, int y1, int x2, int y2) {
  c.rect(x1 + 1, y1 + 1, x2 + 1, y2 + 1, White);
  c.rect(x1, y1, x2, y2, DarkGrey);
}

void EtchedRule(Canvas& c, int x1, int y1, int x2, int y2) {
  c.line(x1 + 1, y1 + 1, x2 + 1, y2 + 1, White);
  c.line(x1, y1, x2, y2, DarkGrey);
}

void EmbossedText(Canvas& c, int font, int colour, int x, int y, const std::string& dos) {
  c.selectFont(font);
  c.setOpaque(false);
  c.setTextColour(White);
  c.text(x + 1, y + 1, dos);
  c.setTextColour(colour);
  c.text(x, y, dos);
  c.setOpaque(true);
  c.setTextColour(Black);
  c.selectFont(8);
}

void HotKeyLabel(Canvas& c, int x, int y, const std::string& label) {
  const HotKeyText t = SplitHotKey(label);
  c.selectFont(8);
  c.setOpaque(true);
  c.setBackground(Silver);
  c.setTextColour(Black);
  c.text(x, y, t.shown);
  if (!t.shown.empty() && label.find('_') != std::string::npos) {
    const char key = t.hotKey();
    const int shift = (t.hotIndex == 0 || key == 'O' || key == 'J') ? 1 : 0;
    const int kx = x + 8 * static_cast<int>(t.hotIndex);
    // The black letter gives way to the red one.
    c.fillRect(kx, y, kx + 7, y + 11, Silver);
    c.setOpaque(false);
    c.setTextColour(DarkRed);
    c.text(kx - shift, y, std::string(1, key));
    c.setOpaque(true);
  }
  c.setTextColour(Black);
  c.setBackground(White);
}

void Button(Canvas& c, bool pressed, int x, int y, int longestLabel, const std::string& label) {
  const int w = 8 * longestLabel + 20;
  const int h = 27;
  // The 2-pixel frame, then the face.
  c.rect(x - 2, y - 2, x + w + 1, y + h + 1, DarkGrey);
  c.rect(x - 1, y - 1, x + w, y + h, Black);
  Bevel(c, pressed, 1, x, y, x + w - 1, y + h - 1);
  const HotKeyText t = SplitHotKey(label);
  const int shift = pressed ? 1 : 0;
  const int tx = x + w / 2 - 4 * static_cast<int>(t.shown.size()) + shift;
  const int ty = y + (h - 12) / 2 + shift;
  HotKeyLabel(c, tx, ty, label);
}

void HighlightBar(Canvas& c, bool on, int x1, int y, int x2) {
  if (on)
    Bevel(c, true, 1, x1, y, x2, y + 18);
  else
    c.fillRect(x1, y, x2, y + 18, Silver);
}

}  // namespace kelvaro
