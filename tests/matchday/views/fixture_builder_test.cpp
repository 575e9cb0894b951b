#include "matchday/views/fixture_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "league/fixture_plan.h"
#include "session/session.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// A league of `teams` teams as set-up leaves it: names and dates, no file
// yet, and either no pairings or the test fixture's.
struct BuilderApp : TestApp {
  explicit BuilderApp(int teams, bool withFixtures = false) {
    state.season = MakeSeason(teams, "2", "15_16");
    if (!withFixtures) state.season.Fixture.fill(NoTeam);
    state.SeasonFilePath.clear();
  }
  void run() { FixtureBuilder(state, ui); }
  void type(const std::string& keys) { ui.scriptKeys(keys); }
  void placeByNumber(int team) { type(std::to_string(team) + "\r"); }
  // A click in the middle of the list cell of team `number` (1-based).
  void clickTeam(int number) {
    const int row = (number + 1) / 2;
    ui.script(InputEvent::mouseDown(MouseButton::Left, number % 2 ? 500 : 650, 40 + 18 * (row - 1) + 9));
  }
  // A click in the middle of toolbox field `field` (1 "löschen" … 9 "auto").
  void clickField(int field) {
    const int row = (field + 1) / 2;
    ui.script(InputEvent::mouseDown(MouseButton::Left, field % 2 ? 550 : 640, 260 + 20 * (row - 1) + 10));
  }
  std::vector<int> matchday(int md) const {
    const Season& s = state.season;
    return std::vector<int>(s.Fixture[md], s.Fixture[md] + s.TeamCount);
  }
  // The colour the team list shows team `number` in (7 once it is placed).
  int listColour(int number) const {
    const int x = number % 2 ? 425 : 584;
    const int y = 25 + 18 * ((number + 1) / 2);
    int colour = -1;
    for (const DrawnText& t : canvas.texts())
      if (t.x == x && t.y == y) colour = t.colour;
    return colour;
  }
};

// 18 teams: every matchday built by typed numbers and confirmed; matchday 1
// comes back as matchday 18 and 17 as 34 with home and away exchanged, and
// confirming matchday 17 ends the builder.
TEST(FixtureBuilder, ConfirmedMatchdaysAreMirroredAndTheLastOneEndsTheBuilder) {
  BuilderApp app(18);
  const std::vector<PlannedMatchday> plan = DoubleRoundRobin(18);
  for (int md = 0; md < 17; ++md) {
    for (const PlannedGame& g : plan[md]) {
      app.placeByNumber(g.Home + 1);
      app.placeByNumber(g.Away + 1);
    }
    app.type("+");
  }
  bool reachedAfterTheEnd = false;
  app.ui.script([&] { reachedAfterTheEnd = true; });
  app.run();
  EXPECT_FALSE(reachedAfterTheEnd);
  const Season& s = app.state.season;
  for (int md : {0, 16})
    for (int g = 0; g < 9; ++g) {
      EXPECT_EQ(s.Fixture[md + 17][2 * g], plan[md][g].Away) << md;
      EXPECT_EQ(s.Fixture[md + 17][2 * g + 1], plan[md][g].Home) << md;
    }
  for (int md = 0; md < 34; ++md)
    for (int g = 0; g < 9; ++g) EXPECT_EQ(s.Fixture[md][2 * g], plan[md][g].Home) << md;
  EXPECT_FALSE(app.state.DataSaved);
}

TEST(FixtureBuilder, TypedNumbersPlaceTheTeamOrAreDropped) {
  BuilderApp app(18);
  std::string firstSlot, secondSlot;
  int colourOf7 = -1;
  app.placeByNumber(7);
  app.type("19\r");  // no team 19: the digits go, Enter places nothing
  app.type("0\r");
  app.ui.script([&] {
    firstSlot = app.canvas.textAt(24, 36);
    secondSlot = app.canvas.textAt(168, 36);
    colourOf7 = app.listColour(7);
  });
  app.type("x");
  app.run();
  EXPECT_EQ(app.matchday(0)[0], 6);
  EXPECT_EQ(app.matchday(0)[1], NoTeam);
  EXPECT_EQ(firstSlot.substr(0, 15), "Team 07........");
  EXPECT_EQ(secondSlot, "");
  EXPECT_EQ(colourOf7, 7);
  EXPECT_FALSE(app.state.DataSaved);
}

