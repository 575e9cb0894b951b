#include "stats/forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "league/season_file.h"
#include "stats/ratings.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::ReadTestFile;
using testing::SetResult;
using testing::TempFolder;
using testing::WriteBytes;

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

Season LoadBundled(const std::string& name) {
  Season s;
  EXPECT_EQ(LoadSeasonFile(Bundled + name, Bundled, s), LoadResult::Ok) << name;
  return s;
}

const TeamForecast& RowOf(const Forecast& f, const std::string& nameStart) {
  for (const TeamForecast& row : f.Teams)
    if (row.Name.compare(0, nameStart.size(), nameStart) == 0) return row;
  ADD_FAILURE() << "no team " << nameStart;
  return f.Teams.front();
}

// The 2025/26 Bundesliga as stored, after matchday 31: Bayern cannot be
// caught any more, and every run must say so.
TEST(Forecast, BundledSeasonAfterMatchday31GivesBayernTheTitleAndWholeSums) {
  const Season s = LoadBundled("1_25_26.DAT");
  ASSERT_EQ(s.CurrentMatchday + 1, 31);
  ForecastOptions options;
  options.Seed = 42;
  const Forecast f = ForecastFromFolder(s, Bundled, options);
  ASSERT_EQ(f.Runs, 10000);
  ASSERT_EQ(f.Teams.size(), 18u);
  EXPECT_EQ(f.RemainingGames, 27);

  const TeamForecast& bayern = RowOf(f, "Bayern");
  EXPECT_EQ(bayern.Champion, 1.0);
  EXPECT_EQ(bayern.PlaceCount[0], f.Runs);
  for (const TeamForecast& row : f.Teams)
    if (row.Team != bayern.Team) EXPECT_EQ(row.Champion, 0.0) << row.Name;

  // Every team ends on some place in every run, and every place holds one team.
  for (const TeamForecast& row : f.Teams)
    EXPECT_EQ(std::accumulate(row.PlaceCount.begin(), row.PlaceCount.end(), 0), f.Runs) << row.Name;
  for (int place = 0; place < 18; ++place) {
    int sum = 0;
    for (const TeamForecast& row : f.Teams) sum += row.PlaceCount[place];
    EXPECT_EQ(sum, f.Runs) << "place " << place + 1;
  }
  // The rows stand in the current table's order; the leader's points only grow.
  Season current = s;
  ComputeTableStats(current);
  for (int place = 0; place < 18; ++place) EXPECT_EQ(f.Teams[place].Team, current.TableOrder[Overall][place]);
  EXPECT_GE(bayern.ExpectedPoints, current.Stats[Overall][bayern.Team].PointsPlus);
  EXPECT_LE(bayern.ExpectedPoints, current.Stats[Overall][bayern.Team].PointsPlus + 9);
}

TEST(Forecast, SameSeedGivesTheSameFiguresAndAnotherSeedOthers) {
  const Season s = LoadBundled("1_25_26.DAT");
  const RatingBook ratings = BuildRatings(Bundled, s);
  ForecastOptions options;
  options.Runs = 3000;
  options.Seed = 7;
  const Forecast first = ForecastSeason(s, ratings, options);
  const Forecast again = ForecastSeason(s, ratings, options);
  options.Seed = 8;
  const Forecast other = ForecastSeason(s, ratings, options);
  bool differs = false;
  for (size_t i = 0; i < first.Teams.size(); ++i) {
    EXPECT_EQ(first.Teams[i].PlaceCount, again.Teams[i].PlaceCount);
    EXPECT_EQ(first.Teams[i].ExpectedGoalDifference, again.Teams[i].ExpectedGoalDifference);
    differs = differs || first.Teams[i].PlaceCount != other.Teams[i].PlaceCount;
  }
  EXPECT_TRUE(differs);
}

