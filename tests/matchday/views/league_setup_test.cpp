/*
 * Drives the league set-up screen, the new-league flow and the league-name, team-names and
 * matchday-dates dialogs through a scripted UI. SetupApp writes an 18-team season, with reversed
 * table orders, statistics, a position and a deduction, to 1_19_20.DAT and loads it, so tests can
 * see what a new league resets and what a cancel keeps. Each test queues input events and check
 * lambdas on app.ui in order, then starts a screen function (LeagueSetupScreen, NewLeague, or the
 * shell's menu event 9), which consumes the queue as it runs. A false scriptUsedUp afterwards
 * shows the screen was left by the scripted keys, not by the queue running dry. Dialogs are found
 * by number while they are open, and the platform records message and file-open calls and answers
 * them from buttonAnswers and fileAnswers.
 */
#include "matchday/views/league_setup.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <cstdio>

#include "league/codepage.h"
#include "league/text_format.h"
#include "league/version.h"
#include "matchday/views/league_name_dialog.h"
#include "matchday/views/matchday_dates_dialog.h"
#include "matchday/views/team_names_dialog.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// A typed Escape character; the tests use it to cancel the league pop-ups, which leads straight on
// to the season question.
const InputEvent Esc = InputEvent::character(Typed::Escape);

// A program with the 1. Bundesliga 19/20 of 18 teams loaded, its tables
// computed and a deduction for team 7.
struct SetupApp : TestApp {
  // The deduction for team 7 is set on the loaded state after load, not stored in the file, and a
  // cancelled new league must still show it.
  explicit SetupApp(int teams = 18) {
    Season s = MakeSeason(teams);
    for (int kind = 0; kind < TableKinds; ++kind) {
      // Each table kind gets its ranks in reverse: with 18 teams, rank 0 holds team 17 and rank 17
      // holds team 0, so a reset to 0 … 17 after "Neu anlegen" can be seen.
      for (int rank = 0; rank < teams; ++rank) s.TableOrder[kind][rank] = static_cast<uint8_t>(teams - 1 - rank);
      s.Stats[kind][3].GoalsFor = 12;
    }
    s.Position[4][2] = 9;
    store("1_19_20.DAT", s);
    load("1_19_20.DAT");
    state.season.PointDeduction[6] = 3;
  }

  // Linear search of the open dialogs; nullptr when none has that number, which tests use to check
  // that a dialog has closed.
  Dialog* dialogNo(int number) const {
    for (Dialog* dialog : ui.dialogs())
      if (dialog->number() == number) return dialog;
    return nullptr;
  }
  void key(char typed) { ui.script(InputEvent::character(typed)); }
  // The close box goes in as a command event like any other input; every other control is clicked
  // from inside a script step, so the dialog is looked up when the step runs and is open, not when
  // the click is queued.
  void click(int dialog, int id) {
    if (id == Dialog::CloseBox) return ui.script(InputEvent::command(dialog, id));
    ui.script([this, dialog, id] {
      ASSERT_NE(dialogNo(dialog), nullptr) << dialog;
      dialogNo(dialog)->click(id);
    });
  }
  // Deferred like click; textAnsi is Windows-1252, as the Utf8ToCp1252 calls that feed it show.
  void type(int dialog, int id, const std::string& textAnsi) {
    ui.script([this, dialog, id, textAnsi] {
      ASSERT_NE(dialogNo(dialog), nullptr) << dialog;
      dialogNo(dialog)->type(id, textAnsi);
    });
  }
  // Titles of every message call so far, in the order they were made.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& call : platform.callsOf("message")) texts.push_back(call.title);
    return texts;
  }
};

