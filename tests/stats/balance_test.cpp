#include "stats/balance.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

// Four teams after four matchdays, ranked by hand, with Team 01 (team 0)
// in every kind of game:
//   md 1: Team 04 – Team 01 1:3 (0:1), Team 02 – Team 03 1:0
//   md 2: Team 02 – Team 04 2:0,       Team 03 – Team 01 awarded to Team 03
//   md 3: Team 04 – Team 03 0:1,       Team 01 – Team 02 2:2 (1:1)
//   md 4: Team 01 – Team 04 3:0 (2:0), Team 03 – Team 02 0:0
// Ranks after md 1: 01 02 03 04; md 2: 02 01 03 04; md 3 and 4: 02 03 01 04
// and 02 01 03 04. Matchdays 5 and 6 are not played.
Season Played(bool threePoints) {
  Season s = testing::MakeSeason(4);
  s.ThreePointRule = threePoints ? 255 : 0;
  testing::SetResult(s, 0, 0, 1, 3, 0, 1);
  testing::SetResult(s, 0, 1, 1, 0);
  testing::SetResult(s, 1, 0, 2, 0);
  testing::SetResult(s, 1, 1, Awarded, 0, Awarded, 0);
  testing::SetResult(s, 2, 0, 0, 1);
  testing::SetResult(s, 2, 1, 2, 2, 1, 1);
  testing::SetResult(s, 3, 0, 3, 0, 2, 0);
  testing::SetResult(s, 3, 1, 0, 0);
  s.CurrentMatchday = 3;
  DeriveMatchdayValues(s);
  ComputeTableStats(s);
  return s;
}

std::vector<std::pair<std::string, int>> Lines(const BalanceColumn& column) {
  std::vector<std::pair<std::string, int>> lines;
  for (const BalanceLine& line : column.Lines) lines.emplace_back(line.Text, line.Colour);
  return lines;
}

