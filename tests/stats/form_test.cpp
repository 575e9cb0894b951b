#include "stats/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "league/codepage.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

// One game on the first matchday between teams standing at the given
// (0-based) places after it; every other team stays out of the way.
struct OneGame {
  Season s = testing::MakeSeason(26);
  int home = 0;
  int away = 0;

  OneGame(int homePosition, int awayPosition, int homeGoals, int awayGoals) {
    home = s.Fixture[0][0];
    away = s.Fixture[0][1];
    s.Position[home][0] = static_cast<uint8_t>(homePosition);
    s.Position[away][0] = static_cast<uint8_t>(awayPosition);
    s.Goals[0][home] = static_cast<uint8_t>(homeGoals);
    s.Goals[0][away] = static_cast<uint8_t>(awayGoals);
  }
  std::pair<int, int> points(const FormParameters& p = FormParameters{}) const {
    const FormResult form = ComputeForm(s, p, 1, 1);
    return {form.pointsOf(home), form.pointsOf(away)};
  }
};

TEST(Form, PointsRewardGoalsAndResultsByHowSurprisingTheyWere) {
  const struct {
    const char* name;
    int homePosition, awayPosition, homeGoals, awayGoals;
    int homePoints, awayPoints;
  } cases[] = {
      {"a clear favourite winning 2:0 at home gains its goals only", 0, 9, 2, 0, 2, -2},
      {"a clear underdog drawing 0:0 at home gains 3, and so does its guest", 9, 0, 0, 0, 3, 3},
      {"beating a clear favourite 1:0 away weighs 6", 0, 9, 0, 1, -13, 14},
      {"a home win over a team 4 places below weighs 2", 5, 1, 1, 0, 5, -3},
      {"an away win over a team 4 places above weighs 5", 1, 5, 1, 3, -12, 15},
      {"a 2:2 between close teams", 1, 5, 2, 2, 1, 7},
      {"an awarded game counts nothing", 0, 9, Awarded, 0, 0, 0},
      {"an unplayed game counts nothing", 0, 9, NotPlayed, NotPlayed, 0, 0},
      {"a result on one side only counts nothing", 0, 9, 2, NotPlayed, 0, 0},
  };
  for (const auto& c : cases) {
    const OneGame game(c.homePosition, c.awayPosition, c.homeGoals, c.awayGoals);
    EXPECT_EQ(game.points(), std::make_pair(c.homePoints, c.awayPoints)) << c.name;
  }
}

// A 0:0 earns the home team the class c and its guest 6 - c.
TEST(Form, TheClassOfAGameFollowsThePlacesBetweenTheTeams) {
  const struct {
    int homePosition, awayPosition, c;
  } cases[] = {
      {25, 1, 3},  // 24 places below
      {25, 0, 3},  // 25 places below, in a league of more than 25 teams
      {0, 25, 0},  // 25 places above stays the clear favourite
      {9, 0, 3},  {8, 0, 2}, {4, 4, 2}, {0, 1, 1}, {0, 8, 1}, {0, 9, 0},
  };
  for (const auto& c : cases) {
    const OneGame game(c.homePosition, c.awayPosition, 0, 0);
    EXPECT_EQ(game.points(), std::make_pair(c.c, 6 - c.c)) << c.homePosition << " against " << c.awayPosition;
  }
}

TEST(Form, AGameWithAnEmptySlotCountsNothing) {
  OneGame game(0, 9, 3, 0);
  game.s.Fixture[0][1] = NoTeam;
  EXPECT_EQ(ComputeForm(game.s, FormParameters{}, 1, 1).pointsOf(game.home), 0);
}

// A goal factor of 999 over 17 matchdays of 2:2 gives every team 33 966,
// beyond what 16 bits hold.
TEST(Form, SumsDoNotWrapAt16Bits) {
  Season s = testing::MakeSeason(18);
  for (int md = 0; md < 17; ++md)
    for (int g = 0; g < 9; ++g) testing::SetResult(s, md, g, 2, 2);
  FormParameters p;
  p = {999, 999, 0, 0, 0, 0, 0, 0, 0, 0, false};
  const FormResult form = ComputeForm(s, p, 17, 17);
  EXPECT_EQ(form.FormPoints, std::vector<int32_t>(18, 33966));
}

