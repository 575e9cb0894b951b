#include "stats/views/balance_view.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/text_format.h"
#include "session/matchday_picker.h"
#include "session/team_picker.h"
#include "stats/balance.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// A season of `teams` teams played up to matchday 6.
void Prepare(TestApp& app, int teams) {
  Season& s = app.state.season;
  s = testing::MakeSeason(teams);
  s.TeamName[0] = Utf8ToCp850("Bayern München.");
  testing::PlayUpTo(s, 5);
  DeriveMatchdayValues(s);
  ComputeTableStats(s);
}

void Click(TestApp& app, int id) {
  app.ui.script([&app, id] { app.ui.dialog()->click(id); });
}

const DrawnText* TextAt(const TestApp& app, int x, int y) {
  const DrawnText* found = nullptr;
  for (const DrawnText& text : app.canvas.texts())
    if (text.x == x && text.y == y) found = &text;
  return found;
}

// The team's home games on the left from line 3 on, its away games on the
// right, the summaries at the bottom; any key asks for the next team, which
// is drawn over the first; a right click ends.
TEST(TeamBalance, ListsTheTeamAndAsksForTheNext) {
  TestApp app;
  Prepare(app, 18);
  const Season& s = app.state.season;
  app.state.LeaveView = true;  // left set by an earlier view
  app.state.DialogCancelled = true;
  Click(app, TeamPickerControl::Team + 0);
  app.ui.script([&] {
    EXPECT_EQ(app.ui.dialog(), nullptr);
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(4, 6)), "Heim- und Auswärts-Bilanz von:");
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(280, 8)), "Bayern München.");
    EXPECT_EQ(app.canvas.textAt(36, 30), BalanceHeading(s, 0, 0));
    const BalanceColumn home = HomeGames(s, 0);
    const BalanceColumn away = AwayGames(s, 0);
    ASSERT_EQ(home.Lines.size(), 17u);
    ASSERT_EQ(away.Lines.size(), 17u);
    EXPECT_EQ(app.canvas.textAt(4, 54), home.Lines[0].Text);
    EXPECT_EQ(app.canvas.textAt(4, 72), home.Lines[1].Text);
    EXPECT_EQ(app.canvas.textAt(4, 18 * 19), home.Lines[16].Text);
    EXPECT_EQ(app.canvas.textAt(381, 54), away.Lines[0].Text);
    EXPECT_EQ(TextAt(app, 4, 54)->colour, home.Lines[0].Colour);
    EXPECT_EQ(app.canvas.textAt(80, 380), "Sp  Tore   Df  Punkte (g/u/v)");
    EXPECT_EQ(app.canvas.textAt(460, 380), "Sp  Tore   Df  Punkte (g/u/v)");
    EXPECT_EQ(app.canvas.textAt(8, 396), SummaryRow(s, 0, home.Tally, Home));
    EXPECT_EQ(app.canvas.textAt(388, 396), SummaryRow(s, 0, away.Tally, Away));
    EXPECT_EQ(TextAt(app, 8, 396)->colour, 0);
  });
  app.ui.script(InputEvent::character('n'));
  Click(app, TeamPickerControl::Team + 5);
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(280, 8), s.TeamName[5]);
    EXPECT_EQ(app.canvas.textAt(4, 54), HomeGames(s, 5).Lines[0].Text);
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(4, 6)), "Heim- und Auswärts-Bilanz von:") << "not cleared";
  });
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, 300, 200));
  Click(app, TeamPickerControl::Team + 2);
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(280, 8), s.TeamName[2]); });
  app.ui.script(InputEvent::mouseDown(MouseButton::Right, 300, 200));
  ShowTeamBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_FALSE(app.state.DialogCancelled);
  EXPECT_EQ(app.ui.dialog(), nullptr);
}

