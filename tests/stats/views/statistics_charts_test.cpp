#include "stats/views/statistics_charts.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "support/layout_check.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::SetResult;
using testing::TestApp;

// An 18-team season: 34 columns of 22 pixels from x0 = 25, 9 games a
// matchday. A line from x0 to 799 - x0 ends before its last point, as every
// line of the canvas does.
constexpr int Left = 25;
constexpr int Step = 22;
constexpr int Right = 799 - Left - 1;
constexpr int GoalBase = 391;

// The left edge of matchday md's bar.
int BarX(int md) { return Left + 3 + md * Step; }

QRgb Colour(int index) { return Canvas::colour(index).rgb(); }

Season Fixture18() {
  Season s = MakeSeason(18);
  s.LeagueTitle = "1. Bundesliga 19/20";
  return s;
}

// How many pixels of row y between x1 and x2 have the colour.
int CountInRow(const TestApp& app, int y, int x1, int x2, int colour) {
  int count = 0;
  for (int x = x1; x <= x2; ++x) count += app.canvas.image().pixel(x, y) == Colour(colour);
  return count;
}

// A whole season of 150 home wins, 80 draws and 76 away wins (306 games).
Season Season150_80_76() {
  Season s = Fixture18();
  int game = 0;
  for (int md = 0; md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g, ++game) {
      if (game < 150)
        SetResult(s, md, g, 2, 1, 1, 0);
      else if (game < 230)
        SetResult(s, md, g, 1, 1, 0, 1);
      else
        SetResult(s, md, g, 0, 3, 0, 0);
    }
  s.CurrentMatchday = s.LastMatchday;
  return s;
}

struct BandCase {
  int frameTop;
  int frameBottom;
  int baseline;
};
const BandCase Bands[] = {{68, 140, 138}, {194, 266, 264}, {320, 392, 390}};

TEST(MatchdayStatistics, BandsHaveSunkenFramesAlignedGridsAndTheFiveGameLine) {
  TestApp app;
  DrawMatchdayStatistics(app.canvas, Fixture18());
  const QImage& image = app.canvas.image();
  EXPECT_EQ(app.canvas.textAt(240, 4), "Spieltag-Bilanz der 1. Bundesliga 19/20");
  EXPECT_EQ(app.canvas.textAt(356, 40), "HEIM-SIEGE");
  EXPECT_EQ(app.canvas.textAt(344, 165), "UNENTSCHIEDEN");
  EXPECT_EQ(app.canvas.textAt(352, 289), "NIEDERLAGEN");
  for (const BandCase& band : Bands) {
    SCOPED_TRACE(band.baseline);
    // Sunken: dark grey above and left, white below and right, 2 pixels each.
    EXPECT_EQ(image.pixel(Left - 2, band.frameTop), Colour(8));
    EXPECT_EQ(image.pixel(Left - 1, band.frameTop + 1), Colour(8));
    EXPECT_EQ(image.pixel(Left + 10, band.frameBottom), Colour(15));
    EXPECT_EQ(image.pixel(Left + 10, band.frameBottom - 1), Colour(15));
    EXPECT_EQ(image.pixel(Right + 3, band.frameBottom - 10), Colour(15));
    EXPECT_EQ(image.pixel(Right + 2, band.frameBottom - 10), Colour(15));
    EXPECT_EQ(image.pixel(Left - 3, band.frameTop + 10), Colour(7)) << "nothing left of the frame";
    EXPECT_EQ(image.pixel(Right + 4, band.frameTop + 10), Colour(7)) << "nor right of it";
    // Ten grid lines, 7 apart, from the baseline up, across the chart.
    // Without games the dotted average line lies on the baseline's.
    for (int k = 0; k < 10; ++k) {
      const int y = band.baseline - 7 * k;
      if (k == 5) continue;  // the five-game line lies over it
      const int red = k == 0 ? CountInRow(app, y, Left, Right, 9) : 0;
      EXPECT_EQ(CountInRow(app, y, Left, Right, 8) + red, Right - Left + 1) << y;
      EXPECT_EQ(image.pixel(Left + 1, y - 3), Colour(7)) << "silver between the lines";
    }
    EXPECT_GT(CountInRow(app, band.baseline, Left, Right, 9), 0);
    EXPECT_EQ(image.pixel(Left + 1, band.baseline - 66), Colour(7)) << "nothing above the tenth line";
    // The dash-dot line at 5 games: black dashes and dots over the grid line.
    const int five = band.baseline - 35;
    const int black = CountInRow(app, five, Left, Right, 0);
    EXPECT_GT(black, (Right - Left) / 3);
    EXPECT_LT(black, Right - Left);
    EXPECT_EQ(black + CountInRow(app, five, Left, Right, 8), Right - Left + 1);
    for (int x : {10, 782}) {
      EXPECT_EQ(app.canvas.textAt(x, five - 5), "5");
      EXPECT_EQ(app.canvas.textAt(x, band.baseline - 5), "0");
    }
  }
}

