#include "stats/views/form_table.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/text_format.h"
#include "stats/form.h"
#include "stats/views/form_parameters_dialog.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// A season of 18 teams whose first `played` matchdays have results, loaded
// as the program loads it: the form table opens on the matchday after them
// with the default span.
struct FormApp : TestApp {
  explicit FormApp(int played = 10, int teams = 18) {
    Season s = testing::MakeSeason(teams);
    testing::PlayUpTo(s, played - 1);
    // The Recent table is computed over the span the file is read back with.
    DeriveMatchdayValues(s);
    ComputeTableStats(s);
    store("1_19_20.DAT", s);
    load("1_19_20.DAT");
  }
  Season& season() { return state.season; }
  void run() { ShowFormTable(state, ui); }

  // The texts of one pass where the core puts them, and the title's span and
  // matchday as the view shows them.
  static int X(int column) { return 8 * (column - 1); }
  static int Y(int row) { return 12 * (row - 1); }
  std::string spanShown() const { return canvas.textAt(X(2), Y(2)); }
  std::string matchdayShown() const { return canvas.textAt(X(50), Y(2)).substr(0, 2); }
};

// The title the view shows over a span (one matchday in the singular).
std::string SpanTitle(int span) {
  return span == 1 ? Utf8ToCp850("Formbilanz des letzten Spieltages: ")
                   : "Formbilanz der letzten " + str(span) + " Spieltage: ";
}

TEST(FormTable, DrawsTheCoreTextsOfTheMatchdayWithTheScrollBar) {
  FormApp app;
  Season& s = app.season();
  // Two results against the tip: the surprise count is drawn from the core.
  testing::SetResult(s, 10, 0, 0, 5);
  testing::SetResult(s, 10, 1, 6, 0);
  const FormTable expected = BuildFormTable(s, app.state.FormParameter, 10, 6);
  ASSERT_GT(expected.Texts.size(), 20u);
  bool checked = false;
  app.ui.script([&] {
    for (const FormScreenText& t : expected.Texts)
      EXPECT_EQ(app.canvas.textAt(FormApp::X(t.Column), FormApp::Y(t.Row)), t.Text) << t.Column << "," << t.Row;
    EXPECT_EQ(app.spanShown(), SpanTitle(6));
    EXPECT_EQ(app.canvas.textAt(FormApp::X(50), FormApp::Y(2)), "11. Spieltag 11.08.2019 ");
    EXPECT_TRUE(Cp850ToUtf8(app.canvas.textAt(FormApp::X(2), FormApp::Y(34))).find("F oder K zeigt die Formkurve") !=
                std::string::npos);
    const ScrollBar& bar = app.ui.vertical();
    EXPECT_TRUE(bar.shown);
    EXPECT_EQ(bar.minimum, 1);
    EXPECT_EQ(bar.maximum, 33);
    EXPECT_EQ(bar.position, 10);
    checked = true;
  });
  app.ui.script(InputEvent::keyDown('X'));
  app.run();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_FALSE(app.ui.vertical().shown);
}

