// The backtest of the forecast as the README shows it: every complete
// season of the 1., 2. and 3. league in a data folder from FirstScoredYear
// on (seasons the constants never saw), forecast after half and after three
// quarters of it, beside the Poisson model and the two naive baselines; the
// report on the standard output and the reliability diagram as SVG.
//
//   cmake --build build --target forecast_backtest &&
//     build/forecast_backtest data/DATEN docs/forecast_reliability.svg
#include <chrono>
#include <cstdio>
#include <string>

#include "league/files.h"
#include "stats/backtest.h"

using namespace kelvaro;

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/DATEN";
  const std::string picture = argc > 2 ? argv[2] : "";
  const auto start = std::chrono::steady_clock::now();
  BacktestOptions options;
  options.FirstYear = FirstScoredYear;
  BacktestResult all;
  for (const char* code : {"1", "2", "3"}) Merge(all, Backtest(folder, code, options));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s", BacktestReport(all, options, seconds).c_str());
  if (!picture.empty()) {
    std::string error;
    if (!WriteFileAtomic(picture, ReliabilityDiagramSvg(all.Reliability), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return all.NotRead.empty() ? 0 : 1;
}
