// Printing into PDF files in the Qt tests, and reading back where the words
// of a printed page landed (poppler's pdftotext), so that a test can hold a
// printout against its column grid.
#pragma once

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "print/render_print_job.h"
#include "ui/qt_platform.h"
#include "ui/recording_platform.h"

namespace kelvaro::testing {

inline bool HasTool(const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

inline std::string RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

// The desktop of these tests prints into a PDF file, as the print dialog
// offers it when there is no printer. `fontFace` and `fontPoints`, when set,
// replace the job's font: a printer whose font does not fit the grid.
// With KELVARO_KEEP_PRINTS naming a folder, every file printed is copied
// there too, to look at the pages.
class PdfPlatform : public RecordingPlatform {
 public:
  explicit PdfPlatform(const std::string& file) : m_file(file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
  }
  bool preparePrinter(PageSize& p, bool allowDialog, const std::string& fileName) override {
    RecordingPlatform::preparePrinter(p, allowDialog, fileName);
    const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    p = {r.width(), r.height(), printer.resolution()};
    return true;
  }
  bool printDocument(const PrintJob& job, std::string& error) override {
    RecordingPlatform::printDocument(job, error);
    PrintJob printedJob = job;
    if (!fontFace.empty()) printedJob.fontFace = fontFace;
    if (fontPoints > 0) printedJob.fontPoints = fontPoints;
    const bool ok = RenderPrintJob(printedJob, printer, error);
    const QString keep = qEnvironmentVariable("KELVARO_KEEP_PRINTS");
    if (ok && !keep.isEmpty()) {
      const QString name = QString::fromStdString(calls.back().title) + "-" +
                           QString::fromStdString(printedJob.fontFace).remove(' ') +
                           QString::number(printedJob.fontPoints) + ".pdf";
      QFile::remove(keep + "/" + name);
      QFile::copy(QString::fromStdString(m_file), keep + "/" + name);
    }
    return ok;
  }

  // Where grid column `column` starts on the PDF page, in points.
  double columnX(int column) const {
    const double left = printer.pageLayout().paintRect(QPageLayout::Point).left();
    return left + column * columnPoints();
  }
  // The width of a grid column in points.
  double columnPoints() const { return printed.empty() ? 0 : printed.back().columnWidth * 72.0 / printer.resolution(); }

  QPrinter printer{QPrinter::HighResolution};
  std::string fontFace;
  int fontPoints = 0;

 private:
  std::string m_file;
};

struct PdfWord {
  double xMin = 0;
  double yMin = 0;
  std::string text;
};

// The words of a page at one height, left to right.
struct PdfLine {
  int page = 0;
  double y = 0;
  std::vector<PdfWord> words;
};

// The lines of a PDF file's pages, top to bottom; empty without pdftotext.
inline std::vector<PdfLine> PdfLines(const std::string& pdf) {
  std::vector<PdfLine> lines;
  if (!HasTool("pdftotext")) return lines;
  const QString boxes = QString::fromStdString(RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}));
  static const QRegularExpression tag(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  int page = -1;
  std::map<std::pair<int, long>, PdfLine> byHeight;
  for (auto it = tag.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith("<page")) {
      ++page;
      continue;
    }
    QString text = m.captured(3);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    const PdfWord word{m.captured(1).toDouble(), m.captured(2).toDouble(), text.toStdString()};
    // The words of one printed text share their top to a fraction of a point.
    PdfLine& line = byHeight[{page, std::lround(word.yMin * 4)}];
    line.page = page;
    line.y = word.yMin;
    line.words.push_back(word);
  }
  for (auto& [key, line] : byHeight) {
    std::sort(line.words.begin(), line.words.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    lines.push_back(line);
  }
  return lines;
}

// The first word of a line at or right of x (points); nullptr when none.
inline const PdfWord* WordFrom(const PdfLine& line, double x) {
  for (const PdfWord& word : line.words)
    if (word.xMin >= x) return &word;
  return nullptr;
}

// Where the words of a printed job's text stand on its PDF page. For each
// word, the x in points where the text's field begins by that word: where
// the PDF shows the word, less the columns in front of it in the text. On a
// true grid every word gives the same x; NaN for a word the PDF does not
// show at the text's height.
struct PlacedText {
  size_t page = 0;
  const PrintItem* item = nullptr;
  std::vector<double> fieldX;
};

inline std::vector<PlacedText> PlaceTexts(const PdfPlatform& platform, const std::vector<PdfLine>& lines) {
  std::vector<PlacedText> placed;
  if (platform.printed.empty()) return placed;
  const PrintJob& job = platform.printed.back();
  const double top = platform.printer.pageLayout().paintRect(QPageLayout::Point).top();
  const double pointsPerUnit = 72.0 / platform.printer.resolution();
  const double columnPoints = platform.columnPoints();
  for (size_t page = 0; page < job.pages.size(); ++page)
    for (const PrintItem& item : job.pages[page].items) {
      if (item.kind != PrintItem::Kind::Text) continue;
      // One character of Windows-1252 is one column and one UTF-16 unit.
      const QString text = QString::fromStdString(Cp1252ToUtf8(item.text));
      PlacedText result{page, &item, {}};
      for (int column = 0; column < text.size(); ++column) {
        if (text[column] == ' ' || (column > 0 && text[column - 1] != ' ')) continue;
        const int end = text.indexOf(' ', column);
        const std::string token = text.mid(column, end < 0 ? -1 : end - column).toStdString();
        const double expectedX = platform.columnX(0) + item.x * pointsPerUnit + column * columnPoints;
        double fieldX = std::nan("");
        double nearest = 1e9;
        for (const PdfLine& line : lines) {
          if (line.page != static_cast<int>(page) || std::abs(line.y - (top + item.y * pointsPerUnit)) > 4) continue;
          // A word of the PDF may be only the start of the text's word: in a
          // narrow font each character stands alone.
          for (const PdfWord& word : line.words)
            if (token.rfind(word.text, 0) == 0 && std::abs(word.xMin - expectedX) < nearest) {
              nearest = std::abs(word.xMin - expectedX);
              fieldX = word.xMin - column * columnPoints;
            }
        }
        result.fieldX.push_back(fieldX);
      }
      if (!result.fieldX.empty()) placed.push_back(result);
    }
  return placed;
}

// The texts of the printed job with a word that does not stand in the PDF
// in its grid column, as "page:column:text, word n at column".
inline std::vector<std::string> TextsOffTheGrid(const PdfPlatform& platform, const std::string& pdf) {
  std::vector<std::string> off;
  const int cw = platform.printed.back().columnWidth;
  for (const PlacedText& t : PlaceTexts(platform, PdfLines(pdf)))
    for (size_t word = 0; word < t.fieldX.size(); ++word)
      if (!(std::abs(t.fieldX[word] - platform.columnX(t.item->x / cw)) < 0.15 * platform.columnPoints())) {
        off.push_back(std::to_string(t.page) + ":" + std::to_string(t.item->x / cw) + ":" + t.item->text + ", word " +
                      std::to_string(word) + " at " +
                      std::to_string((t.fieldX[word] - platform.columnX(0)) / platform.columnPoints()));
        break;
      }
  return off;
}

}  // namespace kelvaro::testing
