#include <benchmark/benchmark.h>

#include "support/season_fixture.h"
#include "tables/table_computation.h"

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

}  // namespace
}  // namespace kelvaro
