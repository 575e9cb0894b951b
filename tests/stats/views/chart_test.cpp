#include "stats/views/chart.h"

#include <gtest/gtest.h>

#include "support/layout_check.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// What a key press delivers in the program: the key-down and, for keys that
// type something, the character.
struct KeyCase {
  const char* name;
  std::vector<InputEvent> events;
  std::string text;
  int virtualKey;
  int button;
  bool leaves;
};

TEST(WaitChartKey, TakesAKeyDownAndItsCharacterAsOneKey) {
  const KeyCase cases[] = {
      {"letter", {InputEvent::keyDown(0x56), InputEvent::character('v')}, "V", 0x56, 0, false},
      {"typed only", {InputEvent::character('m')}, "M", 0, 0, false},
      {"number pad minus", {InputEvent::keyDown(0x6D), InputEvent::character('-')}, "-", 0x6D, 0, false},
      {"number pad digit", {InputEvent::keyDown(Key::Numpad0 + 3), InputEvent::character('3')}, "3", 0x63, 0, false},
      {"cursor right", {InputEvent::keyDown(Key::Right)}, "", Key::Right, 0, false},
      {"F1", {InputEvent::keyDown(Key::F1)}, "", Key::F1, 0, false},
      {"x", {InputEvent::keyDown(0x58), InputEvent::character('x')}, "X", 0x58, 0, true},
      {"ESC", {InputEvent::keyDown(Key::Escape), InputEvent::character(27)}, "\x1b", Key::Escape, 0, true},
      {"left click", {InputEvent::mouseDown(MouseButton::Left, 100, 100)}, "", 0, MouseButton::Left, false},
      {"right click", {InputEvent::mouseDown(MouseButton::Right, 100, 100)}, "", 0, MouseButton::Right, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    // The wheel and the scroll bar keep the chart waiting.
    app.ui.script(InputEvent::wheel(120));
    // The window posts a key press's events together.
    const std::vector<InputEvent> press = c.events;
    app.ui.script([&app, press] {
      for (const InputEvent& e : press) app.ui.post(e);
    });
    app.ui.script(InputEvent::character('q'));
    app.state.LeaveView = true;
    const ChartKey key = WaitChartKey(app.state, app.ui);
    EXPECT_EQ(key.Text, c.text);
    EXPECT_EQ(key.VirtualKey, c.virtualKey);
    EXPECT_EQ(key.Button, c.button);
    EXPECT_EQ(key.leaves(), c.leaves);
    EXPECT_FALSE(key.Closed);
    EXPECT_FALSE(app.state.LeaveView);
    // The key's character is used up: the next wait gets the next key.
    EXPECT_EQ(WaitChartKey(app.state, app.ui).Text, "Q");
  }
}

TEST(WaitChartKey, ClosingTheWindowLeavesTheChart) {
  TestApp app;
  app.ui.script(InputEvent::close());
  const ChartKey key = WaitChartKey(app.state, app.ui);
  EXPECT_TRUE(key.Closed);
  EXPECT_TRUE(key.leaves());
}

TEST(MatchdayAxis, NumbersTheColumnsUnderTheirTicks) {
  struct Case {
    int teams;
    int firstLabelX;
    int laterLabelX;
    std::string later;
  };
  // 18 teams: columns of 22 from 25; 16 teams: 30 matchdays of 25 from 24,
  // labels 2 further in; 22 teams: columns of 17 from 42, too narrow for two
  // numbers side by side: every second matchday, centred in its column.
  const Case cases[] = {
      {18, 25 + 4 + 4, 25 + 4 + 9 * 22, "10"},
      {16, 24 + 6 + 4, 24 + 6 + 9 * 25, "10"},
      {22, 42 + 5, 42 + 10 * 17 + 1, "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    TestApp app;
    const Season s = testing::MakeSeason(c.teams);
    app.canvas.clearToSilver();
    DrawMatchdayAxis(app.canvas, s);
    EXPECT_EQ(app.canvas.textAt(c.firstLabelX, 398), "1");
    EXPECT_EQ(app.canvas.textAt(c.laterLabelX, 398), c.later);
    EXPECT_EQ(app.canvas.shows("10"), c.teams != 22);
    const ChartGeometry g = ChartGeometryOf(s);
    const QRgb black = Canvas::colour(0).rgb();
    EXPECT_EQ(app.canvas.image().pixel(g.Left, 394), black);
    EXPECT_EQ(app.canvas.image().pixel(g.right(), 394), black);
    EXPECT_EQ(app.canvas.image().pixel(g.columnLeft(5), 399), black) << "a tick at every column edge";
    EXPECT_EQ(app.canvas.image().pixel(g.right(), 399), black) << "and after the last column";
    EXPECT_NE(app.canvas.image().pixel(g.right() + 1, 394), black);
  }
}

// More than 99 matchdays: matchday 1 and every 10th or 20th, the three
// digits apart from each other.
TEST(MatchdayAxis, NumbersOfThreeDigitsStandApart) {
  const struct {
    int teams;
    const char* shown;
    const char* left;
  } cases[] = {{64, "120", "115"}, {128, "240", "250"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    TestApp app;
    app.canvas.clearToSilver();
    DrawMatchdayAxis(app.canvas, testing::MakeSeason(c.teams));
    EXPECT_EQ(testing::LayoutFaults(app.canvas), std::vector<std::string>());
    EXPECT_TRUE(app.canvas.shows(c.shown));
    EXPECT_FALSE(app.canvas.shows(c.left));
  }
}

}  // namespace
}  // namespace kelvaro
