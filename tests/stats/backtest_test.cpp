#include "stats/backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "league/season_file.h"
#include "stats/backtest_folds.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TempFolder;
using testing::WriteBytes;

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

// A folder with one complete season of four teams and, before it, a season
// file that cannot be read: the backtest scores the one and names the other.
TEST(Backtest, ScoresCompleteSeasonsAndNamesTheFilesItCouldNotRead) {
  const std::string folder = TempFolder();
  Season s = MakeSeason(4, "1", "19_20");
  s.ThreePointRule = 1;
  testing::PlayUpTo(s, s.MatchdayCount - 1);
  WriteBytes(folder + "1_19_20.DAT", EncodeSeason(s));
  WriteBytes(folder + "1_18_19.DAT", "kein Saisonformat");
  Season running = MakeSeason(4, "1", "20_21");
  testing::PlayUpTo(running, 2);
  WriteBytes(folder + "1_20_21.DAT", EncodeSeason(running));

  BacktestOptions options;
  options.Runs = 200;
  const BacktestResult r = Backtest(folder, "1", options);
  EXPECT_EQ(r.NotRead, std::vector<std::string>{"1_18_19.DAT"}) << "named once, and the running season is no fault";
  EXPECT_EQ(r.Seasons, 1);
  ASSERT_EQ(r.Forecasts.size(), 2u);
  EXPECT_EQ(r.Forecasts[0].Matchday, 3);
  EXPECT_EQ(r.Forecasts[1].Matchday, 4);
  EXPECT_TRUE(r.Forecasts[1].ThreeQuarters);
  for (const ScoredForecast& f : r.Forecasts) {
    // Every place equal: 1 - 1/4 by Brier, ln 4 by log loss, for every season.
    EXPECT_NEAR(f.Score[static_cast<int>(Scored::EveryPlaceEqual)].Brier, 0.75, 1e-12);
    EXPECT_NEAR(f.Score[static_cast<int>(Scored::EveryPlaceEqual)].LogLoss, std::log(4.0), 1e-12);
    EXPECT_GT(f.Score[static_cast<int>(Scored::PoissonModel)].Brier, 0.0);
  }
  int cases = 0;
  for (const ReliabilityBand& band : r.Reliability[ChampionEvent]) cases += band.Cases;
  EXPECT_EQ(cases, 2 * 4) << "one case per team and forecast";
}

TEST(Backtest, PairedDifferenceAndReliabilityBandsOutsideTheTolerance) {
  std::vector<ScoredForecast> forecasts(4);
  const double ours[] = {0.70, 0.80, 0.75, 0.85};
  const double theirs[] = {0.72, 0.83, 0.76, 0.90};
  for (int i = 0; i < 4; ++i) {
    forecasts[i].Score[static_cast<int>(Scored::Forecast)].Brier = ours[i];
    forecasts[i].Score[static_cast<int>(Scored::PoissonModel)].Brier = theirs[i];
  }
  // Differences -0.02, -0.03, -0.01, -0.05: mean -0.0275, standard deviation 0.0171.
  const PairedDifference d = BrierDifference(forecasts, Scored::Forecast, Scored::PoissonModel);
  EXPECT_EQ(d.Count, 4);
  EXPECT_NEAR(d.Mean, -0.0275, 1e-12);
  EXPECT_NEAR(d.StandardError, 0.0170783 / 2, 1e-6);

  struct Case {
    int cases;
    double meanChance;
    int cameTrue;
    bool told;
  };
  const Case cases[] = {
      {20, 0.55, 8, true},    // 40 % against 55 %
      {19, 0.55, 8, false},   // too few cases to tell
      {40, 0.55, 24, false},  // 60 % against 55 %: within 7 points
      {40, 0.55, 25, true},   // 62.5 % against 55 %
      {40, 0.05, 0, false},
  };
  for (const Case& c : cases) {
    ReliabilityTable table{};
    ReliabilityBand& band = table[RelegationEvent][5];
    band.Cases = c.cases;
    band.ChanceSum = c.meanChance * c.cases;
    band.CameTrue = c.cameTrue;
    const std::vector<std::string> told = UncalibratedBands(table);
    EXPECT_EQ(told.size(), c.told ? 1u : 0u) << c.cases << " " << c.cameTrue;
    if (c.told) EXPECT_EQ(told[0].rfind("Abstieg 50-60 %", 0), 0u) << told[0];
  }
}

