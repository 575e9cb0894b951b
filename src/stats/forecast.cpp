#include "stats/forecast.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include "stats/poisson_model.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

constexpr int GoalColumns = MaxSimulatedGoals + 1;

bool IsClub(const std::string& name) { return name != ByeTeamName && name != EmptyTeamName; }

bool HasResult(const Season& s, int md, int h, int a) {
  const uint8_t gh = s.Goals[md][h];
  const uint8_t ga = s.Goals[md][a];
  return gh == Awarded || ga == Awarded || (gh != NotPlayed && ga != NotPlayed);
}

using CumulativeScores = std::array<double, ScoreCells>;  // running sum of GameChances::Score

struct RemainingGame {
  int Home = 0;
  int Away = 0;
  int Row = 0;  // the game's row of Simulation::Rows when no strength is drawn
};

// What the runs of one thread add up: counts and sums only, so that the two
// threads' shares merge to the same figures in any order.
struct Tally {
  std::vector<int> PlaceCount;  // [team * teams + place]
  std::vector<int64_t> Points;
  std::vector<int64_t> GoalDifference;
  int Runs = 0;
};

struct Simulation {
  int Teams = 0;
  int WinPoints = 3;
  bool TwoPoints = false;
  bool GoalQuotient = false;
  // Every result that stands, deductions taken as far as they can be. The
  // rows are wide: a simulated table may pass the 255 a season file's
  // counters hold, and it is ranked rather than stored.
  std::vector<WideTableRow> Base;
  std::vector<uint8_t> DeductionLeft;  // deductions still waiting for points
  std::vector<RemainingGame> Games;
  std::vector<CumulativeScores> Rows;
  // With a drawn strength, the rows run in steps of the rating difference
  // and a run moves each game's row by the difference of its two draws.
  double SpreadInRows = 0;
};

// The rating difference between two rows of the table of score chances a
// forecast from ratings uses; the chances move by far less than a run's noise
// within one step.
constexpr double RatingStep = 4.0;
// Draws of a club's strength beyond this many standard deviations are as
// good as never; the table of rows reaches that far on both sides.
constexpr double SpreadReach = 5.0;

void RunShare(const Simulation& sim, int runs, uint64_t seed, int threadNo, const ForecastOptions& options,
              Tally& tally) {
  const int teams = sim.Teams;
  tally.PlaceCount.assign(static_cast<size_t>(teams) * teams, 0);
  tally.Points.assign(teams, 0);
  tally.GoalDifference.assign(teams, 0);
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), static_cast<uint32_t>(threadNo)};
  std::mt19937_64 generator(seq);
  std::normal_distribution<double> strength(0.0, sim.SpreadInRows > 0 ? sim.SpreadInRows : 1.0);
  std::vector<double> shift(teams, 0.0);
  const int lastRow = static_cast<int>(sim.Rows.size()) - 1;
  const double reach = SpreadReach * sim.SpreadInRows;

  std::vector<WideTableRow> stats;
  std::vector<uint8_t> order(teams);
  for (int run = 0; run < runs; ++run) {
    if (run % 64 == 0) {
      if (options.Cancel && options.Cancel->load(std::memory_order_relaxed)) return;
      if (options.RunsDone && run > 0) options.RunsDone->fetch_add(64, std::memory_order_relaxed);
    }
    stats = sim.Base;
    if (sim.SpreadInRows > 0)
      for (double& s : shift) s = std::clamp(strength(generator), -reach, reach);
    for (const RemainingGame& game : sim.Games) {
      int row = game.Row;
      if (sim.SpreadInRows > 0)
        row = std::clamp(row + static_cast<int>(std::lround(shift[game.Home] - shift[game.Away])), 0, lastRow);
      const CumulativeScores& cumulative = sim.Rows[row];
      const double draw = static_cast<double>(generator() >> 11) * 0x1.0p-53;
      const auto cell = std::upper_bound(cumulative.begin(), cumulative.end(), draw);
      const int score = std::min(static_cast<int>(cell - cumulative.begin()), ScoreCells - 1);
      ScoreResult(stats[game.Home], stats[game.Away], score / GoalColumns, score % GoalColumns, sim.WinPoints);
    }
    for (int t = 0; t < teams; ++t) {
      const int moved = std::min<int>(stats[t].PointsPlus, sim.DeductionLeft[t]);
      stats[t].PointsPlus -= moved;
      stats[t].PointsMinus += moved;
    }
    RankRows(stats.data(), teams, sim.TwoPoints, sim.GoalQuotient, order.data());
    for (int place = 0; place < teams; ++place) {
      const int t = order[place];
      ++tally.PlaceCount[static_cast<size_t>(t) * teams + place];
      tally.Points[t] += stats[t].PointsPlus;
      tally.GoalDifference[t] += stats[t].GoalsFor - stats[t].GoalsAgainst;
    }
    ++tally.Runs;
  }
}