// The number stands under the pairings while it is typed, for a placement
// and for a swap, and goes once placed or dropped.
TEST(FixtureBuilder, ShowsTheTeamNumberWhileItIsTyped) {
  BuilderApp app(18);
  std::vector<std::string> shown;  // prompt and number after each step
  const auto look = [&] {
    app.ui.script([&] { shown.push_back(app.canvas.textAt(0, 288) + "|" + app.canvas.textAt(64, 288)); });
  };
  for (const char* keys : {"1", "2", "9", "1", "\r"}) {
    app.type(keys);
    look();
  }
  std::string swapNumber;
  app.type("w2");
  app.ui.script([&] { swapNumber = app.canvas.textAt(56, 288); });
  app.type("\x1b");
  app.type("x");
  app.run();
  const std::vector<std::string> expected = {"Nummer:|  1", "Nummer:| 12", "       |   ", "Nummer:|  1", "       |   "};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(app.matchday(0)[0], 0) << "team 1 placed";
  EXPECT_EQ(swapNumber, "  2" + std::string(12, ' '));
}

// Beyond 24 teams the team list goes 24 to a page, turned with Page Up and
// Down, and a click takes the team of the page shown; beyond 20 games the
// pairings go 20 to a page: the page of the slot filled next, stepped with
// the arrow keys up and down.
TEST(FixtureBuilder, BigLeaguesPageTheTeamListAndThePairings) {
  BuilderApp app(50);  // teams 1-24, 25-48, 49-50; games 1-20, 21-25
  std::string hintFirst, hintLast, rangeAfterForty, rangeBack, firstLineBack, swapFirst;
  app.ui.script([&] { hintFirst = app.canvas.textAt(416, 392); });
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  app.clickTeam(1);  // team 25
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  app.ui.script([&] { hintLast = app.canvas.textAt(416, 392); });
  app.clickTeam(3);  // no third team on the last page
  app.clickTeam(2);  // team 50
  for (int team = 1; team <= 39; ++team)
    if (team != 25) app.placeByNumber(team);  // the 40th slot ends game 20
  app.ui.script([&] { rangeAfterForty = app.canvas.textAt(8 * 35, 12); });
  app.ui.script(InputEvent::keyDown(Key::Up));
  app.ui.script([&] {
    rangeBack = app.canvas.textAt(8 * 35, 12);
    firstLineBack = app.canvas.textAt(24, 36);
  });
  app.type("x");
  app.run();
  EXPECT_EQ(hintFirst, "Bild auf/ab Seite   Seite 1/3");
  EXPECT_EQ(hintLast, "Bild auf/ab Seite   Seite 3/3");
  const std::vector<int> md = app.matchday(0);
  EXPECT_EQ(md[0], 24);
  EXPECT_EQ(md[1], 49);
  EXPECT_EQ(md[2], 0);
  EXPECT_EQ(md[39], 38);
  EXPECT_EQ(rangeAfterForty, "Spiele 21-25/25");
  EXPECT_EQ(rangeBack, "Spiele 1-20/25");
  EXPECT_EQ(firstLineBack.substr(0, 15), "Team 25........");
}

