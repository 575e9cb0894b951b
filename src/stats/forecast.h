// The forecast of the final table: the chances of every remaining game from
// the clubs' ratings, the rest of the season played many times over with a
// seeded generator, each run ranked by the table computation's own sort, and
// per team the expected points and goal difference and the chance of every
// final place. A club's strength is not known exactly: every run draws each
// club's rating anew around its value, which keeps the chances of the
// places as wide as the seasons turn out to be.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/season.h"
#include "stats/ratings.h"

namespace kelvaro {

// The score distribution of a game: independent Poisson goals for both
// sides, their means the league's home and away goals per game moved by the
// rating difference, and draws made more likely by a factor (independent
// goals give too few draws). Fitted by scripts/fit_forecast.cpp with the
// rating constants on the same training seasons: the log loss of home win,
// draw and away win over every game from the fourth season on (0.978 over
// 12 008 games).
constexpr double GoalSlope = 0.9;      // ln of the goal mean's factor per 400 rating points of difference
constexpr double DrawFactor = 1.30;    // weight of the drawn scores before the distribution is made whole again
constexpr int MaxSimulatedGoals = 10;  // goals of one side in one game; higher scores are left out
constexpr int ScoreCells = (MaxSimulatedGoals + 1) * (MaxSimulatedGoals + 1);
// The spread of a club's strength around its rating: every run draws each
// club's rating from a normal distribution with this standard deviation (in
// rating points) and plays all its remaining games with it. Fitted by
// scripts/fit_forecast.cpp on the final places of the training seasons.
constexpr double StrengthSpread = 45.0;
// The strength the runs play with blends a club's rating with its strength
// by goals: the Poisson model's attack and defence over the season so far and
// the league's previous season, turned into rating points by the goal slope.
// The rating counts as this many games: a club whose goal strength rests on
// n (weighted) games takes the share n / (n + RatingGames) of it. Fitted by
// scripts/fit_forecast.cpp with the spread.
constexpr double RatingGames = 80.0;

// The weight of a game of the Poisson model (poisson_model.h), and of the
// strength by goals fitted with it, that lies `age` matchdays before the last
// one played is exp(-PoissonDecay * age); the previous season's last matchday
// lies one matchday before the season's first. Chosen by
// scripts/fit_forecast.cpp on the training seasons by the log loss of home
// win, draw and away win of the games after each cut.
constexpr double PoissonDecay = 0.01;

struct GameModel {
  double GoalSlope = kelvaro::GoalSlope;
  double DrawFactor = kelvaro::DrawFactor;
  double StrengthSpread = kelvaro::StrengthSpread;
  double RatingGames = kelvaro::RatingGames;
};

// Every constant of a forecast in one set. The program and kelvaro-tool play
// with the shipped values, the defaults; the backtest plays each season with
// a set fitted on seasons that never include it (backtest_folds.h).
struct ForecastConstants {
  RatingParameters Ratings;
  GameModel Model;
  double PoissonDecay = kelvaro::PoissonDecay;
};

struct PoissonModel;

struct GameChances {
  double HomeWin = 0;
  double Draw = 0;
  double AwayWin = 0;
  double HomeGoals = 0;  // mean goals of the home side
  double AwayGoals = 0;
  std::array<double, ScoreCells> Score{};  // [home goals * (MaxSimulatedGoals + 1) + away goals], sums to 1
};

// The chances of every score of a game whose sides score independent Poisson
// goals with these means, cut at MaxSimulatedGoals, draws weighted by
// `drawFactor`.
GameChances ScoreChances(double homeMean, double awayMean, double drawFactor = 1.0);

// The chances of a game between two rated clubs in a league with these goals.
GameChances ChancesOfGame(double homeRating, double awayRating, const LeagueGoals& goals, const GameModel& m = {});

// The two groups of places a forecast sums up beside "Meister": the first
// TopPlaces places and the last RelegationPlaces.
struct PlaceBands {
  int TopPlaces = 4;
  int RelegationPlaces = 2;
};
// The bands of a league code: the 1. Bundesliga's four Champions League
// places and two direct relegation places, the 2. Bundesliga's two
// promotion places, the 3. Liga's two promotion places and four relegation
// places, and so on; 3 and 2 for a league the table does not list.
PlaceBands DefaultPlaceBands(const std::string& leagueCode);

struct ForecastOptions {
  int Runs = 10000;
  uint64_t Seed = 1;
  std::optional<PlaceBands> Bands;  // DefaultPlaceBands of the season's league when not set
  // Set by another thread to stop the runs; the forecast then comes back with Cancelled.
  const std::atomic<bool>* Cancel = nullptr;
  // Counts the runs done, for a progress display in another thread.
  std::atomic<int>* RunsDone = nullptr;
};

struct TeamForecast {
  int Team = 0;      // index into the season's teams
  std::string Name;  // stored name (DOS code page, padded)
  double Rating = 0;
  int CurrentPlace = 0;       // 0-based, in the current table
  double ExpectedPoints = 0;  // plus points after deductions
  double ExpectedGoalDifference = 0;
  std::vector<int> PlaceCount;      // [place]: runs that ended on that place (0-based)
  std::vector<double> PlaceChance;  // [place]: PlaceCount / Runs, exactly 0 or 1 for a decided place
  double Champion = 0;              // "Meister": place 1
  double Top = 0;                   // the first Bands.TopPlaces places
  double Relegation = 0;            // "Abstieg": the last Bands.RelegationPlaces places
  int MostLikelyPlace = 0;          // 0-based; the higher place on a tie
};

struct Forecast {
  int Runs = 0;  // runs done; 0 when cancelled or refused
  bool Cancelled = false;
  // Why the forecast was refused: a figure of the season's own table that
  // does not fit the season file's counters. Empty when the forecast stands.
  std::string Problem;
  uint64_t Seed = 0;
  PlaceBands Bands;
  int RemainingGames = 0;
  std::vector<TeamForecast> Teams;      // in the current table's order
  std::vector<std::string> NotCounted;  // season files the ratings could not read
};

// The two threads the runs are split over; fixed, so that the same seed
// gives the same figures on every machine.
constexpr int ForecastThreads = 2;

// Plays every pairing of `s` without a result (on any matchday) Runs times,
// each run from the current table with every result that stands and the point
// deductions taken, and ranked as SortTable ranks under the season's rules.
// Each run draws every club's rating around its value (m.StrengthSpread).
// Each thread draws from its own generator seeded from Seed and its number;
// the counts are merged by addition, so the figures never depend on timing.
// The simulated tables count in wide rows, so a figure beyond the 255 a
// season file holds is ranked as it is, never wrapped; a season whose own
// table does not fit refuses the forecast (Problem), as the table does.
// With `goals` (the Poisson model of `s`, its clubs the season's teams first)
// each club plays with its rating blended with its strength by goals
// (m.RatingGames); without it, with its rating alone.
Forecast ForecastSeason(const Season& s, const RatingBook& ratings, const ForecastOptions& options = {},
                        const GameModel& m = {}, const PoissonModel* goals = nullptr);

// The same runs when another model gives the score chances of every
// remaining game (home and away team index): no strength is drawn per run.
using ScoreChancesOfGame = std::function<GameChances(int home, int away)>;
Forecast ForecastWithChances(const Season& s, const ScoreChancesOfGame& chancesOf, const ForecastOptions& options = {});

// The ratings, the strengths by goals and the forecast in one: ratings from
// `dataFolder` (see BuildRatings), goals from `s` up to its CurrentMatchday
// and the league's previous season there (see FitSeasonGoals), all with the
// constants `c`.
Forecast ForecastFromFolder(const Season& s, const std::string& dataFolder, const ForecastOptions& options = {},
                            const ForecastConstants& c = {});

// The season as it stood after matchday `matchday` (1-based): every result
// of a later matchday taken out and CurrentMatchday set to it, so that
// neither the table nor the ratings see what came later.
Season SeasonAfterMatchday(const Season& s, int matchday);

}  // namespace kelvaro
