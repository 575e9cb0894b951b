// The backtest is cross-validated over two eras: one set of constants is
// fitted on the seasons up to 2004/05 and scores those from 2005/06 on, the
// other is fitted on the seasons from 2005/06 on and scores the older ones.
// Every scored forecast is thus made with constants that never saw its
// season; the ratings still run over every older season as history.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stats/backtest.h"
#include "stats/forecast.h"

namespace kelvaro {

// The seasons beginning from FirstYear to LastYear (four digits).
struct SeasonYears {
  int FirstYear = 0;
  int LastYear = 9999;
  bool Contains(int year) const { return year >= FirstYear && year <= LastYear; }
};

struct BacktestFold {
  const char* Name = "";
  SeasonYears Training;  // the seasons its constants were fitted on
  SeasonYears Scored;    // the seasons it scores: never one of the training
  ForecastConstants Constants;
};

// Fold "A" (the shipped constants) and fold "B".
const std::array<BacktestFold, 2>& BacktestFolds();

// The fold whose constants never saw a season beginning in `year`.
const BacktestFold& FoldScoring(int year);

// Every complete season of the leagues `codes` that `fold` scores, with its
// constants.
BacktestResult BacktestFoldOf(const std::string& dataFolder, const BacktestFold& fold,
                              const std::vector<std::string>& codes, const BacktestOptions& options = {});

// The seasons the fitting program reads for `training`: every stored season
// that begins up to training.LastYear, oldest first, since the older ones
// give the ratings their history; and the first year whose games and
// forecasts count toward the fit: training.FirstYear, but never before the
// fourth season of the data, the first three only warming the ratings up.
struct FitSeasons {
  std::vector<std::string> Files;
  int FirstFittedYear = 0;
};
FitSeasons SelectFitSeasons(const std::string& dataFolder, const SeasonYears& training);

// The training seasons named by the fitting program's arguments:
// "--train-until YEAR" (the seasons beginning up to YEAR) or "--train-from
// YEAR" (those from YEAR on). False with a message when they name none.
bool ParseTrainingYears(const std::vector<std::string>& args, SeasonYears& training, std::string& error);

}  // namespace kelvaro
