#include "matchday/views/fixture_print.h"

#include <cmath>

#include "league/codepage.h"
#include "league/text_format.h"
#include "ui/alert_box.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

const std::string HalfQuestion = "Welchen Spielplan (HIN- oder RÜCKRUNDE) ausdrucken?";
const std::string HalfButtons = "&Hinrunde|&Rückrunde|&Abbruch";
const std::string DocumentName = "Spielplan";
// The printer takes Windows-1252.
const std::string FirstHalfTitle = "HINRUNDE";
const std::string SecondHalfTitle = Utf8ToCp1252("RÜCKRUNDE");
// What a PDF file of each half is called before the league title.
const std::string FirstHalfFile = "Spielplan Hinrunde";
const std::string SecondHalfFile = "Spielplan Rückrunde";

const std::string ContinuedMark = " (Forts.)";

std::string Heading(const Season& s, int md) { return str(md + 1) + ". Spieltag, " + DosToAnsi(s.MatchdayDate[md]); }

}  // namespace

std::string PrintedGameLine(const GameText& g) {
  const std::string half = g.halfTime == "(x:x)" ? "( : )" : g.halfTime;
  const std::string full = g.fullTime == "x:x " ? " :  " : g.fullTime;
  return DosToAnsi(g.homeName + ":" + g.awayName + half + full);
}

void PrintFixtureList(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  const int answer = StandardAlert(ui, MessageIcon::Question, HalfQuestion, 3, HalfButtons);
  if (answer != 1 && answer != 2) return;
  const bool firstHalf = answer == 1;
  const int firstMd = firstHalf ? 0 : s.TeamCount - 1;
  const int lastMd = firstHalf ? s.TeamCount - 2 : s.MatchdayCount - 1;

  Printer printer(ui, PrintFileName(firstHalf ? FirstHalfFile : SecondHalfFile, Cp850ToUtf8(s.LeagueTitle)));
  if (!printer.prepare()) return;
  printer.startDocument(DocumentName);
  printer.setFont("Courier New", 10);
  const int cw = printer.columnWidth();
  const int rh = printer.pageHeight() / 64;
  const int blockHeight = static_cast<int>(std::nearbyint((s.TeamCount / 2.0 + 3) * rh));

  int y = 2 * rh;
  printer.text(23 * cw, y, "Spielplan der " + DosToAnsi(s.LeagueTitle));
  y += 2 * rh;
  printer.text(36 * cw, y, firstHalf ? FirstHalfTitle : SecondHalfTitle);
  y -= rh;
  // The lowest row a game line may take on a sheet.
  const int lastRow = printer.pageHeight() - 2 * rh;
  for (int md = firstMd; md <= lastMd; md += 2) {
    y += 3 * rh;
    const bool right = md + 1 < s.MatchdayCount;
    printer.text(6 * cw, y, Heading(s, md));
    if (right) printer.text(50 * cw, y, Heading(s, md + 1));
    for (int slot = 0; slot < s.TeamCount; slot += 2) {
      y += rh;
      // A pair of matchdays with more games than a sheet has rows (more
      // than 116 teams) goes on on the next sheet under its headings again.
      if (y > lastRow) {
        printer.newPage();
        y = 2 * rh;
        printer.text(6 * cw, y, Heading(s, md) + ContinuedMark);
        if (right) printer.text(50 * cw, y, Heading(s, md + 1) + ContinuedMark);
        y += rh;
      }
      const GameText left = GameTexts(s, md, slot);
      if (left.isGame) printer.text(cw, y, PrintedGameLine(left));
      if (!right) continue;
      const GameText next = GameTexts(s, md + 1, slot);
      if (next.isGame) printer.text(44 * cw, y, PrintedGameLine(next));
    }
    // A new sheet only when another pair of matchdays follows, so the
    // printer never puts out an empty last page.
    if (y + blockHeight > lastRow && md + 2 <= lastMd) {
      printer.newPage();
      y = 2 * rh;
    }
  }
  printer.endDocument();
}

}  // namespace kelvaro
