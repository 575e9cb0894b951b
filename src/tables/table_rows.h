// The row texts of the league tables and the per-team figures they show:
// games played, the home and away record, the points field. The screen, the
// printouts and the exported files all build their rows from here.
#pragma once

#include <array>
#include <string>

#include "league/codepage.h"
#include "league/season.h"

namespace kelvaro {

inline const std::string HeaderPlain = "# Mannschaft      Sp Tore   Df  Pkte";
inline const std::string HeaderPlaces = Utf8ToCp850("Plätze Mannschaft      Sp Tore   Df  Pkte");  // DOS code page

// The games a team played in one table kind, counted from the result letters
// over the matchdays that table covers. Awarded games count in the overall,
// recent and half-time tables, in neither the home nor the away table.
int GamesPlayed(const Season& s, int kind, int team);

// Home wins, draws, losses and away wins, draws, losses up to the current matchday.
struct HomeAwayRecord {
  int homeWins = 0, homeDraws = 0, homeLosses = 0;
  int awayWins = 0, awayDraws = 0, awayLosses = 0;
};
HomeAwayRecord HomeAwayRecordOf(const Season& s, int team);

// The points field of a table row: right(points, 5) under the three-point
// rule, else right(points, 4) + "-" + the minus points left-aligned in 2.
std::string PointsField(const Season& s, const TableStats& t);
// The points of a home or away balance: right(points, 4), else right(points, 3)
// + "-" + the minus points left-aligned in 2.
std::string BalancePoints(const Season& s, const TableStats& t);

// The team at rank p of table kind k.
int TeamAt(const Season& s, int kind, int p);

// The place after the previous matchday (the current one on the first), 1-based.
int PreviousPlace(const Season& s, int team);

// How wide the figure columns of one table are. Each has its usual width
// unless a figure of some row of the table would run into its neighbour
// (goals of 100 or more: "32117:32"); then that column is widened for the
// whole table, so the rows stay aligned and the header with them.
struct FigureWidths {
  int Place = 2;         // right-aligned; three digits in a league of 100 teams and more
  int Games = 3;         // right-aligned
  int GoalsFor = 3;      // right-aligned, ":" after it
  int GoalsAgainst = 3;  // left-aligned
  int Difference = 3;    // right-aligned
  int Minus = 2;         // minus points under the two-point rule, left-aligned
  // The characters the columns take beyond their usual widths.
  int extra() const { return Place + Games + GoalsFor + GoalsAgainst + Difference + Minus - 16; }
};
FigureWidths FigureWidthsOf(const Season& s, int kind);

// HeaderPlain and HeaderPlaces over rows of these widths, as long as the
// rows' figures.
std::string PlainHeader(const FigureWidths& w);
std::string PlacesHeader(const FigureWidths& w);

// Games, goals, difference and points of the team at rank p, after its name:
// right(games, 3) + right(GF, 3) + ":" + left(GA, 3) + right(GF - GA, 3) + points,
// in the widths of its table.
std::string RowFigures(const Season& s, int kind, int p);
std::string RowFigures(const Season& s, int kind, int p, const FigureWidths& w);

// A row for printouts and ASCII files: place, name (Windows-1252) and figures.
// Places are never shared and the previous place is never shown.
std::string PlainRow(const Season& s, int kind, int p);
std::string PlainRow(const Season& s, int kind, int p, const FigureWidths& w);

// The screen's rows: equal teams share the place of the first of them.
// TieCarry remembers the row drawn last in each table.
struct TieCarry {
  int team = NoTeam;
  int difference = 0;
  std::string place;
};
using TieCarries = std::array<TieCarry, TableKinds>;
void ClearTieCarries(TieCarries& carries);

// The screen row of rank p in kind k (DOS code page): its place text (shared
// with the row drawn before when both teams have equal goal difference,
// goals against, points and minus points), for the overall table the
// previous place in parentheses, then name and figures. Updates the carry.
std::string ScreenRow(const Season& s, int kind, int p, TieCarry& carry);
std::string ScreenRow(const Season& s, int kind, int p, TieCarry& carry, const FigureWidths& w);

// The three pieces of a Gesamt-Tabelle row on the screen, drawn at x = 347,
// 421 and 580 beside the overall row of rank p.
std::array<std::string, 3> TotalBalanceTexts(const Season& s, int p);

// The home and away balance that follows PlainRow(0, p) in a printed
// Gesamt-Tabelle.
std::string PrintedBalance(const Season& s, int p);

// The home and away balance that follows PlainRow(0, p) in the ASCII file of
// the Gesamt-Tabelle.
std::string AsciiBalance(const Season& s, int p);

}  // namespace kelvaro
