#include "stats/poisson_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "league/files.h"
#include "league/season_file.h"
#include "league/season_years.h"
#include "league/team_identity.h"

namespace kelvaro {
namespace {

constexpr int MostIterations = 500;
constexpr double Converged = 1e-9;
constexpr int GoalColumns = MaxSimulatedGoals + 1;

bool IsClub(const std::string& name) { return name != ByeTeamName && name != EmptyTeamName; }

// Adds the played games of matchdays 0..lastMatchday of `s`, each weighted
// by its age: the matchdays between it and the last one of the fit.
void AddGames(const Season& s, int lastMatchday, double ageOfLast, double decay, const std::vector<int>& clubOf,
              std::vector<PoissonGame>& games) {
  for (int md = 0; md <= lastMatchday && md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      if (h >= s.TeamCount || a >= s.TeamCount || clubOf[h] < 0 || clubOf[a] < 0) continue;
      const uint8_t gh = s.Goals[md][h];
      const uint8_t ga = s.Goals[md][a];
      // An awarded game says nothing about the goals on the pitch.
      if (gh >= Awarded || ga >= Awarded) continue;
      const double age = ageOfLast + (lastMatchday - md);
      games.push_back({clubOf[h], clubOf[a], gh, ga, std::exp(-decay * age)});
    }
}

}  // namespace

double PoissonModel::HomeMean(int home, int away) const {
  return std::exp(GoalLevel + HomeAdvantage + Attack[home] - Defence[away]);
}

double PoissonModel::AwayMean(int home, int away) const { return std::exp(GoalLevel + Attack[away] - Defence[home]); }

PoissonModel FitPoissonModel(int clubs, const std::vector<PoissonGame>& games) {
  PoissonModel m;
  m.Attack.assign(clubs, 0.0);
  m.Defence.assign(clubs, 0.0);
  m.Games.assign(clubs, 0.0);
  for (const PoissonGame& g : games) {
    m.Games[g.Home] += g.Weight;
    m.Games[g.Away] += g.Weight;
  }
  if (clubs == 0) return m;
  double goals = 0, weight = 0, homeGoals = 0;
  for (const PoissonGame& g : games) {
    goals += g.Weight * (g.HomeGoals + g.AwayGoals);
    homeGoals += g.Weight * g.HomeGoals;
    weight += g.Weight;
  }
  if (weight <= 0 || goals <= 0) return m;
  m.GoalLevel = std::log(goals / (2 * weight));
  if (homeGoals > 0 && homeGoals < goals) m.HomeAdvantage = std::log(homeGoals / (goals - homeGoals));

  // Each step sets one group of strengths to where the likelihood is
  // highest with the others held; the steps climb to the joint maximum.
  std::vector<double> scored(clubs), conceded(clubs), expected(clubs);
  for (const PoissonGame& g : games) {
    scored[g.Home] += g.Weight * g.HomeGoals;
    scored[g.Away] += g.Weight * g.AwayGoals;
    conceded[g.Home] += g.Weight * g.AwayGoals;
    conceded[g.Away] += g.Weight * g.HomeGoals;
  }
  for (m.Iterations = 1; m.Iterations <= MostIterations; ++m.Iterations) {
    // The step is measured on the centred strengths: the prior's pull and
    // the centring trade a constant back and forth that changes no mean.
    const PoissonModel before = m;
    const double prior = PoissonPriorGames * std::exp(m.GoalLevel);
    std::fill(expected.begin(), expected.end(), 0.0);
    for (const PoissonGame& g : games) {
      expected[g.Home] += g.Weight * std::exp(m.GoalLevel + m.HomeAdvantage - m.Defence[g.Away]);
      expected[g.Away] += g.Weight * std::exp(m.GoalLevel - m.Defence[g.Home]);
    }
    for (int c = 0; c < clubs; ++c) {
      m.Attack[c] = std::log((scored[c] + prior) / (expected[c] + prior));
    }
    std::fill(expected.begin(), expected.end(), 0.0);
    for (const PoissonGame& g : games) {
      expected[g.Away] += g.Weight * std::exp(m.GoalLevel + m.HomeAdvantage + m.Attack[g.Home]);
      expected[g.Home] += g.Weight * std::exp(m.GoalLevel + m.Attack[g.Away]);
    }
    for (int c = 0; c < clubs; ++c) {
      m.Defence[c] = -std::log((conceded[c] + prior) / (expected[c] + prior));
    }
    // Mean strengths of 0: the level and the home advantage carry the rest.
    double attackMean = 0, defenceMean = 0;
    for (int c = 0; c < clubs; ++c) {
      attackMean += m.Attack[c] / clubs;
      defenceMean += m.Defence[c] / clubs;
    }
    for (int c = 0; c < clubs; ++c) {
      m.Attack[c] -= attackMean;
      m.Defence[c] -= defenceMean;
    }
    double homeExpected = 0, awayExpected = 0, awayGoals = 0;
    for (const PoissonGame& g : games) {
      homeExpected += g.Weight * std::exp(m.Attack[g.Home] - m.Defence[g.Away]);
      awayExpected += g.Weight * std::exp(m.Attack[g.Away] - m.Defence[g.Home]);
      awayGoals += g.Weight * g.AwayGoals;
    }
    m.GoalLevel = std::log(awayGoals > 0 ? awayGoals / awayExpected : goals / (2 * weight));
    m.HomeAdvantage = homeGoals > 0 ? std::log(homeGoals / homeExpected) - m.GoalLevel : 0.0;
    double moved = std::max(std::abs(m.GoalLevel - before.GoalLevel), std::abs(m.HomeAdvantage - before.HomeAdvantage));
    for (int c = 0; c < clubs; ++c)
      moved = std::max({moved, std::abs(m.Attack[c] - before.Attack[c]), std::abs(m.Defence[c] - before.Defence[c])});
    if (moved < Converged) break;
  }
  return m;
}

std::vector<PoissonGame> PoissonGamesOf(const Season& s, const Season* previous, double decay, int& clubs) {
  std::map<std::string, int> clubByName;
  std::vector<int> clubOf(s.TeamCount, -1);
  clubs = 0;
  for (int t = 0; t < s.TeamCount; ++t) {
    clubOf[t] = clubs++;
    if (IsClub(s.TeamName[t])) clubByName.emplace(CanonicalTeamName(s.TeamName[t]), clubOf[t]);
  }
  std::vector<PoissonGame> games;
  const int last = std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1);
  AddGames(s, last, 0.0, decay, clubOf, games);
  if (previous) {
    std::vector<int> previousClub(previous->TeamCount, -1);
    for (int t = 0; t < previous->TeamCount; ++t) {
      if (!IsClub(previous->TeamName[t])) continue;
      const auto [it, isNew] = clubByName.emplace(CanonicalTeamName(previous->TeamName[t]), clubs);
      if (isNew) ++clubs;
      previousClub[t] = it->second;
    }
    AddGames(*previous, previous->MatchdayCount - 1, last + 1.0, decay, previousClub, games);
  }
  return games;
}

