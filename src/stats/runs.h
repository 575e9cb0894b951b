// A team's runs ("Serien") over the season's games in matchday order up to
// the current matchday: the longest run of each kind with the matchdays
// where it began and ended, and the run of each kind still going after the
// team's last game. The runs view, kelvaro-tool runs and the season's
// website read them from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/season.h"

namespace kelvaro {

enum RunKind : int {
  WinRun = 0,     // wins
  UnbeatenRun,    // games without a defeat
  WinlessRun,     // games without a win
  DefeatRun,      // defeats
  ScoringRun,     // games with a goal scored
  CleanSheetRun,  // games without a goal conceded
};
constexpr int RunKinds = 6;

// The column heads of the kinds, at most 13 characters ("ungeschlagen"),
// and their names in a sentence ("Spiele ohne Niederlage"); UTF-8.
const std::array<const char*, RunKinds>& RunKindNames();
const std::array<const char*, RunKinds>& RunKindTitles();

struct Run {
  int Games = 0;
  int FirstMatchday = -1;  // 0-based; -1 while the run has no game
  int LastMatchday = -1;
};

struct TeamRuns {
  int Team = 0;
  std::array<Run, RunKinds> Longest;
  std::array<Run, RunKinds> Current;  // the run that the team's last game belongs to, 0 games when it broke it
};

struct SeasonRuns {
  int LastMatchday = -1;        // the current matchday the runs go up to, 0-based
  std::vector<TeamRuns> Teams;  // in the order of the overall table, without the bye team
};

// Goes through each team's games of matchdays 0 … CurrentMatchday in order.
// An awarded game is a win for the side it went to and a defeat for the
// other, with no goal scored or conceded; a game without a result ends no
// run and extends none. Of two longest runs of a kind the earlier counts.
SeasonRuns ComputeRuns(const Season& s);

// The team with the longest run of a kind (longest first; of two longest
// runs the one that ended earlier, of two current runs the better place); -1 in a season without a game. Index into
// SeasonRuns::Teams.
int RunLeader(const SeasonRuns& runs, int kind, bool current);

// "3.-11. Spieltag", "7. Spieltag" for a run of one game, empty for none.
std::string RunMatchdays(const Run& run);

// The rows of the runs table as the view, its printout and kelvaro-tool runs
// show them, in the DOS code page: the two header rows and one row per team
// with its place, name and for each kind the longest run's games, its
// matchdays ("3-11") and the games of the run still going in brackets.
// 98 characters wide, also with a place of three digits.
std::vector<std::string> RunsHeaderRows();
std::string RunsTeamRow(const Season& s, const TeamRuns& team, int place);

// "Siege: Bayern München, 9 (3.-11. Spieltag)" for the leader of a kind's
// longest runs; "Siege: -" while nobody has one (DOS code page).
std::string RunLeaderLine(const Season& s, const SeasonRuns& runs, int kind);

}  // namespace kelvaro
