// The figures of the team balance and the pairing balance: the game lines of
// a team's home games (left column) and away games (right column), each in
// the colour of the listed team's outcome, the wins, draws and losses of each
// column, and the closing line of the home and the away table. The two views
// and `kelvaro-tool balance` build their texts from here. All texts are in
// the DOS code page, as the canvas draws them.
#pragma once

#include <string>
#include <vector>

#include "league/season.h"

namespace kelvaro {

inline const std::string BalanceSummaryHeader = "Sp  Tore   Df  Punkte (g/u/v)";

// Line spacing of both balances by the number of teams.
int BalanceRowHeight(int teams);

// ColourTable index of an Outcome letter: won green, drawn dark blue, lost
// dark red, awarded or not computed black.
int OutcomeColour(uint8_t letter);

struct BalanceTally {
  int Wins = 0;
  int Draws = 0;
  int Losses = 0;
};

struct BalanceLine {
  int Matchday = 0;  // 0-based
  std::string Text;
  int Colour = 0;  // ColourTable index
};

struct BalanceColumn {
  std::vector<BalanceLine> Lines;
  BalanceTally Tally;
};

// The games of `team` in its home slots (home = true) or away slots over all
// matchdays in order. A pairing counts as a game only when both its slots
// hold a team of the season. Unplayed games are listed but not tallied; an
// awarded game counts as won for the side it was awarded to and as lost for
// the other.
BalanceColumn HomeGames(const Season& s, int team);
BalanceColumn AwayGames(const Season& s, int team);

// "HEIM = " + home name + 26 blanks + "GAST = " + away name.
std::string BalanceHeading(const Season& s, int home, int away);

// The closing line of a column: the team's rank in that table kind (blanks
// where the table order does not hold the team), games, goals, difference,
// points under the season's points rule and the column's tally.
std::string SummaryRow(const Season& s, int team, const BalanceTally& tally, int kind);

}  // namespace kelvaro