// The next team's balance drawn over a team with three-digit figures and
// more games looks exactly as that balance drawn on a fresh screen.
TEST(TeamBalance, TheNextTeamLeavesNothingOfTheOneBefore) {
  TestApp app;
  Prepare(app, 18);
  Season& s = app.state.season;
  s.Stats[Home][0] = {120, 104, 60, 100};
  s.Stats[Away][0] = {110, 101, 50, 90};
  for (int slot = 0; slot < s.TeamCount; ++slot)  // team 5 has one game fewer
    if (s.Fixture[0][slot] == 5) s.Fixture[0][slot - slot % 2] = s.Fixture[0][slot - slot % 2 + 1] = NoTeam;
  const int rowHeight = BalanceRowHeight(s.TeamCount);
  Canvas fresh;
  fresh.clearToWhite();
  DrawTeamBalance(s, fresh, rowHeight, 5);
  app.canvas.clearToWhite();
  DrawTeamBalance(s, app.canvas, rowHeight, 0);
  DrawTeamBalance(s, app.canvas, rowHeight, 5);
  EXPECT_EQ(app.canvas.image(), fresh.image());
}

TEST(TeamBalance, EscAndThePickersCloseEndIt) {
  for (const InputEvent& end : {InputEvent::character(Typed::Escape), InputEvent::close()}) {
    TestApp app;
    Prepare(app, 18);
    Click(app, TeamPickerControl::Team + 1);
    app.ui.script(end);
    ShowTeamBalance(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_FALSE(app.state.DialogCancelled);
  }
  TestApp app;
  Prepare(app, 18);
  Click(app, TeamPickerControl::Close);
  ShowTeamBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.canvas.textAt(280, 8), "");
}

// The pairing of the game the cursor names: home games of its home team on
// the left, away games of its away team on the right, from line 4 on.
// Whether some text drawn at (x, y) still shows a character.
bool ShowsTextAt(const Canvas& canvas, int x, int y) {
  for (const Canvas::ShownText& shown : canvas.shownTexts())
    if (shown.text.x == x && shown.text.y == y && !shown.shown.isEmpty() &&
        shown.text.text.find_first_not_of(' ') != std::string::npos)
      return true;
  return false;
}

// 40 teams: 39 home games of a team in two pages of 20 and 19 lines, 14
// pixels apart. The page keys turn them; another key still asks for the
// next team, and "+" does so where the games fit one page.
TEST(TeamBalance, PagesTheGamesOfABigLeague) {
  TestApp app;
  Prepare(app, 40);
  const Season& s = app.state.season;
  const BalanceColumn home = HomeGames(s, 0);
  const BalanceColumn away = AwayGames(s, 0);
  ASSERT_EQ(home.Lines.size(), 39u);
  EXPECT_EQ(TeamBalancePages(s, 0), 2);
  Click(app, TeamPickerControl::Team + 0);
  const struct {
    InputEvent event;
    int page;
  } cases[] = {
      {InputEvent::character('+'), 1},
      {InputEvent::character('+'), 1},
      {InputEvent::character('-'), 0},
      {InputEvent::character('-'), 0},
      {InputEvent::keyDown(Key::PageDown), 1},
      {InputEvent::keyDown(Key::PageUp), 0},
      {InputEvent::keyDown(Key::Down), 1},
      {InputEvent::keyDown(Key::Up), 0},
      {InputEvent::keyDown(Key::End), 1},
      {InputEvent::keyDown(Key::Home), 0},
      {InputEvent::wheel(-120), 1},
      {InputEvent::wheel(120), 0},
  };
  const auto shows = [&app, &home, &away](int page, const std::string& step) {
    EXPECT_EQ(app.canvas.textAt(4, 42), home.Lines[static_cast<size_t>(20 * page)].Text) << step;
    EXPECT_EQ(app.canvas.textAt(381, 42), away.Lines[static_cast<size_t>(20 * page)].Text) << step;
    EXPECT_EQ(app.canvas.textAt(4, 42 + 18 * 14), home.Lines[static_cast<size_t>(20 * page + 18)].Text) << step;
    // The second page's 19 lines leave nothing of the first page's 20th.
    EXPECT_EQ(ShowsTextAt(app.canvas, 4, 42 + 19 * 14), page == 0) << step;
    EXPECT_EQ(app.canvas.textAt(628, 420), "+/- Seite   Seite " + std::to_string(page + 1) + "/2") << step;
  };
  app.ui.script([&] { shows(0, "start"); });
  int step = 0;
  for (const auto& c : cases) {
    app.ui.script(c.event);
    app.ui.script([&shows, c, step] { shows(c.page, "step " + std::to_string(step)); });
    ++step;
  }
  app.ui.scriptKeys("a");
  app.ui.script([&] { EXPECT_NE(app.ui.dialog(), nullptr) << "another key asks for the next team"; });
  Click(app, TeamPickerControl::Team + 1);
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(4, 42), HomeGames(s, 1).Lines[0].Text) << "the next team from its first page";
  });
  app.ui.script(InputEvent::mouseDown(MouseButton::Right, 10, 10));
  ShowTeamBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());

  TestApp small;
  Prepare(small, 18);
  Click(small, TeamPickerControl::Team + 0);
  small.ui.scriptKeys("+");
  small.ui.script([&] { EXPECT_NE(small.ui.dialog(), nullptr) << "+ asks for the next team"; });
  ShowTeamBalance(small.state, small.ui);
  EXPECT_FALSE(small.canvas.shows("Seite"));
}

