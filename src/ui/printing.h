// The printing layer: a print document is built page by page in printer
// device units and sent to the printer (the default one, else the print
// dialog, which also offers a PDF file) when it ends. On top: the print
// confirmation and the screen print.
#pragma once

#include <string>
#include <utility>

#include "ui/print_job.h"
#include "ui/ui.h"

namespace kelvaro {

// The name a printout proposes for a PDF file: what it prints and the
// league title, e.g. "Tabellen 1. Bundesliga 25-26.pdf" (UTF-8). A file name
// cannot hold "/", so the season's "25/26" becomes "25-26".
std::string PrintFileName(const std::string& what, const std::string& leagueTitle);

class Printer {
 public:
  // `fileName` is what the print dialog proposes when the printout goes
  // into a PDF file (PrintFileName).
  explicit Printer(Ui& ui, std::string fileName = std::string()) : m_ui(ui), m_fileName(std::move(fileName)) {}

  // PreparePrinter: the default printer, else the print dialog. False when
  // the user cancelled it; the document is then built but not sent, so a
  // printed list that goes on regardless prints nothing. `allowDialog` false
  // asks for the default printer without the selection dialog.
  bool prepare(bool allowDialog = true);
  // Opens the document (preparing the printer first when nobody did).
  void startDocument(const std::string& name);
  void setFont(const std::string& face, int points);
  int pageWidth() const { return m_job.page.width; }
  int pageHeight() const { return m_job.page.height; }
  int dotsPerInch() const { return m_job.page.dotsPerInch; }
  // The column unit of the page grid: the printable width / PageColumns.
  int columnWidth() const { return m_job.page.width / PageColumns; }
  // Text with its top-left corner at (x, y), Windows-1252.
  void text(int x, int y, const std::string& ansi);
  void line(int x1, int y1, int x2, int y2);
  void picture(int x, int y, int width, int height, const QImage& image);
  void newPage();
  // Sends the document. A printer fault is told in an alert; the program goes on.
  // False when nothing was printed.
  bool endDocument();

  const PrintJob& job() const { return m_job; }

 private:
  PrintPage& page();

  Ui& m_ui;
  std::string m_fileName;
  PrintJob m_job;
  bool m_prepared = false;
  bool m_cancelled = false;
};

// "<question>?" with "_JA|_NEIN", no button preselected, centred; true only for JA.
bool PrintConfirm(Ui& ui, const std::string& questionDos);

// PrintConfirm("Bildschirm ausdrucken"), then ScreenPrint on JA.
void ScreenPrintCommand(Ui& ui);
// The canvas across the full page width and half the page height, on the
// default printer, drawn afresh at the printer's resolution (at most
// ScreenPrintDotsPerInch) so that its texts and lines print sharp. A PDF file
// of it is named after the window title, which shows the league.
constexpr int ScreenPrintDotsPerInch = 300;
void ScreenPrint(Ui& ui);

}  // namespace kelvaro
