// Fits the constants of the ratings (src/stats/ratings.h), of the game model
// (src/stats/forecast.h) and of the Poisson model (src/stats/poisson_model.h)
// on the training seasons of a data folder: those that begin up to
// LastTrainingYear (src/stats/backtest.h). The backtest scores only later
// seasons, so its figures are out of sample.
//
//   cmake --build build --target fit_forecast && build/fit_forecast data/DATEN
//
// 1. A grid over K, home advantage, margin factor and season carry, each
//    point scored by the Brier score of the rating's expectation (1 home win,
//    0.5 draw, 0 away win) over every game from the fourth season on.
// 2. With the best of them, a grid over the goal slope and the draw factor
//    scored by the log loss of home win, draw and away win over those games.
// 3. With the program's constants, the games the rating counts as beside
//    the strength by goals (1e9: the rating alone) and the spread of the strength drawn per run, scored by the
//    backtest's Brier score of the final places over the training seasons of
//    the 1. Bundesliga.
// 4. The Poisson model's decay, scored by the log loss of home win, draw and
//    away win of every game after each cut of the training seasons.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "league/files.h"
#include "league/season_file.h"
#include "league/season_years.h"
#include "stats/backtest.h"
#include "stats/forecast.h"
#include "stats/poisson_model.h"
#include "stats/ratings.h"

using namespace kelvaro;

