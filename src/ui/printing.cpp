#include "ui/printing.h"

#include <algorithm>

#include "league/codepage.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"

namespace kelvaro {

std::string PrintFileName(const std::string& what, const std::string& leagueTitle) {
  std::string name = leagueTitle.empty() ? what : what + " " + leagueTitle;
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".pdf";
}

bool Printer::prepare(bool allowDialog) {
  m_prepared = m_ui.platform().preparePrinter(m_job.page, allowDialog, m_fileName);
  m_cancelled = !m_prepared;
  return m_prepared;
}

void Printer::startDocument(const std::string& name) {
  if (!m_prepared && !m_cancelled) prepare();
  m_job.name = name;
  m_job.columnWidth = columnWidth();
  m_job.pages.assign(1, PrintPage{});
}

void Printer::setFont(const std::string& face, int points) {
  m_job.fontFace = face;
  m_job.fontPoints = points;
}

PrintPage& Printer::page() {
  if (m_job.pages.empty()) m_job.pages.emplace_back();
  return m_job.pages.back();
}

void Printer::text(int x, int y, const std::string& ansi) {
  PrintItem item;
  item.kind = PrintItem::Kind::Text;
  item.x = x;
  item.y = y;
  item.text = ansi;
  page().items.push_back(std::move(item));
}

void Printer::line(int x1, int y1, int x2, int y2) {
  PrintItem item;
  item.kind = PrintItem::Kind::Line;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  page().items.push_back(std::move(item));
}

void Printer::picture(int x, int y, int width, int height, const QImage& image) {
  PrintItem item;
  item.kind = PrintItem::Kind::Picture;
  item.x = x;
  item.y = y;
  item.x2 = width;
  item.y2 = height;
  item.picture = image;
  page().items.push_back(std::move(item));
}

void Printer::newPage() { m_job.pages.emplace_back(); }

bool Printer::endDocument() {
  const bool send = m_prepared;
  m_prepared = false;
  m_cancelled = false;
  if (!send) return false;
  std::string error;
  if (m_ui.platform().printDocument(m_job, error)) return true;
  m_ui.platform().messageBox(MessageIcon::Warning,
                             "Der Ausdruck \"" + Cp1252ToUtf8(m_job.name) + "\" ist fehlgeschlagen.\n" + error, 1,
                             "&OK");
  return false;
}

bool PrintConfirm(Ui& ui, const std::string& questionDos) {
  Canvas& c = ui.canvas();
  c.selectFont(8);
  constexpr int Ja = 1;  // the first button
  const int answer = AlertBox(ui, "_JA|_NEIN", 3, questionDos + "?", 0, 0, true);
  c.setTextColour(Black);
  c.setBackground(White);
  c.setOpaque(true);
  return answer == Ja;
}

void ScreenPrintCommand(Ui& ui) {
  if (PrintConfirm(ui, "Bildschirm ausdrucken")) ScreenPrint(ui);
}

void ScreenPrint(Ui& ui) {
  Printer printer(ui, PrintFileName("Bildschirm", ui.title()));
  if (!printer.prepare(false)) return;
  printer.startDocument("Bildschirm");
  // The full page width and half the page height, the half rounded.
  const int width = printer.pageWidth();
  const int height = (printer.pageHeight() + 1) / 2;
  // The page stretches the canvas more in one direction than in the other;
  // the picture is drawn for the finer of the two, so nothing is enlarged.
  double scale = std::max(static_cast<double>(width) / Canvas::Width, static_cast<double>(height) / Canvas::Height);
  if (printer.dotsPerInch() > ScreenPrintDotsPerInch) scale = scale * ScreenPrintDotsPerInch / printer.dotsPerInch();
  printer.picture(0, 0, width, height, ui.canvas().rendered(scale));
  printer.endDocument();
}

}  // namespace kelvaro
