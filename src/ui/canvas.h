// The 800 x 435 drawing surface of the main window. Views draw only here, at
// fixed pixel positions, in the four font codes and the 16 ColourTable
// colours; the main window merely shows the picture. The canvas also logs
// every text drawn since the last clear, so tests can ask what a view shows.
//
// Every drawing lands in two places: the 800 x 435 picture itself (what
// tests read and saved areas copy) and a record of the drawing operations,
// which the main window renders at the screen's real resolution, so text and
// lines stay sharp at any window size and scale factor.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class QPainter;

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
  // Pixels of one colour given as runs (rectangles one pixel high or wide)
  // relative to (x, y), recorded as one operation: a small picture drawn
  // pixel by pixel (the start screen's ball) stays one operation wherever a
  // saved copy of it is put, rather than one per run.
  void pixelRuns(int x, int y, const std::vector<QRect>& runs, int colour);
  void picture(int x, int y, const QImage& image);
  // An area and, for the text log, how far the log had got when it was saved;
  // the canvas keeps what the record held there, so that putting the area
  // back (or drawing it as a picture) is as sharp as the drawing it copies.
  QImage saveArea(int x1, int y1, int x2, int y2);
  // Puts a saved area back; the texts drawn into it since it was saved are
  // gone from the log, those drawn before are on the screen again and stay.
  void restoreArea(int x1, int y1, const QImage& saved);

  // The whole surface in one colour, black text on it; the text log starts anew.
  void clear(int colour);
  void clearToWhite() { clear(15); }
  void clearToSilver() { clear(7); }

  // The picture is made (white) when it is first drawn on or read, so that
  // a canvas cleared before its first drawing (the start) fills it once.
  const QImage& image() const;

  // The picture at `scale` times its size (lround(800 * scale) by
  // lround(435 * scale) pixels), drawn from the record: text by the font
  // engine at that size, fills, lines and pixels on the whole device pixels
  // of the canvas pixels they cover. At scale 1 it equals image().
  QImage rendered(double scale) const;
  // Goes up with every drawing, so the window knows when to render again.
  unsigned long long revision() const { return m_revision; }
  // The operations the record holds: what is still to be seen since the last
  // clear (drawing covered by later opaque drawing is dropped).
  size_t recordSize() const { return m_record.size() - m_hidden; }

  // The text log since the last clear.
  const std::vector<DrawnText>& texts() const { return m_texts; }
  // A text of the log and what is still to be seen of it: its cell (its
  // width by the cell height of its font, wherever it lies) less what later
  // opaque drawing has covered, within the canvas.
  struct ShownText {
    DrawnText text;
    QRect cell;
    QRegion shown;
  };
  // The texts of the log of which something is still to be seen, in the
  // order they were drawn. Where the record has given way to the picture
  // (a view that drew without end) every text of the log counts as seen.
  std::vector<ShownText> shownTexts() const;
  // The pixel width of a text in a font code.
  static int textWidth(int font, const std::string& dos);
  // The newest text drawn with its top-left corner at (x, y), or "".
  std::string textAt(int x, int y) const;
  // True when some logged text contains `part`.
  bool shows(const std::string& part) const;
  void clearLog() {
    m_texts.clear();
    m_textNumbers.clear();
  }

 private:
  enum class OperationKind { Fill, Text, Line, Runs, Picture };
  // One drawing as recorded; positions in canvas pixels.
  struct Operation {
    OperationKind kind = OperationKind::Fill;
    QRect bounds;  // the pixels it may touch
    QRect shown;   // those of them that no later opaque drawing has covered
    QRect within;  // drawn only inside this (an area put back); null: anywhere
    int colour = 0;
    // Text
    int x = 0;
    int y = 0;
    int width = 0;
    int font = 8;
    int background = 15;
    bool opaque = false;
    std::string text;
    unsigned long long textNumber = 0;  // the running number of its entry in the log
    // Line (slanted; a solid level or upright line is recorded as a fill)
    QLine segment;
    LineStyle style = LineStyle::Solid;
    // Runs: the dots and dashes of a patterned level or upright line, each
    // a row or column of pixels, placed relative to (x, y)
    std::vector<QRect> runs;
    // Picture, drawn into bounds; `replace` puts its pixels back as they were
    QImage image;
    bool replace = false;
  };
  // What the record held in a saved area.
  struct SavedRecord {
    QRect area;
    std::vector<Operation> operations;
    unsigned long long lastUse = 0;
  };

  // The runs of pixels of a level or upright line, relative to its start.
  const std::vector<QRect>& lineRuns(int dx, int dy, LineStyle style);
  void setPixels(const QRect& area, int colour);
  const QFont& qfont(int code) const;
  static void paint(QPainter& painter, const Operation& operation, double scale);
  static QRect covered(const Operation& operation);
  void record(Operation operation);
  void cover(const QRect& area, size_t from, size_t before);
  void placeSaved(const QRect& area, const QImage& image, bool replace);
  const SavedRecord* findSaved(const QImage& image);
  void dropHidden();
  void addBands(uint64_t bands);
  void rebuildBlocks();
  void flatten();
  // The picture to draw on; made on first use.
  QImage& surface();

  mutable QImage m_image;
  // The one colour the whole picture holds while nothing has been drawn on
  // it since it was filled; -1 once something has.
  mutable int m_filledWith = -1;
  int m_font = 8;
  int m_textColour = 0;
  int m_background = 15;
  bool m_opaque = true;
  std::vector<DrawnText> m_texts;
  std::vector<unsigned long long> m_textNumbers;  // running number of each logged text
  unsigned long long m_drawnTexts = 0;            // texts drawn since the canvas was made
  std::vector<Operation> m_record;
  // For each operation of the record, the row and column bands its shown part touches.
  std::vector<uint64_t> m_bands;
  // For each block of BlockSize operations, the bands any of them touches (or touched).
  static constexpr size_t BlockSize = 32;
  std::vector<uint64_t> m_blockBands;
  bool m_flattened = false;                           // the record gave way to the picture since the last clear
  size_t m_hidden = 0;                                // operations of the record with nothing left to show
  std::map<unsigned long long, SavedRecord> m_saved;  // by number; the most recently used are kept
  unsigned long long m_savedAreas = 0;
  unsigned long long m_revision = 0;
  unsigned long long m_identity = 0;  // tells this canvas's saved areas from another's
  // lineRuns() by the line's extent and style: a chart draws the same grid
  // and average lines again on every redraw.
  std::map<std::tuple<int, int, int>, std::vector<QRect>> m_lineRuns;
};

}  // namespace kelvaro