CumulativeScores Cumulative(const GameChances& chances) {
  CumulativeScores cumulative{};
  double sum = 0;
  for (int k = 0; k < ScoreCells; ++k) cumulative[k] = sum += chances.Score[k];
  return cumulative;
}

double Poisson(double mean, int goals) {
  double p = std::exp(-mean);
  for (int k = 1; k <= goals; ++k) p *= mean / k;
  return p;
}

}  // namespace

GameChances ScoreChances(double homeMean, double awayMean, double drawFactor) {
  GameChances c;
  c.HomeGoals = homeMean;
  c.AwayGoals = awayMean;
  std::array<double, GoalColumns> home{}, away{};
  for (int k = 0; k < GoalColumns; ++k) {
    home[k] = Poisson(homeMean, k);
    away[k] = Poisson(awayMean, k);
  }
  double sum = 0;
  for (int h = 0; h < GoalColumns; ++h)
    for (int a = 0; a < GoalColumns; ++a) {
      const double p = home[h] * away[a] * (h == a ? drawFactor : 1.0);
      c.Score[h * GoalColumns + a] = p;
      sum += p;
    }
  for (int h = 0; h < GoalColumns; ++h)
    for (int a = 0; a < GoalColumns; ++a) {
      double& p = c.Score[h * GoalColumns + a];
      p /= sum;
      (h > a ? c.HomeWin : h == a ? c.Draw : c.AwayWin) += p;
    }
  return c;
}

GameChances ChancesOfGame(double homeRating, double awayRating, const LeagueGoals& goals, const GameModel& m) {
  const double difference = (homeRating - awayRating) / 400.0;
  return ScoreChances(goals.HomeMean() * std::exp(m.GoalSlope * difference),
                      goals.AwayMean() * std::exp(-m.GoalSlope * difference), m.DrawFactor);
}

PlaceBands DefaultPlaceBands(const std::string& leagueCode) {
  struct Row {
    const char* Code;
    PlaceBands Bands;
  };
  static const Row Rows[] = {
      {"1", {4, 2}},  {"2", {2, 2}},  {"S", {2, 2}},  {"N", {2, 2}},  {"3", {2, 4}},
      {"RN", {1, 3}}, {"RS", {1, 3}}, {"RW", {1, 3}}, {"RO", {1, 3}}, {"RB", {1, 3}},
  };
  for (const Row& row : Rows)
    if (leagueCode == row.Code) return row.Bands;
  return {3, 2};
}