TEST(MatchdayStatistics, FiveHomeWinsOfNineReachTheFiveGameLine) {
  TestApp app;
  Season s = Fixture18();
  // Matchday 2: 5 home wins, 4 draws, no away win; matchday 1 not played;
  // matchday 5, after the current matchday, one away win.
  for (int g = 0; g < 9; ++g) SetResult(s, 1, g, g < 5 ? 2 : 1, 1);
  SetResult(s, 4, 0, 0, 2);
  s.CurrentMatchday = 1;
  DrawMatchdayStatistics(app.canvas, s);
  const QImage& image = app.canvas.image();
  const int x = BarX(1);
  const int middle = x + 8;
  // A raised bevel from the dash-dot line (y 103) down to the baseline.
  EXPECT_EQ(image.pixel(middle, 103), Colour(15));
  EXPECT_NE(image.pixel(middle, 102), Colour(15));
  EXPECT_EQ(image.pixel(middle, 138), Colour(8));
  EXPECT_EQ(image.pixel(x, 120), Colour(15));
  EXPECT_EQ(image.pixel(x + Step - 5, 120), Colour(8));
  EXPECT_NE(image.pixel(x + Step - 4, 120), Colour(8)) << "the bar is W - 4 pixels wide";
  EXPECT_EQ(image.pixel(middle, 264 - 28), Colour(15)) << "4 draws: 28 pixels";
  EXPECT_EQ(image.pixel(middle, 380), Colour(7)) << "no away win, no bar";
  EXPECT_EQ(image.pixel(BarX(0) + 8, 130), Colour(7)) << "matchday 1 has no bar";
  // The counts above the bands, 0 included, on every matchday with results;
  // a matchday without results stays empty.
  EXPECT_EQ(app.canvas.textAt(x + 5, 138 - 82), "5");
  EXPECT_EQ(app.canvas.textAt(x + 5, 264 - 82), "4");
  EXPECT_EQ(app.canvas.textAt(x + 5, 390 - 82), "0");
  EXPECT_EQ(app.canvas.textAt(BarX(0) + 5, 138 - 82), "") << "matchday 1 has no results";
  EXPECT_EQ(app.canvas.textAt(BarX(2) + 5, 138 - 82), "") << "matchday 3 has no results";
  EXPECT_EQ(app.canvas.textAt(BarX(4) + 5, 390 - 82), "1") << "a matchday after the current one";
  EXPECT_EQ(app.canvas.textAt(16, 24), " ges.: 5s 4u 1n");
}