// Four teams after four matchdays: Team 01 lost every game and carries a
// deduction larger than all points it can still win, the others drew among
// themselves, so it is last in every run and the others never are.
TEST(Forecast, DeductionThatWaitsForPointsDecidesTheRelegationPlace) {
  Season s = MakeSeason(4);
  s.ThreePointRule = 1;
  for (int md = 0; md < 4; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      SetResult(s, md, g, h == 0 ? 0 : a == 0 ? 3 : 1, a == 0 ? 0 : h == 0 ? 3 : 1);
    }
  s.CurrentMatchday = 3;
  s.PointDeduction = {20, 0, 0, 0};
  ForecastOptions options;
  options.Runs = 2000;
  options.Bands = PlaceBands{1, 1};
  const Forecast f = ForecastSeason(s, RatingBook{}, options);
  ASSERT_EQ(f.Teams.size(), 4u);
  EXPECT_EQ(f.RemainingGames, 4);
  const TeamForecast& last = f.Teams.back();
  EXPECT_EQ(last.Team, 0);
  EXPECT_EQ(last.Relegation, 1.0);
  EXPECT_EQ(last.PlaceChance[3], 1.0);
  EXPECT_EQ(last.ExpectedPoints, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Teams[i].Relegation, 0.0) << i;
}

// The view stops a forecast with ESC from its own thread.
TEST(Forecast, CancelledForecastReportsNoFigures) {
  Season s = MakeSeason(6);
  testing::PlayUpTo(s, 3);
  const std::atomic<bool> cancel{true};
  std::atomic<int> done{0};
  ForecastOptions options;
  options.Cancel = &cancel;
  options.RunsDone = &done;
  const Forecast stopped = ForecastSeason(s, RatingBook{}, options);
  EXPECT_TRUE(stopped.Cancelled);
  EXPECT_EQ(stopped.Runs, 0);
  EXPECT_TRUE(stopped.Teams.empty());

  options.Cancel = nullptr;
  const Forecast whole = ForecastSeason(s, RatingBook{}, options);
  EXPECT_FALSE(whole.Cancelled);
  EXPECT_EQ(done.load(), 10000);
}

TEST(Forecast, GameChancesFollowTheRatingsAndSumToOne) {
  LeagueGoals goals;  // too few games: the usual goal means
  const GameChances even = ChancesOfGame(1500, 1500, goals);
  const GameChances strongHome = ChancesOfGame(1700, 1400, goals);
  const GameChances strongAway = ChancesOfGame(1400, 1700, goals);
  for (const GameChances& c : {even, strongHome, strongAway}) {
    EXPECT_NEAR(c.HomeWin + c.Draw + c.AwayWin, 1.0, 1e-12);
    EXPECT_NEAR(std::accumulate(c.Score.begin(), c.Score.end(), 0.0), 1.0, 1e-12);
  }
  // Between equals the home side is favoured by the league's home goals alone.
  EXPECT_GT(even.HomeWin, even.AwayWin);
  EXPECT_GT(strongHome.HomeWin, 0.6);
  EXPECT_GT(strongAway.AwayWin, strongAway.HomeWin);
  EXPECT_GT(strongHome.HomeGoals, even.HomeGoals);
}

