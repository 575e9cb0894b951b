#include "print/render_print_job.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "league/codepage.h"

namespace kelvaro {
namespace {

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

PrintTextSetting SetPrintTexts(const PrintJob& job, QPaintDevice& device) {
  PrintTextSetting setting;
  setting.font = QFont(q(job.fontFace));
  setting.font.setStyleHint(QFont::TypeWriter);
  setting.font.setPointSize(job.fontPoints);
  const QFontMetricsF metrics(setting.font, &device);
  setting.advance = metrics.horizontalAdvance(QLatin1Char('M'));
  if (job.columnWidth <= 0) return setting;
  const bool fixedPitch = setting.advance == metrics.horizontalAdvance(QLatin1Char('i'));
  // The font's own advance is the grid when a full line of it drifts less
  // than a quarter column from the grid's columns.
  const double drift = std::abs(setting.advance - job.columnWidth) * PageColumns;
  if (fixedPitch && drift < job.columnWidth / 4.0) return setting;
  setting.byColumn = true;
  // A font wider than a column is set smaller, so that neighbouring
  // characters do not run into each other.
  if (setting.advance > job.columnWidth) setting.font.setPointSizeF(job.fontPoints * job.columnWidth / setting.advance);
  return setting;
}

bool RenderPrintJob(const PrintJob& job, QPrinter& printer, std::string& error) {
  QPainter p;
  if (!p.begin(&printer)) {
    error = printer.outputFormat() == QPrinter::PdfFormat
                ? "Die Datei " + printer.outputFileName().toStdString() + " konnte nicht geschrieben werden."
                : std::string("Der Drucker konnte nicht geöffnet werden.");
    return false;
  }
  const PrintTextSetting setting = SetPrintTexts(job, printer);
  p.setFont(setting.font);
  // Ruled lines of half a point: thinner ones barely show on paper.
  QPen pen(Qt::black);
  pen.setWidthF(printer.resolution() / 144.0);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const int ascent = p.fontMetrics().ascent();
  for (size_t i = 0; i < job.pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      error = "Der Drucker hat die neue Seite nicht angenommen.";
      p.end();
      return false;
    }
    for (const PrintItem& item : job.pages[i].items) {
      switch (item.kind) {
        case PrintItem::Kind::Text: {
          const QString text = q(Cp1252ToUtf8(item.text));
          if (!setting.byColumn) {
            p.drawText(item.x, item.y + ascent, text);
            break;
          }
          for (int column = 0; column < text.size(); ++column)
            if (text[column] != QLatin1Char(' '))
              p.drawText(item.x + column * job.columnWidth, item.y + ascent, QString(text[column]));
          break;
        }
        case PrintItem::Kind::Line:
          p.drawLine(item.x, item.y, item.x2, item.y2);
          break;
        case PrintItem::Kind::Picture:
          p.drawImage(QRect(item.x, item.y, item.x2, item.y2), item.picture);
          break;
      }
    }
  }
  if (!p.end() || printer.printerState() == QPrinter::Error) {
    error = "Der Druckauftrag konnte nicht abgeschlossen werden.";
    return false;
  }
  return true;
}

}  // namespace kelvaro
