#include <benchmark/benchmark.h>

#include <string>

#include "scorers/scorer_list.h"
#include "scorers/views/club_view.h"
#include "scorers/views/scorer_view.h"
#include "session/app_state.h"
#include "support/season_fixture.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// A full scorers section: 300 players, 17 of them of club 0 … and 40 of
// club 3, so that the club view takes two pages.
Season ScorerSeason() {
  Season s = testing::MakeSeason(18);
  SetLeagueTitle(s);
  for (int i = 0; i < ScorerCapacity; ++i)
    StoreScorer(s, ScorerSection::Scorers, i, "Spieler " + std::to_string(i), i < 40 ? 3 : i % 18, 30 - i / 10);
  return s;
}

// The scorer view drawn in full, as "ges.Tore" draws it: ranking, head,
// 29 rows, totals and the ToolPanel.
void BM_DrawScorerView(benchmark::State& state) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  AppState app;
  app.season = ScorerSeason();
  ScorerView view(app, ui);
  for (auto _ : state) {
    canvas.clearLog();
    view.drawScorerList();
    view.drawToolPanel();
  }
}
BENCHMARK(BM_DrawScorerView)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One page of the club view: 28 scorers of one club and the summary.
void BM_DrawClubView(benchmark::State& state) {
  Canvas canvas;
  const Season s = ScorerSeason();
  for (auto _ : state) {
    canvas.clearLog();
    benchmark::DoNotOptimize(DrawClubPage(s, canvas, 3, 0));
  }
}
BENCHMARK(BM_DrawClubView)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