// 40 teams: cursor down and up turn the pages of a pairing's games (two,
// 14 pixels apart from y = 60); "+" still steps to the next pairing, which
// starts on its first page.
TEST(PairBalance, CursorKeysPageTheGamesOfABigLeague) {
  TestApp app;
  Prepare(app, 40);
  Season& s = app.state.season;
  s.PairMatchday = 4;
  s.GameCursor = 0;
  const auto lines = [&s](int game) {
    const auto& fixture = s.Fixture[s.PairMatchday];
    return std::make_pair(HomeGames(s, fixture[2 * game]), AwayGames(s, fixture[2 * game + 1]));
  };
  ASSERT_EQ(PairBalancePages(s, s.Fixture[4][0], s.Fixture[4][1]), 2);
  Click(app, MatchdayPickerControl::Ok);
  const struct {
    int key;
    int game;
    int page;
  } cases[] = {{Key::Down, 0, 1}, {Key::Down, 0, 1},       {Key::Up, 0, 0},   {Key::Down, 0, 1},
               {'F', 1, 0},       {Key::OemPlus, 2, 0},    {Key::Down, 2, 1}, {Key::PageDown, 2, 0},
               {Key::Down, 2, 1}, {Key::NumpadMinus, 1, 0}};
  int step = 0;
  for (const auto& c : cases) {
    app.ui.script(InputEvent::keyDown(c.key));
    app.ui.script([&app, &lines, c, step] {
      const auto [home, away] = lines(c.game);
      const size_t first = static_cast<size_t>(20 * c.page);
      EXPECT_EQ(app.state.SelectedGame, c.game) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(4, 60), home.Lines[first].Text) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(381, 60), away.Lines[first].Text) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(556, 420), "Pfeil auf/ab Seite   Seite " + std::to_string(c.page + 1) + "/2")
          << "step " << step;
    });
    ++step;
  }
  app.ui.script(InputEvent::mouseDown(MouseButton::Right, 10, 10));
  ShowPairBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

