#include "stats/runs.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"
#include "support/team_games.h"

namespace kelvaro {
namespace {

using testing::SetTeamResult;

// Team 0 of six through ten matchdays, the tables computed up to the ninth:
// wins, a draw, an awarded defeat, a game without result, an awarded win,
// then 1:0, 0:0, 2:2, and a defeat on the tenth matchday the runs must not see.
struct TeamSeason {
  Season s = testing::MakeSeason(6);
  int team = 0;
  int firstOpponent = -1;   // met on matchdays 1 and 6
  int secondOpponent = -1;  // met on matchdays 2 and 7

  TeamSeason() {
    const int results[10][2] = {{2, 1},       {1, 0}, {1, 1}, {0, Awarded}, {NotPlayed, NotPlayed},
                                {Awarded, 0}, {1, 0}, {0, 0}, {2, 2},       {1, 3}};
    for (int md = 0; md < 10; ++md) {
      const int opponent = SetTeamResult(s, md, team, results[md][0], results[md][1]);
      if (md == 0) firstOpponent = opponent;
      if (md == 1) secondOpponent = opponent;
    }
    s.CurrentMatchday = 8;
  }
};

TEST(Runs, FollowEveryKindThroughAwardedAndMissingResults) {
  const TeamSeason season;
  const SeasonRuns runs = ComputeRuns(season.s);
  ASSERT_EQ(runs.Teams.size(), 6u);
  ASSERT_EQ(runs.Teams[0].Team, 0);
  const TeamRuns& t = runs.Teams[0];
  const struct {
    const char* what;
    RunKind kind;
    kelvaro::Run longest, current;  // games, first and last matchday (0-based)
  } cases[] = {
      {"two wins twice: the earlier pair counts; the draws end the last", WinRun, {2, 0, 1}, {0, -1, -1}},
      {"the awarded defeat ends it; the game without result does not", UnbeatenRun, {4, 5, 8}, {4, 5, 8}},
      {"the awarded win ends it", WinlessRun, {2, 2, 3}, {2, 7, 8}},
      {"an awarded defeat is a defeat", DefeatRun, {1, 3, 3}, {0, -1, -1}},
      {"awarded games score no goal", ScoringRun, {3, 0, 2}, {1, 8, 8}},
      {"awarded games concede no goal either", CleanSheetRun, {4, 3, 7}, {0, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(t.Longest[c.kind].Games, c.longest.Games);
    EXPECT_EQ(t.Longest[c.kind].FirstMatchday, c.longest.FirstMatchday);
    EXPECT_EQ(t.Longest[c.kind].LastMatchday, c.longest.LastMatchday);
    EXPECT_EQ(t.Current[c.kind].Games, c.current.Games);
    EXPECT_EQ(t.Current[c.kind].FirstMatchday, c.current.FirstMatchday);
    EXPECT_EQ(t.Current[c.kind].LastMatchday, c.current.LastMatchday);
  }
}

TEST(Runs, LeaderIsTheLongestAndOfEqualRunsTheEarlier) {
  const TeamSeason season;
  const SeasonRuns runs = ComputeRuns(season.s);
  // Both opponents lost their two games against team 0 with only unplayed
  // games between: two defeats each, the first opponent's run ends sooner.
  const int leader = RunLeader(runs, DefeatRun, false);
  ASSERT_GE(leader, 0);
  EXPECT_EQ(runs.Teams[leader].Team, season.firstOpponent);
  EXPECT_EQ(runs.Teams[leader].Longest[DefeatRun].Games, 2);
  EXPECT_EQ(RunLeader(runs, UnbeatenRun, true), 0);
  EXPECT_EQ(RunMatchdays(runs.Teams[0].Longest[UnbeatenRun]), "6.-9. Spieltag");
  EXPECT_EQ(RunMatchdays(runs.Teams[0].Longest[DefeatRun]), "4. Spieltag");
  EXPECT_EQ(RunMatchdays(runs.Teams[0].Current[WinRun]), "");
}

TEST(Runs, FollowTheTableOrderAndLeaveOutTheByeTeam) {
  Season s = testing::MakeSeason(6);
  s.TeamName[5] = ByeTeamName;
  s.TableOrder[Overall] = {3, 1, 5, 0, 4, 2};
  const SeasonRuns runs = ComputeRuns(s);
  std::vector<int> teams;
  for (const TeamRuns& t : runs.Teams) teams.push_back(t.Team);
  EXPECT_EQ(teams, (std::vector<int>{3, 1, 0, 4, 2}));
  EXPECT_EQ(RunLeader(runs, WinRun, false), -1);
}

// A place of three digits keeps every column of the row under its head.
TEST(Runs, RowsOfThreeDigitPlacesKeepTheirColumns) {
  Season s = testing::MakeSeason(6);
  const SeasonRuns runs = ComputeRuns(s);
  const std::string header = RunsHeaderRows()[1];
  for (int place : {8, 98, 99, 127}) {
    const std::string row = RunsTeamRow(s, runs.Teams[0], place);
    EXPECT_EQ(row.size(), header.size()) << place;
    EXPECT_EQ(row.substr(19), RunsTeamRow(s, runs.Teams[0], 0).substr(19)) << place;
  }
  EXPECT_EQ(RunsTeamRow(s, runs.Teams[0], 99).substr(0, 5), "100.T");
}

}  // namespace
}  // namespace kelvaro
