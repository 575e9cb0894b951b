#include "ui/canvas.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "league/codepage.h"

namespace kelvaro {
namespace {

constexpr std::array<QRgb, 16> ColourTable = {
    qRgb(0, 0, 0),     qRgb(188, 0, 0),   qRgb(0, 128, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 188),   qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
    qRgb(64, 64, 64),  qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255),   qRgb(255, 255, 255)};

struct FontSpec {
  int code;
  const char* family;
  int pixelSize;
  int cellHeight;
  int baseline;  // from the top of the cell
  int advance;  // fixed advance in pixels, 0 for variable pitch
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

// The key under which a saved area notes how many texts had been drawn.
const QString DrawnTextsKey = QStringLiteral("kelvaro-drawn-texts");

QString toQString(const std::string& dos) {
  QString s;
  s.reserve(static_cast<int>(dos.size()));
  for (char ch : dos) s.append(QChar(static_cast<char16_t>(Cp850ToUnicode(static_cast<uint8_t>(ch)))));
  return s;
}

}  // namespace

Canvas::Canvas() : m_image(Width, Height, QImage::Format_RGB32) { m_image.fill(ColourTable[15]); }

QColor Canvas::colour(int index) { return QColor(ColourTable[static_cast<size_t>(index) & 15]); }

const QFont& Canvas::qfont(int code) const {
  static const std::array<QFont, 4> fonts = {MakeFont(Fonts[0]), MakeFont(Fonts[1]), MakeFont(Fonts[2]),
                                             MakeFont(Fonts[3])};
  for (size_t i = 0; i < 4; ++i)
    if (Fonts[i].code == code) return fonts[i];
  return fonts[0];
}

void Canvas::selectFont(int code) {
  // Any other code selects the working font (the platform's default system font).
  m_font = (code == 8 || code == 14 || code == 20 || code == 24) ? code : 8;
}

int Canvas::textWidth(const std::string& dos) const {
  const FontSpec& f = SpecOf(m_font);
  if (f.advance) return f.advance * static_cast<int>(dos.size());
  return static_cast<int>(QFontMetricsF(qfont(m_font)).horizontalAdvance(toQString(dos)) + 0.5);
}

void Canvas::text(int x, int y, const std::string& dos) {
  m_texts.push_back({x, y, m_font, m_textColour, dos});
  m_textNumbers.push_back(m_drawnTexts++);
  if (dos.empty()) return;
  const FontSpec& f = SpecOf(m_font);
  QPainter p(&m_image);
  const int width = textWidth(dos);
  if (m_opaque) p.fillRect(x, y, width, f.cellHeight, colour(m_background));
  p.setFont(qfont(m_font));
  p.setPen(colour(m_textColour));
  const int baseline = y + f.baseline;
  if (f.advance) {
    // Accents and descenders may reach one pixel beyond the cell.
    p.setClipRect(x, y - 1, width, f.cellHeight + 2);
    p.drawText(QPoint(x, baseline), toQString(dos));
  } else {
    p.drawText(QPoint(x, baseline), toQString(dos));
  }
}

void Canvas::line(int x1, int y1, int x2, int y2, int c, LineStyle style) {
  QPainter p(&m_image);
  QPen pen(colour(c));
  pen.setWidth(1);
  pen.setCapStyle(Qt::FlatCap);
  if (style == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
  if (style == LineStyle::DashDot) pen.setStyle(Qt::DashDotLine);
  p.setPen(pen);
  p.drawLine(x1, y1, x2, y2);
}

void Canvas::rect(int x1, int y1, int x2, int y2, int c) {
  QPainter p(&m_image);
  p.setPen(colour(c));
  p.setBrush(Qt::NoBrush);
  p.drawRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Canvas::fillRect(int x1, int y1, int x2, int y2, int c) {
  QPainter p(&m_image);
  p.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, colour(c));
}

void Canvas::pixel(int x, int y, int c) {
  if (x >= 0 && y >= 0 && x < Width && y < Height) m_image.setPixel(x, y, ColourTable[static_cast<size_t>(c) & 15]);
}

void Canvas::picture(int x, int y, const QImage& image) {
  QPainter p(&m_image);
  p.drawImage(x, y, image);
}

QImage Canvas::saveArea(int x1, int y1, int x2, int y2) const {
  QImage saved = m_image.copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  saved.setText(DrawnTextsKey, QString::number(m_drawnTexts));
  return saved;
}

void Canvas::restoreArea(int x1, int y1, const QImage& saved) {
  QPainter p(&m_image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x1, y1, saved);
  // Texts that were drawn over the area are gone from the screen again; the
  // view's own texts under it show once more. A picture saved elsewhere
  // counts as saved before any text.
  const QRect area(x1, y1, saved.width(), saved.height());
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
  m_image.fill(ColourTable[static_cast<size_t>(c) & 15]);
  m_textColour = 0;
  m_background = c;
  m_opaque = true;
  m_texts.clear();
  m_textNumbers.clear();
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