// Every game of matchday d ends 2^d : 0 and only home goals count, so the
// sum of all form points tells which matchdays were read.
struct PowerSeason {
  Season s = testing::MakeSeason(6);
  FormParameters homeGoalsOnly = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, false};

  PowerSeason() {
    for (int md = 0; md < 7; ++md)
      for (int g = 0; g < 3; ++g) testing::SetResult(s, md, g, 1 << md, 0);
    s.CurrentMatchday = 6;
  }
  // The matchdays read, as a bit per matchday.
  int matchdaysRead(int md, int span) const {
    const std::vector<int32_t> points = ComputeForm(s, homeGoalsOnly, md, span).FormPoints;
    return std::accumulate(points.begin(), points.end(), 0) / 3;
  }
};

TEST(Form, TheSpanEndsBeforeTheTippedMatchday) {
  const PowerSeason season;
  const struct {
    int md, span, read;
  } cases[] = {
      {3, 6, 0b111},                                                      // cut to the three matchdays there are
      {3, 3, 0b111}, {4, 1, 0b1000}, {6, 2, 0b110000},  {5, 0, 0b11111},  // 0: all before
      {0, 3, 0},     {1, 1, 0b1},    {7, 7, 0b1111111}, {40, 2, 0},       // beyond the season: no matchday to read
  };
  for (const auto& c : cases)
    EXPECT_EQ(season.matchdaysRead(c.md, c.span), c.read) << "md " << c.md << ", span " << c.span;
}

// Matchday 1 (0-based 0) has Team 06, 02, 03 at home, matchday 2 Team 02,
// 03, 04: home goals give 0, 3, 3, 2, 0, 1 form points.
TEST(Form, TheOrderIsByFormPointsThenByTeamNumber) {
  const PowerSeason season;
  const FormResult form = ComputeForm(season.s, season.homeGoalsOnly, 2, 2);
  EXPECT_EQ(form.FormOrder, (std::vector<uint8_t>{1, 2, 3, 5, 0, 4}));
  EXPECT_EQ(form.FormPoints, (std::vector<int32_t>{3, 3, 2, 1, 0, 0}));
  EXPECT_EQ(FormRanks(form), (std::vector<int>{1, 1, 3, 4, 5, 5}));
  EXPECT_EQ(form.pointsOf(3), 2);
  EXPECT_EQ(form.placeOf(0), 4);
}

TEST(Form, EqualFormPointsShareTheRankOfTheFirst) {
  const struct {
    std::vector<int32_t> points;
    std::vector<int> ranks;
  } cases[] = {
      {{10, 7, 7, 3}, {1, 2, 2, 4}},
      {{5, 5, 5}, {1, 1, 1}},
      {{4, -2, -2, -5, -5}, {1, 2, 2, 4, 4}},
  };
  for (const auto& c : cases) {
    FormResult form;
    form.FormPoints = c.points;
    EXPECT_EQ(FormRanks(form), c.ranks);
  }
}

TEST(Form, TheTipAndTendencyFollowTheDifference) {
  const struct {
    int d;
    const char* tip;
    const char* tendency;
  } cases[] = {
      {40, "1    ", "10/0/0"},  {22, "1    ", "10/0/0"},  {21, "1 0  ", "7/3/0 "},  {18, "1 0  ", "7/3/0 "},
      {17, "1 0  ", "6/4/0 "},  {15, "1 0  ", "6/4/0 "},  {14, "1 0  ", "5/5/0 "},  {12, "1 0  ", "5/5/0 "},
      {11, "1 0 2", "6/3/1 "},  {10, "1 0 2", "6/3/1 "},  {9, "1 0 2", "6/2/2 "},   {7, "1 0 2", "5/3/2 "},
      {5, "1 0 2", "4/4/2 "},   {3, "1 0 2", "4/3/3 "},   {1, "1 0 2", "3/4/3 "},   {-2, "1 0 2", "3/4/3 "},
      {-3, "1 0 2", "3/3/4 "},  {-6, "1 0 2", "2/4/4 "},  {-9, "1 0 2", "2/3/5 "},  {-11, "1 0 2", "2/2/6 "},
      {-13, "1 0 2", "1/3/6 "}, {-14, "1 0 2", "1/3/6 "}, {-15, "  0 2", "0/5/5 "}, {-18, "  0 2", "0/5/5 "},
      {-19, "  0 2", "0/4/6 "}, {-22, "  0 2", "0/3/7 "}, {-24, "  0 2", "0/3/7 "}, {-25, "    2", "0/0/10"},
  };
  for (const auto& c : cases) {
    const FormTip tip = TipFor(c.d);
    EXPECT_EQ(tip.Tip, c.tip) << "d = " << c.d;
    EXPECT_EQ(tip.Tendency, c.tendency) << "d = " << c.d;
  }
}