TEST(PairBalance, ListsThePairingFromLineFour) {
  TestApp app;
  Prepare(app, 18);
  Season& s = app.state.season;
  s.PairMatchday = 4;
  s.GameCursor = 2;
  app.state.LeaveView = true;  // left set by an earlier view
  app.state.DialogCancelled = true;
  app.ui.script([&] { EXPECT_EQ(app.ui.dialog()->text(MatchdayPickerControl::Header).substr(0, 3), " 5."); });
  app.ui.script(InputEvent::command(MatchdayPickerDialogNo, MatchdayPickerControl::Plus));
  Click(app, MatchdayPickerControl::Ok);
  const int home = s.Fixture[5][4];
  const int away = s.Fixture[5][5];
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(4, 4), "Bilanz einer Paarung vom  6. Spieltag:");
    EXPECT_EQ(app.canvas.textAt(200, 30), "Spiel 3: " + s.TeamName[home] + " : " + s.TeamName[away] + " ");
    EXPECT_EQ(app.canvas.textAt(80, 48), BalanceHeading(s, home, away));
    const BalanceColumn homeGames = HomeGames(s, home);
    const BalanceColumn awayGames = AwayGames(s, away);
    EXPECT_EQ(app.canvas.textAt(4, 72), homeGames.Lines[0].Text);
    EXPECT_EQ(app.canvas.textAt(4, 90), homeGames.Lines[1].Text);
    EXPECT_EQ(app.canvas.textAt(381, 72), awayGames.Lines[0].Text);
    EXPECT_EQ(app.canvas.textAt(83, 382), "Sp  Tore   Df  Punkte (g/u/v)");
    EXPECT_EQ(app.canvas.textAt(460, 382), "Sp  Tore   Df  Punkte (g/u/v)");
    EXPECT_EQ(app.canvas.textAt(11, 396), SummaryRow(s, home, homeGames.Tally, Home));
    EXPECT_EQ(app.canvas.textAt(388, 396), SummaryRow(s, away, awayGames.Tally, Away));
    EXPECT_TRUE(app.ui.vertical().shown);
    EXPECT_EQ(app.ui.vertical().maximum, 8);
    EXPECT_EQ(app.ui.vertical().position, 2);
    EXPECT_EQ(app.state.SelectedTeam, 4);
  });
  // The scroll bar and the wheel choose the game and redraw at once.
  app.ui.script(InputEvent::vscroll(7));
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(200, 30).substr(0, 8), "Spiel 8:"); });
  app.ui.script(InputEvent::wheel(-120));
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(200, 30).substr(0, 8), "Spiel 9:"); });
  app.ui.script(InputEvent::wheel(-120));
  app.ui.script([&] { EXPECT_EQ(app.state.SelectedGame, 8) << "the last game stays"; });
  app.ui.script(InputEvent::wheel(120));
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(200, 30).substr(0, 8), "Spiel 8:"); });
  app.ui.script(InputEvent::mouseDown(MouseButton::Right, 10, 10));
  ShowPairBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(s.PairMatchday, 5) << "kept for the next call";
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_TRUE(app.canvas.texts().empty());
  EXPECT_FALSE(app.state.DialogCancelled);
}

// Paging onto a matchday whose pairing slots are empty (or hold no team of
// the season) reads no name and no rank.
TEST(PairBalance, EmptyPairingsShowNoTeam) {
  for (const uint8_t empty : {NoTeam, uint8_t(18)}) {
    TestApp app;
    Prepare(app, 18);
    Season& s = app.state.season;
    for (int slot = 0; slot < s.TeamCount; ++slot) s.Fixture[7][slot] = empty;
    s.PairMatchday = 6;
    Click(app, MatchdayPickerControl::Ok);
    app.ui.script(InputEvent::keyDown(Key::PageDown));
    app.ui.script([&] {
      EXPECT_EQ(s.PairMatchday, 7);
      EXPECT_EQ(app.canvas.textAt(4, 4), "Bilanz einer Paarung vom  8. Spieltag:");
      EXPECT_EQ(app.canvas.textAt(200, 30), "Spiel 1:");
      EXPECT_EQ(app.canvas.textAt(4, 72), "");
      EXPECT_EQ(app.canvas.textAt(11, 396), "");
    });
    app.ui.script(InputEvent::keyDown(Key::PageUp));
    app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(4, 72), HomeGames(s, s.Fixture[6][0]).Lines[0].Text); });
    app.ui.script(InputEvent::keyDown(Key::Escape));
    ShowPairBalance(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp());
  }
}

// A matchday without fixtures ends the view before any dialog; "&Abbruch"
// in the picker ends it with the window cleared.
TEST(PairBalance, NoFixturesOrAbbruchEndAtOnce) {
  {
    TestApp app;
    Prepare(app, 18);
    app.state.season.Fixture[3][0] = NoTeam;
    app.state.season.PairMatchday = 3;
    app.ui.script([] { ADD_FAILURE() << "the view waited for input"; });
    ShowPairBalance(app.state, app.ui);
    EXPECT_FALSE(app.ui.vertical().shown);
  }
  TestApp app;
  Prepare(app, 18);
  Click(app, MatchdayPickerControl::Cancel);
  ShowPairBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(app.canvas.texts().empty());
  EXPECT_FALSE(app.ui.vertical().shown);
}

