#include <benchmark/benchmark.h>

#include "session/app_state.h"
#include "matchday/views/matchday_view.h"
#include "support/season_fixture.h"
#include "ui/recording_platform.h"

namespace kelvaro {
namespace {

// One drawing of the matchday view of an 18-team season with results entered
// up to the middle of the season, as every key and scroll step draws it.
void BM_DrawMatchdayView(benchmark::State& st) {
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
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawMatchdayView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