// "Neu anlegen" with 17 teams: 18 with the bye team last, 34 matchdays, and
// nothing of the season before in tables, deductions or its file.
TEST(NewLeague, OddTeamCountGetsTheByeTeamAndAFreshSeason) {
  SetupApp app;
  app.ui.script([&] {
    // Runs once the team-count dialog is up; it proposes 18, the team count of the season that was
    // loaded.
    Dialog* dialog = app.dialogNo(TeamCountDialogNo);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->widget()->windowTitle().toStdString(), "Neue Liga anlegen:");
    EXPECT_EQ(dialog->text(TeamCountControl::Caption), "Anzahl der Teams:");
    EXPECT_EQ(dialog->text(TeamCountControl::Count), "18");
  });
  app.type(TeamCountDialogNo, TeamCountControl::Count, "17");
  app.click(TeamCountDialogNo, TeamCountControl::Ok);
  // With 18 teams the rows are 17 pixels apart from y 68 (4 * 17), so team 18 stands at 68 + 17 *
  // 17 = 357 and the date rows start one pixel higher.
  app.ui.script([&] {
    const Canvas& c = app.canvas;
    EXPECT_EQ(c.textAt(302, 4), "Anzeigen der Ligadaten");
    EXPECT_EQ(c.textAt(24, 28), "Liganame: 1. Bundesliga 19/20          ");
    EXPECT_EQ(c.textAt(24, 46), "Teamanzahl: 18");
    EXPECT_EQ(c.textAt(460, 41), "Spieltermine:");
    EXPECT_EQ(c.textAt(4, 4 * 17), " 1: ...............");
    EXPECT_EQ(c.textAt(4, 4 * 17 + 17 * 17), "18: Spielfrei......");
    // The two date columns split the 34 matchdays in halves, so the first row pairs matchday 1
    // with matchday 18.
    EXPECT_EQ(c.textAt(356, 4 * 17 - 1), " 1: xx.xx.20xx          18: xx.xx.20xx");
    EXPECT_EQ(c.textAt(6, 398),
              "(1) = Liganame  |  (2) = Teamnamen  |  (3) = Termine  |  (4) = Paarungen  |  (5) = Ende");
  });
  // Key 5 ends the set-up screen; menu event 9 then runs the whole queued flow, from the
  // team-count dialog onwards, and returns to the start screen.
  app.key('5');
  app.shell.menuEvent(9);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "key 5 left the set-up screen";
  EXPECT_EQ(app.startScreenTitle(), std::string("Kelvaro V") + ProgramVersion);

  const Season& s = app.state.season;
  // 17 teams typed become 18 with the bye team at index 17, and 2 * (18 - 1) = 34 matchdays.
  EXPECT_EQ(s.TeamCount, 18);
  EXPECT_EQ(s.MatchdayCount, 34);
  EXPECT_TRUE(app.state.HasByeTeam);
  EXPECT_EQ(s.TeamName[17], "Spielfrei......");
  EXPECT_EQ(s.TeamName[16], "...............");
  EXPECT_EQ(s.MatchdayDate[33], "xx.xx.20xx");
  EXPECT_EQ(s.Fixture[0][0], NoTeam);
  EXPECT_EQ(s.Goals[0][0], NotPlayed);
  EXPECT_EQ(s.PointDeduction, std::vector<uint8_t>(18, 0)) << "the new league keeps no minus points";
  for (int kind = 0; kind < TableKinds; ++kind) {
    EXPECT_EQ(s.TableOrder[kind][0], 0) << kind;
    EXPECT_EQ(s.TableOrder[kind][17], 17) << kind;
    EXPECT_EQ(s.Stats[kind][3].GoalsFor, 0) << kind;
  }
  // The position set to 9 in SetupApp is gone too.
  EXPECT_EQ(s.Position[4][2], 0);
  EXPECT_EQ(s.LeagueCode, "1");
  EXPECT_EQ(s.SeasonText, "19_20");
  // An empty path means the first save must choose a file name instead of writing over the season
  // that was loaded.
  EXPECT_EQ(app.state.SeasonFilePath, "") << "no save may replace 1_19_20.DAT unasked";
  EXPECT_FALSE(app.state.DataSaved);
}

