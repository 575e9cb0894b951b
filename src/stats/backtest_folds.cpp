#include "stats/backtest_folds.h"

#include <algorithm>
#include <cstdlib>

#include "league/season_file.h"
#include "league/season_years.h"
#include "stats/ratings.h"

namespace kelvaro {
namespace {

// The years a season text of two digits can name: 63 … 99 are 19xx, 00 … 62 20xx.
constexpr int FirstDataYear = 1963;
constexpr int LastDataYear = 2062;

// The constants fitted on the seasons from 2005/06 on (1., 2. and 3. league),
// the older seasons giving the ratings their history only; the output of
//   build/fit_forecast data/DATEN --train-from 2005
// The home advantage of these decades is far smaller than that of the older
// ones, and the draws are weighted up less.
ForecastConstants FittedFromFirstScoredYear() {
  ForecastConstants c;
  c.Ratings.K = 1.5;
  c.Ratings.HomeAdvantage = 40;
  c.Ratings.MarginFactor = 10;
  c.Ratings.SeasonCarry = 0.7;
  c.Ratings.GoalCarry = 0.7;
  c.Model.GoalSlope = 0.9;
  c.Model.DrawFactor = 1.15;
  c.Model.StrengthSpread = 45;
  c.Model.RatingGames = 80;
  c.PoissonDecay = 0.02;
  return c;
}

}  // namespace

const std::array<BacktestFold, 2>& BacktestFolds() {
  // Fold A plays with the shipped constants, the output of
  //   build/fit_forecast data/DATEN --train-until 2004
  static const std::array<BacktestFold, 2> folds = {
      BacktestFold{"A", {FirstDataYear, LastTrainingYear}, {FirstScoredYear, LastDataYear}, ForecastConstants{}},
      BacktestFold{
          "B", {FirstScoredYear, LastDataYear}, {FirstDataYear, LastTrainingYear}, FittedFromFirstScoredYear()},
  };
  return folds;
}

const BacktestFold& FoldScoring(int year) {
  return BacktestFolds()[0].Scored.Contains(year) ? BacktestFolds()[0] : BacktestFolds()[1];
}

BacktestResult BacktestFoldOf(const std::string& dataFolder, const BacktestFold& fold,
                              const std::vector<std::string>& codes, const BacktestOptions& options) {
  BacktestOptions foldOptions = options;
  foldOptions.FirstYear = fold.Scored.FirstYear;
  foldOptions.LastYear = fold.Scored.LastYear;
  foldOptions.Constants = fold.Constants;
  BacktestResult result;
  for (const std::string& code : codes) Merge(result, Backtest(dataFolder, code, foldOptions));
  return result;
}

FitSeasons SelectFitSeasons(const std::string& dataFolder, const SeasonYears& training) {
  FitSeasons fit;
  const int after = std::min(training.LastYear, LastDataYear - 1) + 1;
  fit.Files = OlderSeasonFiles(dataFolder, SeasonTextOfYear(after));
  if (fit.Files.empty()) return fit;
  std::string code, text;
  SeasonIdentityFromFileName(fit.Files.front(), code, text);
  fit.FirstFittedYear = std::max(training.FirstYear, SeasonBeginYear(text) + 3);
  return fit;
}

bool ParseTrainingYears(const std::vector<std::string>& args, SeasonYears& training, std::string& error) {
  if (args.size() != 2 || (args[0] != "--train-until" && args[0] != "--train-from")) {
    error = "Bitte die Trainingssaisons angeben: --train-until JAHR oder --train-from JAHR.";
    return false;
  }
  char* end = nullptr;
  const long year = std::strtol(args[1].c_str(), &end, 10);
  if (args[1].empty() || *end != '\0' || year < FirstDataYear || year > LastDataYear) {
    error = "Das Jahr \"" + args[1] + "\" ist keine Jahreszahl von " + std::to_string(FirstDataYear) + " bis " +
            std::to_string(LastDataYear) + ".";
    return false;
  }
  training = args[0] == "--train-until" ? SeasonYears{FirstDataYear, static_cast<int>(year)}
                                        : SeasonYears{static_cast<int>(year), LastDataYear};
  return true;
}

}  // namespace kelvaro