// A placed team, the area below the team list and below the toolbox's last
// command take no click.
TEST(FixtureBuilder, ClicksOnAPlacedTeamOrBelowTheListsDoNothing) {
  BuilderApp app(18, true);
  const Season opened = app.state.season;
  app.clickTeam(3);
  app.clickTeam(3);
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, 500, 9 * 18 + 40 + 4));  // team 17 is just above
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, 550, 365));
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, 640, 350));  // the empty field beside "auto"
  std::vector<uint8_t> afterClicks;
  app.ui.script([&] { afterClicks = app.state.season.Fixture.cells; });
  app.run();
  Season expected = opened;
  expected.Fixture[0][0] = 2;
  EXPECT_EQ(afterClicks, expected.Fixture.cells);
}

// "zurück" takes back the last placement; after "löschen" it brings back the
// matchday as it was opened, placements made before included.
TEST(FixtureBuilder, UndoTakesBackAPlacementAndAClearedMatchday) {
  BuilderApp app(18, true);
  const std::vector<int> opened = app.matchday(0);
  std::vector<int> afterUndo, afterClear;
  int colourOf7 = -1;
  app.clickTeam(5);
  app.placeByNumber(7);
  app.clickField(2);  // zurück
  app.ui.script([&] {
    afterUndo = app.matchday(0);
    colourOf7 = app.listColour(7);
  });
  app.type("c");
  app.ui.script([&] { afterClear = app.matchday(0); });
  app.type("u");
  app.type("x");
  app.run();
  std::vector<int> expected = opened;
  expected[0] = 4;
  EXPECT_EQ(afterUndo, expected);
  EXPECT_EQ(colourOf7, 0);
  EXPECT_EQ(afterClear, std::vector<int>(18, NoTeam));
  EXPECT_EQ(app.matchday(0), opened);
}

TEST(FixtureBuilder, SwapExchangesTwoTeamsOfTheMatchday) {
  constexpr int E = NoTeam;
  // Matchday 1 of the test fixture (0-based teams) with its last game taken
  // away, so that teams 9 and 10 are not on it.
  const std::vector<int> opened = {17, 0, 1, 16, 2, 15, 3, 14, 4, 13, 5, 12, 6, 11, 7, 10, E, E};
  struct Case {
    const char* name;
    int first, second;            // 1-based; the first by click, the second typed
    std::vector<int> firstSlots;  // slots 0 to 3 afterwards
  };
  const std::vector<Case> cases = {
      {"home and away of one game", 18, 1, {0, 17, 1, 16}},
      {"teams of two games", 18, 2, {1, 0, 17, 16}},
      {"a first team not on the matchday", 9, 2, {1, 0, 8, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderApp app(18, true);
    Season& s = app.state.season;
    s.Fixture[0][16] = s.Fixture[0][17] = NoTeam;
    ASSERT_EQ(app.matchday(0), opened);
    std::string shownFirst;
    app.type("w");
    app.clickTeam(c.first);
    app.ui.script([&] { shownFirst = app.canvas.textAt(56, 288); });
    app.placeByNumber(c.second);
    app.type("x");
    app.run();
    std::vector<int> expected = opened;
    std::copy(c.firstSlots.begin(), c.firstSlots.end(), expected.begin());
    EXPECT_EQ(app.matchday(0), expected);
    EXPECT_EQ(shownFirst, s.TeamName[c.first - 1]);
    EXPECT_FALSE(app.state.DataSaved);
  }
}

// "+ Tag" refuses a team standing twice (placed again on a reopened
// matchday); an incomplete matchday goes on only after JA.
TEST(FixtureBuilder, ConfirmingRefusesATeamTwiceAndAsksAboutAnIncompleteMatchday) {
  BuilderApp app(6);
  bool refusalShown = false, questionShown = false;
  app.type("1\r2\r3\r4\r5\r6\r");
  app.type("-6\r+");  // matchday 1 reopened: 6 2 3 4 5 6
  app.ui.script([&] { refusalShown = app.canvas.shows("Ein Team steht zweimal auf diesem Spieltag."); });
  app.type("o");
  app.type("c+");
  app.ui.script([&] {
    questionShown = app.canvas.shows(Utf8ToCp850("Spieltag unvollständig oder Paarung doppelt - trotzdem weiter?"));
  });
  app.type("n");
  app.type("x");
  app.run();
  EXPECT_TRUE(refusalShown);
  EXPECT_TRUE(questionShown);
  EXPECT_EQ(app.matchday(5), std::vector<int>(6, NoTeam));  // nothing mirrored

  BuilderApp goingOn(6);
  goingOn.type("1\r2\r+j");
  bool onMatchday2 = false;
  goingOn.ui.script([&] { onMatchday2 = goingOn.canvas.textAt(56, 12).substr(0, 12) == " 2. Spieltag"; });
  goingOn.type("x");
  goingOn.run();
  EXPECT_TRUE(onMatchday2);
  EXPECT_EQ(goingOn.matchday(5), std::vector<int>({1, 0, NoTeam, NoTeam, NoTeam, NoTeam}));
}

// The matchday being built stays as far as it is, and its mirror follows it.
TEST(FixtureBuilder, AutoFillsTheEmptyMatchdaysAfterAsking) {
  BuilderApp app(18);
  app.type("5\r6\r");
  app.clickField(9);
  app.type("n");
  bool stillEmpty = false;
  app.ui.script([&] { stillEmpty = IsMatchdayEmpty(app.state.season, 1); });
  app.type("aj");
  app.type("7\r");
  app.type("x");
  app.run();
  EXPECT_TRUE(stillEmpty);
  const std::vector<int> first = app.matchday(0);
  const std::vector<int> mirror = app.matchday(17);
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), std::vector<int>({4, 5, 6, NoTeam}));
  EXPECT_EQ(std::vector<int>(mirror.begin(), mirror.begin() + 3), std::vector<int>({5, 4, NoTeam}));
  const Season& s = app.state.season;
  for (int md = 1; md < 34; ++md) {
    if (md == 17) continue;
    EXPECT_FALSE(MatchdayIncompleteOrRepeated(s, md)) << md;
    EXPECT_EQ(TeamTwiceOnMatchday(s, md), -1) << md;
  }
}

