#include "ui/bevel.h"

namespace kelvaro {

HotKeyText SplitHotKey(const std::string& label) {
  HotKeyText split;
  const size_t mark = label.find('_');
  if (mark == std::string::npos || mark + 1 >= label.size()) {
    split.shown = mark == std::string::npos ? label : label.substr(0, mark);
    split.hotIndex = 0;
    return split;
  }
  split.shown = label.substr(0, mark) + label.substr(mark + 1);
  split.hotIndex = mark;
  return split;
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
  const HotKeyText split = SplitHotKey(label);
  c.selectFont(8);
  c.setOpaque(true);
  c.setBackground(Silver);
  c.setTextColour(Black);
  c.text(x, y, split.shown);
  if (!split.shown.empty() && label.find('_') != std::string::npos) {
    const char key = split.hotKey();
    const int shift = (split.hotIndex == 0 || key == 'O' || key == 'J') ? 1 : 0;
    const int keyX = x + 8 * static_cast<int>(split.hotIndex);
    // The black letter gives way to the red one.
    c.fillRect(keyX, y, keyX + 7, y + 11, Silver);
    c.setOpaque(false);
    c.setTextColour(DarkRed);
    c.text(keyX - shift, y, std::string(1, key));
    c.setOpaque(true);
  }
  c.setTextColour(Black);
  c.setBackground(White);
}

void Button(Canvas& c, bool pressed, int x, int y, int longestLabel, const std::string& label) {
  const int faceWidth = 8 * longestLabel + 20;
  const int faceHeight = 27;
  // The 2-pixel frame, then the face.
  c.rect(x - 2, y - 2, x + faceWidth + 1, y + faceHeight + 1, DarkGrey);
  c.rect(x - 1, y - 1, x + faceWidth, y + faceHeight, Black);
  Bevel(c, pressed, 1, x, y, x + faceWidth - 1, y + faceHeight - 1);
  const int shown = static_cast<int>(SplitHotKey(label).shown.size());
  const int shift = pressed ? 1 : 0;
  const int labelX = x + faceWidth / 2 - 4 * shown + shift;
  const int labelY = y + (faceHeight - 12) / 2 + shift;
  HotKeyLabel(c, labelX, labelY, label);
}

void HighlightBar(Canvas& c, bool on, int x1, int y, int x2) {
  if (on)
    Bevel(c, true, 1, x1, y, x2, y + 18);
  else
    c.fillRect(x1, y, x2, y + 18, Silver);
}

}  // namespace kelvaro
