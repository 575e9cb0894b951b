#include "stats/ratings.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "league/files.h"
#include "league/season_file.h"
#include "league/season_years.h"
#include "league/team_identity.h"

namespace kelvaro {
namespace {

// Goals per game of the bundled seasons: the goal means of a league whose
// own games are too few to tell.
constexpr double UsualHomeGoals = 1.65;
constexpr double UsualAwayGoals = 1.30;
constexpr int GamesForOwnMeans = 50;

// ln(1 + margin) for every goal margin a season can hold: the ratings weigh
// every game of six decades by it, and a table is far cheaper than the logarithm.
const std::array<double, 128>& LogOfOnePlusMargin() {
  static const std::array<double, 128> table = [] {
    std::array<double, 128> values{};
    for (size_t margin = 0; margin < values.size(); ++margin) values[margin] = std::log(1.0 + margin);
    return values;
  }();
  return table;
}

// The expectation of the home side, 1 / (1 + 10^(-difference / 400)), with
// the power written as an exponential, which costs a fraction of std::pow.
double HomeExpectation(double difference) {
  static const double perPoint = std::log(10.0) / 400.0;
  return 1.0 / (1.0 + std::exp(-difference * perPoint));
}

bool IsClub(const std::string& name) { return name != ByeTeamName && name != EmptyTeamName; }

bool IsPlayedScore(uint8_t goals) { return goals < Awarded; }

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// A season file that cannot be read is named in the book, never left out in silence.
bool ReadSeason(const std::string& folder, const std::string& fileName, Season& s, RatingBook& book) {
  std::string bytes;
  const ReadResult read = ReadWholeFile(folder + fileName, bytes, MaxSeasonFileBytes);
  if (read != ReadResult::Ok || !DecodeSeason(bytes, s)) {
    if (read != ReadResult::Missing) book.NotCounted.push_back(fileName);
    return false;
  }
  SeasonIdentityFromFileName(fileName, s.LeagueCode, s.SeasonText);
  return true;
}

}  // namespace

double LeagueGoals::HomeMean() const { return Games < GamesForOwnMeans ? UsualHomeGoals : HomeGoals / Games; }
double LeagueGoals::AwayMean() const { return Games < GamesForOwnMeans ? UsualAwayGoals : AwayGoals / Games; }

int SeasonStartYear(const std::string& seasonText) {
  const int year = SeasonBeginYear(seasonText);
  return year < 0 ? -1 : year - 1900;
}

std::vector<std::string> OlderSeasonFiles(const std::string& dataFolder, const std::string& seasonText) {
  const int before = SeasonStartYear(seasonText);
  std::vector<std::tuple<int, std::string, std::string>> found;  // year, code, file name
  DIR* dir = opendir(WithSlash(dataFolder).c_str());
  if (!dir) return {};
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsSeasonFileName(name)) continue;
    std::string code, text;
    SeasonIdentityFromFileName(name, code, text);
    const int year = SeasonStartYear(text);
    if (year >= 0 && year < before) found.emplace_back(year, code, name);
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& f : found) names.push_back(std::get<2>(f));
  return names;
}

void RateSeason(const Season& s, int lastMatchday, RatingBook& book, const RatingParameters& p,
                const RatedGameObserver& observer) {
  const int teams = s.TeamCount;
  std::vector<std::string> club(teams);
  std::vector<double*> rating(teams, nullptr);

  // The mean of the clubs already rated is the level of the league they
  // meet this season; new clubs start there, and every club drifts back
  // toward it between seasons.
  double knownSum = 0;
  int known = 0;
  for (int t = 0; t < teams; ++t) {
    club[t] = CanonicalTeamName(s.TeamName[t]);
    if (!IsClub(club[t])) continue;
    const auto it = book.Rating.find(club[t]);
    if (it == book.Rating.end()) continue;
    knownSum += it->second;
    ++known;
  }
  const auto lastMean = book.LeagueMean.find(s.LeagueCode);
  const double mean = known > 0 ? knownSum / known : lastMean != book.LeagueMean.end() ? lastMean->second : RatingStart;
  double seasonSum = 0;
  int clubs = 0;
  for (int t = 0; t < teams; ++t) {
    if (!IsClub(club[t])) continue;
    auto [it, isNew] = book.Rating.emplace(club[t], mean);
    if (!isNew) it->second = mean + p.SeasonCarry * (it->second - mean);
    rating[t] = &it->second;
    book.League[club[t]] = s.LeagueCode;
    book.LastSeason[club[t]] = s.SeasonText;
    seasonSum += it->second;
    ++clubs;
  }
  if (clubs > 0) book.LeagueMean[s.LeagueCode] = seasonSum / clubs;
  book.LeagueLastSeason[s.LeagueCode] = s.SeasonText;

  LeagueGoals& goals = book.Goals[s.LeagueCode];
  goals.HomeGoals *= p.GoalCarry;
  goals.AwayGoals *= p.GoalCarry;
  goals.Games *= p.GoalCarry;
  const int last = std::min(lastMatchday, s.MatchdayCount - 1);
  for (int md = 0; md <= last; ++md) {
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      if (h >= teams || a >= teams || !rating[h] || !rating[a]) continue;
      const uint8_t gh = s.Goals[md][h];
      const uint8_t ga = s.Goals[md][a];
      // An awarded game says nothing about the strength on the pitch.
      if (!IsPlayedScore(gh) || !IsPlayedScore(ga)) continue;
      if (observer) observer({s.LeagueCode, s.SeasonText, *rating[h], *rating[a], goals, gh, ga});
      const double expected = HomeExpectation(*rating[h] + p.HomeAdvantage - *rating[a]);
      const double scored = gh > ga ? 1.0 : gh == ga ? 0.5 : 0.0;
      const int margin = gh > ga ? gh - ga : ga - gh;
      const double weight = 1.0 + p.MarginFactor * LogOfOnePlusMargin()[margin];
      const double moved = p.K * weight * (scored - expected);
      *rating[h] += moved;
      *rating[a] -= moved;
      goals.HomeGoals += gh;
      goals.AwayGoals += ga;
      ++goals.Games;
      ++book.Games;
    }
  }
}

RatingBook BuildRatings(const std::string& dataFolder, const Season& s, const RatingParameters& p) {
  RatingBook book;
  const std::string folder = WithSlash(dataFolder);
  Season older;
  for (const std::string& name : OlderSeasonFiles(folder, s.SeasonText))
    if (ReadSeason(folder, name, older, book)) RateSeason(older, older.MatchdayCount - 1, book, p);
  RateSeason(s, s.CurrentMatchday, book, p);
  return book;
}

RatingBook BuildAllRatings(const std::string& dataFolder, const RatingParameters& p) {
  RatingBook book;
  const std::string folder = WithSlash(dataFolder);
  Season s;
  // A season text beyond every stored one: 62_63 is 2062/63.
  for (const std::string& name : OlderSeasonFiles(folder, "62_63"))
    if (ReadSeason(folder, name, s, book)) RateSeason(s, s.MatchdayCount - 1, book, p);
  return book;
}

double RatingOf(const RatingBook& book, const std::string& teamName, const std::string& leagueCode) {
  const auto it = book.Rating.find(CanonicalTeamName(teamName));
  if (it != book.Rating.end()) return it->second;
  const auto mean = book.LeagueMean.find(leagueCode);
  return mean != book.LeagueMean.end() ? mean->second : RatingStart;
}

}  // namespace kelvaro
