#include <benchmark/benchmark.h>

#include "session/app_state.h"
#include "stats/views/position_curve.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// The position curve of two teams over a whole season of 34 matchdays, as it
// first shows: the frame with its scales and grid dots, both curves, the
// averages and the outcome rows. Must stay within 3 ms.
void BM_DrawPositionCurve(benchmark::State& st) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  ui.setScripted(true);
  AppState state;
  state.season = testing::MakeSeason(18);
  testing::PlayUpTo(state.season, 33);
  ComputeTableStats(state.season);
  DeriveMatchdayValues(state.season);
  SetLeagueTitle(state.season);
  state.SelectedGame = 0;
  for (auto _ : st) {
    DrawPositionCurve(state, ui);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawPositionCurve)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
