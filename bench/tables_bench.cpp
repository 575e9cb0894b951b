#include <benchmark/benchmark.h>

#include "session/app_state.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "tables/views/table_view.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// 18 teams, all 306 results, a deduction that is paid over several matchdays.
Season FullSeason() {
  Season s = testing::MakeSeason(18);
  testing::PlayUpTo(s, 33);
  s.ThreePointRule = 255;
  s.PointDeduction[5] = 6;
  s.RecentSpan = 6;
  return s;
}

void BM_ComputeTableStats(benchmark::State& state) {
  Season s = FullSeason();
  for (auto _ : state) {
    ComputeTableStats(s);
    benchmark::DoNotOptimize(s.TableOrder[0].data());
  }
}
BENCHMARK(BM_ComputeTableStats)->Repetitions(5)->ReportAggregatesOnly(true);

// One two-table page of the table view drawn on the canvas (the first page:
// overall with previous places, and recent), as a page change draws it.
void BM_DrawTablePage(benchmark::State& state) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  AppState app;
  app.season = FullSeason();
  ComputeTableStats(app.season);
  app.RowHeight = TableRowHeight(app.season.TeamCount);
  app.LeftKind = 0;
  TableView view(app, ui);
  for (auto _ : state) {
    canvas.clearLog();
    view.drawTablePage();
  }
}
BENCHMARK(BM_DrawTablePage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
