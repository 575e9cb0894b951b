#include <benchmark/benchmark.h>

#include "stats/backtest.h"
#include "stats/backtest_folds.h"
#include "stats/forecast.h"
#include "stats/ratings.h"
#include "stats/views/forecast_view.h"
#include "support/season_fixture.h"
#include "ui/canvas.h"

namespace kelvaro {
namespace {

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

// A season of 18 teams after its first half, three-point rule, and ratings
// 20 points apart from team to team.
Season FirstHalfPlayed() {
  Season s = testing::MakeSeason(18);
  s.ThreePointRule = 1;
  testing::PlayUpTo(s, 16);
  return s;
}

RatingBook SteppedRatings(const Season& s) {
  RatingBook ratings;
  for (int t = 0; t < s.TeamCount; ++t) ratings.Rating[s.TeamName[t]] = 1350.0 + 20.0 * t;
  return ratings;
}

// 10 000 runs of the second half of a season of 18 teams: 17 matchdays,
// 153 games a run, on both threads. Target: 200 ms.
void BM_Forecast10000Runs17Matchdays(benchmark::State& state) {
  const Season s = FirstHalfPlayed();
  const RatingBook ratings = SteppedRatings(s);
  ForecastOptions options;
  options.Runs = 10000;
  for (auto _ : state) {
    const Forecast f = ForecastSeason(s, ratings, options);
    benchmark::DoNotOptimize(f.Teams.data());
  }
}
BENCHMARK(BM_Forecast10000Runs17Matchdays)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The ratings over all bundled seasons (every league, the Bundesliga since
// 1963/64), files read each time (warm cache). Target: 20 ms.
void BM_RatingsAllBundledSeasons(benchmark::State& state) {
  for (auto _ : state) {
    const RatingBook book = BuildAllRatings(Bundled);
    benchmark::DoNotOptimize(book.Games);
  }
}
BENCHMARK(BM_RatingsAllBundledSeasons)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The backtest as a report: for every complete bundled season of a league,
// forecasts after the first half-season and after three quarters with the
// constants of the fold that never saw it, scored against the final table
// beside the Poisson model and the two naive baselines. The counters are the
// figures per league of the README's table over all scored forecasts (2000
// runs a forecast, seed 1).
void BM_BacktestReport(benchmark::State& state) {
  static const char* const Codes[] = {"1", "2", "3"};
  const char* code = Codes[state.range(0)];
  BacktestResult r;
  for (auto _ : state) {
    r = {};
    for (const BacktestFold& fold : BacktestFolds()) Merge(r, BacktestFoldOf(Bundled, fold, {code}));
  }
  state.SetLabel(std::string("Liga ") + code);
  state.counters["forecasts"] = static_cast<double>(r.Forecasts.size());
  state.counters["brier_forecast"] = MeanScore(r.Forecasts, Scored::Forecast).Brier;
  state.counters["brier_poisson"] = MeanScore(r.Forecasts, Scored::PoissonModel).Brier;
  state.counters["brier_table_stays"] = MeanScore(r.Forecasts, Scored::TableStays).Brier;
  state.counters["brier_equal"] = MeanScore(r.Forecasts, Scored::EveryPlaceEqual).Brier;
  state.counters["logloss_forecast"] = MeanScore(r.Forecasts, Scored::Forecast).LogLoss;
  state.counters["logloss_poisson"] = MeanScore(r.Forecasts, Scored::PoissonModel).LogLoss;
}
BENCHMARK(BM_BacktestReport)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heat map of the forecast view for 18 teams, every cell filled and
// framed as the view draws it. Target: 5 ms.
void BM_DrawForecastHeatMap18Teams(benchmark::State& state) {
  const Season s = FirstHalfPlayed();
  const RatingBook ratings = SteppedRatings(s);
  ForecastOptions options;
  options.Runs = 2000;
  const Forecast f = ForecastSeason(s, ratings, options);
  Canvas canvas;
  for (auto _ : state) {
    DrawForecastHeatMap(canvas, s, f);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.counters["operations"] = static_cast<double>(canvas.recordSize());
}
BENCHMARK(BM_DrawForecastHeatMap18Teams)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelvaro
