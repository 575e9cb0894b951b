#include "matchday/game_texts.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"

namespace kelvaro {
namespace {

TEST(GameTexts, FullAndHalfTimeForms) {
  struct Case {
    uint8_t home, away;
    const char* full;
    const char* half;
  };
  const Case cases[] = {
      {NotPlayed, NotPlayed, "x:x ", "(x:x)"}, {Awarded, 0, "X:0 ", "(X:0)"}, {0, Awarded, "0:X ", "(0:X)"},
      {2, 1, "2:1 ", "(2:1)"},                 {10, 2, "10:2", "(10:2)"},     {2, 10, "2:10", "(2:10)"},
      {10, 10, "10:1", "(10:10)"},             {0, 0, "0:0 ", "(0:0)"},
      {2, NotPlayed, "2:x ", "(2:x)"},  // only the home side typed in
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FullTimeText(c.home, c.away), c.full);
    EXPECT_EQ(HalfTimeText(c.home, c.away), c.half);
  }
}

TEST(GameTexts, GameLineIs44CharactersAndEmptySlotsHaveNoGame) {
  Season s = testing::MakeSeason(4);
  testing::SetResult(s, 0, 0, 2, 1, 1, 0);
  const GameText g = GameTexts(s, 0, 0);
  ASSERT_TRUE(g.isGame);
  EXPECT_EQ(g.line(), s.TeamName[g.home] + " : " + s.TeamName[g.away] + " (1:0) 2:1 ");
  EXPECT_EQ(g.line().size(), 44u);
  s.Fixture[1][2] = NoTeam;
  EXPECT_FALSE(GameTexts(s, 1, 2).isGame);
}

}  // namespace
}  // namespace kelvaro
