#include <benchmark/benchmark.h>

#include "stats/form.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

// 18 teams, all 306 results, the tables computed so that every game has its
// class from real positions.
Season PlayedSeason() {
  Season s = testing::MakeSeason(18);
  testing::PlayUpTo(s, 33);
  s.ThreePointRule = 255;
  DeriveMatchdayValues(s);
  ComputeTableStats(s);
  return s;
}

// The form table's computation for one pass: the form over a span of 6.
void BM_ComputeForm(benchmark::State& state) {
  const Season s = PlayedSeason();
  const FormParameters parameters;
  for (auto _ : state) {
    FormResult form = ComputeForm(s, parameters, 33, 6);
    benchmark::DoNotOptimize(form.FormPoints.data());
  }
}
BENCHMARK(BM_ComputeForm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the form curve computes when it starts or its span changes: the form
// before every matchday of the season.
void BM_BuildFormRankHistory(benchmark::State& state) {
  const Season s = PlayedSeason();
  const FormParameters parameters;
  for (auto _ : state) {
    ByteGrid history = BuildFormRankHistory(s, parameters, 33, 6);
    benchmark::DoNotOptimize(history.cells.data());
  }
}
BENCHMARK(BM_BuildFormRankHistory)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
