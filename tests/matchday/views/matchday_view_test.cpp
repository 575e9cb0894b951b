/*
 * Checks the matchday view, which shows a season's fixtures two matchdays to a row. Each check
 * builds a season with a set number of teams and stores and loads it through MatchdayApp. It then
 * queues input events and callbacks on the scripted ui. The callbacks copy view state, scroll bar
 * values or drawn canvas texts while the view is still running. run() shows the view, and the
 * copies are compared once it returns.
 */
#include "matchday/views/matchday_view.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/files.h"
#include "league/version.h"
#include "matchday/game_texts.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// A program state with a stored and loaded season of `teams` teams.
struct MatchdayApp : TestApp {
  // The season goes through a store and a load so the view works on a loaded season with a real
  // SeasonFilePath. The save check rereads that file.
  explicit MatchdayApp(int teams, int currentMatchday = 0) {
    Season s = MakeSeason(teams);
    // The matchday is zero-based and held in a byte, so callers pass values below 256.
    s.CurrentMatchday = static_cast<uint8_t>(currentMatchday);
    store("1_19_20.DAT", s);
    load("1_19_20.DAT");
  }
  // Runs the whole view loop. It returns once the view is left or the scripted input stops.
  void run() { ShowMatchdayView(state, ui); }
  // What the view shows at the heading of the top left matchday.
  std::string topLeftHeading() const { return canvas.textAt(56, 2 * state.RowHeight); }
};

// With 18 teams there are 34 matchdays and six are shown. The first shown is the current one minus
// two, so the current one opens at the left of the middle row. For example, current 10 gives 8,
// with rows 8/9, 10/11 and 12/13. The value is clamped to 0..28, so 2 gives 0 and 33 gives 28.
// Leagues with six or fewer matchdays always start at 0.
TEST(MatchdayView, OpensWithTheCurrentMatchdayInTheMiddleRow) {
  struct Case {
    int teams, current, first;
  };
  const Case cases[] = {
      {18, 10, 8}, {18, 32, 28}, {18, 33, 28}, {18, 0, 0}, {18, 2, 0}, {18, 3, 1}, {4, 5, 0}, {3, 3, 0}, {2, 1, 0},
  };
  for (const Case& c : cases) {
    MatchdayApp app(c.teams, c.current);
    int first = -1, barPosition = -1;
    std::string heading;
    // The callback runs inside the view after it has drawn, so it sees the first page as opened.
    app.ui.script([&] {
      first = app.state.FirstShownMd;
      barPosition = app.ui.vertical().position;
      heading = app.topLeftHeading();
    });
    app.run();
    EXPECT_EQ(first, c.first) << c.teams << " teams, current " << c.current;
    EXPECT_EQ(barPosition, c.first);
    // The heading begins with the one-based number followed by a dot, so only the text before the
    // first dot is compared.
    EXPECT_EQ(heading.substr(0, heading.find('.')), std::to_string(c.first + 1));
  }
}