// 24 teams play 12 games a matchday: twelve home wins fill the band up to
// its frame and no higher (7 pixels a game would reach 16 pixels above it),
// and 60 goals of a matchday stay below the figures above the goal chart.
TEST(MatchdayStatistics, AllGamesOfABigLeagueFitTheBandsAndTheGoalChart) {
  Season s = MakeSeason(24);
  s.LeagueTitle = "2. Bundesliga 92/93";
  for (int g = 0; g < 12; ++g) SetResult(s, 0, g, 5, 0, 2, 0);
  s.CurrentMatchday = 0;
  const int x = 31 + 3;  // 46 columns of 16 pixels from x0 = 31
  TestApp app;
  DrawMatchdayStatistics(app.canvas, s);
  const QImage& image = app.canvas.image();
  EXPECT_EQ(image.pixel(x + 6, 138 - 12 * 5), Colour(15)) << "5 pixels a game: the bar's top";
  EXPECT_NE(image.pixel(x + 6, 138 - 12 * 5 - 1), Colour(15));
  EXPECT_EQ(app.canvas.textAt(x + 5, 138 - 82), "12");
  TestApp goals;
  DrawGoalStatistics(goals.canvas, s);
  // 326 pixels over 60 goals: 5 a goal, the bar's top at 391 - 300.
  EXPECT_EQ(goals.canvas.image().pixel(x + 6, GoalBase - 300), Colour(15));
  EXPECT_EQ(goals.canvas.textAt(x + 2, GoalBase - 300 - 12), "60");
  EXPECT_EQ(goals.canvas.textAt(776, GoalBase - 50 - 5), "10") << "the tens follow the scale";
}

// In columns of 16 pixels (24 teams) the goals of neighbouring matchdays
// would run into one number ("303030"): every second one stands a line higher.
TEST(GoalStatistics, NeighbouringGoalNumbersStandApartInNarrowColumns) {
  Season s = MakeSeason(24);
  for (int md = 0; md <= 9; ++md)
    for (int g = 0; g < 12; ++g) SetResult(s, md, g, 2, 1, 1, 0);  // 36 goals every matchday
  s.CurrentMatchday = 9;
  TestApp app;
  DrawGoalStatistics(app.canvas, s);
  std::vector<DrawnText> numbers;
  for (const DrawnText& t : app.canvas.texts())
    if (t.text == "36") numbers.push_back(t);
  ASSERT_EQ(numbers.size(), 10u);
  for (size_t i = 1; i < numbers.size(); ++i) {
    const bool apart = numbers[i].y != numbers[i - 1].y || numbers[i].x - numbers[i - 1].x >= 18;
    EXPECT_TRUE(apart) << "matchdays " << i << " and " << i + 1;
  }
}

TEST(MatchdayStatistics, TotalsSharesAndAveragesOfTheSeason) {
  TestApp app;
  DrawMatchdayStatistics(app.canvas, Season150_80_76());
  EXPECT_EQ(app.canvas.textAt(16, 24), " ges.: 150s 80u 76n");
  EXPECT_EQ(app.canvas.textAt(296, 24), Utf8ToCp850("Ø pro Hundert: 49 26 24"));
  EXPECT_EQ(app.canvas.textAt(600, 24), Utf8ToCp850("Ø pro Tag: 4.4 2.3 2.2"));
  // The dotted average lines, red where no bar covers them: 4.41, 2.34 and
  // 2.16 games are 31, 16 and 15 pixels above the baselines.
  const int averages[] = {138 - 31, 264 - 16, 390 - 15};
  for (int y : averages) {
    SCOPED_TRACE(y);
    EXPECT_GT(CountInRow(app, y, Left, Right, 9), 0);
    EXPECT_EQ(CountInRow(app, y - 1, Left, Right, 9), 0);
    EXPECT_EQ(CountInRow(app, y + 1, Left, Right, 9), 0);
  }
}