// A team count outside 2 ... 128 is refused and asked again; cancelling
// leaves the loaded season as it was.
TEST(NewLeague, RefusedCountsAndCancelKeepTheSeason) {
  // The one message every refused count must bring up.
  const std::string refused = "Bitte eine Teamanzahl von 2 bis 128 eingeben.";
  const struct {
    const char* typed;  // nullptr: cancel at once
    int closeWith;
  } cases[] = {
      {"0", TeamCountControl::Cancel}, {"129", TeamCountControl::Cancel},   {"1", Dialog::CloseBox},
      {"zwölf", Dialog::CloseBox},     {nullptr, TeamCountControl::Cancel}, {nullptr, Dialog::CloseBox},
  };
  // A fresh app for each case, because a refused or cancelled dialog must leave the loaded season
  // exactly as it was.
  for (const auto& c : cases) {
    const std::string what = c.typed ? c.typed : "cancelled";
    SetupApp app;
    // Set before the dialog; the checks below expect it back as false even though the rest of the
    // season is kept.
    app.state.HasByeTeam = true;
    if (c.typed) {
      app.type(TeamCountDialogNo, TeamCountControl::Count, Utf8ToCp1252(c.typed));
      app.click(TeamCountDialogNo, TeamCountControl::Ok);
      // Runs after OK on a bad count: the dialog must still be open and exactly one refusal shown.
      app.ui.script([&] {
        EXPECT_NE(app.dialogNo(TeamCountDialogNo), nullptr) << what << ": the dialog stays open";
        EXPECT_EQ(app.messages(), std::vector<std::string>{refused}) << what;
      });
    }
    // Only the close or cancel ends the dialog; the set-up screen must never have been drawn, as
    // the title check below shows.
    app.click(TeamCountDialogNo, c.closeWith);
    NewLeague(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << what;
    EXPECT_TRUE(app.state.DialogCancelled) << what;
    EXPECT_EQ(app.state.season.TeamCount, 18) << what;
    EXPECT_EQ(app.state.season.TeamName[0], "Team 01........") << what;
    EXPECT_EQ(app.state.season.PointDeduction[6], 3) << what;
    EXPECT_EQ(FileNameOf(app.state.SeasonFilePath), "1_19_20.DAT") << what;
    EXPECT_TRUE(app.state.DataSaved) << what;
    EXPECT_FALSE(app.state.HasByeTeam) << what;
    EXPECT_EQ(app.canvas.textAt(302, 4), "") << what;
  }
}

// From 44 teams on (an odd count with its bye team) a club's points can pass
// what the season file's table holds; the set-up says so before it goes on.
TEST(NewLeague, ALeagueLargeEnoughToOverflowTheTableIsTold) {
  const struct {
    const char* typed;
    bool told;
  } cases[] = {{"42", false}, {"43", true}, {"44", true}, {"128", true}};
  for (const auto& c : cases) {
    SetupApp app;
    app.type(TeamCountDialogNo, TeamCountControl::Count, c.typed);
    app.click(TeamCountDialogNo, TeamCountControl::Ok);
    // Key 5 leaves the set-up screen, so the message count below covers the whole flow.
    app.key('5');
    NewLeague(app.state, app.ui);
    const std::vector<std::string> messages = app.messages();
    ASSERT_EQ(messages.size(), c.told ? 1u : 0u) << c.typed;
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the sentence, whatever follows.
    if (c.told) EXPECT_EQ(messages[0].rfind("Ab 44 Teams kann eine Mannschaft mehr als 255 Punkte", 0), 0u) << c.typed;
    // Odd counts are rounded up by the bye team: 43 + 1 = 44, while 42 + 0 = 42.
    EXPECT_EQ(app.state.season.TeamCount, std::stoi(c.typed) + std::stoi(c.typed) % 2) << c.typed;
  }
}

// Fewer teams get more room: the last team and the last pair of dates stand
// where the row height for the team count puts them, the dates 1-based; the
// first row never lies on "Teamanzahl:" (y = 46) and from 26 teams on the
// rows close up so that the last stays above the command line (y = 398).
TEST(LeagueSetupScreen, RowHeightsByTeamCount) {
  const struct {
    int teams;
    int rowHeight;
    int firstY;
  } cases[] = {{2, 14, 60},  {4, 21, 84},  {12, 21, 84}, {14, 17, 68}, {18, 17, 68}, {20, 16, 64},
               {22, 14, 60}, {24, 14, 60}, {26, 13, 60}, {28, 12, 60}, {30, 11, 60}};
  for (const auto& c : cases) {
    TestApp app;
    app.state.season = MakeSeason(c.teams);
    const Season& s = app.state.season;
    const int r = c.rowHeight;
    const int t = c.teams;
    const int firstY = c.firstY;
    app.ui.script([&] {
      // The last team sits (t - 1) rows down: with 18 teams at 68 + 17 * 17 = 357.
      EXPECT_EQ(app.canvas.textAt(4, firstY), " 1: " + s.TeamName[0]) << t;
      char lastTeam[16];
      std::snprintf(lastTeam, sizeof lastTeam, "Team %02d", t);
      EXPECT_EQ(app.canvas.textAt(4, firstY + (t - 1) * r), right(t, 2) + ": " + PadTeamName(lastTeam)) << t;
      // The last date row is index t - 2 and holds matchdays t - 1 and 2t - 2; for 18 teams that
      // is 17 and 34 at y 67 + 16 * 17 = 339.
      EXPECT_EQ(app.canvas.textAt(356, firstY - 1 + (t - 2) * r), right(t - 1, 2) + ": " + s.MatchdayDate[t - 2] +
                                                                      std::string(10, ' ') + right(2 * t - 2, 2) +
                                                                      ": " + s.MatchdayDate[2 * t - 3])
          << t;
      // One date row fewer than teams, since 2t - 2 matchdays make t - 1 pairs.
      EXPECT_EQ(app.canvas.textAt(356, firstY - 1 + (t - 1) * r), "") << t << ": one date row fewer than teams";
    });
    // Queued after the checks so the screen is drawn first and then left.
    app.ui.script(InputEvent::character('5'));
    LeagueSetupScreen(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << t;
  }
}

// 128 teams: six pages of 22 teams (the last of 18) and their dates, 14
// pixels apart from y = 60, numbers in three digits; the page keys, the
// wheel and "+" and "-" turn them.
TEST(LeagueSetupScreen, PagesTheTeamsAndDatesOfABigLeague) {
  TestApp app;
  app.state.season = MakeSeason(128);
  const Season& s = app.state.season;
  // 22 teams to a page: 30 still fit on one screen, 31 do not, and 128 need 5 full pages plus one
  // of 18.
  EXPECT_EQ(SetupScreenPages(30), 1);
  EXPECT_EQ(SetupScreenPages(31), 2);
  ASSERT_EQ(SetupScreenPages(128), 6);
  const struct {
    InputEvent event;
    int page;
  } cases[] = {
      {InputEvent::character('x'), 0}, {InputEvent::character('+'), 1},         {InputEvent::keyDown(Key::End), 5},
      {InputEvent::character('+'), 5}, {InputEvent::keyDown(Key::PageUp), 4},   {InputEvent::keyDown(Key::Home), 0},
      {InputEvent::character('-'), 0}, {InputEvent::keyDown(Key::PageDown), 1}, {InputEvent::wheel(-120), 2},
      {InputEvent::wheel(120), 1},
  };
  int step = 0;
  for (const auto& c : cases) {
    app.ui.script(c.event);
    // c and step are copied into the lambda, since it runs after the loop has moved on.
    app.ui.script([&app, &s, c, step] {
      // Page 5 starts at team index 110 and holds teams 111 to 128, hence 18 rows.
      const int first = 22 * c.page;  // team index
      const int rows = c.page == 5 ? 18 : 22;
      EXPECT_EQ(app.canvas.textAt(4, 60), right(first + 1, 3) + ": " + s.TeamName[first]) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(4, 60 + (rows - 1) * 14),
                right(first + rows, 3) + ": " + s.TeamName[first + rows - 1])
          << "step " << step;
      // The date columns also go 22 rows to a page, the right one 127 matchdays on: page 1 pairs
      // matchday 23 with 150.
      EXPECT_EQ(app.canvas.textAt(356, 59), right(first + 1, 3) + ": " + s.MatchdayDate[first] + std::string(10, ' ') +
                                                right(first + 128, 3) + ": " + s.MatchdayDate[first + 127])
          << "step " << step;
      // The last page's 18 teams have 17 date rows, and nothing of the page before stands below them.
      EXPECT_EQ(app.canvas.textAt(4, 60 + rows * 14), "") << "step " << step;
      // The last page's date rows cover indices 110 to 126, 17 rows, so its eighteenth row has no
      // date.
      EXPECT_EQ(app.canvas.textAt(356, 59 + (rows - 1) * 14).empty(), c.page == 5) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(628, 420), "+/- Seite   Seite " + std::to_string(c.page + 1) + "/6")
          << "step " << step;
    });
    ++step;
  }
  app.ui.script(InputEvent::character('5'));
  LeagueSetupScreen(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// Key 4 builds the pairings; leaving the builder leaves the set-up screen too.
TEST(LeagueSetupScreen, KeyFourOpensTheFixtureBuilder) {
  TestApp app;
  app.state.season = MakeSeason(18);
  bool builderShown = false;
  app.ui.script(InputEvent::character('4'));
  // The builder's own screen shows the spaced-out heading, which proves key 4 opened it.
  app.ui.script([&] { builderShown = app.canvas.shows("B a u k a s t e n"); });
  // ESC (character 27) closes the builder; the set-up screen must close with it.
  app.ui.script(InputEvent::character(27));
  LeagueSetupScreen(app.state, app.ui);
  EXPECT_TRUE(builderShown);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "ESC in the builder ends the set-up screen";
}

// A league from nothing: "Neu anlegen" with 18 teams, the pairings filled
// by the builder's "auto" and saved with "S" over the season file there
// (after JA to replacing it), read back and played through to the end.
TEST(NewLeague, FromNothingToAPlayedSeason) {
  SetupApp app;
  app.type(TeamCountDialogNo, TeamCountControl::Count, "18");
  app.click(TeamCountDialogNo, TeamCountControl::Ok);
  app.key('4');
  // Builder keys: a runs auto and j says JA; s saves and j says JA, which with 1_19_20.DAT already
  // there leads to the replace question.
  app.ui.scriptKeys("aj");                  // auto, JA
  app.ui.scriptKeys("sj");                  // save, JA
  app.key(27);                              // leaves the builder and the set-up screen
  // Answers that replace question with JA, so the new league overwrites the season file that was
  // loaded.
  app.platform.buttonAnswers.push_back(1);  // replace the 1_19_20.DAT there
  app.shell.menuEvent(9);
  EXPECT_FALSE(app.ui.scriptUsedUp());

  ASSERT_TRUE(LoadSeason(app.state, app.ui, app.state.DataFolder + "1_19_20.DAT"));
  Season& s = app.state.season;
  ASSERT_EQ(s.TeamCount, 18);
  // Dots are the name of a new league's teams, so this shows the file now holds the new league.
  EXPECT_EQ(s.TeamName[0], "...............") << "the new league, not the one it replaced";
  // Plays every matchday up to index 33, the last of 34.
  testing::PlayUpTo(s, 33);
  // Points are counted under the two-point rule so that the total below follows from the game
  // count alone.
  s.ThreePointRule = 0;
  ComputeTableStats(s);
  for (int team = 0; team < 18; ++team) {
    int games = 0;
    for (int md = 0; md < 34; ++md) games += s.played(md, team) ? 1 : 0;
    EXPECT_EQ(games, 34) << "every team plays every matchday, team " << team;
  }
  int points = 0;
  for (int team = 0; team < 18; ++team) points += s.Stats[Overall][team].PointsPlus;
  // 9 games a matchday, 34 matchdays, 2 points each: 612.
  EXPECT_EQ(points, 2 * 9 * 34) << "two points per game under the two-point rule";
}

// "Verändern" needs a season with at least two teams.
TEST(LeagueSetupScreen, NothingWithoutASeason) {
  // A default state has no season, so the screen must return without running any step or drawing
  // its title.
  TestApp app;
  bool ran = false;
  app.ui.script([&] { ran = true; });
  LeagueSetupScreen(app.state, app.ui);
  EXPECT_FALSE(ran);
  EXPECT_EQ(app.canvas.textAt(302, 4), "");
}

// Key 1: the league from the pop-ups, the season from Dlg_5.
TEST(EditLeagueName, LeagueFromThePopUps) {
  const struct {
    const char* what;
    std::vector<InputEvent> keys;
    const char* code;
    // The expected league code and the title built from it with the season 19/20.
    const char* title;
  } cases[] = {
      {"Amateurliga C, group 4",
       {InputEvent::character('A'), InputEvent::character('c'), InputEvent::character('4')},
       "C4",
       "C4-Liga 19/20"},
      {"Regional SÜD", {InputEvent::character('S')}, "RS", "Regional SÜD 19/20"},
      {"Frauenbundesliga", {InputEvent::character('F')}, "F1", "Frauenbundesliga 19/20"},
      {"the league menu cancelled", {Esc}, "1", "1. Bundesliga 19/20"},
      {"the letter cancelled", {InputEvent::character('A'), Esc}, "1", "1. Bundesliga 19/20"},
      {"the group cancelled",
       {InputEvent::character('A'), InputEvent::character('B'), Esc},
       "1",
       "1. Bundesliga 19/20"},
      {"clicked outside the letters",
       {InputEvent::character('A'), InputEvent::mouseDown(MouseButton::Left, 700, 420)},
       "1",
       "1. Bundesliga 19/20"},
  };
  // The name chosen before stays in view while the league menu is open.
  const QRect name(24, 28, 8 * 30, 12);
  for (const auto& c : cases) {
    SetupApp app;
    QImage nameBefore;
    app.ui.script([&] { nameBefore = app.canvas.image().copy(name); });
    app.key('1');
    // Runs with the league menu open; the strip must be pixel for pixel what it was.
    app.ui.script([&] { EXPECT_EQ(app.canvas.image().copy(name), nameBefore) << c.what; });
    for (const InputEvent& e : c.keys) app.ui.script(e);
    app.ui.script([&] {
      Dialog* dialog = app.dialogNo(SeasonDialogNo);
      // The season question comes after each pop-up path, cancelled or not.
      ASSERT_NE(dialog, nullptr) << c.what << ": the season is asked after every pop-up";
      EXPECT_EQ(dialog->widget()->windowTitle().toStdString(), "Bitte Saison eingeben:");
      EXPECT_EQ(dialog->text(SeasonControl::Caption), "Saison:");
      EXPECT_EQ(dialog->text(SeasonControl::SeasonField), "19/20");
    });
    // Cancelling the season keeps 19/20, so only the league part of the title can change.
    app.click(SeasonDialogNo, SeasonControl::Cancel);
    app.ui.script([&] {
      EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(24, 28)), std::string("Liganame: ") + c.title + "          ") << c.what;
    });
    app.key('5');
    LeagueSetupScreen(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << c.what;
    const Season& s = app.state.season;
    EXPECT_EQ(s.LeagueCode, c.code) << c.what;
    EXPECT_EQ(Cp850ToUtf8(s.LeagueTitle), c.title) << c.what;
    // A league changed is unsaved, and the title says so.
    EXPECT_EQ(app.ui.title(), c.title + std::string(std::string(c.code) == "1" ? "" : " *")) << c.what;
    EXPECT_EQ(s.SeasonText, "19_20") << c.what;
    // Only the cancelled cases keep code "1" and with it a saved state.
    EXPECT_EQ(app.state.DataSaved, std::string(c.code) == "1") << c.what;
  }
}

// The season is typed as two years; anything else is asked again.
TEST(EditLeagueName, SeasonTypedAndChecked) {
  const std::string refused = "Bitte die Saison in der Form 14/15 eingeben.";
  const struct {
    std::vector<std::string> typed;  // each followed by OK
    const char* season;
    int refusals;
  } cases[] = {
      {{"9/10"}, "09_10", 0},
      {{"14_15"}, "14_15", 0},
      {{"2019/20", "19-20", "14/16", "20/21"}, "20_21", 3},
  };
  for (const auto& c : cases) {
    SetupApp app;
    app.key('1');
    app.ui.script(Esc);
    for (const std::string& typed : c.typed) {
      app.type(SeasonDialogNo, SeasonControl::SeasonField, typed);
      app.click(SeasonDialogNo, SeasonControl::Ok);
    }
    // After the last OK the season dialog must be closed.
    app.ui.script([&] { EXPECT_EQ(app.dialogNo(SeasonDialogNo), nullptr) << c.season; });
    app.key('5');
    LeagueSetupScreen(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp()) << c.season;
    EXPECT_EQ(app.state.season.SeasonText, c.season);
    std::string shown = c.season;
    // Index 2 is the separator the season is stored with, shown as "/" in the title.
    shown[2] = '/';
    EXPECT_EQ(app.state.season.LeagueTitle, "1. Bundesliga " + shown);
    EXPECT_EQ(app.messages(), std::vector<std::string>(c.refusals, refused)) << c.season;
    EXPECT_FALSE(app.state.DataSaved) << c.season;
  }
}

TEST(EditTeamNames, PairsOfFieldsTypedAndCancelled) {
  for (const bool ok : {true, false}) {
    SetupApp app;
    app.state.season.TeamName[3] = Utf8ToCp850("Fortuna Köln...");
    app.key('2');
    app.ui.script([&] {
      Dialog* d = app.dialogNo(TeamNamesDialogNo);
      ASSERT_NE(d, nullptr);
      using namespace TeamNamesControl;
      EXPECT_EQ(d->widget()->windowTitle().toStdString(), "Bitte Namen der Mannschaften eingeben:");
      // Two name fields a row, 26 pixels apart; 18 teams need 9 rows, team 17 (index 16) left and
      // team 18 right in row 8.
      EXPECT_EQ(d->widget()->size(), QSize(406, 13 * 17 + 88));
      // Team 16 left and team 17 right in row 8.
      EXPECT_EQ(d->control(Name + 16)->geometry(), QRect(38, 26 * 8 + 6, 150, 22));
      EXPECT_EQ(d->control(Name + 17)->geometry(), QRect(224, 26 * 8 + 6, 150, 22));
      EXPECT_FALSE(d->has(Name + 18));
      EXPECT_EQ(Cp1252ToUtf8(d->text(Name + 3)), "Fortuna Köln...");
      EXPECT_EQ(d->control(Ok)->geometry().y(), 26 * 9 + 6);
      EXPECT_EQ(d->text(Load), "&Laden");
      EXPECT_EQ(d->text(Cancel), "&Abbruch");
    });
    app.type(TeamNamesDialogNo, TeamNamesControl::Name + 0, Utf8ToCp1252("Bayern München"));
    // Longer than 15 characters; the stored name is cut to "Borussia Moench", while "Bayern
    // München" is padded with one dot.
    app.type(TeamNamesDialogNo, TeamNamesControl::Name + 17, "Borussia Moenchengladbach");
    app.click(TeamNamesDialogNo, ok ? TeamNamesControl::Ok : TeamNamesControl::Cancel);
    app.ui.script(
        [&] { EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(4, 4 * 17)).substr(0, 9), ok ? " 1: Bayer" : " 1: Team "); });
    app.key('5');
    LeagueSetupScreen(app.state, app.ui);
    const Season& s = app.state.season;
    EXPECT_EQ(Cp850ToUtf8(s.TeamName[0]), ok ? "Bayern München." : "Team 01........");
    EXPECT_EQ(s.TeamName[17], ok ? "Borussia Moench" : "Team 18........");
    EXPECT_EQ(Cp850ToUtf8(s.TeamName[3]), "Fortuna Köln...");
    // Only OK marks the season as changed; Cancel leaves it saved as loaded.
    EXPECT_EQ(app.state.DataSaved, !ok);
  }
}

