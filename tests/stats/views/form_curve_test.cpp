#include "stats/views/form_curve.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/text_format.h"
#include "stats/chart_geometry.h"
#include "stats/form.h"
#include "stats/views/form_table.h"
#include "stats/views/rank_chart.h"
#include "support/test_app.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

using testing::TestApp;

QRgb Colour(int index) { return Canvas::colour(index).rgb(); }

// A season whose first `played` matchdays have results, loaded as the
// program loads it; the curve runs on the form table's matchday and span.
struct CurveApp : TestApp {
  FormViewState view;

  explicit CurveApp(int teams = 18, int played = 10) {
    Season s = testing::MakeSeason(teams);
    testing::PlayUpTo(s, played - 1);
    // The Recent table is computed over the span the file is read back with.
    DeriveMatchdayValues(s);
    ComputeTableStats(s);
    store("1_19_20.DAT", s);
    load("1_19_20.DAT");
    view.Matchday = FormTableMatchday(state.season);
    view.Span = FormTableSpan(view.Matchday, state.season.RecentSpan);
  }
  Season& season() { return state.season; }
  void run() { ShowFormCurve(state, ui, view); }
  int team(int md, int game, int slot) const { return state.season.Fixture[md][2 * game + slot]; }
  ByteGrid history() const { return BuildFormRankHistory(state.season, state.FormParameter, view.Matchday, view.Span); }

  // Events the window posts together, as for one key press.
  void press(std::vector<InputEvent> events) {
    ui.script([this, events] {
      for (const InputEvent& e : events) ui.post(e);
    });
  }
  // Matchdays 1 … shown whose point of `team` lies on its place in `places`.
  int pointsOnPlaces(int team, int colour, const ByteGrid& places, int shown) const {
    const ChartGeometry g = ChartGeometryOf(state.season);
    int count = 0;
    for (int m = 0; m < shown; ++m)
      count += canvas.image().pixel(g.centre(m), g.rankY(places[team][m])) == Colour(colour);
    return count;
  }
  // Curve pixels of either colour in the column of matchday m.
  int curvePixelsInColumn(int m) const {
    const ChartGeometry g = ChartGeometryOf(state.season);
    int count = 0;
    for (int y = 70; y <= 380; ++y) {
      const QRgb p = canvas.image().pixel(g.centre(m), y);
      count += p == Colour(HomeCurveColour) || p == Colour(AwayCurveColour);
    }
    return count;
  }
};

TEST(FormCurve, DrawsTheFormPlacesOfBothTeamsAndTheirFormPoints) {
  CurveApp app;
  Season& s = app.season();
  ASSERT_EQ(app.view.Matchday, 10);
  ASSERT_EQ(app.view.Span, 6);
  const int home = app.team(10, 0, 0);
  const int away = app.team(10, 0, 1);
  const FormResult form = ComputeForm(s, app.state.FormParameter, 10, 6);
  const ByteGrid places = app.history();
  bool checked = false;
  app.ui.script([&] {
    const Canvas& c = app.canvas;
    EXPECT_EQ(Cp850ToUtf8(c.textAt(8, 12)), "Formkurve für den 11. Spieltag der 1. Bundesliga 19/20");
    EXPECT_EQ(c.textAt(152, 12), "11");
    EXPECT_EQ(c.textAt(464, 12), "( 6 letzte Spieltage)");
    EXPECT_EQ(c.textAt(40, 36), "  Spiel 1:  ");
    EXPECT_EQ(c.textAt(136, 36), s.TeamName[home]);
    EXPECT_EQ(c.textAt(256, 36), " : ");
    EXPECT_EQ(c.textAt(280, 36), s.TeamName[away]);
    EXPECT_EQ(c.textAt(432, 36), "Formpunkte: ");
    EXPECT_EQ(c.textAt(528, 36), right(form.pointsOf(home), 3));
    EXPECT_EQ(c.textAt(552, 36), " :");
    EXPECT_EQ(c.textAt(568, 36), right(form.pointsOf(away), 3));
    // The away curve is drawn last: every point of it shows, and the home
    // curve's where the two do not meet. Both run one point past the
    // matchdays computed, and start on the teams' own numbers.
    EXPECT_EQ(places[home][0], home);
    EXPECT_EQ(app.pointsOnPlaces(away, AwayCurveColour, places, 11), 11);
    int apart = 0;
    for (int m = 0; m < 11; ++m) apart += places[home][m] != places[away][m];
    EXPECT_EQ(app.pointsOnPlaces(home, HomeCurveColour, places, 11), apart);
    EXPECT_EQ(app.curvePixelsInColumn(11), 0);
    // The outcome letters of the matchdays drawn.
    const ChartGeometry g = ChartGeometryOf(s);
    EXPECT_EQ(c.textAt(g.centre(9) - 3, 50), std::string(1, static_cast<char>(s.Outcome[9][home])));
    checked = true;
  });
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.canvas.image().pixel(400, 200), Colour(15)) << "the curve ends on a white window";
}