// Each line names the other side with both ranks after that matchday, the
// half-time and the full-time text, in the colour of the listed team's
// outcome; unplayed games are listed in black and not tallied, the awarded
// loss in black and tallied as lost.
TEST(Balance, GameLinesOfATeam) {
  const Season s = Played(false);
  const std::vector<std::pair<std::string, int>> home = {
      {"HEIM( 3) : Team 02........( 1) (1:1)2:2 ", 4},
      {"HEIM( 2) : Team 04........( 4) (2:0)3:0 ", 2},
      {"HEIM( 2) : Team 03........( 3) (x:x)x:x ", 0},
  };
  const std::vector<std::pair<std::string, int>> away = {
      {"Team 04........( 4) : GAST( 1) (0:1)1:3 ", 2},
      {"Team 03........( 3) : GAST( 2) (X:0)X:0 ", 0},
      {"Team 02........( 1) : GAST( 2) (x:x)x:x ", 0},
  };
  const BalanceColumn homeGames = HomeGames(s, 0);
  const BalanceColumn awayGames = AwayGames(s, 0);
  EXPECT_EQ(Lines(homeGames), home);
  EXPECT_EQ(Lines(awayGames), away);
  EXPECT_EQ(homeGames.Lines[0].Matchday, 2);
  EXPECT_EQ((std::array<int, 3>{homeGames.Tally.Wins, homeGames.Tally.Draws, homeGames.Tally.Losses}),
            (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ((std::array<int, 3>{awayGames.Tally.Wins, awayGames.Tally.Draws, awayGames.Tally.Losses}),
            (std::array<int, 3>{1, 0, 1}));
  // The side the game was awarded to counts it as won.
  const BalanceColumn winner = HomeGames(s, 2);
  EXPECT_EQ(winner.Lines[0].Text, "HEIM( 3) : Team 01........( 2) (X:0)X:0 ");
  EXPECT_EQ(winner.Tally.Wins, 1);
  EXPECT_EQ(winner.Tally.Losses, 0);
}

// Ranks of three digits in a league of 100 teams and more: every rank of a
// column takes three, so its lines stay as long as each other.
TEST(Balance, LinesOfABigLeagueKeepOneLength) {
  for (const auto& [teams, length] : {std::pair<int, size_t>{98, 40}, {128, 42}}) {
    Season s = testing::MakeSeason(teams);
    testing::PlayUpTo(s, 20);
    ComputeTableStats(s);
    for (const BalanceColumn& column : {HomeGames(s, 0), AwayGames(s, teams - 1)}) {
      ASSERT_EQ(column.Lines.size(), static_cast<size_t>(teams - 1)) << teams;
      for (const BalanceLine& line : column.Lines) EXPECT_EQ(line.Text.size(), length) << teams << ": " << line.Text;
    }
  }
}

// The rank in the home or away table, games as the table counts them (the
// awarded game not in the away table), goals, difference, points by the
// points rule and the column's tally.
TEST(Balance, SummaryRowsUnderBothPointsRules) {
  struct Case {
    bool threePoints;
    int kind;
    BalanceTally tally;
    std::string row;
  };
  const Case cases[] = {
      {false, Home, {1, 1, 0}, " 2.Platz  2   5:2    3   3-1    1/1/0 "},
      {false, Away, {1, 0, 1}, " 1.Platz  1   3:1    2   2-2    1/0/1 "},
      {true, Home, {1, 1, 0}, " 2.Platz  2   5:2    3    4     1/1/0 "},
      {true, Away, {12, 3, 10}, " 1.Platz  1   3:1    2    3    12/3/10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const Season s = Played(c.threePoints);
    EXPECT_EQ(SummaryRow(s, 0, c.tally, c.kind), c.row);
  }
}

TEST(Balance, SummaryRowShowsTwoDigitFiguresWithoutShifting) {
  Season s = testing::MakeSeason(4);
  s.Stats[Home][1] = {45, 12, 30, 10};
  s.TableOrder[Home] = {3, 2, 0, 1};
  EXPECT_EQ(SummaryRow(s, 1, {13, 4, 0}, Home), " 4.Platz  0  45:12  33  30-10  13/4/0 ");
}

// Goals against, minus points and losses of three digits stand whole.
TEST(Balance, SummaryRowShowsThreeDigitFiguresWhole) {
  Season s = testing::MakeSeason(4);
  s.Stats[Home][1] = {45, 112, 30, 104};
  s.TableOrder[Home] = {3, 2, 0, 1};
  EXPECT_EQ(SummaryRow(s, 1, {13, 4, 100}, Home), " 4.Platz  0  45:112 -67  30-104  13/4/100");
}

// A new league before its first table computation has no table order yet:
// the rank shows as blanks.
TEST(Balance, RankIsBlankWhereTheOrderLacksTheTeam) {
  Season s = testing::MakeSeason(4);
  s.TableOrder[Away].assign(4, 0);
  EXPECT_EQ(SummaryRow(s, 3, {}, Away).substr(0, 8), "  .Platz");
  s.TableOrder[Away].clear();
  EXPECT_EQ(SummaryRow(s, 3, {}, Away).substr(0, 8), "  .Platz");
}

// A game exists only when both slots hold a team of the season: a stray byte
// in the partner's slot gives no line.
TEST(Balance, HalfEmptyPairingsGiveNoLine) {
  Season s = testing::MakeSeason(4);
  EXPECT_EQ(HomeGames(s, 0).Lines.size() + AwayGames(s, 0).Lines.size(), 6u);
  s.Fixture[2][3] = 4;    // Team 01's home game of md 3 lost its guest
  s.Fixture[0][0] = 200;  // and its away game of md 1 its host
  EXPECT_EQ(HomeGames(s, 0).Lines.size(), 2u);
  EXPECT_EQ(AwayGames(s, 0).Lines.size(), 2u);
  EXPECT_TRUE(HomeGames(s, 4).Lines.empty());
}

// Closer rows where the games would otherwise reach the summary header,
// down to a line of text; from 31 teams the usual 14, the games in pages.
TEST(Balance, RowHeightByTeamCount) {
  const std::pair<int, int> cases[] = {{12, 21}, {14, 18}, {18, 18}, {20, 16}, {22, 14}, {10, 14}, {19, 14},
                                       {24, 14}, {26, 12}, {28, 11}, {30, 11}, {31, 14}, {128, 14}};
  for (const auto& [teams, height] : cases) EXPECT_EQ(BalanceRowHeight(teams), height) << teams;
}

}  // namespace
}  // namespace kelvaro
