#include <benchmark/benchmark.h>

#include "app/start_screen.h"
#include "matchday/views/matchday_view.h"
#include "session/app_state.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "tables/views/table_view.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// What the window does on a high-resolution screen (or maximised) after a
// view drew: the drawing on the canvas, then the canvas rendered at twice its
// size. Both together must stay within 5 ms.

void BM_DrawTablePageAtTwice(benchmark::State& state) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  AppState app;
  app.season = testing::MakeSeason(18);
  testing::PlayUpTo(app.season, 33);
  ComputeTableStats(app.season);
  app.RowHeight = TableRowHeight(app.season.TeamCount);
  TableView view(app, ui);
  canvas.clearToWhite();
  int page = 0;
  for (auto _ : state) {
    // Pages turned in turn, as the keys do, so the record meets earlier pages.
    app.LeftKind = 2 * (page++ % 3);
    canvas.clearLog();
    view.drawTablePage();
    benchmark::DoNotOptimize(canvas.rendered(2.0).constBits());
  }
}
BENCHMARK(BM_DrawTablePageAtTwice)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawMatchdayViewAtTwice(benchmark::State& st) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  ui.setScripted(true);
  AppState state;
  state.season = testing::MakeSeason(18);
  testing::PlayUpTo(state.season, 20);
  SetLeagueTitle(state.season);
  state.FirstShownMd = 16;
  state.RowHeight = 11;
  state.BlockRows = 12;
  for (auto _ : st) {
    DrawMatchdayView(state, ui);
    benchmark::DoNotOptimize(canvas.rendered(2.0).constBits());
  }
}
BENCHMARK(BM_DrawMatchdayViewAtTwice)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The start screen's 76 balls are pictures of a saved area, each brought
// back from the record.
void BM_DrawStartScreenAtTwice(benchmark::State& st) {
  Canvas canvas;
  StartScreen screen;
  screen.prepare(canvas, "/nonexistent/");
  for (auto _ : st) {
    screen.draw(canvas);
    benchmark::DoNotOptimize(canvas.rendered(2.0).constBits());
  }
}
BENCHMARK(BM_DrawStartScreenAtTwice)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