// A shorter span builds the form places afresh: the curves follow them.
TEST(FormCurve, AShorterSpanRedrawsTheCurvesFromItsPlaces) {
  CurveApp app;
  const int away = app.team(10, 0, 1);
  int onPlaces = -1;
  app.press({InputEvent::keyDown(Key::Left)});
  app.press({InputEvent::keyDown(Key::Left)});
  app.ui.script([&] { onPlaces = app.pointsOnPlaces(away, AwayCurveColour, app.history(), 11); });
  int moved = 0;
  const ByteGrid before = app.history();
  const ByteGrid after = BuildFormRankHistory(app.season(), app.state.FormParameter, 10, 4);
  for (int m = 0; m < 11; ++m) moved += before[away][m] != after[away][m];
  ASSERT_GT(moved, 0) << "the fixture must show the change";
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.view.Span, 4);
  EXPECT_EQ(onPlaces, 11);
}

TEST(FormCurve, KeysStepTheGamesTheMatchdayAndTheSpan) {
  struct Case {
    const char* name;
    std::vector<InputEvent> press;
    int teams;
    int game;  // 0-based, shown after the key; the curve starts on game 0
    int next;  // 0-based; it starts on 10
    int span;  // it starts on 6
    int startNext = 10;
  };
  const int numpad = Key::Numpad0;
  const Case cases[] = {
      {"+", {InputEvent::character('+')}, 18, 1, 10, 6},
      {"-", {InputEvent::character('-')}, 18, 8, 10, 6},
      {"digit", {InputEvent::keyDown('5'), InputEvent::character('5')}, 18, 4, 10, 6},
      {"number pad 7", {InputEvent::keyDown(numpad + 7), InputEvent::character('7')}, 18, 6, 10, 6},
      {"0 is game 10", {InputEvent::character('0')}, 20, 9, 10, 6},
      {"0 without a 10th game", {InputEvent::character('0')}, 18, 0, 10, 6},
      {"/ is game 11", {InputEvent::character('/')}, 24, 10, 10, 6},
      {"* is game 12", {InputEvent::character('*')}, 24, 11, 10, 6},
      {"cursor up", {InputEvent::keyDown(Key::Up)}, 18, 0, 11, 6},
      {"cursor up on the last matchday", {InputEvent::keyDown(Key::Up)}, 18, 0, 33, 6, 33},
      {"cursor down", {InputEvent::keyDown(Key::Down)}, 18, 0, 9, 6},
      {"cursor down on matchday 2", {InputEvent::keyDown(Key::Down)}, 18, 0, 1, 6, 1},
      {"cursor right", {InputEvent::keyDown(Key::Right)}, 18, 0, 10, 7},
      {"cursor left", {InputEvent::keyDown(Key::Left)}, 18, 0, 10, 5},
      {"cursor left to a span of one matchday", std::vector<InputEvent>(5, InputEvent::keyDown(Key::Left)), 18, 0, 10,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveApp app(c.teams);
    app.season().NextMatchday = static_cast<uint8_t>(c.startNext);
    std::string game, next, span, home;
    app.press(c.press);
    app.ui.script([&] {
      game = app.canvas.textAt(40, 36);
      next = app.canvas.textAt(152, 12);
      span = app.canvas.textAt(464, 12);
      home = app.canvas.textAt(136, 36);
    });
    app.ui.scriptKeys("x");
    app.run();
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_EQ(game, "  Spiel" + right(c.game + 1, 2) + ":  ");
    EXPECT_EQ(home, app.season().TeamName[app.team(c.next, c.game, 0)]);
    EXPECT_EQ(next, right(c.next + 1, 2));
    EXPECT_EQ(span, "(" + right(c.span, 2) + (c.span == 1 ? " letzter Spieltag)" : " letzte Spieltage)"));
    EXPECT_EQ(app.view.Span, c.span);
    EXPECT_EQ(app.season().NextMatchday, c.startNext) << "the season's next matchday stays";
    EXPECT_EQ(app.season().RecentSpan, 6);
  }
}

TEST(FormCurve, SpanStopsAtTheFormTablesMatchdayAndAtOne) {
  CurveApp app;
  app.view = {3, 3};
  app.press({InputEvent::keyDown(Key::Right)});
  app.ui.script([&] { EXPECT_EQ(app.view.Span, 3); });
  for (int i = 0; i < 3; ++i) app.press({InputEvent::keyDown(Key::Left)});
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_EQ(app.view.Span, 1);
}

// A pairing the fixture builder left empty draws no curves and waits.
TEST(FormCurve, AnEmptyPairingDrawsNoCurve) {
  CurveApp app;
  app.season().Fixture[10][0] = NoTeam;
  std::string pairLine;
  int curvePixels = -1;
  app.ui.script([&] {
    pairLine = app.canvas.textAt(40, 36);
    curvePixels = 0;
    for (int m = 0; m < 11; ++m) curvePixels += app.curvePixelsInColumn(m);
  });
  app.ui.scriptKeys("+");
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(40, 36), "  Spiel 2:  "); });
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(pairLine, std::string(90, ' '));
  EXPECT_EQ(curvePixels, 0);
}