// The toolbox's "absaven" and the key S of a new league both write the
// standard file; one that exists is replaced only after JA, NEIN preselected.
TEST(FixtureBuilder, SavingANewLeagueAsksBeforeReplacingAnExistingFile) {
  BuilderApp app(18);
  const std::string file = app.state.DataFolder + "2_15_16.DAT";
  app.store("2_15_16.DAT", MakeSeason(20, "2", "15_16"));
  std::string before, afterNein;
  ASSERT_TRUE(testing::ReadTestFile(file, before));
  // Each time: JA to saving the unfinished list, then the question about the file.
  app.platform.buttonAnswers = {1, 2, 1, 1};
  app.type("1\r2\r");
  app.clickField(7);
  app.ui.script([&] { testing::ReadTestFile(file, afterNein); });
  app.type("s");
  app.type("x");
  app.run();
  EXPECT_EQ(afterNein, before);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 4u);
  for (const auto& m : {messages[1], messages[3]}) {
    EXPECT_EQ(m.title, "Die Datei 2_15_16.DAT gibt es schon. Überschreiben?");
    EXPECT_EQ(m.defaultButton, 2);
    EXPECT_EQ(m.buttons, "&JA|&NEIN");
  }
  std::string after;
  ASSERT_TRUE(testing::ReadTestFile(file, after));
  EXPECT_EQ(after, EncodeSeason(app.state.season));
  EXPECT_EQ(app.state.SeasonFilePath, file);
  EXPECT_TRUE(app.state.DataSaved);
}

// A new league filled by "auto" and saved reads back with every pairing.
TEST(FixtureBuilder, AnAutomaticFixtureListIsSavedAndReadBack) {
  BuilderApp app(18);
  app.type("aj");
  app.clickField(7);
  app.type("jx");
  app.run();
  const ByteGrid built = app.state.season.Fixture;
  ASSERT_TRUE(LoadSeason(app.state, app.ui, app.state.DataFolder + "2_15_16.DAT"));
  EXPECT_EQ(app.state.season.Fixture.cells, built.cells);
  for (int md = 0; md < 34; ++md) EXPECT_FALSE(MatchdayIncompleteOrRepeated(app.state.season, md)) << md;
}

