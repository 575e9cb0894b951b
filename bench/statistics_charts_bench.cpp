#include <benchmark/benchmark.h>

#include <cstdlib>

#include "league/season_file.h"
#include "stats/views/statistics_charts.h"
#include "ui/canvas.h"

namespace kelvaro {
namespace {

// A whole bundled season of the 1. Bundesliga: 18 teams, 34 matchdays played.
Season RealSeason() {
  const std::string data = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";
  Season s;
  if (LoadSeasonFile(data + "1_18_19.DAT", data, s) != LoadResult::Ok || s.MatchdayCount != 34) std::abort();
  s.CurrentMatchday = s.LastMatchday;
  return s;
}

// Each chart drawn on the canvas, from the season to the last bar: at most 3 ms.

void BM_DrawMatchdayStatistics(benchmark::State& state) {
  const Season s = RealSeason();
  Canvas canvas;
  for (auto _ : state) {
    DrawMatchdayStatistics(canvas, s);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  // What the canvas keeps of the drawing, to render it sharp at any scale.
  state.counters["operations"] = static_cast<double>(canvas.recordSize());
}
BENCHMARK(BM_DrawMatchdayStatistics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawGoalStatistics(benchmark::State& state) {
  const Season s = RealSeason();
  Canvas canvas;
  for (auto _ : state) {
    DrawGoalStatistics(canvas, s);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.counters["operations"] = static_cast<double>(canvas.recordSize());
}
BENCHMARK(BM_DrawGoalStatistics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
