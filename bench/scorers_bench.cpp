#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "scorers/scorer_list.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

// A full scorers section of 300 players entered in no order, with goals
// 0 … 30 so that many share a place.
Season FullScorerList() {
  Season s = testing::MakeSeason(18);
  std::mt19937 random(300);
  for (int i = 0; i < ScorerCapacity; ++i)
    StoreScorer(s, ScorerSection::Scorers, i, "Spieler " + std::to_string(i), i % 18, static_cast<int>(random() % 31));
  return s;
}

// The "sortiere" command of the scorer view on a full, unsorted section:
// sort and rank 300 scorers.
void BM_SortAndRankScorers(benchmark::State& state) {
  const Season unsorted = FullScorerList();
  Season s = unsorted;
  for (auto _ : state) {
    state.PauseTiming();
    s.Scorers = unsorted.Scorers;
    state.ResumeTiming();
    SortSection(s, ScorerSection::Scorers);
    RankSection(s, ScorerSection::Scorers);
    benchmark::DoNotOptimize(s.Scorers.data());
  }
}
BENCHMARK(BM_SortAndRankScorers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