TEST(MatchdayView, ScrollBarRunsOverEveryFirstMatchdayAndGoesWhenTheViewEnds) {
  MatchdayApp app(18, 10);
  ScrollBar bar;
  // A copy is taken while the view runs, because after 'x' the bar is hidden again.
  app.ui.script([&] { bar = app.ui.vertical(); });
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_TRUE(bar.shown);
  EXPECT_EQ(bar.minimum, 0);
  EXPECT_EQ(bar.maximum, 32);  // with page 5 the positions run 0..28
  EXPECT_EQ(bar.page, 5);
  EXPECT_EQ(bar.step, 1);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// Each case applies one input to a view opened at first = current − 2 and reads the new first
// matchday. Single steps (+, -, arrows, wheel) move by one. Pages (f/b, Page Up/Down) move by six.
// Z/End go to the last start, 28, and h/Home go to 0. A scroll bar event sets the position
// directly. Every result is clamped to 0..28. For example, 'F' from current 26 starts at 24, adds
// 6 to get 30, and is clamped to 28.
TEST(MatchdayView, KeysWheelAndScrollBarPageThroughTheSeason) {
  struct Case {
    const char* what;
    int teams, current;
    InputEvent input;
    int first;
  };
  const Case cases[] = {
      {"Z", 18, 0, InputEvent::character('Z'), 28},
      {"z", 18, 0, InputEvent::character('z'), 28},
      {"+ at the end", 18, 33, InputEvent::character('+'), 28},
      {"+", 18, 10, InputEvent::character('+'), 9},
      {"-", 18, 10, InputEvent::character('-'), 7},
      {"- at the start", 18, 0, InputEvent::character('-'), 0},
      {"f", 18, 10, InputEvent::character('f'), 14},
      {"F near the end", 18, 26, InputEvent::character('F'), 28},
      {"b", 18, 10, InputEvent::character('b'), 2},
      {"B near the start", 18, 5, InputEvent::character('B'), 0},
      {"h", 18, 20, InputEvent::character('h'), 0},
      {"other key", 18, 10, InputEvent::character('q'), 8},
      {"Page Down", 18, 10, InputEvent::keyDown(Key::PageDown), 14},
      {"Page Up", 18, 10, InputEvent::keyDown(Key::PageUp), 2},
      {"End", 18, 0, InputEvent::keyDown(Key::End), 28},
      {"Home", 18, 20, InputEvent::keyDown(Key::Home), 0},
      {"Left", 18, 10, InputEvent::keyDown(Key::Left), 7},
      {"Up", 18, 10, InputEvent::keyDown(Key::Up), 7},
      {"Right", 18, 10, InputEvent::keyDown(Key::Right), 9},
      {"Down", 18, 33, InputEvent::keyDown(Key::Down), 28},
      {"wheel away", 18, 10, InputEvent::wheel(120), 7},
      {"wheel towards", 18, 10, InputEvent::wheel(-120), 9},
      {"scroll bar", 18, 0, InputEvent::vscroll(12), 12},
      {"scroll bar below 0", 18, 10, InputEvent::vscroll(-3), 0},
      {"Z with 6 matchdays", 4, 0, InputEvent::character('Z'), 0},
      {"F with 4 matchdays", 3, 0, InputEvent::character('F'), 0},
      {"End with 2 matchdays", 2, 0, InputEvent::keyDown(Key::End), 0},
      {"+ with 2 matchdays", 2, 1, InputEvent::character('+'), 0},
      {"scroll bar with 2 matchdays", 2, 0, InputEvent::vscroll(3), 0},
  };
  for (const Case& c : cases) {
    MatchdayApp app(c.teams, c.current);
    int first = -1, barPosition = -1;
    std::string heading;
    // The input is queued before the callback, so the callback sees the state after the input was
    // handled.
    app.ui.script(c.input);
    app.ui.script([&] {
      first = app.state.FirstShownMd;
      barPosition = app.ui.vertical().position;
      heading = app.topLeftHeading();
    });
    app.run();
    EXPECT_EQ(first, c.first) << c.what;
    EXPECT_EQ(barPosition, c.first) << c.what;
    EXPECT_EQ(heading.substr(0, heading.find('.')), std::to_string(c.first + 1)) << c.what;
  }
}

// Lines stay 11 pixels apart; a league of more than 22 teams shows four
// matchdays in two rows, since three would run off the screen.
TEST(MatchdayView, SixMatchdaysStandInThreeRowsAndTwoColumns) {
  // Each block is one row of two matchdays: a heading line followed by one line per game. It spans
  // blockRows lines of rowHeight pixels.
  struct Case {
    int teams, rowHeight, blockRows, shown;
  };
  for (const Case& c : {Case{18, 11, 12, 6}, Case{22, 11, 12, 6}, Case{24, 11, 13, 4}}) {
    MatchdayApp app(c.teams, 10);
    Season& s = app.state.season;
    // Enters a result in the first game of matchday index 8. The check after the loop reads it
    // back as "(1:0) 2:1".
    testing::SetResult(s, 8, 0, 2, 1, 1, 0);
    int rowHeight = 0, blockRows = 0;
    std::vector<DrawnText> texts;
    app.ui.script([&] {
      rowHeight = app.state.RowHeight;
      blockRows = app.state.BlockRows;
      texts = app.canvas.texts();
    });
    app.run();
    EXPECT_EQ(rowHeight, c.rowHeight);
    EXPECT_EQ(blockRows, c.blockRows);
    auto at = [&](int x, int y) {
      for (const DrawnText& t : texts)
        if (t.x == x && t.y == y) return t.text;
      return std::string();
    };
    const int h = c.rowHeight;
    EXPECT_EQ(at(240, 4), "Spielplan der 1. Bundesliga 19/20");
    EXPECT_EQ(at(700, 6), "F1: Hilfe");
    EXPECT_EQ(ShownMatchdays(s), c.shown);
    for (int block = 0; block < c.shown / 2; ++block) {
      const int line = 2 + block * c.blockRows;
      for (int column = 0; column < 2; ++column) {
        const int md = 8 + 2 * block + column;
        EXPECT_EQ(at(column ? 442 : 56, line * h), std::to_string(md + 1) + ". Spieltag " + s.MatchdayDate[md] + " ");
        // Slots come in home/away pairs, so the game for slot s is on line s/2 below the heading.
        for (int slot = 0; slot < c.teams; slot += 2)
          EXPECT_EQ(at(column ? 390 : 4, (line + 1 + slot / 2) * h), GameTexts(s, md, slot).line());
      }
    }
    // The result appears as the half-time score in brackets followed by the full-time score.
    EXPECT_EQ(at(4, 3 * h), s.TeamName[s.Fixture[8][0]] + " : " + s.TeamName[s.Fixture[8][1]] + " (1:0) 2:1 ");
    // Title, help hint, the headings and every game.
    EXPECT_EQ(texts.size(), 2u + c.shown + c.shown * c.teams / 2u);
  }
}

TEST(MatchdayView, SmallLeaguesShowOnlyTheirMatchdays) {
  // Two teams give two matchdays with one game each. Key '3' names the left place of the middle
  // row, which holds no matchday here.
  MatchdayApp app(2);  // two matchdays
  std::vector<DrawnText> texts;
  app.ui.script([&] { texts = app.canvas.texts(); });
  app.ui.scriptKeys("3");  // no third matchday to enter results for
  app.ui.script([&] { EXPECT_EQ(app.ui.dialog(), nullptr); });
  app.ui.scriptKeys("x");
  app.run();
  // The texts are the title, the help hint, and a heading plus one game for each of the two
  // matchdays, drawn heading first.
  ASSERT_EQ(texts.size(), 2u + 2u + 2u);
  EXPECT_EQ(texts[2].text.substr(0, 12), "1. Spieltag ");
  EXPECT_EQ(texts[4].text.substr(0, 12), "2. Spieltag ");
  EXPECT_EQ(texts[4].x, 442);
  // The unused key leaves the current matchday unchanged.
  EXPECT_EQ(app.state.season.CurrentMatchday, 0);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// Four matchdays shown (24 teams): "F" and "B" page by four, the last page
// begins four before the end, and "5" and "6" name no place shown.
TEST(MatchdayView, BigLeaguesPageByTheFourMatchdaysShown) {
  // 24 teams give 46 matchdays. 'f' moves 0 to 4. 'z' goes to 42, which is 46 − 4. 'b' then goes
  // back four to 38.
  MatchdayApp app(24);
  std::vector<int> firsts;
  const auto note = [&] { app.ui.script([&] { firsts.push_back(app.state.FirstShownMd); }); };
  app.ui.scriptKeys("f");
  note();
  app.ui.scriptKeys("5");
  app.ui.script([&] { EXPECT_EQ(app.ui.dialog(), nullptr) << "no fifth place"; });
  app.ui.scriptKeys("z");
  note();
  app.ui.scriptKeys("b");
  note();
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_EQ(firsts, (std::vector<int>{4, 46 - 4, 46 - 8}));
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// A league of more than 72 teams has more games than the view has lines:
// Page Down shows the rest of the games of the two matchdays shown, then the
// next matchdays; Page Up goes back onto the last page of the ones before;
// the page hint says where the page stands and F1 names the keys.
TEST(MatchdayView, HugeLeaguesPageThroughTheGamesOfTheirMatchdays) {
  struct Seen {
    int first;
    std::string topGame, lastLine, hint;
  };
  MatchdayApp app(128);
  const Season& s = app.state.season;
  std::vector<Seen> seen;
  const auto note = [&] {
    app.ui.script([&] {
      // The first game line is at y 33, the 35th game line at y 407, and the page hint at (560,
      // 420).
      seen.push_back({app.state.FirstShownMd, app.canvas.textAt(4, 3 * 11), app.canvas.textAt(4, 37 * 11),
                      app.canvas.textAt(560, 420)});
    });
  };
  // Game index i of a matchday comes from slot 2·i, its home slot.
  const auto game = [&](int md, int index) { return GameTexts(s, md, 2 * index).line(); };
  note();
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  note();
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  note();
  app.ui.script(InputEvent::keyDown(Key::PageUp));
  note();
  bool helpNamesThePageKeys = false;
  app.ui.script(InputEvent::keyDown(Key::F1));
  app.ui.script([&] { helpNamesThePageKeys = app.canvas.shows("Bild ab weitere Spiele   Bild auf vorige Spiele"); });
  // Enter closes the help before 'x' is handled, so 'x' leaves the view.
  app.ui.script(InputEvent::character(Typed::Enter));
  app.ui.scriptKeys("x");
  app.run();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].first, 0);
  EXPECT_EQ(seen[0].topGame, game(0, 0));
  EXPECT_EQ(seen[0].lastLine, game(0, 34)) << "35 games to a page";
  EXPECT_EQ(seen[0].hint, "Bild auf/ab Seite   Seite 1/2");
  EXPECT_EQ(seen[1].first, 0);
  EXPECT_EQ(seen[1].topGame, game(0, 35));
  EXPECT_EQ(seen[1].lastLine, "") << "the 29 games of the last page leave the lines below them empty";
  EXPECT_EQ(seen[1].hint, "Bild auf/ab Seite   Seite 2/2");
  EXPECT_EQ(seen[2].first, 2);
  EXPECT_EQ(seen[2].topGame, game(2, 0));
  EXPECT_EQ(seen[3].first, 0);
  EXPECT_EQ(seen[3].topGame, game(0, 35));
  EXPECT_TRUE(helpNamesThePageKeys);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

TEST(MatchdayView, EmptySlotsShowNoGameAndLeaveNothingBehindWhenPaging) {
  MatchdayApp app(18);
  app.state.season.Fixture[1][4] = NoTeam;  // matchday 2 has no pairing in slot 4
  std::string before, after;
  app.ui.script([&] { before = app.canvas.textAt(390, 5 * 11); });
  app.ui.script(InputEvent::keyDown(Key::Right));
  app.ui.script([&] { after = app.canvas.textAt(4, 5 * 11); });
  app.run();
  EXPECT_EQ(before, "");
  EXPECT_EQ(after, "");
  // A pixel inside the left column's game line must be white after paging. This shows that the
  // game of matchday index 0, drawn there before, was erased.
  EXPECT_EQ(app.canvas.image().pixelColor(4 + 20, 5 * 11 + 6), QColor(Qt::white));
}

TEST(MatchdayView, RightButtonEscAndXLeave) {
  // Mouse button 2 is the right button, and character 27 is ESC.
  for (InputEvent leave : {InputEvent::mouseDown(2, 300, 200), InputEvent::character(27), InputEvent::character('X'),
                           InputEvent::character('x')}) {
    MatchdayApp app(18);
    app.ui.script(leave);
    app.run();
    EXPECT_TRUE(app.state.LeaveView);
    EXPECT_FALSE(app.ui.scriptUsedUp());
  }
}

TEST(MatchdayView, MenuItem22ShowsTheViewAndTheStartScreenFollows) {
  MatchdayApp app(18);
  std::string title;
  app.ui.script([&] { title = app.canvas.textAt(240, 4); });
  app.ui.scriptKeys("x");
  // Menu event 22 runs the view. The start screen is drawn after the view is left with 'x'.
  app.shell.menuEvent(22);
  EXPECT_EQ(title, "Spielplan der 1. Bundesliga 19/20");
  EXPECT_EQ(app.startScreenTitle(), std::string("Kelvaro V") + ProgramVersion);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// A default-constructed season has no matchdays, so the view draws nothing, shows no scroll bar,
// and returns without taking the queued key.
TEST(MatchdayView, EmptySeasonDoesNothing) {
  TestApp app;
  app.state.season = Season{};
  app.ui.scriptKeys("1");
  ShowMatchdayView(app.state, app.ui);
  EXPECT_TRUE(app.canvas.texts().empty());
  EXPECT_FALSE(app.ui.vertical().shown);
}

// The help names what each key does, and Enter closes it.
TEST(MatchdayView, F1ShowsTheCommandKeys) {
  MatchdayApp app(18);
  bool shown = false;
  app.ui.script(InputEvent::keyDown(Key::F1));
  app.ui.script([&] {
    shown = app.canvas.shows("Befehlstasten:") &&
            app.canvas.shows(Utf8ToCp850("+ nächster Spieltag   - voriger Spieltag")) &&
            app.canvas.shows("S sichern   D drucken   X, ESC Ende");
  });
  app.ui.script(InputEvent::character(Typed::Enter));
  app.ui.scriptKeys("f");
  app.run();
  EXPECT_TRUE(shown);
  // After the help closes, 'f' still pages from 0 to 6.
  EXPECT_EQ(app.state.FirstShownMd, 6);
}

TEST(MatchdayView, PopupMenuLinesActAsTheirHotKeys) {
  struct Case {
    char hotKey;
    int first;
  };
  // The menu's hot keys act like the view keys. The current matchday is 10, so the first shown is
  // 8. 'F' then gives 14, 'z' gives 28, 'H' gives 0, 'b' gives 2 and '+' gives 9.
  for (const Case& c : {Case{'F', 14}, Case{'z', 28}, Case{'H', 0}, Case{'b', 2}, Case{'+', 9}}) {
    MatchdayApp app(18, 10);
    bool menuShown = false;
    app.ui.script(InputEvent::mouseDown(1, 300, 100));
    app.ui.script([&] { menuShown = app.canvas.shows(Utf8ToCp850("6 zurück")) && app.canvas.shows("unten rechts"); });
    app.ui.script(InputEvent::character(c.hotKey));
    app.ui.script([&] { EXPECT_EQ(app.state.FirstShownMd, c.first) << c.hotKey; });
    app.ui.scriptKeys("x");
    app.run();
    EXPECT_TRUE(menuShown);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    // The menu has 16 lines. Line i answers to PopupKeys[i].
    ASSERT_EQ(app.state.PopupKeys.size(), 16u);
    EXPECT_EQ(app.state.PopupKeys[3], 'F');
    EXPECT_EQ(app.state.PopupKeys[15], '6');
  }
}

TEST(MatchdayView, PopupMenuOpensAtThePointerWithinTheWindow) {
  struct Case {
    int x, left;
  };
  // The menu's left edge is the pointer x minus 50, kept between 0 and 480. For example, x 300
  // gives 250, x 20 would give −30 and is raised to 0, and x 790 would give 740 and is lowered to
  // 480. Its top does not follow the pointer's y.
  for (const Case& c : {Case{300, 250}, Case{20, 0}, Case{790, 480}}) {
    MatchdayApp app(18);
    std::string firstLine, lastLine;
    app.ui.script(InputEvent::mouseDown(1, c.x, 200));
    app.ui.script([&] {
      // Line i of the menu stands at y 24 + 9 + 19 i, 7 pixels right of its left edge.
      firstLine = app.canvas.textAt(c.left + 7, 24 + 9 + 19);
      lastLine = app.canvas.textAt(c.left + 7, 24 + 9 + 19 * 15);
    });
    app.ui.script(InputEvent::character(27));
    app.run();
    EXPECT_EQ(firstLine, " + = Tag vor") << c.x;
    EXPECT_EQ(lastLine, " 6 = unten rechts") << c.x;
  }
}

TEST(MatchdayView, PopupMenuOpensTheResultEntryAndAMissedMenuChangesNothing) {
  MatchdayApp app(18, 10);
  int dialogNumber = -1, current = -1;
  app.ui.script(InputEvent::mouseDown(1, 700, 300));
  // '4' names the right place of the middle row. With 8 as the first shown that place is matchday
  // index 11, so the result entry opens for it and sets it as current.
  app.ui.scriptKeys("4");
  app.ui.script([&] {
    dialogNumber = app.ui.dialog() ? app.ui.dialog()->number() : -1;
    current = app.state.season.CurrentMatchday;
    // The click at 510 ends the dialog so the script can continue.
    app.ui.dialog()->click(510);
  });
  // A click below the fixture list opens no menu; ESC in the menu chooses nothing.
  app.ui.script(InputEvent::mouseDown(1, 300, 420));
  app.ui.script(InputEvent::mouseUp(1, 300, 420));
  app.ui.script(InputEvent::mouseDown(1, 300, 100));
  app.ui.script(InputEvent::character(27));
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(240, 4), "Spielplan der 1. Bundesliga 19/20"); });
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_EQ(dialogNumber, 0);
  EXPECT_EQ(current, 11);
  // Entering results through the menu leaves the page where it was.
  EXPECT_EQ(app.state.FirstShownMd, 8);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// Qt reports a double click as press, release, double-click press, release.
void DoubleClick(Ui& ui, int x, int y) {
  // The press opens the menu. The double-click press lands on a menu line and must not act on it
  // as a choice.
  ui.script(InputEvent::mouseDown(MouseButton::Left, x, y));
  ui.script(InputEvent::mouseUp(MouseButton::Left, x, y));
  ui.script(InputEvent::doubleClickDown(MouseButton::Left, x, y));
  ui.script(InputEvent::mouseUp(MouseButton::Left, x, y));
}

// Under the pointer lie the menu's lines that save, print or open the
// result entry; the second press must take none of them.
TEST(MatchdayView, DoubleClickOpensTheMenuOnceAndChoosesNothing) {
  // DataSaved is false so that "S" would ask a question through the platform. An empty platform
  // call list therefore shows that neither saving nor printing was chosen.
  for (int y : {170, 190, 250, 300}) {  // "S = Sichern", "D = Drucken", "2 = oben rechts", "5 = unten links"
    MatchdayApp app(18);
    app.state.DataSaved = false;
    bool menuShown = false, dialogOpen = true;
    DoubleClick(app.ui, 300, y);
    app.ui.script([&] {
      menuShown = app.canvas.shows("unten rechts");
      dialogOpen = app.ui.dialog() != nullptr;
    });
    app.ui.script(InputEvent::character(Typed::Escape));
    app.ui.script([&] { EXPECT_FALSE(app.canvas.shows("unten rechts")) << y << ": the menu closed on ESC"; });
    app.ui.scriptKeys("x");
    app.run();
    EXPECT_TRUE(menuShown) << y;
    EXPECT_FALSE(dialogOpen) << y;
    EXPECT_TRUE(app.platform.calls.empty()) << y << ": no question, no printout";
    EXPECT_FALSE(app.ui.scriptUsedUp()) << y;
  }
  // A double click on a menu line: the first press takes the line, the
  // second opens no new menu.
  MatchdayApp app(18, 10);
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, 300, 100));
  DoubleClick(app.ui, 300, 24 + 5 + 19 * 3 + 9);  // "F = 6 vor"
  app.ui.script([&] { EXPECT_FALSE(app.canvas.shows("unten rechts")) << "no second menu"; });
  app.ui.scriptKeys("x");
  app.run();
  EXPECT_EQ(app.state.FirstShownMd, 14);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

TEST(MatchdayView, SSavesTheSeasonOnlyOnJa) {
  for (bool yes : {true, false}) {
    MatchdayApp app(18);
    // Changes a goal of the home team in the first game of matchday 0, which the stored season has
    // as not played.
    app.state.season.Goals[0][app.state.season.Fixture[0][0]] = 7;
    app.state.DataSaved = false;
    // 's' asks whether to save, 'j' or 'n' answers, and 'x' leaves the view.
    app.ui.scriptKeys(yes ? "sjx" : "snx");
    app.run();
    Season reread;
    ASSERT_EQ(LoadSeasonFile(app.state.SeasonFilePath, app.state.DataFolder, reread), LoadResult::Ok);
    // The file changes only on 'j'. On 'n' the reread season still has the game unplayed.
    EXPECT_EQ(reread.Goals[0][reread.Fixture[0][0]], yes ? 7 : NotPlayed);
    EXPECT_EQ(app.state.DataSaved, yes);
    EXPECT_FALSE(app.ui.scriptUsedUp());
  }
}

}  // namespace
}  // namespace kelvaro