// "K" and "F" open the curve from the form table; while it runs it alone
// takes the keys and the wheel, its span stays for the table, and leaving
// it shows the table again with its scroll bar.
TEST(FormCurve, OpensFromTheFormTableAndReturnsToIt) {
  const struct {
    const char* name;
    int key;
    InputEvent leave;
  } cases[] = {
      {"K, left with X", 'K', InputEvent::character('x')},
      {"F, left with ESC", 'F', InputEvent::character(Typed::Escape)},
      {"K, left with the right mouse button", 'K', InputEvent::mouseDown(MouseButton::Right, 300, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurveApp app;
    std::string curveTitle, tableTitle, tableMatchday;
    bool barInCurve = true, barAfter = false;
    app.press({InputEvent::keyDown(c.key), InputEvent::character(std::tolower(c.key))});
    app.ui.script([&] {
      curveTitle = Cp850ToUtf8(app.canvas.textAt(8, 12));
      barInCurve = app.ui.vertical().shown;
    });
    app.ui.script(InputEvent::wheel(120));
    app.press({InputEvent::keyDown(Key::Right)});
    app.ui.script(c.leave);
    app.ui.script([&] {
      tableTitle = app.canvas.textAt(8, 12);
      tableMatchday = app.canvas.textAt(392, 12).substr(0, 2);
      barAfter = app.ui.vertical().shown;
    });
    app.ui.script(InputEvent::keyDown('X'));
    ShowFormTable(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_EQ(curveTitle, "Formkurve für den 11. Spieltag der 1. Bundesliga 19/20");
    EXPECT_FALSE(barInCurve);
    EXPECT_EQ(tableTitle, "Formbilanz der letzten 7 Spieltage: ");
    EXPECT_EQ(tableMatchday, "11") << "the wheel in the curve did not move the table";
    EXPECT_TRUE(barAfter);
    EXPECT_EQ(app.season().CurrentMatchdayNo, 10);
    EXPECT_EQ(app.season().RecentSpan, 6);
  }
}

}  // namespace
}  // namespace kelvaro