// A loaded season, too, is saved under its standard name, never over the
// file it was loaded from (which may hold another league); a three-character
// league code keeps its "_" like every other.
TEST(FixtureBuilder, SavesGoToTheStandardName) {
  BuilderApp app(4, true);
  app.state.season.LeagueCode = "ABC";
  const std::string loadedFrom = app.state.DataFolder + "1_14_15.DAT";
  app.store("1_14_15.DAT", MakeSeason(6, "1", "14_15"));
  std::string before;
  ASSERT_TRUE(testing::ReadTestFile(loadedFrom, before));
  app.state.SeasonFilePath = loadedFrom;
  app.type("sj");
  app.clickField(7);
  app.type("jx");
  app.run();
  std::string after;
  ASSERT_TRUE(testing::ReadTestFile(loadedFrom, after));
  EXPECT_EQ(after, before);
  EXPECT_TRUE(FileExists(app.state.DataFolder + "ABC_15_16.DAT"));
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "ABC_15_16.DAT");
  EXPECT_TRUE(app.platform.callsOf("message").empty());
}

// "- Tag", "absaven", "Ausweg" and ESC refuse to leave a matchday on which
// a team stands twice (here team 3, placed again into slot 0 of matchday 2),
// as "+ Tag" does; closing the window, which cannot be refused, gives the
// matchday back as it was opened.
TEST(FixtureBuilder, NoWayOutKeepsAMatchdayWithATeamTwice) {
  struct Case {
    const char* what;
    std::function<void(BuilderApp&)> leave;
  };
  const Case cases[] = {
      {"- Tag", [](BuilderApp& app) { app.type("-"); }},
      {"absaven", [](BuilderApp& app) { app.type("s"); }},
      {"Ausweg", [](BuilderApp& app) { app.type("x"); }},
      {"the toolbox's Ausweg", [](BuilderApp& app) { app.clickField(8); }},
      {"ESC", [](BuilderApp& app) { app.type("\x1b"); }},
  };
  for (const Case& c : cases) {
    BuilderApp app(6, true);
    const std::vector<int> opened = app.matchday(1);
    app.type("+3\r");
    c.leave(app);
    bool refused = false, stayed = false;
    app.ui.script([&] {
      refused = app.canvas.shows("Ein Team steht zweimal auf diesem Spieltag.");
      stayed = app.canvas.textAt(56, 12).substr(0, 12) == " 2. Spieltag";
    });
    app.type("o");  // OK to the refusal
    app.type("ux");
    app.run();
    EXPECT_FALSE(app.ui.scriptUsedUp()) << c.what;
    EXPECT_TRUE(refused) << c.what;
    EXPECT_TRUE(stayed) << c.what;
    EXPECT_EQ(app.matchday(1), opened) << c.what;
    EXPECT_TRUE(app.platform.callsOf("message").empty()) << c.what;
  }
  BuilderApp app(6, true);
  const std::vector<int> opened = app.matchday(1);
  app.type("+3\r");
  app.run();  // the script ends: the window closes
  EXPECT_EQ(app.matchday(1), opened);
  EXPECT_EQ(TeamTwiceOnMatchday(app.state.season, 1), -1);
}

