// The backtest of the forecast as the README shows it, cross-validated over
// the two eras of backtest_folds.h: every complete season of the 1., 2. and
// 3. league in a data folder forecast after half and after three quarters of
// it with the set of constants that never saw it, beside the Poisson model
// and the two naive baselines; the report per fold and over all scored
// forecasts on the standard output and the reliability diagram of all of
// them as SVG.
//
//   cmake --build build --target forecast_backtest &&
//     build/forecast_backtest data/DATEN docs/forecast_reliability.svg
#include <chrono>
#include <cstdio>
#include <string>

#include "league/files.h"
#include "stats/backtest.h"
#include "stats/backtest_folds.h"

using namespace kelvaro;

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/DATEN";
  const std::string picture = argc > 2 ? argv[2] : "";
  const auto start = std::chrono::steady_clock::now();
  const BacktestOptions options;
  std::printf("%d runs a forecast, seed %llu\n\n", options.Runs, static_cast<unsigned long long>(options.Seed));
  BacktestResult all;
  for (const BacktestFold& fold : BacktestFolds()) {
    const BacktestResult r = BacktestFoldOf(folder, fold, {"1", "2", "3"}, options);
    std::printf("%s\n", BacktestReport(r, std::string("Fold ") + fold.Name +
                                              ", constants fitted on the seasons "
                                              "beginning " +
                                              std::to_string(fold.Training.FirstYear) + " to " +
                                              std::to_string(fold.Training.LastYear) + ", scored")
                            .c_str());
    Merge(all, r);
  }
  std::printf("%s", BacktestReport(all, "All scored forecasts").c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\nRun time %.1f s\n", seconds);
  if (!picture.empty()) {
    std::string error;
    if (!WriteFileAtomic(picture, ReliabilityDiagramSvg(all.Reliability), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return all.NotRead.empty() ? 0 : 1;
}