// Beyond 26 teams the names go 26 to a page in the places of the first
// page's; Page Down turns the page and focuses its first name, and "&OK"
// stores the names of every page.
TEST(EditTeamNames, BigLeaguesListTheirNamesAPageAtATime) {
  using namespace TeamNamesControl;
  // 40 teams at 26 names a page make two pages.
  SetupApp app(40);
  std::string pageBefore, pageAfter;
  bool laterHidden = false, firstHiddenAfter = false;
  int focusAfter = 0;
  QRect firstPlace, laterPlace, placed;
  app.key('2');
  app.ui.script([&] {
    Dialog* d = app.dialogNo(TeamNamesDialogNo);
    ASSERT_NE(d, nullptr);
    pageBefore = d->text(Page);
    // Fields of later pages are hidden and stand where the first page's fields do.
    laterHidden = d->control(Name + 26)->isHidden();
    firstPlace = d->control(Name + 0)->geometry();
    laterPlace = d->control(Name + 26)->geometry();
    placed = QRect(d->widget()->pos(), d->widget()->size());
  });
  // Page Down must hide the first page and focus name 27, the first of the second page.
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  app.ui.script([&] {
    Dialog* d = app.dialogNo(TeamNamesDialogNo);
    pageAfter = d->text(Page);
    firstHiddenAfter = d->control(Name + 0)->isHidden();
    focusAfter = d->focused();
  });
  // Names on both pages are typed after paging; OK must store both, and an untouched field (index
  // 20) keeps its name.
  app.type(TeamNamesDialogNo, Name + 0, "Erster");
  app.type(TeamNamesDialogNo, Name + 39, "Letzter");
  app.click(TeamNamesDialogNo, Ok);
  app.key('5');
  LeagueSetupScreen(app.state, app.ui);
  EXPECT_EQ(pageBefore, "Bild auf/ab: Seite 1/2");
  EXPECT_TRUE(laterHidden);
  EXPECT_EQ(laterPlace, firstPlace);
  EXPECT_TRUE(QRect(0, 0, 800, 435).contains(placed));
  EXPECT_EQ(pageAfter, "Bild auf/ab: Seite 2/2");
  EXPECT_TRUE(firstHiddenAfter);
  EXPECT_EQ(focusAfter, Name + 26);
  EXPECT_EQ(app.state.season.TeamName[0], "Erster.........");
  EXPECT_EQ(app.state.season.TeamName[39], "Letzter........");
  EXPECT_EQ(app.state.season.TeamName[20], "Team 21........");
}