bool PreviousSeason(const Season& s, const std::string& dataFolder, Season& previous, std::string& unread) {
  const int year = SeasonBeginYear(s.SeasonText);
  if (year < 0) return false;
  const std::string name = SeasonFileName(s.LeagueCode, SeasonTextOfYear(year - 1));
  std::string folder = dataFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string path = FindFileNoCase(folder, name);
  if (path.empty()) return false;
  std::string bytes;
  if (ReadWholeFile(path, bytes, MaxSeasonFileBytes) != ReadResult::Ok || !DecodeSeason(bytes, previous)) {
    unread = name;
    return false;
  }
  SeasonIdentityFromFileName(name, previous.LeagueCode, previous.SeasonText);
  return true;
}

PoissonModel FitSeasonGoals(const Season& s, const std::string& dataFolder, double decay, std::string& unread) {
  Season previous;
  const bool hasPrevious = PreviousSeason(s, dataFolder, previous, unread);
  int clubs = 0;
  const std::vector<PoissonGame> games = PoissonGamesOf(s, hasPrevious ? &previous : nullptr, decay, clubs);
  return FitPoissonModel(clubs, games);
}

Forecast ForecastByPoissonModel(const Season& s, const std::string& dataFolder, const ForecastOptions& options,
                                double decay) {
  std::string unread;
  const PoissonModel m = FitSeasonGoals(s, dataFolder, decay, unread);
  Forecast forecast = ForecastWithChances(
      s, [&m](int home, int away) { return ScoreChances(m.HomeMean(home, away), m.AwayMean(home, away)); }, options);
  if (!unread.empty()) forecast.NotCounted.push_back(unread);
  return forecast;
}

}  // namespace kelvaro
