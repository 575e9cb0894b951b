#include "ui/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <atomic>
#include <bitset>
#include <cmath>

#include "league/codepage.h"

namespace kelvaro {
namespace {

constexpr std::array<QRgb, 16> ColourTable = {
    qRgb(0, 0, 0),     qRgb(188, 0, 0),     qRgb(0, 128, 0),   qRgb(255, 255, 0),  qRgb(0, 0, 188), qRgb(128, 0, 128),
    qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(64, 64, 64),  qRgb(255, 0, 0),    qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};

struct FontSpec {
  int code;
  const char* family;
  int pixelSize;
  int cellHeight;
  int baseline;  // from the top of the cell
  int advance;   // fixed advance in pixels, 0 for variable pitch
  QFont::Weight weight;
};

// The working fonts 8 and 14 are fixed 8-pixel cells; 20 and 24 are the
// title fonts of the start screen and the charts.
constexpr FontSpec Fonts[] = {
    {8, "DejaVu Sans Mono", 11, 12, 9, 8, QFont::Normal},
    {14, "DejaVu Sans Mono", 12, 14, 11, 8, QFont::Normal},
    {20, "DejaVu Sans", 21, 26, 21, 0, QFont::ExtraLight},
    {24, "DejaVu Sans Mono", 44, 60, 47, 0, QFont::ExtraBold},
};

const FontSpec& SpecOf(int code) {
  for (const FontSpec& f : Fonts)
    if (f.code == code) return f;
  return Fonts[0];
}

QFont MakeFont(const FontSpec& f) {
  QFont font(f.family);
  font.setPixelSize(f.pixelSize);
  font.setWeight(f.weight);
  font.setStyleHint(f.advance ? QFont::TypeWriter : QFont::SansSerif);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  if (f.advance) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, f.advance - natural);
  }
  return font;
}

// Each font is made when it is first drawn with: the start screen needs two
// of the four, and making one loads its face from the disk.
const QFont& FontOf(int code) {
  switch (code) {
    case 14: {
      static const QFont font = MakeFont(Fonts[1]);
      return font;
    }
    case 20: {
      static const QFont font = MakeFont(Fonts[2]);
      return font;
    }
    case 24: {
      static const QFont font = MakeFont(Fonts[3]);
      return font;
    }
    default: {
      static const QFont font = MakeFont(Fonts[0]);
      return font;
    }
  }
}

// The key under which a saved area notes how many texts had been drawn.
const QString DrawnTextsKey = QStringLiteral("kelvaro-drawn-texts");
// The key under which a saved area names the record the canvas kept for it.
const QString SavedRecordKey = QStringLiteral("kelvaro-saved-record");

// How many saved areas keep their record. The ball of the start screen is
// drawn on every return to it and so stays; an alert's area is put back once
// and then makes room. An area whose record is gone comes back as its pixels.
constexpr size_t KeptSavedRecords = 32;

// A view that neither clears nor draws over what it drew before could make
// the record grow without end; past this many operations the record gives
// way to the picture itself until the next clear (shown scaled, not sharp).
constexpr size_t MaxRecord = 10000;

const QRect Surface(0, 0, Canvas::Width, Canvas::Height);

std::atomic<unsigned long long> CanvasesMade{0};

QString toQString(const std::string& dos) {
  QString s;
  s.reserve(static_cast<int>(dos.size()));
  for (char ch : dos) s.append(QChar(static_cast<char16_t>(Cp850ToUnicode(static_cast<uint8_t>(ch)))));
  return s;
}

QColor colourOf(int index) { return QColor(ColourTable[static_cast<size_t>(index) & 15]); }