// Exact chances still miss the tolerance by chance: 40 cases of 50 % have a
// spread of 7.9 points, so a band lies outside 7 points with 37.6 %; 19 cases
// are not counted, and chances of 0 or 1 never miss.
TEST(Backtest, HowOftenExactChancesWouldMissTheTolerance) {
  ReliabilityTable table{};
  const auto fill = [&table](int event, int band, int cases, double chance) {
    table[event][band].Cases = cases;
    table[event][band].ChanceSum = cases * chance;
    table[event][band].VarianceSum = cases * chance * (1 - chance);
  };
  fill(ChampionEvent, 5, 40, 0.5);
  fill(TopEvent, 5, 40, 0.5);
  fill(TopEvent, 6, 19, 0.6);
  fill(RelegationEvent, 0, 500, 0.0);
  const ExactChancesTolerance t = ToleranceOfExactChances(table);
  const double one = std::erfc(0.07 / (std::sqrt(10.0) / 40) / std::sqrt(2.0));
  EXPECT_NEAR(one, 0.376, 0.001);
  EXPECT_EQ(t.Bands, 3);
  EXPECT_NEAR(t.ExpectedOutside, 2 * one, 1e-12);
  EXPECT_NEAR(t.NoneOutside, (1 - one) * (1 - one), 1e-12);
}

// The long mode of the suite (KELVARO_LONG_TESTS=1, scripts/test.sh --long):
// every complete bundled season of the 1., 2. and 3. league forecast after
// half and after three quarters of it, each with the constants of the fold
// that never saw it. Over all of them the forecast must beat the Poisson
// model by more than two standard errors of the paired difference and be no
// worse in any league, beat both naive baselines, and be calibrated in every
// band of 20 cases.
TEST(Backtest, OutOfSampleTheForecastIsAheadOfThePoissonModelAndCalibrated) {
  if (!std::getenv("KELVARO_LONG_TESTS")) GTEST_SKIP() << "long mode only (KELVARO_LONG_TESTS=1)";
  BacktestResult all;
  for (const char* code : {"1", "2", "3"}) {
    BacktestResult r;
    for (const BacktestFold& fold : BacktestFolds()) Merge(r, BacktestFoldOf(Bundled, fold, {code}));
    EXPECT_GT(r.Seasons, 8) << code;
    const BacktestScore ours = MeanScore(r.Forecasts, Scored::Forecast);
    const BacktestScore poisson = MeanScore(r.Forecasts, Scored::PoissonModel);
    EXPECT_LE(ours.Brier, poisson.Brier) << "league " << code;
    for (Scored naive : {Scored::TableStays, Scored::EveryPlaceEqual}) {
      EXPECT_LT(ours.Brier, MeanScore(r.Forecasts, naive).Brier) << "league " << code;
      EXPECT_LT(ours.LogLoss, MeanScore(r.Forecasts, naive).LogLoss) << "league " << code;
    }
    Merge(all, r);
  }
  std::printf("%s", BacktestReport(all, "All scored forecasts").c_str());
  EXPECT_TRUE(all.NotRead.empty());
  const PairedDifference d = BrierDifference(all.Forecasts, Scored::Forecast, Scored::PoissonModel);
  EXPECT_LT(d.Mean, -2 * d.StandardError);
  for (const std::string& band : UncalibratedBands(all.Reliability)) ADD_FAILURE() << "outside the tolerance: " << band;
}

// The long mode too: the 1. Bundesliga since 1963/64 decade by decade, each
// season under its own points rule, beats both naive baselines.
TEST(Backtest, ForecastBeatsBothNaiveBaselinesInEveryDecadeOfTheBundesliga) {
  if (!std::getenv("KELVARO_LONG_TESTS")) GTEST_SKIP() << "long mode only (KELVARO_LONG_TESTS=1)";
  int seasons = 0;
  for (int decade = 1960; decade <= 2020; decade += 10) {
    BacktestOptions options;
    options.FirstYear = decade;
    options.LastYear = decade + 9;
    options.WithPoissonModel = false;
    const BacktestResult r = Backtest(Bundled, "1", options);
    seasons += r.Seasons;
    EXPECT_GT(r.Seasons, 4) << decade;
    const BacktestScore ours = MeanScore(r.Forecasts, Scored::Forecast);
    for (Scored naive : {Scored::TableStays, Scored::EveryPlaceEqual}) {
      EXPECT_LT(ours.Brier, MeanScore(r.Forecasts, naive).Brier) << decade;
      EXPECT_LT(ours.LogLoss, MeanScore(r.Forecasts, naive).LogLoss) << decade;
    }
  }
  EXPECT_EQ(seasons, 62) << "every complete season from 1963/64 to 2024/25";
}

}  // namespace
}  // namespace kelvaro
