#include <benchmark/benchmark.h>

#include "matchday/views/fixture_builder.h"
#include "matchday/views/matchday_view.h"
#include "session/app_state.h"
#include "stats/views/statistics_charts.h"
#include "support/season_fixture.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// The views that page in a league of 128 teams and 254 matchdays, each page
// drawn as a key turns it: every one well within a frame (16 ms).

struct BigScreen {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui{canvas, platform};
  AppState state;

  BigScreen() {
    state.season = testing::MakeSeason(128);
    testing::PlayUpTo(state.season, 40);
    state.season.CurrentMatchday = 40;
    ui.setScripted(true);
  }
};

// Two matchdays of 64 games, 35 of them to a page, turned page by page.
void BM_DrawMatchdayViewOf128Teams(benchmark::State& st) {
  BigScreen screen;
  screen.state.RowHeight = 11;
  screen.state.BlockRows = 65;
  int step = 0;
  for (auto _ : st) {
    screen.state.FirstShownMd = (step / 2 * 2) % (screen.state.season.MatchdayCount - 1);
    screen.state.FirstShownGame = step % 2 == 0 ? 0 : 35;
    DrawMatchdayView(screen.state, screen.ui);
    ++step;
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawMatchdayViewOf128Teams)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A page of 38 matchdays of each statistics chart, the page turned each time.
void BM_DrawStatisticsPagesOf254Matchdays(benchmark::State& st) {
  BigScreen screen;
  const int pages = StatisticsPages(screen.state.season).count();
  int page = 0;
  for (auto _ : st) {
    DrawMatchdayStatistics(screen.canvas, screen.state.season, page);
    DrawGoalStatistics(screen.canvas, screen.state.season, page);
    page = (page + 1) % pages;
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawStatisticsPagesOf254Matchdays)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The fixture builder as it opens a matchday of 128 teams: the first page of
// the team list and of the pairings.
void BM_DrawFixtureBuilderOf128Teams(benchmark::State& st) {
  BigScreen screen;
  int md = 0;
  for (auto _ : st) {
    DrawFixtureBuilder(screen.state, screen.ui, md);
    md = (md + 1) % screen.state.season.MatchdayCount;
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawFixtureBuilderOf128Teams)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