// Canvas pixel v begins at this device pixel. Neighbouring canvas pixels
// share their edge, so fills and lines that touch on the canvas touch on the
// screen too, with no gap and no overlap.
int DeviceEdge(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

QRect DeviceRect(const QRect& r, double scale) {
  const int left = DeviceEdge(r.left(), scale);
  const int top = DeviceEdge(r.top(), scale);
  return QRect(left, top, DeviceEdge(r.left() + r.width(), scale) - left,
               DeviceEdge(r.top() + r.height(), scale) - top);
}

QPen LinePen(int colour, LineStyle style) {
  QPen pen(colourOf(colour));
  pen.setWidth(1);
  pen.setCapStyle(Qt::FlatCap);
  if (style == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
  if (style == LineStyle::DashDot) pen.setStyle(Qt::DashDotLine);
  return pen;
}

// Whether some character of a text in a fixed-pitch font draws on the pixel
// row above or below its cell (the accents of capitals reach there). Such a
// text stays partly visible when a later text fills its cell. Each character
// is tried once, when a text first holds it, so that the first screen draws
// only the characters it shows rather than every character of both fonts.
bool ReachesBeyondCell(int code, const std::string& dos) {
  struct Tried {
    std::bitset<256> known;
    std::bitset<256> beyond;
  };
  static thread_local std::array<Tried, 2> tried;
  const size_t font = code == 8 ? 0 : 1;
  Tried& t = tried[font];
  const FontSpec& f = Fonts[font];
  bool found = false;
  for (char ch : dos) {
    const auto index = static_cast<uint8_t>(ch);
    if (!t.known.test(index)) {
      QImage scratch(f.advance + 4, f.cellHeight + 6, QImage::Format_RGB32);
      scratch.fill(Qt::white);
      {
        QPainter p(&scratch);
        p.setFont(FontOf(f.code));
        p.setPen(Qt::black);
        p.setClipRect(2, 2, f.advance, f.cellHeight + 2);
        p.drawText(QPoint(2, 3 + f.baseline), toQString(std::string(1, ch)));
      }
      for (int x = 2; x < 2 + f.advance; ++x)
        if (scratch.pixel(x, 2) != qRgb(255, 255, 255) || scratch.pixel(x, 3 + f.cellHeight) != qRgb(255, 255, 255))
          t.beyond.set(index);
      t.known.set(index);
    }
    found = found || t.beyond.test(index);
  }
  return found;
}

// What is left of `shown` once `covered` is painted over it, as far as that
// is one rectangle; otherwise all of it counts as still shown.
QRect Remainder(QRect shown, const QRect& covered) {
  if (covered.contains(shown)) return QRect();
  if (covered.top() <= shown.top() && covered.bottom() >= shown.bottom()) {
    if (covered.left() <= shown.left())
      shown.setLeft(covered.right() + 1);
    else if (covered.right() >= shown.right())
      shown.setRight(covered.left() - 1);
  } else if (covered.left() <= shown.left() && covered.right() >= shown.right()) {
    if (covered.top() <= shown.top())
      shown.setTop(covered.bottom() + 1);
    else if (covered.bottom() >= shown.bottom())
      shown.setBottom(covered.top() - 1);
  }
  return shown;
}

// The canvas in 32 bands of rows and 32 bands of columns: which of them a
// rectangle touches, one bit each (rows in the low half, columns in the
// high half), so that covering looks closely only at operations near the area.
constexpr int BandRows = 14;
constexpr int BandColumns = 25;
static_assert((Canvas::Height + BandRows - 1) / BandRows <= 32, "one bit per row band");
static_assert((Canvas::Width + BandColumns - 1) / BandColumns <= 32, "one bit per column band");

uint64_t BandRange(int from, int to, int size, int band) {
  const int first = std::clamp(from, 0, size - 1) / band;
  const int last = std::clamp(to, 0, size - 1) / band;
  return ((uint64_t(1) << (last + 1)) - 1) & ~((uint64_t(1) << first) - 1);
}

uint64_t BandsOf(const QRect& r) {
  if (r.isEmpty()) return 0;
  return BandRange(r.top(), r.bottom(), Canvas::Height, BandRows) |
         BandRange(r.left(), r.right(), Canvas::Width, BandColumns) << 32;
}

// Whether two band sets share a row band and a column band.
bool BandsMeet(uint64_t a, uint64_t b) {
  const uint64_t both = a & b;
  return (both & 0xFFFFFFFFu) != 0 && (both >> 32) != 0;
}

}  // namespace

Canvas::Canvas() : m_identity(++CanvasesMade) {
  Operation white;
  white.bounds = Surface;
  white.colour = 15;
  record(std::move(white));
}

QColor Canvas::colour(int index) { return colourOf(index); }

const QFont& Canvas::qfont(int code) const { return FontOf(code); }

const QImage& Canvas::image() const {
  if (m_image.isNull()) {
    // Its 1.4 MB are touched only now: the main window makes its canvas long
    // before the start screen draws on it.
    m_image = QImage(Width, Height, QImage::Format_RGB32);
    m_image.fill(ColourTable[15]);
    m_filledWith = 15;
  }
  return m_image;
}

QImage& Canvas::surface() {
  image();
  m_filledWith = -1;
  return m_image;
}

void Canvas::selectFont(int code) {
  // Any other code selects the working font (the platform's default system font).
  m_font = (code == 8 || code == 14 || code == 20 || code == 24) ? code : 8;
}

int Canvas::textWidth(const std::string& dos) const { return textWidth(m_font, dos); }

int Canvas::textWidth(int font, const std::string& dos) {
  const FontSpec& f = SpecOf(font);
  if (f.advance) return f.advance * static_cast<int>(dos.size());
  return static_cast<int>(QFontMetricsF(FontOf(font)).horizontalAdvance(toQString(dos)) + 0.5);
}

// Draws one recorded operation at a scale; at scale 1 exactly as the canvas
// drew it on its own picture.
void Canvas::paint(QPainter& p, const Operation& op, double scale) {
  switch (op.kind) {
    case OperationKind::Fill:
      p.fillRect(DeviceRect(op.bounds, scale), colourOf(op.colour));
      return;
    case OperationKind::Text: {
      const FontSpec& f = SpecOf(op.font);
      const QRect cell(op.x, op.y, op.width, f.cellHeight);
      if (op.opaque) {
        const QRect filled = op.within.isNull() ? cell : cell & op.within;
        if (!filled.isEmpty()) p.fillRect(DeviceRect(filled, scale), colourOf(op.background));
      }
      // Fixed-pitch texts keep to their cells; accents and descenders may
      // reach one pixel beyond.
      QRect clip = f.advance ? QRect(op.x, op.y - 1, op.width, f.cellHeight + 2) : Surface;
      if (!op.within.isNull()) clip &= op.within;
      if (clip.isEmpty()) return;
      p.save();
      if (f.advance || !op.within.isNull()) p.setClipRect(DeviceRect(clip, scale));
      p.setTransform(QTransform::fromScale(scale, scale));
      p.setFont(FontOf(op.font));
      p.setPen(colourOf(op.colour));
      p.drawText(QPoint(op.x, op.y + f.baseline), toQString(op.text));
      p.restore();
      return;
    }
    case OperationKind::Line: {
      p.save();
      if (!op.within.isNull()) p.setClipRect(DeviceRect(op.within, scale));
      if (scale == 1.0) {
        p.setPen(LinePen(op.colour, op.style));
        p.drawLine(op.segment);
      } else {
        // A slanted line is drawn smooth at the scale, one canvas pixel wide,
        // from the middle of its first pixel to the middle of its last.
        QPen pen = LinePen(op.colour, op.style);
        pen.setWidthF(scale);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(QPointF((op.segment.x1() + 0.5) * scale, (op.segment.y1() + 0.5) * scale),
                   QPointF((op.segment.x2() + 0.5) * scale, (op.segment.y2() + 0.5) * scale));
      }
      p.restore();
      return;
    }
    case OperationKind::Runs: {
      const QColor colour = colourOf(op.colour);
      const QRect limit = op.within.isNull() ? Surface : op.within;
      for (const QRect& run : op.runs) {
        const QRect placed = run.translated(op.x, op.y) & limit;
        if (!placed.isEmpty()) p.fillRect(DeviceRect(placed, scale), colour);
      }
      return;
    }
    case OperationKind::Picture:
      p.save();
      if (!op.within.isNull()) p.setClipRect(DeviceRect(op.within, scale));
      if (op.replace) p.setCompositionMode(QPainter::CompositionMode_Source);
      if (scale == 1.0) {
        p.drawImage(op.bounds.topLeft(), op.image);
      } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(DeviceRect(op.bounds, scale), op.image);
      }
      p.restore();
      return;
  }
}

