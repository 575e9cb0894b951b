// Fits the constants of the ratings (src/stats/ratings.h), of the game model
// (src/stats/forecast.h) and of the Poisson model (src/stats/poisson_model.h)
// on the training seasons of one fold of the backtest
// (src/stats/backtest_folds.h), and prints the set it found. The seasons
// before the training ones are read too: they give the ratings their history,
// and their results are never part of a loss.
//
//   cmake --build build --target fit_forecast &&
//     build/fit_forecast data/DATEN --train-until 2004   (fold A, the shipped set)
//     build/fit_forecast data/DATEN --train-from 2005    (fold B)
//
// 1. A grid over K, home advantage, margin factor and season carry, each
//    point scored by the Brier score of the rating's expectation (1 home win,
//    0.5 draw, 0 away win) over every game of the training seasons (never of
//    the first three seasons of the data, which only warm the ratings up).
// 2. With the best of them, a grid over the goal carry, the goal slope and
//    the draw factor scored by the log loss of home win, draw and away win
//    over those games.
// 3. The Poisson model's decay, scored by the log loss of home win, draw and
//    away win of every game after each cut of the training seasons that have
//    a season of their league before them.
// 4. With those, the games the rating counts as beside the strength by goals
//    (1e9: the rating alone) and the spread of the strength drawn per run,
//    scored by the backtest's log loss of the final places over the training
//    seasons of the 1., 2. and 3. league: the log loss punishes a chance
//    given too confidently harder than the Brier score, and the spread is
//    what keeps the chances as wide as the seasons turn out.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "league/files.h"
#include "league/season_file.h"
#include "league/season_years.h"
#include "stats/backtest.h"
#include "stats/backtest_folds.h"
#include "stats/forecast.h"
#include "stats/poisson_model.h"
#include "stats/ratings.h"

using namespace kelvaro;