namespace {

// The start of every forecast: the bands, the table the runs start from and
// the pairings still to play. False when there is nothing to play or the
// season's own table does not fit its counters (then in forecast.Problem).
bool Prepare(const Season& s, const ForecastOptions& options, Forecast& forecast, Simulation& sim,
             std::vector<int>& currentOrder) {
  forecast.Seed = options.Seed;
  forecast.Bands = options.Bands ? *options.Bands : DefaultPlaceBands(s.LeagueCode);
  const int teams = s.TeamCount;
  if (teams == 0 || s.MatchdayCount == 0) return false;
  forecast.Bands.TopPlaces = std::clamp(forecast.Bands.TopPlaces, 0, teams);
  forecast.Bands.RelegationPlaces = std::clamp(forecast.Bands.RelegationPlaces, 0, teams);

  // The current table gives the order of the rows; the simulation starts
  // from every result that stands, on whatever matchday.
  Season current = s;
  Season all = s;
  all.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  Season withoutDeductions = all;
  withoutDeductions.PointDeduction.assign(teams, 0);
  if (!ComputeTableStats(current, &forecast.Problem) || !ComputeTableStats(all, &forecast.Problem) ||
      !ComputeTableStats(withoutDeductions, &forecast.Problem))
    return false;
  currentOrder.assign(current.TableOrder[Overall].begin(), current.TableOrder[Overall].begin() + teams);

  sim.Teams = teams;
  sim.WinPoints = s.threePoints() ? 3 : 2;
  sim.TwoPoints = !s.threePoints();
  sim.GoalQuotient = GoalQuotientRanks(s.SeasonText);
  for (int t = 0; t < teams; ++t) {
    const TableStats& row = all.Stats[Overall][t];
    sim.Base.push_back({row.GoalsFor, row.GoalsAgainst, row.PointsPlus, row.PointsMinus});
  }
  sim.DeductionLeft.assign(teams, 0);
  for (int t = 0; t < teams && t < static_cast<int>(s.PointDeduction.size()); ++t) {
    const int taken = withoutDeductions.Stats[Overall][t].PointsPlus - all.Stats[Overall][t].PointsPlus;
    sim.DeductionLeft[t] = static_cast<uint8_t>(std::max(0, s.PointDeduction[t] - taken));
  }
  for (int md = 0; md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      if (h >= teams || a >= teams || !IsClub(s.TeamName[h]) || !IsClub(s.TeamName[a])) continue;
      if (HasResult(s, md, h, a)) continue;
      sim.Games.push_back({h, a, 0});
    }
  forecast.RemainingGames = static_cast<int>(sim.Games.size());
  return true;
}

// Plays the runs on both threads and sums them up per team.
void Run(const Simulation& sim, const Season& s, const std::vector<int>& currentOrder,
         const std::vector<double>& rating, const ForecastOptions& options, Forecast& forecast) {
  const int teams = sim.Teams;
  const int runs = std::max(1, options.Runs);
  std::array<Tally, ForecastThreads> tallies;
  std::vector<std::thread> helpers;
  for (int thread = 1; thread < ForecastThreads; ++thread) {
    const int share = runs * (thread + 1) / ForecastThreads - runs * thread / ForecastThreads;
    helpers.emplace_back(RunShare, std::cref(sim), share, options.Seed, thread, std::cref(options),
                         std::ref(tallies[thread]));
  }
  RunShare(sim, runs / ForecastThreads, options.Seed, 0, options, tallies[0]);
  for (std::thread& helper : helpers) helper.join();

  Tally total = tallies[0];
  for (int thread = 1; thread < ForecastThreads; ++thread) {
    const Tally& t = tallies[thread];
    for (size_t i = 0; i < total.PlaceCount.size(); ++i) total.PlaceCount[i] += t.PlaceCount[i];
    for (int team = 0; team < teams; ++team) {
      total.Points[team] += t.Points[team];
      total.GoalDifference[team] += t.GoalDifference[team];
    }
    total.Runs += t.Runs;
  }
  if (total.Runs != runs) {
    forecast.Cancelled = true;
    return;
  }
  if (options.RunsDone) options.RunsDone->store(runs);

  forecast.Runs = runs;
  for (int place = 0; place < teams; ++place) {
    const int t = currentOrder[place];
    TeamForecast row;
    row.Team = t;
    row.Name = s.TeamName[t];
    row.Rating = rating[t];
    row.CurrentPlace = place;
    row.ExpectedPoints = static_cast<double>(total.Points[t]) / runs;
    row.ExpectedGoalDifference = static_cast<double>(total.GoalDifference[t]) / runs;
    row.PlaceCount.assign(total.PlaceCount.begin() + static_cast<size_t>(t) * teams,
                          total.PlaceCount.begin() + static_cast<size_t>(t + 1) * teams);
    int top = 0, relegation = 0;
    for (int p = 0; p < teams; ++p) {
      const int count = row.PlaceCount[p];
      row.PlaceChance.push_back(static_cast<double>(count) / runs);
      if (count > row.PlaceCount[row.MostLikelyPlace]) row.MostLikelyPlace = p;
      if (p < forecast.Bands.TopPlaces) top += count;
      if (p >= teams - forecast.Bands.RelegationPlaces) relegation += count;
    }
    row.Champion = row.PlaceChance[0];
    row.Top = static_cast<double>(top) / runs;
    row.Relegation = static_cast<double>(relegation) / runs;
    forecast.Teams.push_back(std::move(row));
  }
}

}  // namespace