// "absaven" checks the whole list: a pairing played four times and others
// that never meet are named, NEIN (preselected) goes back without saving,
// JA saves all the same. A whole list is saved after the usual question.
TEST(FixtureBuilder, SavingNamesEveryFaultOfTheListWithTheChoiceToGoBack) {
  BuilderApp app(6, true);
  Season& s = app.state.season;
  for (int slot = 0; slot < 6; ++slot) {
    s.Fixture[1][slot] = s.Fixture[0][slot];
    s.Fixture[6][slot] = s.Fixture[5][slot];
  }
  const std::string file = app.state.DataFolder + "2_15_16.DAT";
  app.platform.buttonAnswers = {2, 1};
  app.type("s");
  app.ui.script([&] { EXPECT_FALSE(FileExists(file)) << "NEIN goes back"; });
  app.type("s");
  app.type("x");
  app.run();
  EXPECT_TRUE(FileExists(file));
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title,
            "Der Spielplan ist nicht in Ordnung:\n"
            "Team 01 – Team 03 steht an keinem Spieltag.\n"
            "Team 06 – Team 01 steht am 1., 2., 6. und 7. Spieltag.\n"
            "Team 02 – Team 05 steht am 1., 2., 6. und 7. Spieltag.\n"
            "Team 02 – Team 06 steht an keinem Spieltag.\n"
            "Team 03 – Team 04 steht am 1., 2., 6. und 7. Spieltag.\n"
            "Team 04 – Team 05 steht an keinem Spieltag.\n"
            "\nTrotzdem abspeichern?");
  EXPECT_EQ(messages[0].defaultButton, 2);
  EXPECT_EQ(messages[0].buttons, "&JA|&NEIN");

  // An empty 18-team league: the list names the first twelve faults and counts the rest.
  BuilderApp empty(18);
  empty.platform.buttonAnswers = {2};
  empty.type("sx");
  empty.run();
  ASSERT_EQ(empty.platform.callsOf("message").size(), 1u);
  const std::string listed = empty.platform.callsOf("message")[0].title;
  EXPECT_NE(listed.find("Die Spieltage 1., 2., "), std::string::npos) << listed;
  EXPECT_NE(listed.find("\n… und 142 weitere\n"), std::string::npos) << listed;
  EXPECT_FALSE(FileExists(empty.state.DataFolder + "2_15_16.DAT"));
}

// Changing the pairings of a matchday that has results, or whose return
// matchday has, asks first (NEIN preselected); one JA holds for the
// matchday until it is left.
TEST(FixtureBuilder, RePairingAMatchdayWithResultsAsksFirst) {
  struct Case {
    const char* what;
    int playedMatchday;  // 0-based
    std::string question;
  };
  const Case cases[] = {
      {"results on the matchday", 0, "Der 1. Spieltag hat schon Ergebnisse."},
      {"results on its return matchday", 5, Utf8ToCp850("Sein Rückspieltag, der 6., hat schon Ergebnisse.").c_str()},
  };
  for (const Case& c : cases) {
    BuilderApp app(6, true);
    testing::SetResult(app.state.season, c.playedMatchday, 1, 2, 1, 1, 0);
    const std::vector<int> opened = app.matchday(0);
    std::vector<int> afterNein, afterJa;
    bool asked = false;
    app.type("c");
    app.ui.script([&] { asked = app.canvas.shows(c.question) && app.canvas.shows("Trotzdem neu paaren?"); });
    app.type("n");
    app.ui.script([&] { afterNein = app.matchday(0); });
    app.type("cj");
    app.ui.script([&] { afterJa = app.matchday(0); });
    app.type("4\r");  // placed without a second question
    app.type("ux");
    app.run();
    EXPECT_TRUE(asked) << c.what;
    EXPECT_EQ(afterNein, opened) << c.what;
    EXPECT_EQ(afterJa, std::vector<int>(6, NoTeam)) << c.what;
    EXPECT_FALSE(app.ui.scriptUsedUp()) << c.what;
  }
  // A matchday without results is re-paired unasked.
  BuilderApp app(6, true);
  testing::SetResult(app.state.season, 2, 0, 1, 1);
  app.type("cx");
  app.run();
  EXPECT_EQ(app.matchday(0), std::vector<int>(6, NoTeam));
}

}  // namespace
}  // namespace kelvaro