namespace {

// Games of seasons beginning from this year (since 1900) on count toward the
// fit; the ones before only give the ratings their history.
int FirstFittedGameYear = 0;
SeasonYears Training;

std::vector<Season> ReadSeasons(const std::string& folder, const std::vector<std::string>& files) {
  std::vector<Season> seasons;
  for (const std::string& name : files) {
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
    if (SeasonStartYear(g.SeasonText) >= FirstFittedGameYear) games.push_back(g);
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
// the half-season and three-quarter cuts of the training seasons that have a
// season of their league before them.
double PoissonLoss(const std::vector<Season>& seasons, const std::string& folder, double decay, int& games) {
  double loss = 0;
  games = 0;
  for (const Season& s : seasons) {
    if (!Training.Contains(SeasonBeginYear(s.SeasonText))) continue;
    Season previous;
    std::string unread;
    if (!PreviousSeason(s, folder, previous, unread)) continue;
    for (const int matchday : {s.MatchdayCount / 2, s.MatchdayCount * 3 / 4}) {
      const Season cut = SeasonAfterMatchday(s, matchday);
      int clubs = 0;
      const std::vector<PoissonGame> fitGames = PoissonGamesOf(cut, &previous, decay, clubs);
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

// The backtest of the training seasons of the 1., 2. and 3. league.
BacktestResult TrainingBacktest(const std::string& folder, const BacktestOptions& options) {
  BacktestResult all;
  for (const char* code : {"1", "2", "3"}) Merge(all, Backtest(folder, code, options));
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Aufruf: fit_forecast DATENORDNER --train-until JAHR | --train-from JAHR\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  std::string error;
  if (!ParseTrainingYears({argv[2], argv[3]}, Training, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const FitSeasons fit = SelectFitSeasons(folder, Training);
  const std::vector<Season> seasons = ReadSeasons(folder, fit.Files);
  if (seasons.empty()) {
    std::fprintf(stderr, "Im Ordner %s liegt keine Saison bis %d.\n", folder.c_str(), Training.LastYear);
    return 1;
  }
  FirstFittedGameYear = fit.FirstFittedYear - 1900;
  int fitted = 0;
  std::string firstFitted, lastFitted;
  for (const Season& s : seasons)
    if (SeasonBeginYear(s.SeasonText) >= fit.FirstFittedYear) {
      ++fitted;
      if (firstFitted.empty()) firstFitted = SeasonFileName(s.LeagueCode, s.SeasonText);
      lastFitted = SeasonFileName(s.LeagueCode, s.SeasonText);
    }
  if (fitted == 0) {
    std::fprintf(stderr,
                 "Im Ordner %s liegt keine Saison von %d bis %d, an die sich anpassen ließe (die ersten drei "
                 "Saisons der Daten wärmen nur die Wertungen an).\n",
                 folder.c_str(), fit.FirstFittedYear, Training.LastYear);
    return 1;
  }
  std::printf("seasons read: %zu, from %s to %s (beginning up to %d)\n", seasons.size(),
              SeasonFileName(seasons.front().LeagueCode, seasons.front().SeasonText).c_str(),
              SeasonFileName(seasons.back().LeagueCode, seasons.back().SeasonText).c_str(), Training.LastYear);
  std::printf("fitted on: %d seasons beginning from %d on, %s to %s; the older ones are history only\n", fitted,
              fit.FirstFittedYear, firstFitted.c_str(), lastFitted.c_str());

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
  best.GoalCarry = bestGoalCarry;
  std::printf("2. goal carry %.1f  goal slope %.1f  draw factor %.2f  log loss %.5f over %zu games\n", bestGoalCarry,
              bestModel.GoalSlope, bestModel.DrawFactor, bestLoss, gameCount);

  double bestDecay = 0, bestDecayLoss = 1e9;
  for (double decay : {0.0, 0.01, 0.02, 0.03, 0.05, 0.08, 0.12}) {
    int scoredGames = 0;
    const double loss = PoissonLoss(seasons, folder, decay, scoredGames);
    std::printf("   decay %.2f: log loss %.5f over %d games\n", decay, loss, scoredGames);
    if (loss < bestDecayLoss) {
      bestDecayLoss = loss;
      bestDecay = decay;
    }
  }
  std::printf("3. Poisson decay %.2f per matchday  log loss %.5f\n", bestDecay, bestDecayLoss);

  // The backtest of the training seasons: never of the first three seasons of the data.
  BacktestOptions options;
  options.FirstYear = fit.FirstFittedYear;
  options.LastYear = Training.LastYear;
  options.WithPoissonModel = false;
  options.Constants.Ratings = best;
  options.Constants.Model.GoalSlope = bestModel.GoalSlope;
  options.Constants.Model.DrawFactor = bestModel.DrawFactor;
  options.Constants.PoissonDecay = bestDecay;
  double bestSpread = 0, bestWeight = 1e9, bestLogLoss = 1e9;
  for (double weight : {1e9, 160.0, 80.0, 40.0, 20.0, 10.0})
    for (double spread : {0.0, 30.0, 45.0, 60.0, 75.0}) {
      options.Constants.Model.StrengthSpread = spread;
      options.Constants.Model.RatingGames = weight;
      const BacktestResult r = TrainingBacktest(folder, options);
      const BacktestScore score = MeanScore(r.Forecasts, Scored::Forecast);
      std::printf(
          "   rating counts as %.0f games, strength spread %3.0f: Brier %.5f, log loss %.5f over %zu forecasts, %zu "
          "bands outside\n",
          weight, spread, score.Brier, score.LogLoss, r.Forecasts.size(), UncalibratedBands(r.Reliability).size());
      if (score.LogLoss < bestLogLoss) {
        bestLogLoss = score.LogLoss;
        bestSpread = spread;
        bestWeight = weight;
      }
    }
  std::printf("4. rating counts as %.0f games  strength spread %.0f  log loss of the final places %.5f\n", bestWeight,
              bestSpread, bestLogLoss);
  options.Constants.Model.StrengthSpread = bestSpread;
  options.Constants.Model.RatingGames = bestWeight;
  {
    options.WithPoissonModel = true;
    const BacktestResult r = TrainingBacktest(folder, options);
    const PairedDifference d = BrierDifference(r.Forecasts, Scored::Forecast, Scored::PoissonModel);
    std::printf("   beside the Poisson model (Brier %.5f): %+.5f ± %.5f over %d forecasts\n",
                MeanScore(r.Forecasts, Scored::PoissonModel).Brier, d.Mean, d.StandardError, d.Count);
    for (const std::string& band : UncalibratedBands(r.Reliability)) std::printf("   outside: %s\n", band.c_str());
  }
  const ForecastConstants& c = options.Constants;
  std::printf(
      "the set: K %.1f, home advantage %.0f, margin factor %.1f, season carry %.1f, goal carry %.1f, goal slope "
      "%.1f, draw factor %.2f, strength spread %.0f, rating games %.0f, Poisson decay %.2f\n",
      c.Ratings.K, c.Ratings.HomeAdvantage, c.Ratings.MarginFactor, c.Ratings.SeasonCarry, c.Ratings.GoalCarry,
      c.Model.GoalSlope, c.Model.DrawFactor, c.Model.StrengthSpread, c.Model.RatingGames, c.PoissonDecay);
  return 0;
}
