#include "league/season.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/leagues.h"
#include "league/text_format.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

TEST(Season, DefaultRecentSpanFollowsTheCurrentMatchdayNumber) {
  const int expected[] = {0, 1, 1, 2, 2, 2, 3, 4, 4, 6, 6, 6};
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(DefaultRecentSpan(p), expected[p]) << "p = " << p;
  EXPECT_EQ(DefaultRecentSpan(34), 6);
}

TEST(Season, NextMatchdayStopsAtTheLast) {
  Season s = testing::MakeSeason(4);
  s.CurrentMatchday = 2;
  DeriveMatchdayValues(s);
  EXPECT_EQ(s.NextMatchday, 3);
  s.CurrentMatchday = 5;
  DeriveMatchdayValues(s);
  EXPECT_EQ(s.CurrentMatchdayNo, 6);
  EXPECT_EQ(s.NextMatchday, 5);
}

TEST(Season, ResetSizesForTheTeamCountAndFillsDefaults) {
  Season s;
  s.TeamCount = 8;
  ResetSeason(s, true);
  EXPECT_EQ(s.MatchdayCount, 14);
  EXPECT_EQ(s.GamesPerMatchday, 4);
  EXPECT_EQ(s.TeamName[7], "Spielfrei......");
  EXPECT_EQ(s.TeamName[0], "...............");
  EXPECT_EQ(s.MatchdayDate[13], "xx.xx.20xx");
  EXPECT_EQ(s.Fixture[13][7], NoTeam);
  EXPECT_EQ(s.Goals[0][0], NotPlayed);
  EXPECT_EQ(s.Position.rows, 8);
  EXPECT_EQ(s.ChartStep, 750 / 14);
  EXPECT_EQ(s.ChartTop, 191 - 8 * (150 / 9));
}

TEST(Season, ResetForTheSameTeamCountKeepsTablesPositionsAndDeductions) {
  Season s = testing::MakeSeason(6);
  s.Stats[Overall][2].PointsPlus = 9;
  s.TableOrder[Home][0] = 5;
  s.Position[1][3] = 4;
  s.PointDeduction[0] = 2;
  s.Goals[0][0] = 3;
  ResetSeason(s);
  EXPECT_EQ(s.Stats[Overall][2].PointsPlus, 9);
  EXPECT_EQ(s.TableOrder[Home][0], 5);
  EXPECT_EQ(s.Position[1][3], 4);
  EXPECT_EQ(s.PointDeduction[0], 2);
  EXPECT_EQ(s.Goals[0][0], NotPlayed);
  s.TeamCount = 8;
  ResetSeason(s);
  EXPECT_EQ(s.Stats[Overall][2].PointsPlus, 0);
}

TEST(Season, LeagueDisplayNames) {
  const std::pair<const char*, std::string> cases[] = {
      {"1", "1. Bundesliga"},      {"2", "2. Bundesliga"},     {"3", "3.Liga"},
      {"N", "2. Liga NORD"},       {"S", "2. Liga S\x9a" "D"}, {"RO", "Regional N-OST"},
      {"RN", "Regional NORD"},     {"RW", "Regional WEST"},    {"RS", "Regional S\x9a" "D"},
      {"F1", "Frauenbundesliga"},  {"OA", "OA-Liga"},          {"B3", "B3-Liga"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(LeagueDisplayName(code), name) << code;
}

TEST(Season, TeamNamesArePaddedWithDotsAndCut) {
  EXPECT_EQ(PadTeamName("Bayern"), "Bayern.........");
  EXPECT_EQ(PadTeamName("Borussia M\x94nchengladbach"), "Borussia M\x94nche");
}

TEST(CodePage, UmlautsConvertBothWaysAndCommaBecomesFullStop) {
  EXPECT_EQ(DosToAnsi("\x84\x94\x81\x8e\x99\x9a\xe1"), "\xe4\xf6\xfc\xc4\xd6\xdc\xdf");
  EXPECT_EQ(AnsiToDos("\xe4\xf6\xfc\xc4\xd6\xdc\xdf"), "\x84\x94\x81\x8e\x99\x9a\xe1");
  EXPECT_EQ(AnsiToDos("M\xfcller, Thomas"), "M\x81ller. Thomas");
  EXPECT_EQ(Cp850ToUtf8("S\x9a" "D"), "S\xc3\x9c" "D");
  EXPECT_EQ(Utf8ToCp850("Mönchengladbach"), "M\x94nchengladbach");
  for (int b = 0x20; b < 0x80; ++b)
    if (b != ',') EXPECT_EQ(AnsiToDosTable[DosToAnsiTable[b]], b);
}

TEST(TextFormat, RightStrLeft) {
  EXPECT_EQ(right(7, 3), "  7");
  EXPECT_EQ(right(-12, 3), "-12");
  EXPECT_EQ(right(12345, 3), "12345");
  EXPECT_EQ(str(-4), "-4");
  EXPECT_EQ(left("abcdef", 3), "abc");
  EXPECT_EQ(left("ab", 3), "ab");
}

}  // namespace
}  // namespace kelvaro
