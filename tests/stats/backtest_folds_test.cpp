#include "stats/backtest_folds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/season_file.h"
#include "league/season_years.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TempFolder;
using testing::WriteBytes;

// Every season from 1963/64 to 2062/63 is scored by exactly one fold, and
// that fold's constants were fitted on other seasons only.
TEST(BacktestFolds, EverySeasonIsScoredByTheSetThatNeverSawIt) {
  for (int year = 1963; year <= 2062; ++year) {
    const BacktestFold& fold = FoldScoring(year);
    EXPECT_TRUE(fold.Scored.Contains(year)) << year;
    EXPECT_FALSE(fold.Training.Contains(year)) << year;
    int scoring = 0;
    for (const BacktestFold& f : BacktestFolds()) scoring += f.Scored.Contains(year) ? 1 : 0;
    EXPECT_EQ(scoring, 1) << year;
  }
  EXPECT_STREQ(FoldScoring(2004).Name, "B");
  EXPECT_STREQ(FoldScoring(2005).Name, "A");
  // The program plays with fold A's set.
  const ForecastConstants shipped;
  const ForecastConstants& a = FoldScoring(2005).Constants;
  EXPECT_EQ(a.Ratings.HomeAdvantage, shipped.Ratings.HomeAdvantage);
  EXPECT_EQ(a.Model.StrengthSpread, shipped.Model.StrengthSpread);
  EXPECT_EQ(a.PoissonDecay, shipped.PoissonDecay);
}

// Three complete seasons of four teams around the eras' border: fold B scores
// the two older ones, fold A the newer one, each with its own set.
TEST(BacktestFolds, AFoldScoresOnlyItsSeasonsWithItsConstants) {
  const std::string folder = TempFolder();
  for (const char* text : {"03_04", "04_05", "05_06"}) {
    Season s = MakeSeason(4, "1", text);
    s.ThreePointRule = 1;
    testing::PlayUpTo(s, s.MatchdayCount - 1);
    WriteBytes(folder + SeasonFileName("1", text), EncodeSeason(s));
  }
  BacktestOptions options;
  options.Runs = 200;
  for (const BacktestFold& fold : BacktestFolds()) {
    const BacktestResult r = BacktestFoldOf(folder, fold, {"1", "2"}, options);
    std::vector<std::string> seasons;
    for (const ScoredForecast& f : r.Forecasts)
      if (!f.ThreeQuarters) seasons.push_back(f.SeasonText);
    const std::vector<std::string> expected =
        std::string(fold.Name) == "A" ? std::vector<std::string>{"05_06"} : std::vector<std::string>{"03_04", "04_05"};
    EXPECT_EQ(seasons, expected) << fold.Name;

    BacktestOptions same = options;
    same.FirstYear = fold.Scored.FirstYear;
    same.LastYear = fold.Scored.LastYear;
    same.Constants = fold.Constants;
    const BacktestResult direct = Backtest(folder, "1", same);
    ASSERT_EQ(direct.Forecasts.size(), r.Forecasts.size());
    for (size_t i = 0; i < r.Forecasts.size(); ++i)
      for (int m = 0; m < ScoredModels; ++m)
        EXPECT_EQ(direct.Forecasts[i].Score[m].Brier, r.Forecasts[i].Score[m].Brier) << fold.Name << " " << m;
  }
}

// The fitting program reads every season up to the training's last year, the
// older ones as the ratings' history, and fits from the training's first
// year on, never on the first three seasons of the data.
TEST(BacktestFolds, TheFittingReadsTheHistoryAndFitsOnlyTheTrainingSeasons) {
  const std::string folder = TempFolder();
  for (const char* name : {"1_63_64.DAT", "1_64_65.DAT", "1_65_66.DAT", "1_66_67.DAT", "1_04_05.DAT", "1_05_06.DAT",
                           "2_05_06.DAT", "1_06_07.DAT"})
    WriteBytes(folder + name, "x");
  struct Case {
    SeasonYears training;
    std::vector<std::string> files;
    int firstFitted;
  };
  const std::vector<std::string> upTo2004 = {"1_63_64.DAT", "1_64_65.DAT", "1_65_66.DAT", "1_66_67.DAT", "1_04_05.DAT"};
  std::vector<std::string> everything = upTo2004;
  for (const char* name : {"1_05_06.DAT", "2_05_06.DAT", "1_06_07.DAT"}) everything.push_back(name);
  const Case cases[] = {
      {{1963, 2004}, upTo2004, 1966},
      {{2005, 2062}, everything, 2005},
      {{1964, 1965}, {"1_63_64.DAT", "1_64_65.DAT", "1_65_66.DAT"}, 1966},
  };
  for (const Case& c : cases) {
    const FitSeasons fit = SelectFitSeasons(folder, c.training);
    EXPECT_EQ(fit.Files, c.files) << c.training.FirstYear;
    EXPECT_EQ(fit.FirstFittedYear, c.firstFitted) << c.training.FirstYear;
  }
}

TEST(BacktestFolds, TrainingYearsFromTheFittingProgramsArguments) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int first, last;
  };
  const Case cases[] = {
      {{"--train-until", "2004"}, true, 1963, 2004},
      {{"--train-from", "2005"}, true, 2005, 2062},
      {{}, false, 0, 0},
      {{"--train-until"}, false, 0, 0},
      {{"--bis", "2004"}, false, 0, 0},
      {{"--train-until", "20x4"}, false, 0, 0},
      {{"--train-until", ""}, false, 0, 0},
      {{"--train-from", "1900"}, false, 0, 0},
      {{"--train-from", "2005", "--train-until", "2010"}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SeasonYears training{7, 8};
    std::string error;
    EXPECT_EQ(ParseTrainingYears(c.args, training, error), c.ok) << ::testing::PrintToString(c.args);
    if (c.ok) {
      EXPECT_EQ(training.FirstYear, c.first);
      EXPECT_EQ(training.LastYear, c.last);
    } else {
      EXPECT_EQ(training.FirstYear, 7) << "unchanged";
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace kelvaro