Forecast ForecastSeason(const Season& s, const RatingBook& ratings, const ForecastOptions& options, const GameModel& m,
                        const PoissonModel* goals) {
  Forecast forecast;
  Simulation sim;
  std::vector<int> currentOrder;
  if (!Prepare(s, options, forecast, sim, currentOrder)) return forecast;

  const int teams = s.TeamCount;
  std::vector<double> rating(teams);
  for (int t = 0; t < teams; ++t) rating[t] = RatingOf(ratings, s.TeamName[t], s.LeagueCode);
  if (goals && static_cast<int>(goals->Attack.size()) >= teams) {
    // A club's goal strength moves the ln of the ratio of its goals to its
    // opponent's by attack plus defence; the rating moves it by twice the
    // goal slope per 400 points. Both are measured from the season's mean.
    double mean = 0;
    for (int t = 0; t < teams; ++t) mean += rating[t] / teams;
    for (int t = 0; t < teams; ++t) {
      const double byGoals = mean + 400.0 * (goals->Attack[t] + goals->Defence[t]) / (2.0 * m.GoalSlope);
      const double share = goals->Games[t] / (goals->Games[t] + m.RatingGames);
      rating[t] = (1.0 - share) * rating[t] + share * byGoals;
    }
  }
  const auto leagueGoalsFound = ratings.Goals.find(s.LeagueCode);
  const LeagueGoals leagueGoals = leagueGoalsFound != ratings.Goals.end() ? leagueGoalsFound->second : LeagueGoals{};

  // A game's chances depend on nothing but the rating difference of its two
  // clubs, so one table of rows in steps of RatingStep serves every game and
  // every drawn strength.
  double lowest = 0, highest = 0;
  for (size_t i = 0; i < sim.Games.size(); ++i) {
    const double difference = rating[sim.Games[i].Home] - rating[sim.Games[i].Away];
    lowest = i == 0 ? difference : std::min(lowest, difference);
    highest = i == 0 ? difference : std::max(highest, difference);
  }
  const double spread = std::max(0.0, m.StrengthSpread);
  // Two clubs' draws differ by sqrt(2) times the spread.
  const int margin = static_cast<int>(std::ceil(SpreadReach * std::sqrt(2.0) * spread / RatingStep));
  const double first = lowest - margin * RatingStep;
  const int rows = static_cast<int>(std::lround((highest - lowest) / RatingStep)) + 2 * margin + 1;
  sim.Rows.resize(sim.Games.empty() ? 0 : rows);
  for (int row = 0; row < static_cast<int>(sim.Rows.size()); ++row)
    sim.Rows[row] = Cumulative(ChancesOfGame(first + row * RatingStep, 0.0, leagueGoals, m));
  for (RemainingGame& game : sim.Games)
    game.Row = static_cast<int>(std::lround((rating[game.Home] - rating[game.Away] - first) / RatingStep));
  sim.SpreadInRows = spread / RatingStep;

  Run(sim, s, currentOrder, rating, options, forecast);
  return forecast;
}

Forecast ForecastWithChances(const Season& s, const ScoreChancesOfGame& chancesOf, const ForecastOptions& options) {
  Forecast forecast;
  Simulation sim;
  std::vector<int> currentOrder;
  if (!Prepare(s, options, forecast, sim, currentOrder)) return forecast;
  for (RemainingGame& game : sim.Games) {
    game.Row = static_cast<int>(sim.Rows.size());
    sim.Rows.push_back(Cumulative(chancesOf(game.Home, game.Away)));
  }
  Run(sim, s, currentOrder, std::vector<double>(s.TeamCount, 0.0), options, forecast);
  return forecast;
}

Forecast ForecastFromFolder(const Season& s, const std::string& dataFolder, const ForecastOptions& options,
                            const ForecastConstants& c) {
  const RatingBook ratings = BuildRatings(dataFolder, s, c.Ratings);
  std::string unread;
  const PoissonModel goals = FitSeasonGoals(s, dataFolder, c.PoissonDecay, unread);
  Forecast forecast = ForecastSeason(s, ratings, options, c.Model, &goals);
  forecast.NotCounted = ratings.NotCounted;
  if (!unread.empty() &&
      std::find(forecast.NotCounted.begin(), forecast.NotCounted.end(), unread) == forecast.NotCounted.end())
    forecast.NotCounted.push_back(unread);
  return forecast;
}

Season SeasonAfterMatchday(const Season& s, int matchday) {
  Season cut = s;
  const int last = std::clamp(matchday, 1, std::max(1, static_cast<int>(s.MatchdayCount)));
  for (int md = last; md < s.MatchdayCount; ++md)
    for (int t = 0; t < s.TeamCount; ++t) cut.Goals[md][t] = cut.HalfTimeGoals[md][t] = NotPlayed;
  cut.CurrentMatchday = static_cast<uint8_t>(last - 1);
  DeriveMatchdayValues(cut);
  return cut;
}

}  // namespace kelvaro