// "&Laden" puts the names of another season into the fields: as many as
// there are teams, dots for the rest, the bye team kept last.
TEST(EditTeamNames, NamesLoadedFromAnotherSeason) {
  const struct {
    const char* what;
    // The names expected in fields 1 and 18, and the message a bad file must bring.
    int fileTeams;  // 0: a file that is no season file; -1: no file picked
    bool byeTeam;
    const char* first;
    const char* last;
    const char* message;
  } cases[] = {
      {"18 of 20", 20, false, "Verein 01......", "Verein 18......", nullptr},
      {"16 of 18", 16, false, "Verein 01......", "...............", nullptr},
      {"the bye team stays", 20, true, "Verein 01......", "Spielfrei......", nullptr},
      {"a bad file", 0, false, "Team 01........", "Team 18........",
       "Die Datei 1_17_18.DAT ist keine gültige Saisondatei."},
      {"no file picked", -1, false, "Team 01........", "Team 18........", nullptr},
  };
  for (const auto& c : cases) {
    for (const bool ok : {true, false}) {
      SetupApp app;
      // A bye team in slot 18 must stay there whatever the loaded file holds.
      if (c.byeTeam) {
        app.state.HasByeTeam = true;
        app.state.season.TeamName[17] = ByeTeamName;
      }
      if (c.fileTeams > 0) {
        Season other = MakeSeason(c.fileTeams);
        for (int team = 0; team < c.fileTeams; ++team) {
          char name[16];
          std::snprintf(name, sizeof name, "Verein %02d", team + 1);
          other.TeamName[team] = PadTeamName(name);
        }
        app.store("1_17_18.DAT", other);
      } else if (c.fileTeams == 0) {
        // Three bytes cannot be read as a season file, which must bring the named message and
        // leave the fields alone.
        testing::WriteBytes(app.state.DataFolder + "1_17_18.DAT", std::string(3, '\x12'));
      }
      // The file picked in the open dialog; with -1 none is queued, so the dialog picks nothing.
      if (c.fileTeams >= 0) app.platform.fileAnswers = {app.state.DataFolder + "1_17_18.DAT"};
      app.key('2');
      app.click(TeamNamesDialogNo, TeamNamesControl::Load);
      app.ui.script([&] {
        Dialog* d = app.dialogNo(TeamNamesDialogNo);
        ASSERT_NE(d, nullptr) << c.what;
        EXPECT_TRUE(d->widget()->isVisible()) << c.what;
        EXPECT_EQ(d->text(TeamNamesControl::Name + 0), c.first) << c.what;
        EXPECT_EQ(d->text(TeamNamesControl::Name + 17), c.last) << c.what;
        // Loading only fills the fields; the season changes only once OK is clicked.
        EXPECT_EQ(app.state.season.TeamName[0], "Team 01........") << c.what << ": only the fields change";
      });
      app.click(TeamNamesDialogNo, ok ? TeamNamesControl::Ok : TeamNamesControl::Cancel);
      app.key('5');
      LeagueSetupScreen(app.state, app.ui);
      EXPECT_FALSE(app.ui.scriptUsedUp()) << c.what;
      const auto opened = app.platform.callsOf("open");
      ASSERT_EQ(opened.size(), 1u) << c.what;
      EXPECT_EQ(opened[0].title, "Teams laden");
      EXPECT_EQ(opened[0].folder, app.state.DataFolder);
      // The filter takes the loaded league's code, and the loaded file is proposed.
      EXPECT_EQ(opened[0].filter, "1*.DAT");
      EXPECT_EQ(opened[0].proposed, "1_19_20.DAT");
      EXPECT_EQ(app.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
      const Season& s = app.state.season;
      EXPECT_EQ(s.TeamName[0], ok ? c.first : "Team 01........") << c.what;
      EXPECT_EQ(s.TeamName[17], ok ? c.last : (c.byeTeam ? "Spielfrei......" : "Team 18........")) << c.what;
      // Loading names from another file must never change which file the season belongs to.
      EXPECT_EQ(FileNameOf(app.state.SeasonFilePath), "1_19_20.DAT") << c.what;
    }
  }
}

// Key 3: the dates in four columns, and the calendar beside them whose
// clicks fill the target matchday and move it on.
// Beyond 48 matchdays the dates go 48 to a page; a target matchday typed
// into the calendar brings its page into sight, and "&OK" stores the dates
// of every page.
TEST(EditMatchdayDates, LongSeasonsListTheirDatesAPageAtATime) {
  using namespace MatchdayDatesControl;
  using namespace DateCalendarControl;
  // 40 teams give 2 * 39 = 78 matchdays, 48 on the first page and 30 on the second.
  SetupApp app(40);  // 78 matchdays: 48 and 30
  std::string pageBefore, pageAfter;
  QRect firstPlace, laterPlace, placed;
  app.key('3');
  app.ui.script([&] {
    Dialog* dates = app.dialogNo(MatchdayDatesDialogNo);
    ASSERT_NE(dates, nullptr);
    pageBefore = dates->text(Page);
    firstPlace = dates->control(Date + 0)->geometry();
    laterPlace = dates->control(Date + 48)->geometry();
    placed = QRect(dates->widget()->pos(), dates->widget()->size());
    // A target of 60 lies on the second page, which must come into view.
    app.dialogNo(DateCalendarDialogNo)->type(Target, "60");
  });
  app.ui.script([&] {
    Dialog* dates = app.dialogNo(MatchdayDatesDialogNo);
    pageAfter = dates->text(Page);
    EXPECT_FALSE(dates->control(Date + 59)->isHidden());
    EXPECT_TRUE(dates->control(Date + 0)->isHidden());
    // Fills matchday 60 (index 59), the field the target points at.
    app.dialogNo(DateCalendarDialogNo)->clickDate(Calendar, {2021, 3, 6});
  });
  // Typed into a field of the first page while the second is shown; OK must still store it.
  app.type(MatchdayDatesDialogNo, Date + 0, "01.08.2020");
  app.click(MatchdayDatesDialogNo, Ok);
  app.key('5');
  LeagueSetupScreen(app.state, app.ui);
  EXPECT_EQ(pageBefore, "Bild auf/ab: Seite 1/2");
  EXPECT_EQ(laterPlace, firstPlace);
  EXPECT_TRUE(QRect(0, 0, 800, 435).contains(placed));
  EXPECT_EQ(pageAfter, "Bild auf/ab: Seite 2/2");
  EXPECT_EQ(app.state.season.MatchdayDate[59], "06.03.2021");
  EXPECT_EQ(app.state.season.MatchdayDate[0], "01.08.2020");
}

TEST(EditMatchdayDates, CalendarClicksFillMatchdayAfterMatchday) {
  using namespace MatchdayDatesControl;
  using namespace DateCalendarControl;
  for (const bool ok : {true, false}) {
    SetupApp app;
    const Season& s = app.state.season;
    app.key('3');
    app.ui.script([&] {
      Dialog* dates = app.dialogNo(MatchdayDatesDialogNo);
      Dialog* calendar = app.dialogNo(DateCalendarDialogNo);
      ASSERT_NE(dates, nullptr);
      ASSERT_NE(calendar, nullptr);
      EXPECT_EQ(dates->widget()->windowTitle().toStdString(), "Bitte Termine  der Spieltage eingeben:");
      EXPECT_EQ(dates->widget()->size(), QSize(488, 7 * 33 + 100));
      // Matchday 34 (md 33) in row 8, column 2.
      EXPECT_EQ(dates->control(Date + 33)->geometry(), QRect(146, 28 * 8 + 10, 88, 22));
      EXPECT_EQ(dates->control(Date + 2)->geometry(), QRect(262, 10, 88, 22));
      EXPECT_FALSE(dates->has(Date + 34));
      EXPECT_EQ(dates->text(Date + 0), s.MatchdayDate[0]);
      EXPECT_EQ(dates->control(Ok)->geometry().y(), 28 * 8 + 10 + 30);
      EXPECT_EQ(calendar->widget()->windowTitle().toStdString(), "Bitte Datum auswählen:");
      EXPECT_EQ(calendar->text(Caption), "Spieltag-Nummer:");
      EXPECT_EQ(calendar->text(Target), "1");
      EXPECT_TRUE(dates->widget()->isVisible());
      EXPECT_TRUE(calendar->widget()->isVisible());
      // A typed number beyond the season is taken as its last matchday.
      calendar->type(Target, "99");
    });
    app.ui.script([&] {
      Dialog* calendar = app.dialogNo(DateCalendarDialogNo);
      EXPECT_EQ(calendar->text(Target), "34");
      EXPECT_EQ(calendar->value(TargetBar), 34);
      calendar->type(Target, "33");
    });
    // From target 33: the 9th fills matchday 33 and moves on to 34, the 16th fills 34, and the
    // 23rd, with no matchday after 34, fills it again.
    for (const int day : {9, 16, 23})
      app.ui.script([&app, day] { app.dialogNo(DateCalendarDialogNo)->clickDate(Calendar, {2020, 5, day}); });
    app.ui.script([&] {
      Dialog* dates = app.dialogNo(MatchdayDatesDialogNo);
      Dialog* calendar = app.dialogNo(DateCalendarDialogNo);
      EXPECT_EQ(dates->text(Date + 32), "09.05.2020");
      EXPECT_EQ(dates->text(Date + 33), "23.05.2020") << "the third click filled matchday 34 again";
      EXPECT_EQ(dates->text(Date + 31), s.MatchdayDate[31]);
      EXPECT_EQ(calendar->text(Target), "34");
      // One past the last matchday no field is filled.
      calendar->moveScrollBar(TargetBar, 35);
    });
    app.ui.script([&] {
      Dialog* calendar = app.dialogNo(DateCalendarDialogNo);
      EXPECT_EQ(calendar->text(Target), "35");
      calendar->clickDate(Calendar, {2020, 6, 1});
    });
    app.ui.script([&] {
      Dialog* dates = app.dialogNo(MatchdayDatesDialogNo);
      EXPECT_EQ(dates->text(Date + 33), "23.05.2020");
      EXPECT_EQ(app.dialogNo(DateCalendarDialogNo)->text(Target), "35");
      // Dates are stored as 10 characters: "1.8." is padded with spaces and the longer text cut to
      // "02.08.2019".
      dates->setText(Date + 0, "1.8.");
      dates->setText(Date + 1, "02.08.2019 abends");
    });
    app.click(MatchdayDatesDialogNo, ok ? Ok : Cancel);
    app.ui.script([&] {
      EXPECT_EQ(app.dialogNo(MatchdayDatesDialogNo), nullptr);
      EXPECT_EQ(app.dialogNo(DateCalendarDialogNo), nullptr) << "both windows close";
      // Both windows have closed, and the screen shows the stored first date, or the old one after
      // Cancel.
      EXPECT_EQ(app.canvas.textAt(356, 4 * 17 - 1).substr(0, 14), ok ? " 1: 1.8.      " : " 1: 01.08.2019");
    });
    app.key('5');
    // Copied before the screen runs, while the season still holds its loaded dates.
    const std::vector<std::string> before = s.MatchdayDate;
    LeagueSetupScreen(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    if (ok) {
      EXPECT_EQ(s.MatchdayDate[32], "09.05.2020");
      EXPECT_EQ(s.MatchdayDate[33], "23.05.2020");
      EXPECT_EQ(s.MatchdayDate[0], "1.8.      ");
      EXPECT_EQ(s.MatchdayDate[1], "02.08.2019");
      EXPECT_EQ(s.MatchdayDate[2], before[2]);
    } else {
      EXPECT_EQ(s.MatchdayDate, before);
    }
    // OK leaves the season unsaved; Cancel keeps it as loaded.
    EXPECT_EQ(app.state.DataSaved, !ok);
  }
}

}  // namespace
}  // namespace kelvaro
