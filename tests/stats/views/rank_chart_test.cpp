#include "stats/views/rank_chart.h"

#include <gtest/gtest.h>

#include "stats/chart_geometry.h"
#include "support/layout_check.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

QRgb Colour(int index) { return Canvas::colour(index).rgb(); }

TEST(RankChart, FrameHasRankScalesOnBothSidesAndADottedPlotArea) {
  struct Case {
    int teams;  // 18: 34 matchdays, 20: 38 matchdays
    int firstLabelY;
    int lastLabelY;
    int scaleTop;
  };
  const Case cases[] = {
      // H = 17: rank 1 at y 86, rank 18 at 375; labels 4 above; scales from 384 up 18 * 17.
      {18, 82, 371, 78},
      // H = 15: rank 1 at y 92.
      {20, 88, 373, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    const Season s = testing::MakeSeason(c.teams);
    const ChartGeometry g = ChartGeometryOf(s);
    Canvas canvas;
    canvas.clearToSilver();
    DrawRankChartFrame(canvas, s);
    const QImage& image = canvas.image();

    EXPECT_EQ(canvas.textAt(4, c.firstLabelY), " 1");
    EXPECT_EQ(canvas.textAt(779, c.firstLabelY), "1");
    EXPECT_EQ(canvas.textAt(4, c.lastLabelY), std::to_string(c.teams));
    EXPECT_EQ(canvas.textAt(779, c.lastLabelY), std::to_string(c.teams));
    EXPECT_EQ(canvas.textAt(4 + 4, 398), "") << "the matchday axis starts at the chart's edge";
    EXPECT_EQ(canvas.textAt(g.Left + 8, 398), "1");

    // Scale lines from 384 up to the top tick, ticks between the ranks.
    for (int x : {21, 777}) {
      EXPECT_EQ(image.pixel(x, 384), Colour(0)) << x;
      EXPECT_EQ(image.pixel(x, c.scaleTop), Colour(0)) << x;
      EXPECT_EQ(image.pixel(x, c.scaleTop - 1), Colour(7)) << x;
    }
    // A line ends before its end point, as every line of the canvas does.
    for (int x : {14, 21, 777, 785}) {
      EXPECT_EQ(image.pixel(x, c.scaleTop), Colour(0)) << x;
      EXPECT_EQ(image.pixel(x, c.scaleTop + g.RankStep), Colour(0)) << x;
    }
    for (int x : {14, 785}) EXPECT_EQ(image.pixel(x, c.scaleTop + 1), Colour(7)) << x;
    EXPECT_EQ(image.pixel(13, c.scaleTop), Colour(7));
    EXPECT_EQ(image.pixel(787, c.scaleTop), Colour(7));

    // A dot where every column meets every rank, silver between them; the
    // rule under the outcome rows.
    EXPECT_EQ(image.pixel(g.centre(0), g.rankY(0)), Colour(0));
    EXPECT_EQ(image.pixel(g.centre(g.Matchdays - 1), g.rankY(c.teams - 1)), Colour(0));
    EXPECT_EQ(image.pixel(g.centre(0) + 1, g.rankY(0)), Colour(7));
    EXPECT_EQ(image.pixel(g.centre(0), g.rankY(0) + 1), Colour(7));
    EXPECT_EQ(image.pixel(g.centre(g.Matchdays - 1) + g.Step, g.rankY(0)), Colour(7)) << "no dot past the last column";
    EXPECT_EQ(image.pixel(g.Left, 62), Colour(0));
    EXPECT_EQ(image.pixel(g.right() - 1, 62), Colour(0));
    EXPECT_EQ(image.pixel(g.Left - 1, 62), Colour(7));
  }
}

TEST(RankChart, ClearingThePlotAreaWipesCurvesButNotTheScales) {
  Season s = testing::MakeSeason(18);
  const ChartGeometry g = ChartGeometryOf(s);
  Canvas canvas;
  canvas.clearToSilver();
  DrawRankChartFrame(canvas, s);
  canvas.fillRect(0, 40, 799, 390, 4);
  ClearPlotArea(canvas, s);
  const QImage& image = canvas.image();
  // The plot area reaches from (23, 50) to (766, 380) and no further.
  EXPECT_EQ(image.pixel(23, 50), Colour(7));
  EXPECT_EQ(image.pixel(766, 380), Colour(7));
  EXPECT_EQ(image.pixel(22, 200), Colour(4));
  EXPECT_EQ(image.pixel(767, 200), Colour(4));
  EXPECT_EQ(image.pixel(400, 49), Colour(4));
  EXPECT_EQ(image.pixel(400, 381), Colour(4));
  EXPECT_EQ(image.pixel(g.centre(5), g.rankY(9)), Colour(0));
}

// A team whose ranks are known, on an 18-team season after `computed` matchdays.
struct CurveCase {
  const char* name;
  std::vector<int> ranks;  // 0-based, from matchday 1
  int matchdays;           // to draw
  int placeSum;
  int lastPoint;  // the last matchday (0-based) drawn
};

TEST(RankChart, CurvePassesThroughEachMatchdaysRankAndSumsThePlaces) {
  const CurveCase cases[] = {
      {"three matchdays", {0, 2, 2, 5}, 3, 1 + 3 + 3, 2},
      {"one matchday is a single point", {4, 1}, 1, 5, 0},
      {"a rank beyond the table counts as the last", {17, 255}, 2, 18 + 18, 1},
      {"no more than the season's matchdays", std::vector<int>(34, 1), 40, 34 * 2, 33},
      {"nothing to draw", {3}, 0, 0, -1},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Season s = testing::MakeSeason(18);
    const ChartGeometry g = ChartGeometryOf(s);
    const int team = 7;
    for (size_t k = 0; k < c.ranks.size(); ++k) s.Position[team][k] = static_cast<uint8_t>(c.ranks[k]);
    for (size_t k = c.ranks.size(); k < 34; ++k) s.Position[team][k] = 12;
    Canvas canvas;
    canvas.clearToSilver();
    ClearPlotArea(canvas, s);
    EXPECT_EQ(PlotRankCurve(canvas, s, HomeCurveColour, team, s.Position, c.matchdays), c.placeSum);
    const QImage& image = canvas.image();
    for (int k = 0; k <= c.lastPoint; ++k) {
      const int rank = std::min(c.ranks[static_cast<size_t>(k)], 17);
      EXPECT_EQ(image.pixel(g.centre(k), g.rankY(rank)), Colour(HomeCurveColour)) << k;
      // The pen is two pixels wide.
      EXPECT_EQ(image.pixel(g.centre(k) + 1, g.rankY(rank) + 1), Colour(HomeCurveColour)) << k;
    }
    // The curve stops at its last point: nothing in the next column.
    for (int rank = 0; rank < 18; ++rank)
      EXPECT_NE(image.pixel(g.centre(c.lastPoint + 1), g.rankY(rank)), Colour(HomeCurveColour)) << rank;
    if (c.lastPoint == 0) EXPECT_EQ(image.pixel(g.centre(0) + 5, g.rankY(c.ranks[0])), Colour(7)) << "no line";
  }
}

TEST(RankChart, CurveJoinsThePointsWithLines) {
  Season s = testing::MakeSeason(18);
  const ChartGeometry g = ChartGeometryOf(s);
  s.Position[3][0] = 4;
  s.Position[3][1] = 4;
  s.Position[3][2] = 0;
  Canvas canvas;
  canvas.clearToSilver();
  PlotRankCurve(canvas, s, AwayCurveColour, 3, s.Position, 3);
  const QImage& image = canvas.image();
  // Level from matchday 1 to 2, then steeply up (17 * 4 = 68 pixels over 22).
  EXPECT_EQ(image.pixel(g.centre(0) + 11, g.rankY(4)), Colour(AwayCurveColour));
  EXPECT_EQ(image.pixel(g.centre(0) + 11, g.rankY(4) + 1), Colour(AwayCurveColour));
  const int midX = (g.centre(1) + g.centre(2)) / 2;
  const int midY = (g.rankY(4) + g.rankY(0)) / 2;
  bool reached = false;
  for (int dx = -1; dx <= 2; ++dx) reached = reached || image.pixel(midX + dx, midY) == Colour(AwayCurveColour);
  EXPECT_TRUE(reached);
}

TEST(RankChart, CurveOfATeamOutsideTheSeasonDrawsNothing) {
  Season s = testing::MakeSeason(18);
  Canvas canvas;
  canvas.clearToSilver();
  const QImage before = canvas.image().copy();
  for (int team : {18, 255, -1}) EXPECT_EQ(PlotRankCurve(canvas, s, 4, team, s.Position, 10), 0) << team;
  EXPECT_EQ(canvas.image(), before);
}

TEST(RankChart, OutcomeRowsShowEachTeamsLettersUnderTheColumns) {
  Season s = testing::MakeSeason(18);
  const ChartGeometry g = ChartGeometryOf(s);
  s.Outcome[0][2] = 's';
  s.Outcome[0][5] = 'N';
  s.Outcome[1][2] = 'u';
  s.Outcome[2][2] = 'x';
  s.Outcome[3][2] = 'n';  // beyond the matchdays drawn
  Canvas canvas;
  canvas.clearToSilver();
  DrawOutcomeRows(canvas, s, 2, 5, 3);
  const int x = g.FirstCentre - 3;  // 33 for 34 matchdays
  EXPECT_EQ(x, 33);
  EXPECT_EQ(canvas.textAt(x, 50), "s");
  EXPECT_EQ(canvas.textAt(x, 64), "N");
  EXPECT_EQ(canvas.textAt(x + g.Step, 50), "u");
  EXPECT_EQ(canvas.textAt(x + g.Step, 64), "") << "no outcome, nothing drawn";
  EXPECT_EQ(canvas.textAt(x + 2 * g.Step, 50), "x");
  EXPECT_EQ(canvas.textAt(x + 3 * g.Step, 50), "");
  const auto& texts = canvas.texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].colour, HomeCurveColour);
  EXPECT_EQ(texts[3].colour, AwayCurveColour);

  canvas.clearToSilver();
  DrawOutcomeRow(canvas, s, 5, 4, 40);
  EXPECT_EQ(canvas.textAt(x, 50), "N") << "the single row is the upper one";
  EXPECT_EQ(canvas.texts().size(), 1u);
}

