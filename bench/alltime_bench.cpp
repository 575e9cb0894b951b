#include <benchmark/benchmark.h>

#include "league/season_file.h"
#include "support/season_fixture.h"
#include "tables/alltime_table.h"

namespace kelvaro {
namespace {

// The all-time table over every bundled season of the 1. Bundesliga, files
// read from the disk each time (warm cache). Target: 2 ms.
void BM_AllTimeBundledFirstDivision(benchmark::State& state) {
  const std::string folder = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";
  AllTimeTable table;
  for (auto _ : state) {
    ComputeAllTimeTable(folder, "1", 2026, table);
    SortAllTime(table, 0);
    benchmark::DoNotOptimize(table.Ranking.data());
  }
}
BENCHMARK(BM_AllTimeBundledFirstDivision)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 62 synthetic seasons of 18 teams (1963/64 to 2024/25), every season with
// a few new clubs, so the merge searches a growing list. Target: 5 ms.
void BM_AllTime62Seasons(benchmark::State& state) {
  const std::string folder = testing::TempFolder();
  for (int yy = 63; yy < 125; ++yy) {
    Season s = testing::MakeSeason(18);
    testing::PlayUpTo(s, 33);
    for (int team = 0; team < 18; ++team) {
      // 120 clubs in all: the seasons shift through them two clubs at a time.
      s.TeamName[team] = PadTeamName("Verein " + std::to_string((2 * (yy - 63) + team) % 120));
      s.Stats[Overall][team] = {60, 40, 50, 20};
      s.Outcome[team][team] = 's';
    }
    char name[16];
    std::snprintf(name, sizeof name, "1_%02d_%02d.DAT", yy % 100, (yy + 1) % 100);
    testing::WriteBytes(folder + name, EncodeSeason(s));
  }
  AllTimeTable table;
  for (auto _ : state) {
    ComputeAllTimeTable(folder, "1", 2024, table);
    SortAllTime(table, 0);
    benchmark::DoNotOptimize(table.Ranking.data());
  }
  state.counters["clubs"] = table.RowCount;
}
BENCHMARK(BM_AllTime62Seasons)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