// Every run draws the clubs' strengths around their ratings: the places
// spread wider than with fixed strengths, the best club less sure of the
// title, the weakest less sure of the last place, and the sums stay whole.
TEST(Forecast, DrawnStrengthsWidenTheChancesOfThePlaces) {
  Season s = MakeSeason(18);
  s.ThreePointRule = 1;
  testing::PlayUpTo(s, 16);
  RatingBook ratings;
  for (int t = 0; t < s.TeamCount; ++t) ratings.Rating[s.TeamName[t]] = 1350.0 + 20.0 * t;
  ForecastOptions options;
  options.Runs = 4000;
  GameModel fixed;
  fixed.StrengthSpread = 0;
  GameModel drawn;
  drawn.StrengthSpread = 120;
  const Forecast narrow = ForecastSeason(s, ratings, options, fixed);
  const Forecast wide = ForecastSeason(s, ratings, options, drawn);
  const auto teamRow = [](const Forecast& f, int team) -> const TeamForecast& {
    return *std::find_if(f.Teams.begin(), f.Teams.end(), [team](const TeamForecast& r) { return r.Team == team; });
  };
  const auto concentration = [](const TeamForecast& row) {
    double sum = 0;
    for (double c : row.PlaceChance) sum += c * c;
    return sum;
  };
  double narrowSum = 0, wideSum = 0;
  for (int t = 0; t < 18; ++t) {
    narrowSum += concentration(teamRow(narrow, t));
    wideSum += concentration(teamRow(wide, t));
    EXPECT_EQ(std::accumulate(teamRow(wide, t).PlaceCount.begin(), teamRow(wide, t).PlaceCount.end(), 0), 4000);
  }
  EXPECT_LT(wideSum, narrowSum * 0.95);
  const TeamForecast& favourite =
      *std::max_element(narrow.Teams.begin(), narrow.Teams.end(),
                        [](const TeamForecast& a, const TeamForecast& b) { return a.Champion < b.Champion; });
  EXPECT_LT(teamRow(wide, favourite.Team).Champion, favourite.Champion - 0.05);
}

// The counters of a season file hold 255, the simulated tables more: Team 01
// has 254 goals after two 127:0 wins and scores on in the runs without its
// figures wrapping to the bottom of the table. A season whose own table is
// beyond the counters is refused by name, as the table refuses it.
TEST(Forecast, SimulatedTablesPassTheCountersUnwrappedAndAnOverfullSeasonIsRefused) {
  Season s = MakeSeason(4);
  s.ThreePointRule = 1;
  for (int md = 0; md < 2; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      SetResult(s, md, g, h == 0 ? 127 : a == 0 ? 0 : 1, a == 0 ? 127 : h == 0 ? 0 : 1);
    }
  s.CurrentMatchday = 1;
  ForecastOptions options;
  options.Runs = 2000;
  options.Bands = PlaceBands{1, 1};
  const Forecast f = ForecastSeason(s, RatingBook{}, options);
  ASSERT_TRUE(f.Problem.empty()) << f.Problem;
  ASSERT_EQ(f.Teams.size(), 4u);
  const TeamForecast& leader = f.Teams.front();
  EXPECT_EQ(leader.Team, 0);
  EXPECT_GT(leader.ExpectedGoalDifference, 250.0) << "its goals go on past 255";
  EXPECT_LT(leader.Relegation, 0.05) << "a wrapped goal count would drop it to the bottom";

  // A third such win puts the season's own goals beyond 255.
  const int g = s.Fixture[2][0] == 0 || s.Fixture[2][1] == 0 ? 0 : 1;
  const bool atHome = s.Fixture[2][2 * g] == 0;
  SetResult(s, 2, g, atHome ? 127 : 0, atHome ? 0 : 127);
  SetResult(s, 2, 1 - g, 1, 1);
  s.CurrentMatchday = 2;
  const Forecast beyond = ForecastSeason(s, RatingBook{}, options);
  EXPECT_EQ(beyond.Problem, "Die Torzahl von Team 01 übersteigt 255 und passt nicht in die Tabelle der Saisondatei.");
  EXPECT_TRUE(beyond.Teams.empty());
}

// A finished season leaves nothing to play: every run ends in its final
// table, ranked by the season's own rule. From 1963/64 to 1968/69 that is the
// goal quotient, which puts other clubs ahead than the goal difference would.
TEST(Forecast, FinishedSeasonsOfTheGoalQuotientYearsEndInTheirOwnTable) {
  for (const char* name : {"1_63_64.DAT", "1_64_65.DAT", "1_65_66.DAT", "1_66_67.DAT", "1_67_68.DAT", "1_68_69.DAT"}) {
    Season s = LoadBundled(name);
    s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
    ForecastOptions options;
    options.Runs = 10;
    const Forecast f = ForecastSeason(s, RatingBook{}, options);
    ASSERT_EQ(f.RemainingGames, 0) << name;
    for (const TeamForecast& row : f.Teams)
      EXPECT_EQ(row.PlaceChance[row.CurrentPlace], 1.0) << name << " " << row.Name;
  }
}

