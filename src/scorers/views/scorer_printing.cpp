#include "scorers/views/scorer_printing.h"

#include <cmath>
#include <string>

#include "league/codepage.h"
#include "league/text_format.h"
#include "scorers/scorer_list.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

const std::string Question = Utf8ToCp850("Torschützen ausdrucken");
const std::string ScorersWord = Utf8ToCp1252(" Torschützen");

// A page holds 75 rows; the list starts two rows down.
constexpr int PageRows = 75;

}  // namespace

void PrintScorers(AppState& state, Ui& ui) {
  if (!PrintConfirm(ui, Question)) return;
  Season& s = state.season;
  Printer printer(ui, PrintFileName("Torschützen", Cp850ToUtf8(s.LeagueTitle)));
  if (!printer.prepare()) return;
  printer.startDocument("Torschütze");
  printer.setFont("Courier New", 10);
  const int height = printer.pageHeight();
  const int cw = printer.columnWidth();
  const int rh = height / PageRows;

  int y = 2 * rh;
  printer.text(cw, y, DosToAnsi(ScorerTitle(s)) + "   " + str(s.ScorerCount) + ScorersWord);
  y += rh;
  printer.text(cw, y, DosToAnsi(ScorerHeader) + "   ges. " + str(TotalGoals(s)) + " Tore");
  y += rh;
  printer.line(cw, y, 81 * cw, y);
  printer.line(cw, y + 1, 81 * cw, y + 1);
  y += static_cast<int>(std::lround(rh / 3.0));
  const auto printLine = [&](int entry) {
    if (y > height - rh) {
      printer.newPage();
      y = 2 * rh;
    }
    printer.text(cw, y, ScorerLine(s, entry));
    y += rh;
  };
  for (int i = 0; i < s.ScorerCount; ++i) printLine(i);
  RankSection(s, ScorerSection::OwnGoals);
  const int ownGoalBase = SectionBase(ScorerSection::OwnGoals);
  for (int i = 0; i < s.OwnGoalCount; ++i) printLine(ownGoalBase + i);
  printer.endDocument();
}

}  // namespace kelvaro