// Every key, wheel turn and scroll-bar move redraws the table of the
// matchday and span it gives; none of them touches the season's values.
TEST(FormTable, KeysWheelAndScrollBarChangeTheMatchdayAndTheSpan) {
  struct Case {
    const char* name;
    InputEvent input;
    int startMatchday;  // CurrentMatchdayNo
    int startSpan;      // RecentSpan
    int matchday;       // 0-based, shown after the input
    int span;
  };
  const Case cases[] = {
      {"cursor down", InputEvent::keyDown(Key::Down), 10, 6, 11, 6},
      {"cursor down on the last matchday", InputEvent::keyDown(Key::Down), 33, 6, 33, 6},
      {"cursor up", InputEvent::keyDown(Key::Up), 10, 6, 9, 6},
      {"cursor up on matchday 1", InputEvent::keyDown(Key::Up), 1, 1, 1, 1},
      {"cursor up cuts the span to the matchday", InputEvent::keyDown(Key::Up), 6, 6, 5, 5},
      {"cursor right", InputEvent::keyDown(Key::Right), 10, 6, 10, 7},
      {"cursor right at the matchday", InputEvent::keyDown(Key::Right), 4, 4, 4, 4},
      {"cursor left", InputEvent::keyDown(Key::Left), 10, 6, 10, 5},
      {"cursor left at 1", InputEvent::keyDown(Key::Left), 10, 1, 10, 1},
      {"wheel away from the user", InputEvent::wheel(120), 10, 6, 9, 6},
      {"wheel away on matchday 1", InputEvent::wheel(120), 1, 1, 1, 1},
      {"wheel towards the user", InputEvent::wheel(-120), 10, 6, 11, 6},
      {"wheel towards on the last matchday", InputEvent::wheel(-120), 33, 6, 33, 6},
      {"scroll bar", InputEvent::vscroll(20), 10, 6, 20, 6},
      {"scroll bar at 0 gives matchday 1", InputEvent::vscroll(0), 10, 6, 1, 1},
      {"a key without a meaning", InputEvent::keyDown('Q'), 10, 6, 10, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormApp app;
    app.season().CurrentMatchdayNo = static_cast<uint8_t>(c.startMatchday);
    app.season().RecentSpan = static_cast<uint8_t>(c.startSpan);
    std::string span, matchday;
    int position = -1;
    app.ui.script(c.input);
    app.ui.script([&] {
      span = app.spanShown();
      matchday = app.matchdayShown();
      position = app.ui.vertical().position;
    });
    app.ui.script(InputEvent::keyDown(Key::Escape));
    app.run();
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_EQ(span, SpanTitle(c.span));
    EXPECT_EQ(matchday, right(c.matchday + 1, 2));
    EXPECT_EQ(position, c.matchday);
    EXPECT_EQ(app.season().CurrentMatchdayNo, c.startMatchday);
    EXPECT_EQ(app.season().RecentSpan, c.startSpan);
  }
}

// However the table is left, the season keeps the matchday values the
// other views count with, and no flag is left set for the next view.
// 30 teams: two pages of places and games; "+" and "-" of both keyboards,
// Page Down/Up, Home and End turn them, a new matchday keeps the page.
TEST(FormTable, LargeLeagueTurnsItsPages) {
  FormApp app(10, 30);
  const auto firstRowOf = [&app](int page, int md) {
    for (const FormScreenText& t : BuildFormTable(app.season(), app.state.FormParameter, md, 6, page).Texts)
      if (t.Column == 2 && t.Row == 4) return t.Text;
    return std::string();
  };
  const struct {
    int key;
    int page;  // 0-based
    int md;
  } steps[] = {
      {0, 0, 10},
      {Key::OemPlus, 1, 10},
      {Key::NumpadPlus, 0, 10},
      {Key::OemMinus, 1, 10},
      {Key::NumpadMinus, 0, 10},
      {Key::PageDown, 1, 10},
      {Key::Down, 1, 11},
      {Key::PageUp, 0, 11},
      {Key::End, 1, 11},
      {Key::Home, 0, 11},
  };
  for (const auto& step : steps) {
    if (step.key != 0) app.ui.script(InputEvent::keyDown(step.key));
    app.ui.script([&app, &step, &firstRowOf] {
      EXPECT_EQ(app.canvas.textAt(FormApp::X(2), FormApp::Y(4)), firstRowOf(step.page, step.md)) << step.key;
      EXPECT_TRUE(app.canvas.shows("+/- Seite   Seite " + str(step.page + 1) + "/2")) << step.key;
    });
  }
  app.ui.script(InputEvent::keyDown(Key::Escape));
  app.run();
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_NE(firstRowOf(0, 10), firstRowOf(1, 10));
}

TEST(FormTable, LeavingKeepsTheSeasonsMatchdayAndSpan) {
  const struct {
    const char* name;
    int played;
    InputEvent leave;
    int opensOn;
  } cases[] = {
      {"X", 10, InputEvent::keyDown('X'), 10},
      {"ESC", 10, InputEvent::keyDown(Key::Escape), 10},
      {"right mouse button", 10, InputEvent::mouseDown(MouseButton::Right, 300, 200), 10},
      {"closing the window", 10, InputEvent::close(), 10},
      {"a complete season opens on its last matchday", 34, InputEvent::keyDown('X'), 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormApp app(c.played);
    const int matchdayNo = app.season().CurrentMatchdayNo;
    const int span = app.season().RecentSpan;
    app.state.LeaveView = true;  // left by an earlier view: must not end this one
    app.state.DialogCancelled = true;
    std::string matchday;
    app.ui.script(InputEvent::keyDown(Key::Down));
    app.ui.script(InputEvent::keyDown(Key::Right));
    app.ui.script([&] { matchday = app.matchdayShown(); });
    app.ui.script(c.leave);
    app.run();
    EXPECT_FALSE(app.ui.vertical().shown);
    EXPECT_EQ(matchday, right(std::min(c.opensOn + 1, 33) + 1, 2));
    EXPECT_EQ(app.season().CurrentMatchdayNo, matchdayNo);
    EXPECT_EQ(app.season().RecentSpan, span);
    EXPECT_FALSE(app.state.LeaveView);
    EXPECT_FALSE(app.state.DialogCancelled);
  }
}

// "P" opens the parameter dialog; what it stores weighs the next pass, and
// a team's form points shorter than before leave nothing of the longer
// ones beside them.
TEST(FormTable, ParametersRedrawTheTableWithoutStaleDigits) {
  FormApp app;
  app.state.FormParameter.GoalPointsHome = 999;
  std::string before, after;
  int dialogNumber = 0;
  app.ui.script([&] { before = app.canvas.textAt(FormApp::X(2), FormApp::Y(4)); });
  app.ui.script(InputEvent::keyDown('P'));
  app.ui.script([&] {
    ASSERT_NE(app.ui.dialog(), nullptr);
    dialogNumber = app.ui.dialog()->number();
    app.ui.dialog()->click(FormParametersControl::Defaults);
    app.ui.dialog()->click(FormParametersControl::Ok);
  });
  int strayPixels = 0;
  app.ui.script([&] {
    after = app.canvas.textAt(FormApp::X(2), FormApp::Y(4));
    const int end = FormApp::X(2) + 8 * static_cast<int>(after.size());
    for (int x = end; x < FormApp::X(42); ++x)
      for (int y = FormApp::Y(4); y < FormApp::Y(5); ++y)
        strayPixels += app.canvas.image().pixel(x, y) != Canvas::colour(15).rgb();
  });
  app.ui.script(InputEvent::keyDown('X'));
  app.run();
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(dialogNumber, FormParametersDialogNo);
  const FormTable withDefaults = BuildFormTable(app.season(), FormParameters{}, 10, 6);
  EXPECT_EQ(after, withDefaults.Texts[2].Text);
  EXPECT_GT(before.size(), after.size()) << before;
  EXPECT_EQ(strayPixels, 0);
  EXPECT_EQ(app.state.FormParameter.GoalPointsHome, 1);
}

// "D" asks whether to print the screen; NEIN returns to the table.
TEST(FormTable, DAsksToPrintTheScreen) {
  FormApp app;
  bool asked = false, stillRunning = false;
  app.ui.script(InputEvent::keyDown('D'));
  app.ui.script([&] { asked = app.canvas.shows("Bildschirm ausdrucken?"); });
  app.ui.script(InputEvent::character('n'));
  app.ui.script([&] { stillRunning = app.ui.vertical().shown && app.spanShown() == SpanTitle(6); });
  app.ui.script(InputEvent::keyDown('X'));
  app.run();
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(stillRunning);
  EXPECT_TRUE(app.platform.printed.empty());
}

}  // namespace
}  // namespace kelvaro