// The canvas pixels an operation paints over completely.
QRect Canvas::covered(const Operation& op) {
  const QRect limit = op.within.isNull() ? Surface : op.within;
  switch (op.kind) {
    case OperationKind::Fill:
      return op.bounds;
    case OperationKind::Text:
      return op.opaque ? QRect(op.x, op.y, op.width, SpecOf(op.font).cellHeight) & limit : QRect();
    case OperationKind::Picture:
      return op.replace || !op.image.hasAlphaChannel() ? op.bounds & limit : QRect();
    case OperationKind::Line:
    case OperationKind::Runs:
      break;
  }
  return QRect();
}

void Canvas::text(int x, int y, const std::string& dos) {
  m_texts.push_back({x, y, m_font, m_textColour, dos});
  m_textNumbers.push_back(m_drawnTexts++);
  if (dos.empty()) return;
  const FontSpec& f = SpecOf(m_font);
  Operation op;
  op.kind = OperationKind::Text;
  op.textNumber = m_textNumbers.back();
  op.x = x;
  op.y = y;
  op.width = textWidth(dos);
  op.font = m_font;
  op.colour = m_textColour;
  op.background = m_background;
  op.opaque = m_opaque;
  op.text = dos;
  const QRect cell(x, y, op.width, f.cellHeight);
  if (f.advance) {
    const int beyond = ReachesBeyondCell(m_font, dos) ? 1 : 0;
    op.bounds = QRect(x, y - beyond, op.width, f.cellHeight + 2 * beyond);
  } else {
    const QRect ink = QFontMetrics(FontOf(m_font)).boundingRect(toQString(dos));
    op.bounds = ink.translated(x, y + f.baseline).adjusted(-2, -2, 2, 2);
    if (m_opaque) op.bounds |= cell;
  }
  {
    QPainter p(&surface());
    paint(p, op, 1.0);
  }
  record(std::move(op));
}

