// The forecast a careful analyst writes first, kept beside ours to measure
// it against: independent Poisson goals, an attack and a defence strength per
// club, a home advantage and the league's goal level, fitted by maximum
// likelihood on the season so far and the league's previous season, older
// games weighing less by an exponential decay per matchday.
#pragma once

#include <string>
#include <vector>

#include "league/season.h"
#include "stats/forecast.h"

namespace kelvaro {

// The decay of a game's weight by its age is PoissonDecay (forecast.h).
// Every club plays this much of one game at the league's mean besides its
// real games, so that a club without a goal still has a finite strength.
constexpr double PoissonPriorGames = 0.5;

struct PoissonGame {
  int Home = 0;  // index into the fit's clubs
  int Away = 0;
  int HomeGoals = 0;
  int AwayGoals = 0;
  double Weight = 1;
};

struct PoissonModel {
  // ln factors of a club's goals scored and of the goals it keeps out; the
  // mean of each over the clubs of the fit is 0.
  std::vector<double> Attack;
  std::vector<double> Defence;
  std::vector<double> Games;  // the weighted games each club's strengths rest on
  double HomeAdvantage = 0;   // ln factor of the home side's goals
  double GoalLevel = 0;       // ln of the goals per game of an away side of mean strength
  int Iterations = 0;

  double HomeMean(int home, int away) const;  // the home side's mean goals
  double AwayMean(int home, int away) const;
};

// The weighted maximum likelihood fit over `clubs` clubs.
PoissonModel FitPoissonModel(int clubs, const std::vector<PoissonGame>& games);

// The games a forecast of `s` fits on: those of `s` up to its CurrentMatchday
// and every game of `previous` (the league's season before, when given),
// weighted by their age. Clubs are the season's teams 0..TeamCount-1 first,
// then the clubs of `previous` that left the league, recognised by name.
std::vector<PoissonGame> PoissonGamesOf(const Season& s, const Season* previous, double decay, int& clubs);

// The league's season before `s` from `dataFolder`; false when there is none
// or it cannot be read (then its file name in `unread`).
bool PreviousSeason(const Season& s, const std::string& dataFolder, Season& previous, std::string& unread);

// The model of `s`: fitted on `s` up to its CurrentMatchday and the league's
// previous season in `dataFolder` (its file name in `unread` when it stands
// there but cannot be read).
PoissonModel FitSeasonGoals(const Season& s, const std::string& dataFolder, double decay, std::string& unread);

// The forecast of `s` by this model: the fit on `s` up to its CurrentMatchday
// and the previous season in `dataFolder`, the remaining games played by the
// runs of ForecastWithChances.
Forecast ForecastByPoissonModel(const Season& s, const std::string& dataFolder, const ForecastOptions& options = {},
                                double decay = PoissonDecay);

}  // namespace kelvaro
