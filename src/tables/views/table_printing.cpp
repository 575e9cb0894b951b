#include "tables/views/table_printing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "league/codepage.h"
#include "tables/table_rows.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// The columns of the two tables of a page.
constexpr int LeftTable = 1;
constexpr int RightTable = 44;

// What follows the overall table's header in the Gesamt-Tabelle.
const std::string TotalBalanceHeader = "    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte";

// The gap below a heading's underline: a third of a row less one unit.
int UnderlineGap(int rh) { return static_cast<int>(std::nearbyint(rh / 3.0 - 1)); }

std::string FileName(const Season& s, const std::string& what) {
  return PrintFileName(what, Cp850ToUtf8(s.LeagueTitle));
}

}  // namespace

void PrintTables(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  Printer printer(ui, FileName(s, "Tabellen"));
  if (!printer.prepare()) return;
  printer.startDocument("Tabellen");
  printer.setFont("Courier New", 10);
  const int height = printer.pageHeight();
  const int cw = printer.columnWidth();
  const int rh = height / 70;

  int y = 2 * rh;
  printer.text(23 * cw, y, "Tabellen der " + DosToAnsi(s.LeagueTitle));
  y += 2 * rh;
  // The rows a fresh page holds under a table's heading.
  const int rowsOfAPage = (height - 4 * rh - UnderlineGap(rh)) / rh;
  const int titleEnd = y;
  for (int k = 0; k <= 4; k += 2) {
    // A table that fits a page starts on a new one rather than break; a
    // bigger one (a league of more than some 60 teams) starts on a new page
    // too, unless only the title stands above it, and goes on over as many
    // as it needs.
    const bool fitsHere = y + (s.TeamCount + 3) * rh <= height;
    if (!fitsHere && (s.TeamCount <= rowsOfAPage || y > titleEnd)) {
      printer.newPage();
      y = 2 * rh;
    }
    // Each table's title and header start in the column of its rows; the
    // blanks in front of a title centre it over the table, as on the screen.
    // Wide figures widen a table; the right one moves over as far.
    const FigureWidths left = FigureWidthsOf(s, k);
    const FigureWidths right = FigureWidthsOf(s, k + 1);
    const int rightTable = RightTable + left.extra();
    const auto heading = [&] {
      printer.text(LeftTable * cw, y, DosToAnsi(s.TableTitle[k]));
      printer.text(rightTable * cw, y, DosToAnsi(s.TableTitle[k + 1]));
      y += rh;
      printer.text(LeftTable * cw, y, " " + PlainHeader(left));
      printer.text(rightTable * cw, y, " " + PlainHeader(right));
      y += rh;
      printer.line(LeftTable * cw, y, (41 + left.extra()) * cw, y);
      printer.line(rightTable * cw, y, (84 + left.extra() + right.extra()) * cw, y);
      printer.line(rightTable * cw, y + 1, (84 + left.extra() + right.extra()) * cw, y + 1);
      y += UnderlineGap(rh);
    };
    heading();
    for (int p = 0; p < s.TeamCount; ++p) {
      // A row that would run off the sheet goes on the next under the heading again.
      if (y + rh > height) {
        printer.newPage();
        y = 2 * rh;
        heading();
      }
      printer.text(LeftTable * cw, y, PlainRow(s, k, p, left));
      printer.text(rightTable * cw, y, PlainRow(s, k + 1, p, right));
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
  Printer printer(ui, FileName(s, "Gesamt-Tabelle"));
  if (!printer.prepare()) return;
  printer.startDocument("Gesamt-Tabelle");
  printer.setFont("Courier New", 10);
  const int cw = printer.columnWidth();
  const int rh = printer.pageHeight() / 64;
  const FigureWidths widths = FigureWidthsOf(s, Overall);
  const std::string header = " " + PlainHeader(widths) + TotalBalanceHeader;
  std::vector<std::string> rows;
  size_t widest = header.size();
  for (int p = 0; p < s.TeamCount; ++p) {
    rows.push_back(PlainRow(s, Overall, p, widths) + PrintedBalance(s, p));
    widest = std::max(widest, rows.back().size());
  }

  int y = 2 * rh;
  printer.text(cw, y, "Gesamt-Tabelle der " + DosToAnsi(s.LeagueTitle));
  y += rh;
  // The headings over the rows, on every sheet.
  const auto heading = [&] {
    printer.text(14 * cw, y, s.MatchdayHeading);
    printer.text((44 + widths.extra()) * cw, y, Utf8ToCp1252("  zu Hause" + std::string(12, ' ') + "auswärts"));
    y += rh;
    printer.text(cw, y, header);
    y += rh;
    // The underline ends with the widest text of the table.
    const int lineEnd = (1 + static_cast<int>(widest)) * cw;
    printer.line(cw, y, lineEnd, y);
    printer.line(cw, y + 1, lineEnd, y + 1);
    y += UnderlineGap(rh);
  };
  heading();
  // A league of up to some 60 teams fits one sheet; the rows of a bigger
  // one go on over the next sheets under the headings again.
  const int height = printer.pageHeight();
  for (const std::string& row : rows) {
    if (y + rh > height) {
      printer.newPage();
      y = 2 * rh;
      heading();
    }
    printer.text(cw, y, row);
    y += rh;
  }
  printer.endDocument();
}

}  // namespace kelvaro