TEST(GoalStatistics, TotalsAveragesBarsAndFirstHalfMarks) {
  TestApp app;
  Season s = Fixture18();
  // Matchday 1: nine 2:1 games, 1:0 at half time; matchday 2: nine 1:1
  // games, 0:0 at half time.
  for (int g = 0; g < 9; ++g) {
    SetResult(s, 0, g, 2, 1, 1, 0);
    SetResult(s, 1, g, 1, 1, 0, 0);
  }
  s.CurrentMatchday = 1;
  DrawGoalStatistics(app.canvas, s);
  const QImage& image = app.canvas.image();
  EXPECT_EQ(app.canvas.textAt(230, 8), "Tor-Statistik der 1. Bundesliga 19/20");
  // 45 goals (9 before half time) in 18 games: 2.5 a game, 22.5 a matchday.
  EXPECT_EQ(app.canvas.textAt(32, 36), "Tore gesamt: 45 (9)" + std::string(15, ' ') + "pro Tag: 22.5 ( 4.5)" +
                                           std::string(14, ' ') + "pro Spiel: 2.50 (0.50)");
  // The average line, 22.5 × 6 = 135 pixels up, red right of the bars.
  EXPECT_GT(CountInRow(app, GoalBase - 135, BarX(2), Right, 9), 0);
  // The grid: dark grey every goal, blue dots at 5, 15 … goals, black at 10, 20 … 50.
  EXPECT_EQ(image.pixel(Right, GoalBase - 6), Colour(8));
  EXPECT_GT(CountInRow(app, GoalBase - 30, BarX(2), Right, 4), 0);
  EXPECT_GT(CountInRow(app, GoalBase - 330, BarX(2), Right, 4), 0);
  for (int tens = 1; tens <= 5; ++tens) {
    const int y = GoalBase - 60 * tens;
    EXPECT_EQ(image.pixel(Right, y), Colour(0)) << tens;
    EXPECT_EQ(app.canvas.textAt(8, y - 5), std::to_string(10 * tens));
    EXPECT_EQ(app.canvas.textAt(776, y - 5), std::to_string(10 * tens));
  }
  EXPECT_EQ(app.canvas.textAt(16, GoalBase - 5), "0");
  EXPECT_EQ(app.canvas.textAt(776, GoalBase - 5), "0");

  struct Bar {
    int md, goals, firstHalf;
  };
  for (const Bar bar : {Bar{0, 27, 9}, Bar{1, 18, 0}}) {
    SCOPED_TRACE(bar.md);
    const int x = BarX(bar.md);
    const int top = GoalBase - 6 * bar.goals;
    EXPECT_EQ(image.pixel(x + 8, top), Colour(15));
    EXPECT_NE(image.pixel(x + 8, top - 1), Colour(15));
    EXPECT_EQ(app.canvas.textAt(x + 2, top - 12), std::to_string(bar.goals));
    // The first-half mark runs across the bar and 2 pixels beyond it;
    // 0:0 at half time puts it on the baseline.
    const int mark = GoalBase - 6 * bar.firstHalf;
    EXPECT_EQ(image.pixel(x + Step - 3, mark), Colour(0));
    EXPECT_EQ(image.pixel(x + 2, mark), Colour(0));
    EXPECT_NE(image.pixel(x + Step - 3, mark - 1), Colour(0));
  }
  EXPECT_EQ(image.pixel(BarX(2) + Step - 3, GoalBase), Colour(8)) << "no mark after the current matchday";
}

TEST(StatisticsCharts, ASeasonWithoutGamesShowsZeros) {
  TestApp app;
  DrawMatchdayStatistics(app.canvas, Fixture18());
  EXPECT_EQ(app.canvas.textAt(16, 24), " ges.: 0s 0u 0n");
  EXPECT_EQ(app.canvas.textAt(296, 24), Utf8ToCp850("Ø pro Hundert: 0 0 0"));
  EXPECT_EQ(app.canvas.textAt(600, 24), Utf8ToCp850("Ø pro Tag: 0.0 0.0 0.0"));
  DrawGoalStatistics(app.canvas, Fixture18());
  EXPECT_EQ(app.canvas.textAt(32, 36), "Tore gesamt: 0 (0)" + std::string(15, ' ') + "pro Tag:  0.0 ( 0.0)" +
                                           std::string(14, ' ') + "pro Spiel: 0.00 (0.00)");
}