// The pixels Qt's one-pixel pen sets for a level or upright line from the
// origin to (dx, dy), as runs along the line. Read once per extent and style
// from a drawing on a scratch picture, so the canvas sets exactly the pixels
// Qt would (the last pixel of a solid line stays unset, dots and dashes fall
// where Qt's patterns put them).
const std::vector<QRect>& Canvas::lineRuns(int dx, int dy, LineStyle style) {
  const auto key = std::make_tuple(dx, dy, static_cast<int>(style));
  const auto found = m_lineRuns.find(key);
  if (found != m_lineRuns.end()) return found->second;
  if (m_lineRuns.size() >= 4096) m_lineRuns.clear();
  const QRect box =
      QRect(QPoint(std::min(0, dx), std::min(0, dy)), QPoint(std::max(0, dx), std::max(0, dy))).adjusted(-2, -2, 2, 2);
  QImage scratch(box.size(), QImage::Format_RGB32);
  scratch.fill(Qt::white);
  {
    QPainter p(&scratch);
    p.setPen(LinePen(0, style));
    p.translate(-box.topLeft());
    p.drawLine(0, 0, dx, dy);
  }
  const bool level = dy == 0;
  const int along = level ? scratch.width() : scratch.height();
  const int across = level ? scratch.height() : scratch.width();
  // Read straight from the picture's rows: a line across the chart has a few thousand pixels to look at.
  const uchar* const bits = scratch.constBits();
  const qsizetype rowBytes = scratch.bytesPerLine();
  const auto inkAt = [bits, rowBytes](int x, int y) {
    return reinterpret_cast<const QRgb*>(bits + y * rowBytes)[x] != qRgb(255, 255, 255);
  };
  std::vector<QRect> runs;
  for (int a = 0; a < across; ++a) {
    int start = -1;
    for (int b = 0; b <= along; ++b) {
      const bool ink = b < along && (level ? inkAt(b, a) : inkAt(a, b));
      if (ink && start < 0) start = b;
      if (ink || start < 0) continue;
      runs.push_back(level ? QRect(box.left() + start, box.top() + a, b - start, 1)
                           : QRect(box.left() + a, box.top() + start, 1, b - start));
      start = -1;
    }
  }
  return m_lineRuns.emplace(key, std::move(runs)).first->second;
}

