#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "league/season_file.h"
#include "league/season_list.h"
#include "matchday/views/fixture_builder.h"
#include "session/app_state.h"
#include "stats/balance.h"
#include "stats/fixture_history.h"
#include "stats/season_history.h"
#include "stats/views/balance_view.h"
#include "stats/views/retro_view.h"
#include "stats/views/team_history_view.h"
#include "support/season_fixture.h"
#include "tables/alltime_table.h"
#include "tables/table_computation.h"
#include "tables/views/alltime_view.h"
#include "tables/views/table_view.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// The drawing of the views that have no benchmark of their own file. A view
// is drawn as a key or a pick draws it; what it reads from other seasons is
// read once before the loop, as the views do before they draw. Where no step
// named a target, a drawing must stay well within a frame (16 ms).

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

// A canvas, a scripted Ui and the program's state, as the views find them.
struct Screen {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui{canvas, platform};
  AppState state;

  Screen() { ui.setScripted(true); }

  // The bundled 1. Bundesliga 2024/25: 18 teams, every result of 34
  // matchdays, 16 stored seasons of its league beside it.
  void loadBundledSeason() {
    state.DataFolder = Bundled;
    state.SeasonFilePath = Bundled + "1_24_25.DAT";
    if (LoadSeasonFile(state.SeasonFilePath, Bundled, state.season) != LoadResult::Ok) std::abort();
    state.season.CurrentMatchday = state.season.LastMatchday;
    ComputeTableStats(state.season);
    DeriveMatchdayValues(state.season);
    SetLeagueTitle(state.season);
  }
};

// One team's balance: its 17 home and 17 away games and both summary rows.
void BM_DrawTeamBalance(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  const int rowHeight = BalanceRowHeight(screen.state.season.TeamCount);
  int team = 0;
  for (auto _ : st) {
    screen.canvas.clearToWhite();
    DrawTeamBalance(screen.state.season, screen.canvas, rowHeight, team);
    team = (team + 1) % screen.state.season.TeamCount;
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawTeamBalance)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One pairing of the pairing balance, drawn over the one before as the keys
// step through the 9 games of a matchday.
void BM_DrawPairBalance(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  screen.state.RowHeight = BalanceRowHeight(screen.state.season.TeamCount);
  screen.state.season.PairMatchday = 20;
  PairBalanceView view(screen.state, screen.ui);
  int game = 0;
  for (auto _ : st) {
    screen.state.SelectedGame = game;
    game = (game + 1) % screen.state.season.GamesPerMatchday;
    view.drawPairing();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawPairBalance)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every page of the table view on its own: 0 overall and recent, 1 home and
// away, 2 first and second half-season, 3 the Gesamt-Tabelle.
void BM_DrawTableViewPage(benchmark::State& st) {
  Screen screen;
  screen.state.season = testing::MakeSeason(18);
  testing::PlayUpTo(screen.state.season, 33);
  screen.state.season.ThreePointRule = 255;
  screen.state.season.RecentSpan = 6;
  ComputeTableStats(screen.state.season);
  screen.state.RowHeight = TableRowHeight(screen.state.season.TeamCount);
  const int page = static_cast<int>(st.range(0));
  screen.state.LeftKind = 2 * page;
  TableView view(screen.state, screen.ui);
  for (auto _ : st) {
    screen.canvas.clearLog();
    if (page == 3)
      view.showTotalTable();
    else
      view.drawTablePage();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawTableViewPage)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first page of the all-time view over the bundled 1. Bundesliga: the
// sort for the page and its 20 rows.
void BM_DrawAllTimeView(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  ComputeAllTimeTable(Bundled, "1", 2025, screen.state.AllTime);
  AllTimeView view(screen.state, screen.ui);
  for (auto _ : st) {
    view.draw();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
  st.counters["clubs"] = screen.state.AllTime.RowCount;
}
BENCHMARK(BM_DrawAllTimeView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The retrospective of matchday 21 over the 16 stored seasons: one game's
// screen with its rows and both summaries, as "+" and "-" draw it.
void BM_DrawMatchdayRetro(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  const SeasonList list = SeasonsOfLeague(screen.state);
  std::vector<RetroGame> games = MatchdayRetroGames(screen.state.season, 20);
  BuildRetrospective(games, list, Bundled, screen.state.season);
  RetroList view(screen.state, screen.ui, games, list.count());
  view.setTitle(MatchdayRetroTitle(screen.state.season, 20));
  int game = 0;
  for (auto _ : st) {
    screen.state.SelectedGame = game;
    game = (game + 1) % static_cast<int>(games.size());
    view.showGame();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawMatchdayRetro)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The retrospective of one pairing over the stored seasons.
void BM_DrawPairingRetro(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  const SeasonList list = SeasonsOfLeague(screen.state);
  std::vector<RetroGame> games{PairingRetroGame(screen.state.season, 0, 1)};
  BuildRetrospective(games, list, Bundled, screen.state.season);
  RetroList view(screen.state, screen.ui, games, list.count());
  view.setTitle(PairingRetroTitle(screen.state.season));
  screen.state.SelectedGame = 0;
  for (auto _ : st) {
    view.showGame();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawPairingRetro)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The season history of one team: the frame, its rows and the
// championships and average rank below.
void BM_DrawTeamHistory(benchmark::State& st) {
  Screen screen;
  screen.loadBundledSeason();
  const SeasonList list = SeasonsOfLeague(screen.state);
  const std::string& team = screen.state.season.TeamName[0];
  const SeasonHistory history = BuildSeasonHistory(list, Bundled, team);
  std::vector<RetroGame> rows(1);
  rows[0].Lines = history.Lines;
  RetroList view(screen.state, screen.ui, rows, list.count());
  view.setHistory(true);
  for (auto _ : st) {
    screen.canvas.clearToWhite();
    DrawTeamHistoryHead(screen.canvas, team);
    DrawTeamHistoryFoot(screen.canvas, history);
    view.drawRows();
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawTeamHistory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The fixture builder as it opens a matchday of an 18-team season with its
// fixtures: toolbox, the 18 teams of the list and the 9 pairings.
void BM_DrawFixtureBuilder(benchmark::State& st) {
  Screen screen;
  screen.state.season = testing::MakeSeason(18);
  SetLeagueTitle(screen.state.season);
  int md = 0;
  for (auto _ : st) {
    DrawFixtureBuilder(screen.state, screen.ui, md);
    md = (md + 1) % screen.state.season.MatchdayCount;
    benchmark::DoNotOptimize(screen.canvas.image().constBits());
  }
}
BENCHMARK(BM_DrawFixtureBuilder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
