// The six league tables, the result letters and every team's position after
// every matchday, computed from the results of matchdays 0..CurrentMatchday.
#pragma once

#include <string>

#include "league/season.h"

namespace kelvaro {

// Steps 5 to 10 of the table computation, without dialog, save or display:
// clears Outcome, the counters and Position; scores every game of matchdays
// 0..CurrentMatchday (awarded games first) into the six tables; consumes the
// point deductions matchday by matchday; records Position after every
// matchday (flat after CurrentMatchday); builds the Recent table over
// RecentSpan; builds the titles of kinds 0 and 1 (one leading blank) and
// MatchdayHeading; sorts all six tables. Uses ThreePointRule and PointDeduction.
// Every counter is one byte in the season file: when a figure would pass 255
// the result is false, `problem` (when given) names the figure and the team
// ("… passt nicht in die Tabelle der Saisondatei"), and the tables,
// Outcome, Position and titles stay as the last computation left them.
bool ComputeTableStats(Season& s, std::string* problem = nullptr);

// One row of a table whose counters may pass 255: the forecast's simulated
// final tables, which never reach a season file and so need not fit its bytes.
struct WideTableRow {
  int GoalsFor = 0;
  int GoalsAgainst = 0;
  int PointsPlus = 0;
  int PointsMinus = 0;
};

// Scores one played game's full time into the two rows of a table exactly as
// the table computation does (goals, points and counter-points); the
// forecast's simulated games go through here.
void ScoreResult(WideTableRow& home, WideTableRow& away, int homeGoals, int awayGoals, int winPoints);

// True for a season ranked by goal quotient rather than goal difference:
// the German leagues ranked teams equal on points by goals scored divided by
// goals conceded until 1968/69.
bool GoalQuotientRanks(const std::string& seasonText);

// Ranks all teams of one table kind into TableOrder[kind].
void SortTable(Season& s, int kind);

// Ranks `teams` rows as SortTable ranks a table under the season's rules
// (`twoPoints`: the two-point rule; `quotient`: GoalQuotientRanks):
// order[place] is the row's index. SortTable ranks through here.
void RankRows(const WideTableRow* rows, int teams, bool twoPoints, bool quotient, uint8_t* order);

}  // namespace kelvaro