// Sets the canvas pixels of an area in one colour, without a painter.
void Canvas::setPixels(const QRect& area, int c) {
  const QRect r = area & Surface;
  if (r.isEmpty()) return;
  const QRgb rgb = ColourTable[static_cast<size_t>(c) & 15];
  QImage& picture = surface();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row + r.left(), row + r.right() + 1, rgb);
  }
}

void Canvas::line(int x1, int y1, int x2, int y2, int c, LineStyle style) {
  if (x1 != x2 && y1 != y2) {
    {
      QPainter p(&surface());
      p.setPen(LinePen(c, style));
      p.drawLine(x1, y1, x2, y2);
    }
    Operation op;
    op.kind = OperationKind::Line;
    op.colour = c;
    op.segment = QLine(x1, y1, x2, y2);
    op.style = style;
    op.bounds = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                    .adjusted(-1, -1, 1, 1);
    record(std::move(op));
    return;
  }
  // A level or upright line is recorded as the runs of pixels it set, so at
  // any scale it covers exactly the screen pixels of those canvas pixels.
  // A solid line is a fill that hides what lies under it; the dots and
  // dashes of a patterned line are one operation that hides nothing.
  const std::vector<QRect>& runs = lineRuns(x2 - x1, y2 - y1, style);
  if (style != LineStyle::Solid) {
    pixelRuns(x1, y1, runs, c);
    return;
  }
  for (const QRect& run : runs) setPixels(run.translated(x1, y1), c);
  for (const QRect& run : runs) {
    Operation op;
    op.colour = c;
    op.bounds = run.translated(x1, y1);
    record(std::move(op));
  }
}

void Canvas::rect(int x1, int y1, int x2, int y2, int c) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  {
    QPainter p(&surface());
    p.setPen(colour(c));
    p.setBrush(Qt::NoBrush);
    p.drawRect(left, top, right - left, bottom - top);
  }
  for (const QRect& side : {QRect(left, top, right - left + 1, 1), QRect(left, bottom, right - left + 1, 1),
                            QRect(left, top, 1, bottom - top + 1), QRect(right, top, 1, bottom - top + 1)}) {
    Operation op;
    op.colour = c;
    op.bounds = side;
    record(std::move(op));
  }
}