// The keys of the pairing balance, one at a time, on 9 (18 teams), 10
// (20 teams) or 2 games (4 teams) a matchday.
TEST(PairBalance, Keys) {
  struct Case {
    const char* name;
    int teams;
    int game, matchday;
    int key;
    int wantGame, wantMatchday;
  };
  const Case cases[] = {
      {"number pad plus wraps to game 1", 18, 8, 5, Key::NumpadPlus, 0, 5},
      {"main keyboard plus", 18, 3, 5, Key::OemPlus, 4, 5},
      {"main keyboard minus", 18, 3, 5, Key::OemMinus, 2, 5},
      {"cursor down", 18, 3, 5, Key::Down, 4, 5},
      {"F wraps", 18, 8, 5, 'F', 0, 5},
      {"number pad minus wraps to the last", 18, 0, 5, Key::NumpadMinus, 8, 5},
      {"cursor up", 18, 4, 5, Key::Up, 3, 5},
      {"B wraps", 18, 0, 5, 'B', 8, 5},
      {"digit", 18, 0, 5, '7', 6, 5},
      {"digit beyond the last game", 4, 0, 5, '3', 0, 5},
      {"0 with 9 games does nothing", 18, 2, 5, '0', 2, 5},
      {"0 with 10 games", 20, 2, 5, '0', 9, 5},
      {"number pad digit", 18, 0, 5, Key::Numpad0 + 4, 3, 5},
      {"number pad 0 with 9 games: the last", 18, 0, 5, Key::Numpad0, 8, 5},
      {"number pad 0 with 10 games", 20, 0, 5, Key::Numpad0, 9, 5},
      {"Home", 18, 6, 5, Key::Home, 0, 5},
      {"End", 18, 2, 5, Key::End, 8, 5},
      {"page down", 18, 2, 5, Key::PageDown, 2, 6},
      {"cursor right", 18, 2, 5, Key::Right, 2, 6},
      {"page down on the last matchday keeps it", 18, 2, 33, Key::PageDown, 2, 33},
      {"page up", 18, 2, 5, Key::PageUp, 2, 4},
      {"cursor left on the first matchday keeps it", 18, 2, 0, Key::Left, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Prepare(app, c.teams);
    app.state.SelectedGame = c.game;
    app.state.season.PairMatchday = static_cast<uint8_t>(c.matchday);
    PairBalanceView view(app.state, app.ui);
    view.key(c.key);
    EXPECT_EQ(app.state.SelectedGame, c.wantGame);
    EXPECT_EQ(app.state.season.PairMatchday, c.wantMatchday);
    EXPECT_TRUE(view.redrawWanted());
    EXPECT_EQ(app.canvas.textAt(204, 4), right(c.wantMatchday + 1, 2));
    EXPECT_FALSE(app.state.DialogCancelled);
  }
  for (const int end : {int('X'), Key::Escape}) {
    TestApp app;
    Prepare(app, 18);
    PairBalanceView(app.state, app.ui).key(end);
    EXPECT_TRUE(app.state.DialogCancelled);
  }
}

// "D" asks whether to print the screen; NEIN returns to the view.
TEST(PairBalance, DAsksToPrintTheScreen) {
  TestApp app;
  Prepare(app, 18);
  Click(app, MatchdayPickerControl::Ok);
  app.ui.script(InputEvent::keyDown('D'));
  app.ui.script([&] { EXPECT_TRUE(app.canvas.shows("Bildschirm ausdrucken?")); });
  app.ui.script(InputEvent::character('n'));
  app.ui.script([&] {
    EXPECT_FALSE(app.state.DialogCancelled);
    EXPECT_TRUE(app.ui.vertical().shown) << "the view still runs";
  });
  app.ui.script(InputEvent::keyDown('X'));
  ShowPairBalance(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(app.platform.calls.empty()) << "nothing printed";
}

// "T" opens the matchday picker on the matchday shown.
TEST(PairBalance, TPicksAnotherMatchday) {
  TestApp app;
  Prepare(app, 18);
  app.state.season.PairMatchday = 5;
  app.ui.script(InputEvent::command(MatchdayPickerDialogNo, MatchdayPickerControl::Minus));
  Click(app, MatchdayPickerControl::Ok);
  PairBalanceView(app.state, app.ui).key('T');
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.state.season.PairMatchday, 4);
  EXPECT_EQ(app.canvas.textAt(204, 4), " 5");
}

}  // namespace
}  // namespace kelvaro
