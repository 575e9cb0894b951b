// The strength rating of every club: an Elo-style number built over the
// stored seasons of all leagues that are older than the season being
// forecast, oldest first and matchday by matchday, and then over that
// season's own results up to its current matchday. Clubs are recognised
// across seasons and leagues by their stored names after CanonicalTeamName.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/season.h"

namespace kelvaro {

// The constants of the rating. Fitted by scripts/fit_forecast.cpp on the
// training seasons only, those that begin up to 2004 (the Bundesliga from
// 1963/64 to 2004/05), so that the backtest of the later seasons is out of
// sample: a grid over K, the home advantage, the margin factor and the carry
// between seasons, scored by the Brier score of the rating's expectation
// against the results of every game from the fourth season on (the first
// three only warm the ratings). The best point (Brier 0.14903 over 12 008
// games) lies inside the grid; K and the margin factor trade against each
// other along a flat ridge, so only their product per goal difference is
// sharp. The home advantage is that of the decades fitted on; the game model
// takes the home side's goals from the league's recent seasons instead.
constexpr double RatingStart = 1500.0;         // a club in a league the data has never seen
constexpr double RatingK = 1.5;                // rating points moved by a full surprise, before the margin's weight
constexpr double RatingHomeAdvantage = 115.0;  // rating points the home side is worth
constexpr double RatingMarginFactor = 10.0;    // weight of the goal difference: 1 + f * ln(1 + difference)
constexpr double RatingSeasonCarry = 0.7;  // share of a club's distance from its league's mean kept into a new season
// Share of a league's goal counts kept into a new season: the goal means of
// the game model follow the league's recent seasons rather than its whole history.
constexpr double RatingGoalCarry = 0.5;

struct RatingParameters {
  double K = RatingK;
  double HomeAdvantage = RatingHomeAdvantage;
  double MarginFactor = RatingMarginFactor;
  double SeasonCarry = RatingSeasonCarry;
  double GoalCarry = RatingGoalCarry;
};

// The goals of the rated games of one league, for the goal means of the
// forecast's score distribution.
struct LeagueGoals {
  double HomeGoals = 0;
  double AwayGoals = 0;
  double Games = 0;         // each older season's games weigh GoalCarry times less
  double HomeMean() const;  // goals per game of the home side; a usual value while there are too few games
  double AwayMean() const;
};

struct RatingBook {
  std::map<std::string, double> Rating;                 // by canonical club name (DOS code page, padded)
  std::map<std::string, std::string> League;            // the league code each club was last rated in
  std::map<std::string, std::string> LastSeason;        // the season ("yy_yy") each club was last rated in
  std::map<std::string, std::string> LeagueLastSeason;  // by league code: the last season rated
  std::map<std::string, LeagueGoals> Goals;             // by league code
  std::map<std::string, double> LeagueMean;             // by league code: the mean rating of its last season's clubs
  int Games = 0;                                        // every game rated
  std::vector<std::string> NotCounted;                  // season files that could not be read
};

// One rated game as the rating saw it before the result: for the fitting.
struct RatedGame {
  std::string LeagueCode;
  std::string SeasonText;
  double HomeRating = 0;
  double AwayRating = 0;
  LeagueGoals Goals;  // the league's goals before the game
  int HomeGoals = 0;
  int AwayGoals = 0;
};
using RatedGameObserver = std::function<void(const RatedGame&)>;

// Years since 1900 of a season text "yy_yy" (63 … 99 are 19xx, 00 … 62 20xx); -1 when it is none.
int SeasonStartYear(const std::string& seasonText);

// The season files of every league in `dataFolder` whose season begins
// before `seasonText`, oldest first (leagues of one season by code).
std::vector<std::string> OlderSeasonFiles(const std::string& dataFolder, const std::string& seasonText);

// Rates the results of matchdays 0..lastMatchday of `s` into `book`: clubs
// new to the data start at the mean of the clubs of that season already
// rated (the league they enter), else at the league's last mean, else at
// RatingStart; every club keeps SeasonCarry of its distance from that mean.
void RateSeason(const Season& s, int lastMatchday, RatingBook& book, const RatingParameters& p = {},
                const RatedGameObserver& observer = nullptr);

// The ratings for a forecast of `s`: the older seasons in `dataFolder`, then
// `s` itself up to its CurrentMatchday. Later matchdays of `s` and later
// seasons in the folder are never read.
RatingBook BuildRatings(const std::string& dataFolder, const Season& s, const RatingParameters& p = {});

// The ratings after every season stored in `dataFolder`, all played
// results of each: the clubs' current strength.
RatingBook BuildAllRatings(const std::string& dataFolder, const RatingParameters& p = {});

// The rating of a stored team name; the mean of its league (or RatingStart)
// for a club the book does not know.
double RatingOf(const RatingBook& book, const std::string& teamName, const std::string& leagueCode);

}  // namespace kelvaro
