#include "stats/poisson_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::SetResult;

// Six clubs of known strength play each other 200 times home and away with
// goals drawn from the model itself: the fit must find the strengths again.
TEST(PoissonModel, FitRecoversTheStrengthsASyntheticLeagueWasPlayedWith) {
  const std::vector<double> attack = {0.4, 0.2, 0.0, 0.0, -0.2, -0.4};
  const std::vector<double> defence = {0.3, -0.1, 0.2, 0.0, -0.1, -0.3};
  const double level = std::log(1.2), home = 0.25;
  std::mt19937 generator(11);
  std::vector<PoissonGame> games;
  for (int round = 0; round < 200; ++round)
    for (int h = 0; h < 6; ++h)
      for (int a = 0; a < 6; ++a) {
        if (h == a) continue;
        std::poisson_distribution<int> homeGoals(std::exp(level + home + attack[h] - defence[a]));
        std::poisson_distribution<int> awayGoals(std::exp(level + attack[a] - defence[h]));
        games.push_back({h, a, homeGoals(generator), awayGoals(generator), 1.0});
      }
  const PoissonModel m = FitPoissonModel(6, games);
  EXPECT_LT(m.Iterations, 500) << "the fit must converge";
  EXPECT_NEAR(m.HomeAdvantage, home, 0.05);
  EXPECT_NEAR(m.GoalLevel, level, 0.05);
  for (int c = 0; c < 6; ++c) {
    EXPECT_NEAR(m.Attack[c], attack[c], 0.06) << "club " << c;
    EXPECT_NEAR(m.Defence[c], defence[c], 0.06) << "club " << c;
  }
  // The means a forecast plays with follow from them.
  EXPECT_NEAR(m.HomeMean(0, 5), std::exp(level + home + 0.4 + 0.3), 0.25);
}

// A club that never scored keeps a finite, low attack; one game weighted
// to nothing moves nothing.
TEST(PoissonModel, ClubWithoutGoalsStaysFiniteAndWeightlessGamesCountForNothing) {
  std::vector<PoissonGame> games;
  for (int round = 0; round < 4; ++round) {
    games.push_back({0, 1, 2, 0, 1.0});
    games.push_back({1, 2, 0, 1, 1.0});
    games.push_back({2, 0, 1, 1, 1.0});
  }
  const PoissonModel plain = FitPoissonModel(3, games);
  EXPECT_TRUE(std::isfinite(plain.Attack[1]));
  EXPECT_LT(plain.Attack[1], plain.Attack[0]);
  games.push_back({1, 0, 9, 0, 0.0});
  const PoissonModel withWeightless = FitPoissonModel(3, games);
  EXPECT_NEAR(withWeightless.Attack[1], plain.Attack[1], 1e-9);
}

// The games of a forecast after matchday 3: the season's own up to it, aged
// by the matchdays since, and the previous season's behind them; a club of
// the previous season that left the league is a club of the fit too.
TEST(PoissonModel, GamesComeFromTheSeasonSoFarAndThePreviousSeasonWeightedByAge) {
  Season s = MakeSeason(4);
  testing::PlayUpTo(s, 5);
  s.CurrentMatchday = 2;  // matchdays 4 to 6 are later and must not count
  Season previous = MakeSeason(4, "1", "18_19");
  previous.TeamName[3] = PadTeamName("Absteiger");
  testing::PlayUpTo(previous, previous.MatchdayCount - 1);

  int clubs = 0;
  const double decay = 0.1;
  const std::vector<PoissonGame> games = PoissonGamesOf(s, &previous, decay, clubs);
  EXPECT_EQ(clubs, 5);
  ASSERT_EQ(games.size(), 3u * 2 + 6u * 2);
  EXPECT_NEAR(games.front().Weight, std::exp(-decay * 2), 1e-12) << "matchday 1 lies two before matchday 3";
  EXPECT_NEAR(games[5].Weight, 1.0, 1e-12);
  EXPECT_NEAR(games.back().Weight, std::exp(-decay * 3), 1e-12) << "the previous season's last matchday";
  EXPECT_NEAR(games[6].Weight, std::exp(-decay * 8), 1e-12) << "the previous season's first matchday";
  bool leaverPlays = false;
  for (size_t i = 6; i < games.size(); ++i) leaverPlays = leaverPlays || games[i].Home == 4 || games[i].Away == 4;
  EXPECT_TRUE(leaverPlays);

  // Without a previous season only the season itself counts.
  EXPECT_EQ(PoissonGamesOf(s, nullptr, decay, clubs).size(), 6u);
  EXPECT_EQ(clubs, 4);
}

}  // namespace
}  // namespace kelvaro
