#include "stats/chart_geometry.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"

namespace kelvaro {
namespace {

TEST(ChartGeometry, ColumnsAreCentredAndRanksStepDown) {
  struct Case {
    int teams;
    int step;
    int left;
    int firstCentre;
    int rankStep;
    int firstRankY;
  };
  const Case cases[] = {
      // 34 matchdays: 799 - 748 = 51, halved down.
      {18, 22, 25, 36, 17, 86},
      // 38 matchdays: half a column of 19 is 9.5, which rounds to 10.
      {20, 19, 38, 48, 15, 92},
      // 22 matchdays: 750 / 22 = 34, half 17.
      {12, 34, 25, 42, 25, 92},
      // 42 matchdays: 17 wide, 8.5 rounds to the even 8.
      {22, 17, 42, 50, 14, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    const ChartGeometry g = ChartGeometryOf(testing::MakeSeason(c.teams));
    EXPECT_EQ(g.Step, c.step);
    EXPECT_EQ(g.Left, c.left);
    EXPECT_EQ(g.FirstCentre, c.firstCentre);
    EXPECT_EQ(g.RankStep, c.rankStep);
    EXPECT_EQ(g.rankY(0), c.firstRankY);
    EXPECT_EQ(g.rankY(c.teams - 1), 392 - c.rankStep);
    EXPECT_LE(g.right(), 799 - g.Left) << "the chart stays centred";
  }
}

TEST(ChartGeometry, EighteenTeamsDrawRanksOneToEighteenBetween86And375) {
  const ChartGeometry g = ChartGeometryOf(testing::MakeSeason(18));
  EXPECT_EQ(g.rankY(0), 86);
  EXPECT_EQ(g.rankY(17), 375);
  EXPECT_EQ(g.centre(33), 36 + 33 * 22);
}

TEST(ChartGeometry, TheMatchdaysShownStayInsideTheSeason) {
  Season s = testing::MakeSeason(18);
  const struct {
    int current;
    int shown;
  } cases[] = {{0, 1}, {17, 17}, {34, 34}, {40, 34}, {255, 34}};
  for (const auto& c : cases) {
    s.CurrentMatchdayNo = static_cast<uint8_t>(c.current);
    EXPECT_EQ(ChartMatchdays(s), c.shown) << c.current;
  }
  Season empty;
  EXPECT_EQ(ChartMatchdays(empty), 0);
  EXPECT_EQ(ChartGeometryOf(empty).Step, 0);
}

}  // namespace
}  // namespace kelvaro