// Leagues beyond every real one: the rank numbers, the matchday numbers and
// the outcome rows stay apart and inside the canvas, the dots of the grid
// still under every point, and the plot area drawn in a handful of steps.
TEST(RankChart, LargeLeaguesKeepTheirNumbersApart) {
  const struct {
    int teams;
    const char* lastRightLabel;  // the lowest rank numbered
    bool outcomeLetters;         // or bars where a letter is too wide
  } cases[] = {{32, "31", true}, {64, "60", false}, {128, "120", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    Season s = testing::MakeSeason(c.teams);
    testing::PlayUpTo(s, 20);
    ASSERT_TRUE(ComputeTableStats(s));
    const ChartGeometry g = ChartGeometryOf(s);
    Canvas canvas;
    canvas.clearToSilver();
    DrawRankChartFrame(canvas, s);
    // The team last after the second matchday: its curve runs along the lowest rank there.
    int last = 0;
    for (int t = 0; t < c.teams; ++t)
      if (s.Position[t][1] == c.teams - 1) last = t;
    PlotRankCurve(canvas, s, HomeCurveColour, last, s.Position, 21);
    DrawOutcomeRows(canvas, s, 0, 1, 21);
    EXPECT_EQ(testing::LayoutFaults(canvas), std::vector<std::string>());
    std::string lowest;
    for (const DrawnText& text : canvas.texts())
      if (text.x >= 776 && text.y < 390) lowest = text.text;
    EXPECT_EQ(lowest, c.lastRightLabel);
    EXPECT_EQ(canvas.shows("s") || canvas.shows("S"), c.outcomeLetters);
    EXPECT_EQ(canvas.image().pixel(g.centre(g.Matchdays - 1), g.rankY(c.teams - 1)), Colour(0));
    EXPECT_EQ(canvas.image().pixel(g.centre(g.Matchdays - 1) + 1, g.rankY(0) + 1), Colour(7));
    // Clearing the plot area takes the whole curve, down to the last rank.
    EXPECT_EQ(canvas.image().pixel(g.centre(1), g.rankY(c.teams - 1)), Canvas::colour(HomeCurveColour).rgb());
    ClearPlotArea(canvas, s);
    for (int y = g.rankY(0); y <= g.rankY(c.teams - 1) + 1; ++y)
      EXPECT_NE(canvas.image().pixel(g.centre(1), y), Canvas::colour(HomeCurveColour).rgb()) << y;
  }
}

}  // namespace
}  // namespace kelvaro
