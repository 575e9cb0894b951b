// The 800 x 435 drawing surface of the main window. Views draw only here, at
// fixed pixel positions, in the four font codes and the 16 ColourTable
// colours; the main window merely shows the picture. The canvas also logs
// every text drawn since the last clear, so tests can ask what a view shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <array>
#include <string>
#include <vector>

namespace kelvaro {

enum class LineStyle { Solid, Dotted, DashDot };

struct DrawnText {
  int x = 0;
  int y = 0;
  int font = 8;
  int colour = 0;
  std::string text;  // DOS code page, as drawn
};

class Canvas {
 public:
  static constexpr int Width = 800;
  static constexpr int Height = 435;

  Canvas();

  static QColor colour(int index);  // ColourTable 0..15

  // Text state, as the views set it: font code, text and background colour,
  // opaque (the background cell is filled) or transparent.
  void selectFont(int code);
  void setTextColour(int index) { m_textColour = index; }
  void setBackground(int index) { m_background = index; }
  void setOpaque(bool opaque) { m_opaque = opaque; }
  int font() const { return m_font; }

  // Text with its top-left corner at (x, y); `dos` holds DOS code page bytes.
  void text(int x, int y, const std::string& dos);
  // The pixel width of a text in the current font.
  int textWidth(const std::string& dos) const;

  void line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid);
  void rect(int x1, int y1, int x2, int y2, int colour);  // outline, corners included
  void fillRect(int x1, int y1, int x2, int y2, int colour);
  void pixel(int x, int y, int colour);
  void picture(int x, int y, const QImage& image);
  // An area and, for the text log, how far the log had got when it was saved.
  QImage saveArea(int x1, int y1, int x2, int y2) const;
  // Puts a saved area back; the texts drawn into it since it was saved are
  // gone from the log, those drawn before are on the screen again and stay.
  void restoreArea(int x1, int y1, const QImage& saved);

  // The whole surface in one colour, black text on it; the text log starts anew.
  void clear(int colour);
  void clearToWhite() { clear(15); }
  void clearToSilver() { clear(7); }

  const QImage& image() const { return m_image; }

  // The text log since the last clear.
  const std::vector<DrawnText>& texts() const { return m_texts; }
  // The newest text drawn with its top-left corner at (x, y), or "".
  std::string textAt(int x, int y) const;
  // True when some logged text contains `part`.
  bool shows(const std::string& part) const;
  void clearLog() {
    m_texts.clear();
    m_textNumbers.clear();
  }

 private:
  const QFont& qfont(int code) const;

  QImage m_image;
  int m_font = 8;
  int m_textColour = 0;
  int m_background = 15;
  bool m_opaque = true;
  std::vector<DrawnText> m_texts;
  std::vector<unsigned long long> m_textNumbers;  // running number of each logged text
  unsigned long long m_drawnTexts = 0;            // texts drawn since the canvas was made
};

}  // namespace kelvaro