TEST(Form, APlayedGameAgainstItsTipIsASurprise) {
  const struct {
    const char* name;
    int d, homeGoals, awayGoals;
    bool drawNoSurprise, surprise;
  } cases[] = {
      {"a draw in the home band with JA", 22, 1, 1, false, true},
      {"a draw in the home band with NEIN", 22, 1, 1, true, false},
      {"a home win in the home band", 22, 2, 0, false, false},
      {"an away win in the home band", 30, 0, 1, true, true},
      {"a draw where a home win or a draw was tipped", 12, 0, 0, false, false},
      {"an away win where a home win or a draw was tipped", 12, 0, 2, false, true},
      {"anything in the open band", 0, 0, 5, false, false},
      {"a home win where a draw or an away win was tipped", -20, 2, 1, false, true},
      {"a draw in the away band with JA", -25, 2, 2, false, true},
      {"a draw in the away band with NEIN", -25, 2, 2, true, false},
      {"a game awarded to the home team in the away band", -30, Awarded, 0, false, true},
      {"a game not yet played", 22, NotPlayed, NotPlayed, false, false},
      {"a result on the home side only", 22, 2, NotPlayed, false, false},
      {"a result on the away side only", -30, NotPlayed, 2, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSurprise(c.d, static_cast<uint8_t>(c.homeGoals), static_cast<uint8_t>(c.awayGoals), c.drawNoSurprise),
              c.surprise)
        << c.name;
}

// Four teams after matchday 1 (0-based 0): Team 04 – Team 01 9:0 and
// Team 02 – Team 03 1:1, with Team 04, 02, 03, 01 placed 1 … 4. The form
// table of matchday 2 with a span of 1 gives Team 04 11, Team 03 6, Team 02
// 1, Team 01 -10; Team 03 – Team 01 (d = 16) has been played 0:1, Team 02 –
// Team 04 (d = -10) not yet.
struct FourTeams {
  Season s = testing::MakeSeason(4);

  FourTeams() {
    testing::SetResult(s, 0, 0, 9, 0, 4, 0);
    testing::SetResult(s, 0, 1, 1, 1, 0, 1);
    testing::SetResult(s, 1, 1, 0, 1, 0, 0);
    const uint8_t afterFirst[] = {3, 1, 2, 0}, afterSecond[] = {2, 1, 3, 0};
    for (int t = 0; t < 4; ++t) {
      s.Position[t][0] = afterFirst[t];
      s.Position[t][1] = afterSecond[t];
    }
    s.CurrentMatchday = 1;
  }
};

std::string TextAt(const FormTable& table, int column, int row) {
  for (const FormScreenText& t : table.Texts)
    if (t.Column == column && t.Row == row) return Cp850ToUtf8(t.Text);
  return "(nothing)";
}

TEST(FormTable, ShowsTheTeamsInFormOrderAndTheGamesByTheirDifference) {
  const FourTeams four;
  const FormTable table = BuildFormTable(four.s, FormParameters{}, 1, 1);
  const struct {
    int column, row;
    const char* text;
  } cases[] = {
      {2, 2, "Formbilanz des letzten Spieltages: "},
      {50, 2, " 2. Spieltag 02.08.2019 "},
      {2, 4, "  1 ( 1) Team 04........  11"},
      {2, 5, "  2 ( 4) Team 03........   6"},
      {2, 6, "  3 ( 2) Team 02........   1"},
      {2, 7, "  4 ( 3) Team 01........ -10"},
      {42, 4, "Team 03........ : Team 01........ (0:0)0:1 "},
      {42, 5, "* Tendenz: 6/4/0    Tip: 1 0        6 :-10"},
      {42, 7, "Team 02........ : Team 04........ (x:x)x:x "},
      {42, 8, "  Tendenz: 2/3/5    Tip: 1 0 2      1 : 11"},
      {48, 11, "Überraschungen: * = 1"},
      {2, 34, "Echtzeitsteuerung mit den Kursortasten. F oder K zeigt die Formkurve, P die Parameter."},
  };
  for (const auto& c : cases) EXPECT_EQ(TextAt(table, c.column, c.row), c.text) << c.column << ", " << c.row;
  EXPECT_EQ(table.Texts.size(), std::size(cases));
}

// The form points of the four teams in team order, as a sorted result.
FormResult FormOf(const std::vector<int32_t>& points) {
  FormResult form;
  for (size_t t = 0; t < points.size(); ++t) form.FormOrder.push_back(static_cast<uint8_t>(t));
  std::stable_sort(form.FormOrder.begin(), form.FormOrder.end(),
                   [&](uint8_t a, uint8_t b) { return points[a] > points[b]; });
  for (uint8_t t : form.FormOrder) form.FormPoints.push_back(points[t]);
  return form;
}

// Team 03 – Team 01 with d = 22 on the second matchday, in the "1" band.
TEST(FormTable, MarksAndCountsTheSurprisesOfTheTippedMatchday) {
  const struct {
    const char* name;
    int homeGoals, awayGoals;
    bool drawNoSurprise;
    int surprises;
  } cases[] = {
      {"a draw with JA", 1, 1, false, 1},
      {"a draw with NEIN", 1, 1, true, 0},
      {"an away win with NEIN", 0, 1, true, 1},
      {"a home win", 3, 1, false, 0},
      {"a result on the home side only", 2, NotPlayed, false, 0},
  };
  FourTeams four;
  const FormResult form = FormOf({0, 0, 22, 0});
  for (const auto& c : cases) {
    four.s.Goals[1][2] = static_cast<uint8_t>(c.homeGoals);
    four.s.Goals[1][0] = static_cast<uint8_t>(c.awayGoals);
    const MatchdayTips tips = TipMatchday(four.s, form, 1, c.drawNoSurprise);
    ASSERT_EQ(tips.Games.size(), 2u);
    EXPECT_EQ(tips.Games[0].Home, 2) << c.name;
    EXPECT_EQ(tips.SurpriseCount, c.surprises) << c.name;
    EXPECT_EQ(tips.Games[0].SecondLine.substr(0, 10), c.surprises ? "* Tendenz:" : "  Tendenz:") << c.name;
  }
}

TEST(FormTable, GamesWithEqualDifferencesKeepTheirFixtureOrder) {
  const FourTeams four;
  const MatchdayTips level = TipMatchday(four.s, FormOf({0, 0, 0, 0}), 1, false);
  ASSERT_EQ(level.Games.size(), 2u);
  EXPECT_EQ(level.Games[0].Slot, 0);
  EXPECT_EQ(level.Games[1].Slot, 2);
  const MatchdayTips apart = TipMatchday(four.s, FormOf({0, 0, 0, 5}), 1, false);
  EXPECT_EQ(apart.Games[0].Slot, 2);
  EXPECT_EQ(apart.Games[0].Difference, 0);
  EXPECT_EQ(apart.Games[1].Difference, -5);
}

// With 20 teams or more the games stand without an empty line between them.
TEST(FormTable, TheSurpriseCountStandsBelowTheLastGame) {
  const struct { int teams, secondGameRow, countRow; } cases[] = {{4, 7, 11}, {18, 7, 32}, {20, 6, 24}};
  for (const auto& c : cases) {
    Season s = testing::MakeSeason(c.teams);
    s.CurrentMatchday = 3;
    const FormTable table = BuildFormTable(s, FormParameters{}, 4, 6);
    EXPECT_NE(TextAt(table, 42, c.secondGameRow).find(" : "), std::string::npos) << c.teams << " teams";
    EXPECT_EQ(TextAt(table, 48, c.countRow), "Überraschungen: * = 0") << c.teams << " teams";
  }
}

TEST(FormTable, TheSpanIsCutToTheMatchdaysBeforeTheTippedOne) {
  const PowerSeason season;
  const FormTable table = BuildFormTable(season.s, season.homeGoalsOnly, 3, 6);
  EXPECT_EQ(table.Span, 3);
  EXPECT_EQ(TextAt(table, 2, 2), "Formbilanz der letzten 3 Spieltage: ");
  EXPECT_EQ(BuildFormTable(season.s, season.homeGoalsOnly, 5, 0).Span, 5);
  EXPECT_EQ(BuildFormTable(season.s, season.homeGoalsOnly, 5, 2).Span, 2);
}

// More than 99 teams: both rank columns three digits wide on every row.
TEST(FormTable, RanksOfThreeDigitsKeepTheColumns) {
  Season s = testing::MakeSeason(100);
  s.CurrentMatchday = 3;
  const FormTable table = BuildFormTable(s, FormParameters{}, 4, 3, FormWholeTable);
  size_t width = 0;
  for (const FormScreenText& t : table.Texts) {
    if (t.Column != 2 || t.Row < 4 || t.Row >= 104) continue;
    EXPECT_EQ(t.Text[5], '(') << t.Text;
    EXPECT_EQ(t.Text[9], ')') << t.Text;
    if (width == 0) width = t.Text.size();
    EXPECT_EQ(t.Text.size(), width) << t.Text;
  }
  EXPECT_EQ(width, 30u);
}

TEST(FormTable, TitleNamesASpanOfOneMatchdayInTheSingular) {
  EXPECT_EQ(Cp850ToUtf8(FormTableTitle(1)), "Formbilanz des letzten Spieltages: ");
  EXPECT_EQ(Cp850ToUtf8(FormTableTitle(2)), "Formbilanz der letzten 2 Spieltage: ");
}

// 30 teams and 15 games: a page holds 24 places and 12 games above the key
// help; the whole table (kelvaro-tool's) sets the key help below its lists.
TEST(FormTable, PagesOfALargeLeagueKeepAboveTheKeyHelp) {
  Season s = testing::MakeSeason(30);
  s.CurrentMatchday = 3;
  EXPECT_EQ(FormTablePages(24), 1);
  EXPECT_EQ(FormTablePages(30), 2);
  const FormTable whole = BuildFormTable(s, FormParameters{}, 4, 3, FormWholeTable);
  const struct {
    int page;
    int firstPlaceRowOfWhole, lastPlaceRow, gameRows, countRow, helpRow;
  } cases[] = {
      {0, 4, 27, 24, 28, 34},
      {1, 28, 9, 6, 10, 34},
      {FormWholeTable, 4, 33, 30, 34, 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const FormTable table = BuildFormTable(s, FormParameters{}, 4, 3, c.page);
    EXPECT_EQ(TextAt(table, 2, 4), TextAt(whole, 2, c.firstPlaceRowOfWhole));
    EXPECT_NE(TextAt(table, 2, c.lastPlaceRow), "(nothing)");
    EXPECT_EQ(TextAt(table, 2, c.lastPlaceRow + 1), "(nothing)");
    EXPECT_NE(TextAt(table, 42, 3 + c.gameRows), "(nothing)");
    EXPECT_EQ(TextAt(table, 42, 4 + c.gameRows), "(nothing)");
    EXPECT_EQ(TextAt(table, 48, c.countRow), "Überraschungen: * = 0");
    EXPECT_EQ(TextAt(table, 2, c.helpRow).substr(0, 17), "Echtzeitsteuerung");
  }
}

TEST(FormTable, OpensOnTheNextMatchdayOrTheLastOfACompleteSeason) {
  Season s = testing::MakeSeason(4);
  const struct { int currentMatchday, opensOn; } cases[] = {{0, 1}, {3, 4}, {5, 5}};
  for (const auto& c : cases) {
    s.CurrentMatchday = static_cast<uint8_t>(c.currentMatchday);
    DeriveMatchdayValues(s);
    EXPECT_EQ(FormTableMatchday(s), c.opensOn) << c.currentMatchday;
  }
}

TEST(FormTable, ScreenRowsPutEachTextAtItsCell) {
  const std::vector<FormScreenText> texts = {{2, 1, "abc"}, {6, 1, "xyz"}, {3, 1, "Q"}, {0, 3, "z"}};
  EXPECT_EQ(FormScreenRows(texts), (std::vector<std::string>{"", "  aQc xyz", "", "z"}));
}

// Over a span of 2: before matchday 2 (0-based 1) Team 02, 03 and 06 have one
// point each; before matchday 3 the order is Team 02, 03, 04, 06, 01, 05.
TEST(FormRankHistory, HoldsEachTeamsFormPlaceBeforeEachMatchday) {
  const PowerSeason season;
  const ByteGrid history = BuildFormRankHistory(season.s, season.homeGoalsOnly, 4, 2);
  ASSERT_EQ(history.rows, 6);
  ASSERT_EQ(history.cols, season.s.MatchdayCount);
  const struct {
    int m;
    std::vector<int> places;  // per team
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 5}},  // curves start in the order of team numbering
      {1, {3, 0, 1, 4, 5, 2}},
      {2, {4, 0, 1, 2, 5, 3}},
      {5, {0, 0, 0, 0, 0, 0}},  // beyond the last matchday asked for
  };
  for (const auto& c : cases)
    for (int t = 0; t < 6; ++t) EXPECT_EQ(history[t][c.m], c.places[t]) << "team " << t << ", matchday " << c.m;
  // A last matchday beyond the season stops at the season's last.
  const ByteGrid whole = BuildFormRankHistory(season.s, season.homeGoalsOnly, 200, 6);
  EXPECT_EQ(whole.cols, season.s.MatchdayCount);
}

}  // namespace
}  // namespace kelvaro
