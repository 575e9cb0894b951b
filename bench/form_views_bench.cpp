#include <benchmark/benchmark.h>

#include "session/app_state.h"
#include "stats/views/form_curve.h"
#include "stats/views/form_table.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// 18 teams with every result of the 34 matchdays, as a complete season
// opens: the form table and the form curve on the last matchday.
void PrepareSeason(AppState& state) {
  state.season = testing::MakeSeason(18);
  testing::PlayUpTo(state.season, 33);
  ComputeTableStats(state.season);
  DeriveMatchdayValues(state.season);
  SetLeagueTitle(state.season);
}

// One pass of the form table: the form over 6 matchdays, the 18 team rows,
// the tips of the 9 games and the surprise count. Must stay within 5 ms.
void BM_DrawFormTable(benchmark::State& st) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  ui.setScripted(true);
  AppState state;
  PrepareSeason(state);
  FormTableView view(state, ui);
  for (auto _ : st) {
    view.draw();
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawFormTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The form curve as it first shows: the frame, the form places before all
// 33 matchdays, both curves, the form points and the outcome rows. Must stay
// within 5 ms.
void BM_DrawFormCurve(benchmark::State& st) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  ui.setScripted(true);
  AppState state;
  PrepareSeason(state);
  FormViewState view{33, 6};
  for (auto _ : st) {
    DrawFormCurve(state, ui, view);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawFormCurve)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