// The ratings for a forecast after matchday 17 read nothing later: neither
// the season's own later results nor the later seasons in the data folder.
TEST(Ratings, SeasonCutAtMatchday17IgnoresLaterResultsAndLaterSeasons) {
  Season cut = LoadBundled("1_24_25.DAT");
  cut.CurrentMatchday = 16;
  const RatingBook fromBundled = BuildRatings(Bundled, cut);

  Season otherLaterResults = cut;
  for (int md = 17; md < cut.MatchdayCount; ++md)
    for (int t = 0; t < cut.TeamCount; ++t) otherLaterResults.Goals[md][t] = (md + t) % 2 ? 9 : NotPlayed;
  EXPECT_EQ(BuildRatings(Bundled, otherLaterResults).Rating, fromBundled.Rating);

  // A folder with only the seasons that began before 2024.
  const std::string older = TempFolder();
  for (const std::string& name : OlderSeasonFiles(Bundled, "24_25")) {
    std::string bytes;
    ASSERT_TRUE(ReadTestFile(Bundled + name, bytes));
    WriteBytes(older + name, bytes);
  }
  const RatingBook fromOlder = BuildRatings(older, cut);
  EXPECT_EQ(fromOlder.Rating, fromBundled.Rating);
  EXPECT_EQ(fromOlder.Games, fromBundled.Games);

  // And the cut is what holds them: one matchday more moves them.
  Season later = cut;
  later.CurrentMatchday = 17;
  EXPECT_NE(BuildRatings(Bundled, later).Rating, fromBundled.Rating);
}

TEST(Ratings, OlderSeasonsComeOldestFirstAndStopBeforeTheForecastSeason) {
  const std::vector<std::string> names = OlderSeasonFiles(Bundled, "65_66");
  EXPECT_EQ(names, (std::vector<std::string>{"1_63_64.DAT", "1_64_65.DAT"}));
  // Across the year 2000: 1999/00 comes right before 2000/01.
  const std::vector<std::string> all = OlderSeasonFiles(Bundled, "62_63");
  const auto nineties = std::find(all.begin(), all.end(), "1_99_00.DAT");
  ASSERT_NE(nineties, all.end());
  EXPECT_EQ(*(nineties + 1), "1_00_01.DAT");
  EXPECT_EQ(all.front(), "1_63_64.DAT");
  EXPECT_EQ(all.back(), "3_25_26.DAT");
  EXPECT_TRUE(OlderSeasonFiles(Bundled, "63_64").empty());
}

// A club that never played before starts at the mean of the clubs it meets;
// winners rise and losers fall by the same amount.
TEST(Ratings, NewClubsStartAtTheLeagueMeanAndGamesMovePointsBetweenClubs) {
  RatingBook book;
  book.Rating[PadTeamName("Team 01")] = 1600;
  book.Rating[PadTeamName("Team 02")] = 1400;
  Season s = MakeSeason(4);
  SetResult(s, 0, 0, 3, 0);
  SetResult(s, 0, 1, 1, 1);
  RateSeason(s, 0, book);
  double sum = 0;
  for (const auto& entry : book.Rating) sum += entry.second;
  EXPECT_NEAR(sum, 4 * 1500.0, 1e-9);
  EXPECT_EQ(book.Games, 2);
  EXPECT_NE(book.Rating[PadTeamName("Team 03")], 1500.0);
}

}  // namespace
}  // namespace kelvaro