namespace {

// The first three seasons of the data only warm the ratings up: games are
// scored from this year (since 1900) on, set from the oldest season read.
int FirstScoredGameYear = 0;

std::vector<Season> ReadTraining(const std::string& folder) {
  std::vector<Season> seasons;
  for (const std::string& name : OlderSeasonFiles(folder, SeasonTextOfYear(LastTrainingYear + 1))) {
    std::string bytes;
    Season s;
    if (ReadWholeFile(folder + name, bytes, MaxSeasonFileBytes) != ReadResult::Ok || !DecodeSeason(bytes, s)) {
      std::printf("not read: %s\n", name.c_str());
      continue;
    }
    SeasonIdentityFromFileName(name, s.LeagueCode, s.SeasonText);
    seasons.push_back(s);
  }
  return seasons;
}

std::vector<RatedGame> Rate(const std::vector<Season>& seasons, const RatingParameters& p, RatingBook& book) {
  std::vector<RatedGame> games;
  const RatedGameObserver keep = [&games](const RatedGame& g) {
    if (SeasonStartYear(g.SeasonText) >= FirstScoredGameYear) games.push_back(g);
  };
  for (const Season& s : seasons) RateSeason(s, s.MatchdayCount - 1, book, p, keep);
  return games;
}

double EloBrier(const std::vector<RatedGame>& games, const RatingParameters& p) {
  double sum = 0;
  for (const RatedGame& g : games) {
    const double expected = 1.0 / (1.0 + std::pow(10.0, -(g.HomeRating + p.HomeAdvantage - g.AwayRating) / 400.0));
    const double scored = g.HomeGoals > g.AwayGoals ? 1.0 : g.HomeGoals == g.AwayGoals ? 0.5 : 0.0;
    sum += (expected - scored) * (expected - scored);
  }
  return sum / games.size();
}

double OutcomeLoss(const GameChances& c, int homeGoals, int awayGoals) {
  return -std::log(homeGoals > awayGoals ? c.HomeWin : homeGoals == awayGoals ? c.Draw : c.AwayWin);
}

// The mean log loss of the Poisson model with `decay` over the games after
// the half-season and three-quarter cuts of the training seasons of the
// 1. Bundesliga that have a season before them.
double PoissonLoss(const std::vector<Season>& seasons, double decay, int& games) {
  double loss = 0;
  games = 0;
  for (size_t i = 1; i < seasons.size(); ++i) {
    const Season& s = seasons[i];
    if (s.LeagueCode != "1" || seasons[i - 1].LeagueCode != "1") continue;
    for (const int matchday : {s.MatchdayCount / 2, s.MatchdayCount * 3 / 4}) {
      const Season cut = SeasonAfterMatchday(s, matchday);
      int clubs = 0;
      const std::vector<PoissonGame> fitGames = PoissonGamesOf(cut, &seasons[i - 1], decay, clubs);
      const PoissonModel fitted = FitPoissonModel(clubs, fitGames);
      for (int md = matchday; md < s.MatchdayCount; ++md)
        for (int g = 0; g < s.GamesPerMatchday; ++g) {
          const int h = s.Fixture[md][2 * g];
          const int a = s.Fixture[md][2 * g + 1];
          if (h >= s.TeamCount || a >= s.TeamCount) continue;
          const uint8_t gh = s.Goals[md][h];
          const uint8_t ga = s.Goals[md][a];
          if (gh >= Awarded || ga >= Awarded) continue;
          loss += OutcomeLoss(ScoreChances(fitted.HomeMean(h, a), fitted.AwayMean(h, a)), gh, ga);
          ++games;
        }
    }
  }
  return loss / games;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "data/DATEN";
  if (folder.back() != '/') folder += '/';
  const std::vector<Season> seasons = ReadTraining(folder);
  if (seasons.empty()) return 1;
  FirstScoredGameYear = SeasonStartYear(seasons.front().SeasonText) + 3;
  std::printf("training seasons: %zu, from %s to %s (beginning up to %d); games scored from %d on\n", seasons.size(),
              SeasonFileName(seasons.front().LeagueCode, seasons.front().SeasonText).c_str(),
              SeasonFileName(seasons.back().LeagueCode, seasons.back().SeasonText).c_str(), LastTrainingYear,
              1900 + FirstScoredGameYear);

  {
    const RatingParameters current;
    RatingBook book;
    std::printf("the program's rating constants: Brier %.5f\n", EloBrier(Rate(seasons, current, book), current));
  }
  RatingParameters best;
  double bestScore = 1e9;
  for (double k : {1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0})
    for (double home : {40.0, 55.0, 70.0, 85.0, 100.0, 115.0, 130.0, 150.0})
      for (double margin : {1.0, 2.0, 3.0, 4.0, 6.0, 8.0, 10.0, 14.0})
        for (double carry : {0.5, 0.6, 0.7, 0.8, 0.9, 1.0}) {
          const RatingParameters p{k, home, margin, carry, RatingGoalCarry};
          RatingBook book;
          const double score = EloBrier(Rate(seasons, p, book), p);
          if (score < bestScore) {
            bestScore = score;
            best = p;
          }
        }
  std::printf("1. K %.1f  home advantage %.0f  margin factor %.1f  season carry %.1f  Brier %.5f\n", best.K,
              best.HomeAdvantage, best.MarginFactor, best.SeasonCarry, bestScore);

  // Each game with the league's goal means as they stood before it.
  GameModel bestModel;
  double bestLoss = 1e9, bestGoalCarry = 1;
  size_t gameCount = 0;
  for (double goalCarry : {0.3, 0.5, 0.7, 0.8, 0.9, 1.0}) {
    RatingParameters p = best;
    p.GoalCarry = goalCarry;
    RatingBook book;
    const std::vector<RatedGame> games = Rate(seasons, p, book);
    gameCount = games.size();
    for (double slope = 0.4; slope <= 2.01; slope += 0.1)
      for (double draw = 1.0; draw <= 1.41; draw += 0.05) {
        GameModel m;
        m.GoalSlope = slope;
        m.DrawFactor = draw;
        double loss = 0;
        for (const RatedGame& g : games)
          loss += OutcomeLoss(ChancesOfGame(g.HomeRating, g.AwayRating, g.Goals, m), g.HomeGoals, g.AwayGoals);
        loss /= games.size();
        if (loss < bestLoss) {
          bestLoss = loss;
          bestModel = m;
          bestGoalCarry = goalCarry;
        }
      }
  }
  std::printf("2. goal carry %.1f  goal slope %.1f  draw factor %.2f  log loss %.5f over %zu games\n", bestGoalCarry,
              bestModel.GoalSlope, bestModel.DrawFactor, bestLoss, gameCount);

  // The backtest of the training seasons: the first three only warm the ratings.
  BacktestOptions options;
  options.FirstYear = 1900 + FirstScoredGameYear;
  options.LastYear = LastTrainingYear;
  options.WithPoissonModel = false;
  double bestSpread = 0, bestWeight = 1e9, bestBrier = 1e9;
  for (double weight : {1e9, 160.0, 80.0, 40.0, 20.0, 10.0})
    for (double spread : {0.0, 30.0, 45.0, 60.0, 75.0}) {
      options.Model.StrengthSpread = spread;
      options.Model.RatingGames = weight;
      const BacktestResult r = Backtest(folder, "1", options);
      const double brier = MeanScore(r.Forecasts, Scored::Forecast).Brier;
      std::printf("   rating counts as %.0f games, strength spread %3.0f: Brier %.5f over %zu forecasts\n", weight,
                  spread, brier, r.Forecasts.size());
      if (brier < bestBrier) {
        bestBrier = brier;
        bestSpread = spread;
        bestWeight = weight;
      }
    }
  std::printf("3. rating counts as %.0f games  strength spread %.0f  Brier of the final places %.5f\n", bestWeight,
              bestSpread, bestBrier);
  {
    options.Model.StrengthSpread = bestSpread;
    options.Model.RatingGames = bestWeight;
    options.WithPoissonModel = true;
    const BacktestResult r = Backtest(folder, "1", options);
    const PairedDifference d = BrierDifference(r.Forecasts, Scored::Forecast, Scored::PoissonModel);
    std::printf("   beside the Poisson model (Brier %.5f): %+.5f ± %.5f\n",
                MeanScore(r.Forecasts, Scored::PoissonModel).Brier, d.Mean, d.StandardError);
  }

  double bestDecay = 0, bestDecayLoss = 1e9;
  for (double decay : {0.0, 0.01, 0.02, 0.03, 0.05, 0.08, 0.12}) {
    int scoredGames = 0;
    const double loss = PoissonLoss(seasons, decay, scoredGames);
    std::printf("   decay %.2f: log loss %.5f over %d games\n", decay, loss, scoredGames);
    if (loss < bestDecayLoss) {
      bestDecayLoss = loss;
      bestDecay = decay;
    }
  }
  std::printf("4. Poisson decay %.2f per matchday  log loss %.5f\n", bestDecay, bestDecayLoss);
  return 0;
}