void Canvas::fillRect(int x1, int y1, int x2, int y2, int c) {
  const QRect area(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  {
    QPainter p(&surface());
    p.fillRect(area, colour(c));
  }
  Operation op;
  op.colour = c;
  op.bounds = area;
  record(std::move(op));
}

void Canvas::pixelRuns(int x, int y, const std::vector<QRect>& runs, int c) {
  if (runs.empty()) return;
  Operation op;
  op.kind = OperationKind::Runs;
  op.colour = c;
  op.x = x;
  op.y = y;
  op.runs = runs;
  for (const QRect& run : runs) {
    setPixels(run.translated(x, y), c);
    op.bounds |= run.translated(x, y);
  }
  record(std::move(op));
}

void Canvas::pixel(int x, int y, int c) {
  if (!Surface.contains(x, y)) return;
  surface().setPixel(x, y, ColourTable[static_cast<size_t>(c) & 15]);
  const QRect dot(x, y, 1, 1);
  // Pixels set one after the other along a row (the ball) make one run.
  if (!m_record.empty()) {
    Operation& last = m_record.back();
    if (last.kind == OperationKind::Fill && (last.colour & 15) == (c & 15) && last.shown == last.bounds &&
        last.bounds.height() == 1 && last.bounds.top() == y && last.bounds.right() == x - 1) {
      last.bounds.setRight(x);
      last.shown = last.bounds;
      m_bands.back() = BandsOf(last.shown);
      m_blockBands.back() |= m_bands.back();
      cover(dot, 0, m_record.size() - 1);
      ++m_revision;
      return;
    }
  }
  Operation op;
  op.colour = c;
  op.bounds = dot;
  record(std::move(op));
}

void Canvas::picture(int x, int y, const QImage& image) {
  {
    QPainter p(&surface());
    p.drawImage(x, y, image);
  }
  placeSaved(QRect(x, y, image.width(), image.height()), image, false);
}

QImage Canvas::saveArea(int x1, int y1, int x2, int y2) {
  const QRect area(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  QImage saved = image().copy(area);
  saved.setText(DrawnTextsKey, QString::number(m_drawnTexts));
  SavedRecord kept;
  kept.area = area;
  kept.lastUse = ++m_savedAreas;
  for (const Operation& op : m_record)
    if (op.shown.intersects(area)) kept.operations.push_back(op);
  saved.setText(SavedRecordKey, QStringLiteral("%1:%2").arg(m_identity).arg(kept.lastUse));
  m_saved[kept.lastUse] = std::move(kept);
  if (m_saved.size() > KeptSavedRecords) {
    auto oldest = m_saved.begin();
    for (auto it = m_saved.begin(); it != m_saved.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    m_saved.erase(oldest);
  }
  return saved;
}

const Canvas::SavedRecord* Canvas::findSaved(const QImage& image) {
  const QStringList parts = image.text(SavedRecordKey).split(QLatin1Char(':'));
  if (parts.size() != 2 || parts[0].toULongLong() != m_identity) return nullptr;
  auto it = m_saved.find(parts[1].toULongLong());
  if (it == m_saved.end() || it->second.area.size() != image.size()) return nullptr;
  it->second.lastUse = ++m_savedAreas;
  return &it->second;
}

// Brings what the record held in a saved area back at `area`: the saved
// operations moved there and kept inside it, or else the saved pixels.
void Canvas::placeSaved(const QRect& area, const QImage& image, bool replace) {
  const SavedRecord* kept = findSaved(image);
  if (!kept) {
    Operation op;
    op.kind = OperationKind::Picture;
    op.bounds = area;
    op.image = image;
    op.replace = replace;
    record(std::move(op));
    return;
  }
  const QPoint shift = area.topLeft() - kept->area.topLeft();
  const size_t first = m_record.size();
  for (const Operation& op : kept->operations) {
    Operation moved = op;
    moved.shown = op.shown.translated(shift) & area & Surface;
    if (moved.shown.isEmpty()) continue;
    if (op.kind == OperationKind::Fill) {
      moved.bounds = op.bounds.translated(shift) & area;
    } else {
      moved.bounds = op.bounds.translated(shift);
      moved.within = op.within.isNull() ? area : op.within.translated(shift) & area;
      moved.x += shift.x();
      moved.y += shift.y();
      moved.segment.translate(shift);
    }
    const QRect hides = covered(moved);
    addBands(BandsOf(moved.shown));
    m_record.push_back(std::move(moved));
    // Among the moved operations too: an area put back again and again
    // (the same alert over a view) holds each of them once.
    cover(hides, first, m_record.size() - 1);
  }
  cover(area, 0, first);
  ++m_revision;
  dropHidden();
  if (recordSize() > MaxRecord) flatten();
}

// Marks what `area` hides of the operations from `from` up to `before`.
// Those it hides entirely stay in place, with nothing shown, until
// dropHidden() takes them out: a bar drawn over the dots of a chart's line
// would otherwise move every later operation of the record, bar after bar.
void Canvas::cover(const QRect& area, size_t from, size_t before) {
  if (area.isEmpty() || before <= from) return;
  if (area.contains(Surface)) {
    for (size_t i = from; i < before; ++i)
      if (m_record[i].shown.isEmpty()) --m_hidden;
    m_record.erase(m_record.begin() + static_cast<std::ptrdiff_t>(from),
                   m_record.begin() + static_cast<std::ptrdiff_t>(before));
    m_bands.erase(m_bands.begin() + static_cast<std::ptrdiff_t>(from),
                  m_bands.begin() + static_cast<std::ptrdiff_t>(before));
    rebuildBlocks();
    return;
  }
  const uint64_t areaBands = BandsOf(area);
  for (size_t i = from; i < before;) {
    // The bands first, block by block and then one by one: a chart's record
    // holds a thousand bars and labels, and most of them lie far from the area.
    const size_t blockEnd = std::min(before, (i / BlockSize + 1) * BlockSize);
    if (!BandsMeet(m_blockBands[i / BlockSize], areaBands)) {
      i = blockEnd;
      continue;
    }
    for (; i < blockEnd; ++i) {
      if (!BandsMeet(m_bands[i], areaBands) || !m_record[i].shown.intersects(area)) continue;
      m_record[i].shown = Remainder(m_record[i].shown, area);
      m_bands[i] = BandsOf(m_record[i].shown);
      if (m_record[i].shown.isEmpty()) ++m_hidden;
    }
  }
}

// Takes the operations nothing is left of out of the record, once they are
// at least half of it.
void Canvas::dropHidden() {
  if (m_hidden < 64 || 2 * m_hidden < m_record.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < m_record.size(); ++i) {
    if (m_record[i].shown.isEmpty()) continue;
    if (kept != i) {
      m_record[kept] = std::move(m_record[i]);
      m_bands[kept] = m_bands[i];
    }
    ++kept;
  }
  m_record.resize(kept);
  m_bands.resize(kept);
  m_hidden = 0;
  rebuildBlocks();
}

// A new operation's bands, also in the block it joins.
void Canvas::addBands(uint64_t bands) {
  if (m_bands.size() % BlockSize == 0)
    m_blockBands.push_back(bands);
  else
    m_blockBands.back() |= bands;
  m_bands.push_back(bands);
}

void Canvas::rebuildBlocks() {
  m_blockBands.assign((m_bands.size() + BlockSize - 1) / BlockSize, 0);
  for (size_t i = 0; i < m_bands.size(); ++i) m_blockBands[i / BlockSize] |= m_bands[i];
}

void Canvas::record(Operation op) {
  ++m_revision;
  op.shown = op.bounds & Surface;
  if (op.shown.isEmpty()) return;
  const QRect hides = covered(op) & Surface;
  addBands(BandsOf(op.shown));
  m_record.push_back(std::move(op));
  cover(hides, 0, m_record.size() - 1);
  dropHidden();
  if (recordSize() > MaxRecord) flatten();
}

void Canvas::flatten() {
  m_flattened = true;
  Operation whole;
  whole.kind = OperationKind::Picture;
  whole.bounds = Surface;
  whole.shown = Surface;
  whole.image = image().copy();
  whole.replace = true;
  m_record.clear();
  m_hidden = 0;
  m_bands.clear();
  m_blockBands.clear();
  addBands(BandsOf(whole.shown));
  m_record.push_back(std::move(whole));
}

void Canvas::restoreArea(int x1, int y1, const QImage& saved) {
  {
    QPainter p(&surface());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x1, y1, saved);
  }
  const QRect area(x1, y1, saved.width(), saved.height());
  placeSaved(area, saved, true);
  // Texts that were drawn over the area are gone from the screen again; the
  // view's own texts under it show once more. A picture saved elsewhere
  // counts as saved before any text.
  const unsigned long long savedAt = saved.text(DrawnTextsKey).toULongLong();
  size_t kept = 0;
  for (size_t i = 0; i < m_texts.size(); ++i) {
    if (m_textNumbers[i] >= savedAt && area.contains(m_texts[i].x, m_texts[i].y)) continue;
    if (kept != i) {
      m_texts[kept] = std::move(m_texts[i]);
      m_textNumbers[kept] = m_textNumbers[i];
    }
    ++kept;
  }
  m_texts.resize(kept);
  m_textNumbers.resize(kept);
}

void Canvas::clear(int c) {
  if (m_image.isNull()) {
    m_image = QImage(Width, Height, QImage::Format_RGB32);
    m_filledWith = -1;
  }
  // A picture nothing has been drawn on since it was filled in this colour stays as it is.
  if (m_filledWith != (c & 15)) m_image.fill(ColourTable[static_cast<size_t>(c) & 15]);
  m_filledWith = c & 15;
  m_textColour = 0;
  m_background = c;
  m_opaque = true;
  m_texts.clear();
  m_textNumbers.clear();
  m_flattened = false;
  Operation whole;
  whole.colour = c;
  whole.bounds = Surface;
  record(std::move(whole));
}

QImage Canvas::rendered(double scale) const {
  QImage out(DeviceEdge(Width, scale), DeviceEdge(Height, scale), QImage::Format_RGB32);
  out.fill(ColourTable[15]);
  QPainter p(&out);
  for (const Operation& op : m_record)
    if (!op.shown.isEmpty()) paint(p, op, scale);
  return out;
}

std::vector<Canvas::ShownText> Canvas::shownTexts() const {
  // The last operation that draws each text: an area put back draws again
  // what it held, and only what comes after that can cover it.
  std::map<unsigned long long, size_t> drawnAt;
  for (size_t i = 0; i < m_record.size(); ++i)
    if (m_record[i].kind == OperationKind::Text && !m_record[i].shown.isEmpty()) drawnAt[m_record[i].textNumber] = i;
  std::vector<ShownText> result;
  for (size_t t = 0; t < m_texts.size(); ++t) {
    const DrawnText& drawn = m_texts[t];
    const QRect cell(drawn.x, drawn.y, textWidth(drawn.font, drawn.text), SpecOf(drawn.font).cellHeight);
    if (m_flattened) {
      result.push_back({drawn, cell, QRegion(cell & Surface)});
      continue;
    }
    const auto found = drawnAt.find(m_textNumbers[t]);
    if (found == drawnAt.end()) continue;
    const Operation& own = m_record[found->second];
    QRegion shown(cell & Surface & (own.within.isNull() ? Surface : own.within));
    for (size_t i = found->second + 1; i < m_record.size() && !shown.isEmpty(); ++i) {
      const QRect hides = covered(m_record[i]);
      if (hides.intersects(cell)) shown -= hides;
    }
    if (!shown.isEmpty()) result.push_back({drawn, cell, shown});
  }
  return result;
}

std::string Canvas::textAt(int x, int y) const {
  for (auto it = m_texts.rbegin(); it != m_texts.rend(); ++it)
    if (it->x == x && it->y == y) return it->text;
  return std::string();
}

bool Canvas::shows(const std::string& part) const {
  for (const DrawnText& t : m_texts)
    if (t.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace kelvaro
