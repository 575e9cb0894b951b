#include "tables/views/table_printing.h"

#include <cmath>

#include "league/codepage.h"
#include "tables/table_rows.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// The gap below a heading's underline: a third of a row less one unit.
int UnderlineGap(int rh) { return static_cast<int>(std::nearbyint(rh / 3.0 - 1)); }

}  // namespace

void PrintTables(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  Printer printer(ui);
  if (!printer.prepare()) return;
  printer.startDocument("Tabellen");
  printer.setFont("Courier New", 10);
  const int height = printer.pageHeight();
  const int cw = printer.pageWidth() / 84;
  const int rh = height / 70;

  int y = 2 * rh;
  printer.text(23 * cw, y, "Tabellen der " + DosToAnsi(s.LeagueTitle));
  y += 2 * rh;
  for (int k = 0; k <= 4; k += 2) {
    if (y + (s.TeamCount + 3) * rh > height) {
      printer.newPage();
      y = 2 * rh;
    }
    printer.text(cw, y, DosToAnsi(s.TableTitle[k]) + "   " + DosToAnsi(s.TableTitle[k + 1]));
    y += rh;
    printer.text(cw, y, " " + HeaderPlain + "    " + HeaderPlain);
    y += rh;
    printer.line(cw, y, 41 * cw, y);
    printer.line(44 * cw, y, 84 * cw, y);
    printer.line(44 * cw, y + 1, 84 * cw, y + 1);
    y += UnderlineGap(rh);
    for (int p = 0; p < s.TeamCount; ++p) {
      printer.text(cw, y, PlainRow(s, k, p));
      printer.text(44 * cw, y, PlainRow(s, k + 1, p));
      y += rh;
    }
    y += rh;
  }
  printer.endDocument();
}

void PrintTotalTable(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  if (!PrintConfirm(ui, "Gesamt-Tabelle| ausdrucken")) return;
  Printer printer(ui);
  if (!printer.prepare()) return;
  printer.startDocument("Gesamt-Tabelle");
  printer.setFont("Courier New", 10);
  const int cw = printer.pageWidth() / 84;
  const int rh = printer.pageHeight() / 64;

  int y = 2 * rh;
  printer.text(cw, y, "Gesamt-Tabelle der " + DosToAnsi(s.LeagueTitle));
  y += rh;
  printer.text(14 * cw, y, s.MatchdayHeading);
  printer.text(44 * cw, y, Utf8ToCp1252("  zu Hause" + std::string(12, ' ') + "auswärts"));
  y += rh;
  printer.text(cw, y, " # Mannschaft      Sp Tore   Df  Pkte    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte");
  y += rh;
  printer.line(cw, y, 85 * cw, y);
  printer.line(cw, y + 1, 85 * cw, y + 1);
  y += UnderlineGap(rh);
  // The whole table goes on one page.
  for (int p = 0; p < s.TeamCount; ++p) {
    printer.text(cw, y, PlainRow(s, Overall, p) + PrintedBalance(s, p));
    y += rh;
  }
  printer.endDocument();
}

}  // namespace kelvaro