// A damaged file may name a current matchday beyond the season; the charts
// stop at its last matchday.
TEST(StatisticsCharts, ACurrentMatchdayBeyondTheSeasonStopsAtItsEnd) {
  for (int current : {40, 255}) {
    SCOPED_TRACE(current);
    TestApp app;
    Season s = Season150_80_76();
    s.CurrentMatchday = static_cast<uint8_t>(current);
    s.CurrentMatchdayNo = static_cast<uint8_t>(current == 255 ? 0 : current + 1);
    DrawMatchdayStatistics(app.canvas, s);
    EXPECT_EQ(app.canvas.textAt(16, 24), " ges.: 150s 80u 76n");
    EXPECT_EQ(app.canvas.textAt(BarX(33) + 5, 390 - 82), "9");
    EXPECT_EQ(app.canvas.textAt(BarX(34) + 5, 390 - 82), "");
    DrawGoalStatistics(app.canvas, s);
    EXPECT_TRUE(app.canvas.shows("Tore gesamt: 838 (230)"));
    EXPECT_EQ(app.canvas.textAt(BarX(33) + 2, GoalBase - 6 * 27 - 12), "27");
  }
}

// Which input ends which chart. Both start even when an earlier view or
// dialog left LeaveView and DialogCancelled set.
TEST(StatisticsCharts, KeysThatEndTheChart) {
  using Show = void (*)(AppState&, Ui&);
  struct Case {
    const char* name;
    Show show;
    std::vector<InputEvent> input;
    bool ends;
  };
  const InputEvent leftClick = InputEvent::mouseDown(MouseButton::Left, 300, 200);
  const Case cases[] = {
      {"matchday: X", ShowMatchdayStatistics, {InputEvent::keyDown(0x58), InputEvent::character('x')}, true},
      {"matchday: ESC", ShowMatchdayStatistics, {InputEvent::keyDown(Key::Escape), InputEvent::character(27)}, true},
      {"matchday: left click", ShowMatchdayStatistics, {leftClick}, true},
      {"matchday: right click", ShowMatchdayStatistics, {InputEvent::mouseDown(MouseButton::Right, 9, 9)}, true},
      {"matchday: middle click", ShowMatchdayStatistics, {InputEvent::mouseDown(MouseButton::Middle, 9, 9)}, true},
      {"matchday: other letter", ShowMatchdayStatistics, {InputEvent::keyDown(0x41), InputEvent::character('a')}, true},
      {"matchday: cursor key", ShowMatchdayStatistics, {InputEvent::keyDown(Key::Right)}, true},
      {"matchday: F1", ShowMatchdayStatistics, {InputEvent::keyDown(Key::F1)}, true},
      {"matchday: number pad minus",
       ShowMatchdayStatistics,
       {InputEvent::keyDown(0x6D), InputEvent::character('-')},
       true},
      {"matchday: D, print refused",
       ShowMatchdayStatistics,
       {InputEvent::character('d'), InputEvent::character('n')},
       false},
      {"goals: D, print refused", ShowGoalStatistics, {InputEvent::character('D'), InputEvent::character('n')}, false},
      {"goals: a letter", ShowGoalStatistics, {InputEvent::keyDown(0x41), InputEvent::character('a')}, true},
      {"goals: cursor key", ShowGoalStatistics, {InputEvent::keyDown(Key::Down)}, true},
      {"goals: left click", ShowGoalStatistics, {leftClick}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    app.state.season = Fixture18();
    app.state.LeaveView = true;
    app.state.DialogCancelled = true;
    bool shown = false;
    app.ui.script([&] { shown = app.canvas.shows("-Statistik der") || app.canvas.shows("-Bilanz der"); });
    for (const InputEvent& e : c.input) app.ui.script(e);
    c.show(app.state, app.ui);
    EXPECT_TRUE(shown);
    // A chart the input kept waits again and ends on the close that follows.
    EXPECT_EQ(app.ui.scriptUsedUp(), !c.ends);
    if (c.ends) EXPECT_FALSE(app.state.DialogCancelled);
  }
}

// A season of more than 46 matchdays shows them 38 to a page: "+", Page
// Down and Right turn on, "-" back; any other key still leaves the chart.
TEST(StatisticsCharts, LongSeasonsPageTheirMatchdays) {
  using Show = void (*)(AppState&, Ui&);
  for (Show show : {Show(ShowMatchdayStatistics), Show(ShowGoalStatistics)}) {
    TestApp app;
    app.state.season = MakeSeason(128);  // 254 matchdays: 7 pages
    testing::PlayUpTo(app.state.season, 40);
    std::vector<std::string> seen;  // the hint and the first column's number
    const auto note = [&] {
      app.ui.script([&] {
        // The leftmost number under the axis.
        DrawnText first{800, 0, 8, 0, ""};
        for (const DrawnText& t : app.canvas.texts())
          if (t.y == 398 && t.x < first.x) first = t;
        seen.push_back(app.canvas.textAt(560, 420) + "|" + first.text.substr(first.text.find_first_not_of(' ')));
      });
    };
    note();
    app.ui.script(InputEvent::character('+'));
    note();
    app.ui.script(InputEvent::keyDown(Key::PageDown));
    note();
    app.ui.script(InputEvent::keyDown(Key::NumpadMinus));
    app.ui.script(InputEvent::character('-'));
    note();
    app.ui.script(InputEvent::keyDown(Key::Right));
    note();
    app.ui.script(InputEvent::character('a'));
    show(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << "a letter leaves";
    const std::vector<std::string> expected = {
        "+/- Seite   Seite 1/7|1",  "+/- Seite   Seite 2/7|39", "+/- Seite   Seite 3/7|77",
        "+/- Seite   Seite 2/7|39", "+/- Seite   Seite 3/7|77",
    };
    EXPECT_EQ(seen, expected);
  }
  // The last page numbers the season's last matchdays and no column beyond them.
  TestApp app;
  DrawMatchdayStatistics(app.canvas, MakeSeason(128), 6);
  int highest = 0;
  for (const DrawnText& t : app.canvas.texts())
    if (t.y == 398) highest = std::max(highest, std::stoi(t.text));
  EXPECT_EQ(highest, 253) << "every second matchday numbered from 229 on";
}

// In columns narrower than two digits and a gap (24 teams, 46 matchdays)
// neighbouring counts of two digits stand a line apart, below the band's
// title where it is in the way; nothing touches or overlaps.
TEST(MatchdayStatistics, NeighbouringTwoDigitCountsStandApart) {
  TestApp app;
  Season s = MakeSeason(24);
  for (int md = 0; md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) SetResult(s, md, g, 1, 0, 2, 0);
  s.CurrentMatchday = s.LastMatchday;
  DrawMatchdayStatistics(app.canvas, s);
  EXPECT_EQ(testing::LayoutFaults(app.canvas), std::vector<std::string>{});
}

// "D" asks to print the screen, as in the other charts; the chart stays.
TEST(StatisticsCharts, DAsksToPrintTheScreen) {
  using Show = void (*)(AppState&, Ui&);
  for (Show show : {Show(ShowMatchdayStatistics), Show(ShowGoalStatistics)}) {
    TestApp app;
    app.state.season = Fixture18();
    bool asked = false;
    app.ui.script(InputEvent::keyDown(0x44));
    app.ui.script(InputEvent::character('d'));
    app.ui.script([&] { asked = app.canvas.shows("Bildschirm ausdrucken?"); });
    app.ui.script(InputEvent::character('n'));
    app.ui.script(InputEvent::character('x'));
    show(app.state, app.ui);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << "the chart stayed until X";
  }
}

}  // namespace
}  // namespace kelvaro
