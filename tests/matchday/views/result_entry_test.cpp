/*
 * Tests the result-entry dialog that the matchday view opens, by driving it through a scripted UI.
 * Each test builds an EntryApp, which stores and loads a generated season. It then queues a
 * position key to open the entry, then checks that run while the dialog waits, then "x" to leave
 * the view. While the dialog is open, the checks read texts, focus, visibility and geometry. After
 * the view returns, the tests compare each game's stored half-time and full-time codes, the
 * DataSaved and DialogCancelled flags, and CurrentMatchday. Table-driven cases cover accepted and
 * refused input, stepping between matchdays and pages, id uniqueness, and a whole season saved and
 * read back.
 */
#include "matchday/views/result_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <set>

#include "league/codepage.h"
#include "matchday/views/matchday_view.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;
using namespace ResultControl;

// The refusal test compares these strings exactly with the title of the single "message" call, so
// any change in the dialog's wording must be made here too.
const std::string GoalsAlert = "Tore: bitte eine Zahl von 0 bis 127 eingeben.";
const std::string HalfTimeAlert = "Halbzeit: nicht mehr Tore als am Ende.";
const std::string OneSideAlert = "Bitte beide Tore eingeben oder X für ein gewertetes Spiel.";

// Each instance stores a season made for `teams` teams under one file name and loads it back, so
// every test starts from a loaded state with the chosen CurrentMatchday.
struct EntryApp : TestApp {
  explicit EntryApp(int teams, int currentMatchday = 0) {
    Season s = MakeSeason(teams);
    // The cast keeps only the low eight bits, so a value above 255 would wrap; the tests use
    // values up to 20.
    s.CurrentMatchday = static_cast<uint8_t>(currentMatchday);
    store("1_19_20.DAT", s);
    load("1_19_20.DAT");
  }
  Season& season() { return state.season; }
  Dialog& dialog() { return *ui.dialog(); }
  // `slot` is a fixture index that steps by two, because a game's home team sits at `slot` and its
  // away team at `slot + 1`. The control ids also depend on TeamCount.
  ResultRowIds row(int slot) const { return ResultRow(state.season.TeamCount, slot); }
  // Types the four fields of the game in `slot`: half time home, away, full time home, away.
  void type(int slot, const char* htHome, const char* htAway, const char* ftHome, const char* ftAway) {
    dialog().setText(row(slot).homeHalf, htHome);
    dialog().setText(row(slot).awayHalf, htAway);
    dialog().setText(row(slot).homeFull, ftHome);
    dialog().setText(row(slot).awayFull, ftAway);
  }
  // The stored codes of the game in `slot` of matchday md: half time home, away, full time home, away.
  std::vector<int> stored(int md, int slot) {
    const Season& s = season();
    // Goal codes are indexed by matchday and team, not by slot, so the fixture first gives the two
    // team indices.
    const int h = s.Fixture[md][slot], a = s.Fixture[md][slot + 1];
    return {s.HalfTimeGoals[md][h], s.HalfTimeGoals[md][a], s.Goals[md][h], s.Goals[md][a]};
  }
  // Runs the matchday view: `position` opens the entry, then `steps` run in the dialog.
  void enter(char position, std::vector<Ui::Check> steps) {
    // Order matters: the position character opens the entry, each step then runs against the open
    // dialog, and the final "x" leaves the view so that ShowMatchdayView returns.
    ui.script(InputEvent::character(position));
    for (auto& step : steps) ui.script(step);
    ui.scriptKeys("x");
    ShowMatchdayView(state, ui);
    EXPECT_FALSE(ui.scriptUsedUp());
  }
};

TEST(ResultEntry, DialogShowsTheMatchdayAtItsPositionWithItsControls) {
  // The position key picks a matchday counted from FirstShownMd. Here key '4' gives 8 + 3 = 11,
  // shown as "12. Spieltag".
  EntryApp app(18, 10);  // the view opens at FirstShownMd 8
  Season& s = app.season();
  // The arguments after the season are matchday, game number (slot / 2), then full-time home and
  // away, then half-time home and away. Game 1 is the game shown in row(2), which reads "1132".
  testing::SetResult(s, 11, 0, 0, Awarded, 0, Awarded);
  testing::SetResult(s, 11, 1, 3, 2, 1, 1);
  std::string heading, title;
  QRect geometry, field, ok;
  int focused = 0;
  std::vector<std::string> row0, row1, row8;
  app.enter('4', {[&] {
              Dialog& d = app.dialog();
              heading = d.text(Heading);
              title = d.widget()->windowTitle().toStdString();
              geometry = QRect(0, 0, d.widget()->width(), d.widget()->height());
              field = d.control(app.row(16).homeFull)->geometry();
              ok = d.control(Ok)->geometry();
              focused = d.focused();
              auto texts = [&](const ResultRowIds& r) {
                return std::vector<std::string>{d.text(r.homeName), d.text(r.awayName), d.text(r.homeHalf),
                                                d.text(r.awayHalf), d.text(r.homeFull), d.text(r.awayFull)};
              };
              row0 = texts(app.row(0));
              row1 = texts(app.row(2));
              row8 = {d.text(app.row(16).homeHalf), d.text(app.row(16).awayFull)};
              d.click(Cancel);
            }});
  EXPECT_EQ(s.CurrentMatchday, 11);
  EXPECT_EQ(heading, "12. Spieltag, " + s.MatchdayDate[11]);
  EXPECT_EQ(title, "Bitte Ergebnisse eingeben:");
  // Rows are 26 px apart, starting at y 33, so game 8 sits at 33 + 8 * 26 = 241 (written 13 * 16 +
  // 33). Below it come 2 + 36 px to the buttons, the 28 px button height and a 12 px margin, for a
  // total of 319.
  EXPECT_EQ(geometry.size(), QSize(530, 13 * 16 + 33 + 2 + 36 + 28 + 12)) << "as high as its buttons and a margin";
  EXPECT_EQ(field, QRect(440, 13 * 16 + 33, 30, 22));
  EXPECT_EQ(ok, QRect(133, 13 * 16 + 33 + 2 + 36, 120, 28));
  EXPECT_EQ(focused, app.row(0).homeHalf);  // the Tab after opening lands on the first field
  // Team names are stored in the DOS code page and converted for display, so the expected names go
  // through the same conversion.
  const std::string home = DosToAnsi(s.TeamName[s.Fixture[11][0]]);
  const std::string away = DosToAnsi(s.TeamName[s.Fixture[11][1]]);
  // An awarded away side is shown as " X" with a leading blank.
  EXPECT_EQ(row0, (std::vector<std::string>{home, away, "0", " X", "0", " X"}));
  EXPECT_EQ(row1[2] + row1[3] + row1[4] + row1[5], "1132");
  // A game with no stored result shows empty fields.
  EXPECT_EQ(row8, (std::vector<std::string>{"", ""}));
}

// A key pressed where the focus is, as the keyboard delivers it.
void PressKey(Dialog& dialog, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(dialog.control(dialog.focused()), &press);
}

TEST(ResultEntry, EnterInAGoalFieldPressesOkAndTabMovesFieldByField) {
  struct Case {
    const char* what;
    int focus;  // where Enter is pressed; 0: where Tab led
    bool stored;
  };
  // This instance only supplies row ids for the table; each case below runs on a fresh app.
  EntryApp ids(18);
  const Case cases[] = {
      {"Enter in the field Tab led to", 0, true},
      {"Enter in the last field of the last game", ids.row(16).awayFull, true},
      {"Enter on Abbruch", Cancel, false},
  };
  for (const Case& c : cases) {
    EntryApp app(18);
    int afterTab = 0, afterSecondTab = 0;
    app.enter('1', {[&] {
                app.type(0, "1", "0", "2", "1");
                PressKey(app.dialog(), Qt::Key_Tab);
                afterTab = app.dialog().focused();
                PressKey(app.dialog(), Qt::Key_Tab);
                afterSecondTab = app.dialog().focused();
                // With focus 0 the Enter lands on homeFull, where the second Tab left the focus.
                if (c.focus) app.dialog().focus(c.focus);
                PressKey(app.dialog(), Qt::Key_Return);
              }});
    EXPECT_EQ(afterTab, app.row(0).awayHalf) << c.what;
    EXPECT_EQ(afterSecondTab, app.row(0).homeFull) << c.what;
    // The dialog closes in every case, whether Enter stored the results or cancelled.
    EXPECT_EQ(app.ui.dialog(), nullptr) << c.what;
    const std::vector<int> expected =
        c.stored ? std::vector<int>{1, 0, 2, 1} : std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed};
    EXPECT_EQ(app.stored(0, 0), expected) << c.what;
    EXPECT_EQ(app.state.DialogCancelled, !c.stored) << c.what;
  }
}

TEST(ResultEntry, FieldsAreStoredByTheEntryRules) {
  struct Case {
    const char* what;
    const char *htHome, *htAway, *ftHome, *ftAway;
    std::vector<int> stored;
  };
  // X on both sides of a game means "not played", in either case of letter. X against 0 stores
  // Awarded for the X side. A half-time result alone leaves the full-time codes NotPlayed. 127 is
  // the largest accepted count.
  const Case cases[] = {
      {"result", "1", "0", "2", "1", {1, 0, 2, 1}},
      {"lower-case x", "x", "X", "x", "x", {NotPlayed, NotPlayed, NotPlayed, NotPlayed}},
      {"all empty", "", "", "", "", {NotPlayed, NotPlayed, NotPlayed, NotPlayed}},
      {"home X, away 0", "X", "0", "X", "0", {Awarded, 0, Awarded, 0}},
      {"home 0, away X", "0", " X", "0", " X", {0, Awarded, 0, Awarded}},
      {"127 goals", "0", "0", "127", "0", {0, 0, 127, 0}},
      {"half time only", "1", "2", "", "", {1, 2, NotPlayed, NotPlayed}},
  };
  for (const Case& c : cases) {
    EntryApp app(18);
    // DataSaved starts true so the test can see whether storing cleared it.
    app.state.DataSaved = true;
    app.enter('1', {[&] {
                app.type(0, c.htHome, c.htAway, c.ftHome, c.ftAway);
                app.dialog().click(Ok);
              }});
    EXPECT_EQ(app.stored(0, 0), c.stored) << c.what;
    // The neighbouring game was never typed into and must stay NotPlayed.
    EXPECT_EQ(app.stored(0, 2), (std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed})) << c.what;
    // The season was not played: fields left empty or marked change nothing.
    const bool changed = c.stored != std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed};
    EXPECT_EQ(app.state.DataSaved, !changed) << c.what;
    EXPECT_EQ(app.ui.dialog(), nullptr);
  }
}

TEST(ResultEntry, OkWithoutChangesKeepsAwardedGames) {
  EntryApp app(18);
  // By the SetResult order, the home side is awarded at half time and the away side at the end. Ok
  // must store these codes back unchanged from their " X" display.
  testing::SetResult(app.season(), 0, 0, 0, Awarded, Awarded, 0);
  testing::SetResult(app.season(), 0, 1, 4, 4, 2, 3);
  app.enter('1', {[&] { app.dialog().click(Ok); }});
  EXPECT_EQ(app.stored(0, 0), (std::vector<int>{Awarded, 0, 0, Awarded}));
  EXPECT_EQ(app.stored(0, 2), (std::vector<int>{2, 3, 4, 4}));
}

TEST(ResultEntry, PlusAndMinusStoreAndStepWithinTheSeason) {
  // Four teams give 2 * (4 - 1) = 6 matchdays, so FirstShownMd is 0 and key '6' opens matchday
  // index 5.
  EntryApp app(4, 5);  // 6 matchdays; the view shows matchdays 1 to 6
  std::vector<std::string> headings;
  int focused = 0;
  app.enter('6', {
                     [&] {
                       app.type(0, "1", "1", "2", "2");
                       // Next still stores what was typed; the second typing below then overwrites
                       // it on the same matchday.
                       app.dialog().click(Next);  // "+" on the last matchday stays on it
                     },
                     [&] {
                       headings.push_back(app.dialog().text(Heading));
                       focused = app.dialog().focused();
                       app.type(0, "0", "0", "1", "0");
                       app.dialog().click(Previous);
                     },
                     [&] {
                       headings.push_back(app.dialog().text(Heading));
                       app.dialog().click(Cancel);
                     },
                 });
  EXPECT_EQ(headings[0].substr(0, 12), "6. Spieltag,");
  // After a step the focus returns to the first field of the first game.
  EXPECT_EQ(focused, app.row(0).homeHalf);
  EXPECT_EQ(headings[1].substr(0, 12), "5. Spieltag,");
  EXPECT_EQ(app.stored(5, 0), (std::vector<int>{0, 0, 1, 0}));
  // Previous stored matchday index 5 and moved to 4, and Cancel keeps the matchday it was on as
  // current.
  EXPECT_EQ(app.season().CurrentMatchday, 4);

  EntryApp first(4);
  std::string heading;
  // Previous on the first matchday stays there instead of going below index 0.
  first.enter('1', {[&] { first.dialog().click(Previous); },
                    [&] {
                      heading = first.dialog().text(Heading);
                      first.dialog().click(Cancel);
                    }});
  EXPECT_EQ(heading.substr(0, 12), "1. Spieltag,");
  EXPECT_EQ(first.season().CurrentMatchday, 0);
}

TEST(ResultEntry, CancelAfterPlusKeepsWhatPlusStored) {
  EntryApp app(18);
  app.state.DataSaved = true;
  app.enter('1', {
                     [&] {
                       app.type(0, "1", "0", "3", "1");
                       app.dialog().click(Next);
                     },
                     [&] {
                       app.type(0, "2", "2", "4", "4");
                       app.dialog().click(Cancel);
                     },
                 });
  EXPECT_EQ(app.stored(0, 0), (std::vector<int>{1, 0, 3, 1}));
  // Cancel discards only the typing on the matchday it was pressed on.
  EXPECT_EQ(app.stored(1, 0), (std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed}));
  EXPECT_EQ(app.season().CurrentMatchday, 1);
  // The results stored by Next are a change, so DataSaved is cleared even though the dialog ended
  // with Cancel.
  EXPECT_FALSE(app.state.DataSaved);
  EXPECT_TRUE(app.state.DialogCancelled);
}

TEST(ResultEntry, CloseBoxStoresNothingButTheMatchdayBecomesCurrent) {
  // Key '2' opens 18 + 1 = 19.
  EntryApp app(18, 20);  // the view opens at FirstShownMd 18
  app.enter('2', {[&] {
              app.type(0, "1", "0", "3", "1");
              // The close box arrives as a command posted for the result dialog, not as a button
              // click.
              app.ui.post(InputEvent::command(ResultDialogNo, Dialog::CloseBox));
            }});
  EXPECT_EQ(app.season().CurrentMatchday, 19);
  EXPECT_EQ(app.stored(19, 0), (std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed}));
  EXPECT_TRUE(app.state.DataSaved);
}

// A field that cannot be stored is told, gets the focus, and nothing of the
// matchday is stored until it is corrected.
TEST(ResultEntry, FieldsThatAreNoGoalsAreRefusedAndNothingOfTheMatchdayIsStored) {
  struct Case {
    const char* what;
    const char *htHome, *htAway, *ftHome, *ftAway;
    // Index into the four fields in the order given. For a lone number, the refused field is its
    // empty partner, for example "", "", "2", "" refuses the away full-time field.
    int refused;  // 0 to 3: half time home, away, full time home, away
    // The cases hold references to the file-level alert strings, which outlive the table.
    const std::string& alert;
  };
  const Case cases[] = {
      {"letters", "0", "0", "0", "abc", 3, GoalsAlert},
      {"a number with letters", "0", "0", "12a", "0", 2, GoalsAlert},
      {"a decimal comma", "0", "1,5", "0", "2", 1, GoalsAlert},
      {"a negative number", "-1", "0", "0", "0", 0, GoalsAlert},
      {"beyond 127", "0", "0", "0", "128", 3, GoalsAlert},
      {"far beyond 127", "0", "0", "1000", "0", 2, GoalsAlert},
      {"a blank before the number", "0", "0", " 3", "0", 2, GoalsAlert},
      {"X against goals", "0", "0", "X", "2", 2, GoalsAlert},
      {"half time above the end", "0", "2", "1", "1", 1, HalfTimeAlert},
      {"a lone 0 (no awarded game without X)", "", "", "", "0", 2, OneSideAlert},
      {"a lone 2", "", "", "2", "", 3, OneSideAlert},
      {"a lone number at half time", "1", "", "1", "1", 1, OneSideAlert},
  };
  for (const Case& c : cases) {
    // Ok, Next and Previous all run the same check, so none of them may leave the matchday or
    // store part of it.
    for (int button : {Ok, Next, Previous}) {
      // With CurrentMatchday 1, key '2' opens matchday index 1; `current` confirms the dialog
      // stays there.
      EntryApp app(18, 1);
      app.state.DataSaved = true;
      bool open = false;
      int focused = 0, current = -1;
      std::vector<int> meanwhile;
      app.enter('2', {
                         [&] {
                           app.type(0, "1", "0", "2", "1");
                           app.type(4, c.htHome, c.htAway, c.ftHome, c.ftAway);
                           app.dialog().click(button);
                         },
                         [&] {
                           open = app.ui.dialog() != nullptr;
                           focused = app.dialog().focused();
                           current = app.season().CurrentMatchday;
                           // The valid game in slot 0 must not be stored yet, because another game
                           // on the matchday was refused.
                           meanwhile = app.stored(1, 0);
                           // Corrected, the matchday is stored whole.
                           app.type(4, "0", "0", "0", "3");
                           app.dialog().click(Ok);
                         },
                     });
      const ResultRowIds bad = app.row(4);
      const int fields[4] = {bad.homeHalf, bad.awayHalf, bad.homeFull, bad.awayFull};
      EXPECT_TRUE(open) << c.what;
      EXPECT_EQ(focused, fields[c.refused]) << c.what;
      EXPECT_EQ(current, 1) << c.what;
      EXPECT_EQ(meanwhile, (std::vector<int>{NotPlayed, NotPlayed, NotPlayed, NotPlayed})) << c.what;
      const auto alerts = app.platform.callsOf("message");
      // Exactly one alert is shown per refused press, and the corrected Ok shows none.
      ASSERT_EQ(alerts.size(), 1u) << c.what;
      EXPECT_EQ(alerts[0].title, c.alert) << c.what;
      EXPECT_EQ(app.stored(1, 0), (std::vector<int>{1, 0, 2, 1})) << c.what;
      EXPECT_EQ(app.stored(1, 4), (std::vector<int>{0, 0, 0, 3})) << c.what;
      EXPECT_FALSE(app.state.DataSaved) << c.what;
    }
  }
}

// DataSaved tells the league switch whether there is anything to lose.
TEST(ResultEntry, OnlyAChangedValueMarksTheSeasonUnsaved) {
  struct Case {
    const char* what;
    bool change;
  };
  for (const Case& c : {Case{"paging through", false}, Case{"a result typed on the way", true}}) {
    EntryApp app(18, 3);
    // Stored results, one of them Awarded, give the paging something that re-storing could alter.
    testing::SetResult(app.season(), 3, 0, 2, 1, 1, 0);
    testing::SetResult(app.season(), 4, 1, Awarded, 0, Awarded, 0);
    app.state.DataSaved = true;
    // A full copy, so that the goal arrays can be compared after the dialog closes.
    const Season before = app.season();
    app.enter('2', {
                       [&] { app.dialog().click(Next); },
                       [&] {
                         if (c.change) app.type(2, "1", "1", "1", "1");
                         app.dialog().click(Next);
                       },
                       [&] { app.dialog().click(Previous); },
                       [&] { app.dialog().click(Ok); },
                   });
    EXPECT_EQ(app.state.DataSaved, !c.change) << c.what;
    // Equal arrays alone would not show that DataSaved was left alone; both checks are needed.
    EXPECT_EQ(app.season().Goals.cells == before.Goals.cells, !c.change) << c.what;
    EXPECT_EQ(app.season().HalfTimeGoals.cells == before.HalfTimeGoals.cells, !c.change) << c.what;
  }
}

TEST(ResultEntry, SlotsWithoutPairingHaveNoFieldsAndKeepTheirTeamsUntouched) {
  EntryApp app(18);
  Season& s = app.season();
  // NoTeam in the home position marks the slot as having no pairing on matchday index 0.
  s.Fixture[0][2] = NoTeam;  // no pairing in slot 2 on matchday 1
  // Read before the dialog opens, so the expected name comes from the untouched fixture.
  const int homeOfSlot2 = s.Fixture[1][2];
  bool shownOnFirst = true, shownOnSecond = false;
  std::string nameOnSecond;
  app.enter('1', {
                     [&] {
                       shownOnFirst = app.dialog().control(app.row(2).homeHalf)->isVisible();
                       app.dialog().click(Next);
                     },
                     [&] {
                       shownOnSecond = app.dialog().control(app.row(2).homeHalf)->isVisible();
                       nameOnSecond = app.dialog().text(app.row(2).homeName);
                       app.type(2, "1", "1", "1", "1");
                       app.dialog().click(Ok);
                     },
                 });
  EXPECT_FALSE(shownOnFirst);
  EXPECT_TRUE(shownOnSecond);
  // The row shows the home team from matchday index 1's own fixture, not anything carried over
  // from matchday 0.
  EXPECT_EQ(nameOnSecond, DosToAnsi(s.TeamName[homeOfSlot2]));
  EXPECT_EQ(app.stored(1, 2), (std::vector<int>{1, 1, 1, 1}));
}

// More than 13 games list twelve to a page: Page Down shows the next page
// and puts the focus on its first field; what was typed on every page is
// stored together, and a refused field on a page out of sight brings its
// page back before it takes the focus.
TEST(ResultEntry, BigLeaguesListTheirGamesAPageAtATime) {
  // Slot 28 is game 14, the last one, and slot 24 is game 12, the first on page two.
  EntryApp app(30);  // 15 games: 12 on the first page, 3 on the second
  bool firstShown = false, lastHidden = false, firstHiddenLater = false, lastShownLater = false;
  std::string pageBefore, pageAfter, pageAtRefusal;
  int focusAfter = 0, focusAtRefusal = 0;
  QRect lastPlace;
  // isHidden reflects the control's own hidden flag, whether or not the dialog window is on
  // screen.
  const auto shown = [&](int id) { return !app.dialog().control(id)->isHidden(); };
  app.enter('1', {
                     [&] {
                       firstShown = shown(app.row(0).homeFull);
                       // Both the name and the last goal field of the off-page game are checked,
                       // so a whole row must be hidden.
                       lastHidden = !shown(app.row(28).homeName) && !shown(app.row(28).awayFull);
                       pageBefore = app.dialog().text(Page);
                       app.type(0, "1", "0", "2", "1");
                       app.type(28, "0", "0", "1", "zwei");  // refused once OK is pressed
                       // The key goes to the focused control, as from the keyboard.
                       PressKey(app.dialog(), Qt::Key_PageDown);
                     },
                     [&] {
                       firstHiddenLater = !shown(app.row(0).homeFull);
                       lastShownLater = shown(app.row(28).homeFull);
                       // Page two reuses the first row's place, so game 12 sits at y 33.
                       lastPlace = app.dialog().control(app.row(24).homeFull)->geometry();
                       pageAfter = app.dialog().text(Page);
                       focusAfter = app.dialog().focused();
                       // Moving the scroll bar back shows page one, so the refused game is out of
                       // sight when Ok is pressed.
                       app.dialog().moveScrollBar(PageBar, 0);  // back to the first page
                       app.dialog().click(Ok);
                     },
                     [&] {
                       pageAtRefusal = app.dialog().text(Page);
                       focusAtRefusal = app.dialog().focused();
                       app.type(28, "0", "0", "1", "2");
                       app.dialog().click(Ok);
                     },
                 });
  EXPECT_TRUE(firstShown);
  EXPECT_TRUE(lastHidden);
  EXPECT_EQ(pageBefore, "Bild auf/ab: Seite 1/2");
  EXPECT_TRUE(firstHiddenLater);
  EXPECT_TRUE(lastShownLater);
  // The expected rectangle is the first row's place at y 33.
  EXPECT_EQ(lastPlace, QRect(440, 33, 30, 22)) << "the 13th game in the first row's place";
  EXPECT_EQ(pageAfter, "Bild auf/ab: Seite 2/2");
  EXPECT_EQ(focusAfter, app.row(24).homeHalf);
  EXPECT_EQ(pageAtRefusal, "Bild auf/ab: Seite 2/2");
  // The refusal brought page two back and focused the refused away full-time field.
  EXPECT_EQ(focusAtRefusal, app.row(28).awayFull);
  EXPECT_EQ(app.stored(0, 0), (std::vector<int>{1, 0, 2, 1}));
  EXPECT_EQ(app.stored(0, 28), (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(app.ui.dialog(), nullptr);
}

TEST(ResultEntry, EveryControlHasAnIdOfItsOwnInBigLeagues) {
  // 128 teams give 64 games, which checks the id scheme far beyond one page.
  for (int teams : {18, 50, 52, 128}) {
    // Ids are checked against these five fixed ids and against each other; insert reports false
    // for a duplicate.
    std::set<int> ids = {Heading, Previous, Next, Ok, Cancel};
    for (int slot = 0; slot < teams; slot += 2) {
      const ResultRowIds r = ResultRow(teams, slot);
      for (int id : {r.homeName, r.awayName, r.homeHalf, r.awayHalf, r.homeFull, r.awayFull})
        EXPECT_TRUE(ids.insert(id).second) << teams << " teams, slot " << slot << ", id " << id;
    }
  }
}

// A season played through by hand: every result typed into the dialog,
// the tables computed, saved with "S" and "JA", read back whole.
TEST(ResultEntry, SeasonPlayedThroughByHandSurvivesSavingAndLoading) {
  EntryApp app(18);
  Season& s = app.season();
  // Half time 0 to 2 goals a side, the end that many or up to three more.
  auto goals = [](int md, int slot, int field) {
    // `field % 2 * 5` parses as (field % 2) * 5, so fields 0 and 2 share the home half-time value
    // and fields 1 and 3 share the away one. For md 0, slot 0 this gives half times 0 and 2.
    const int half = (md * 7 + slot * 3 + field % 2 * 5) % 3;
    // The end adds 0 to 3 goals to its side's half-time value, which keeps the half-time rule. For
    // md 0, slot 0: 0 + 2 = 2 and 2 + 3 = 5, so the game is {0, 2, 2, 5}.
    return field < 2 ? half : half + (md + slot + field) % 4;
  };
  std::vector<Ui::Check> steps;
  // Eighteen teams give 34 matchdays, the count the later loops use.
  for (int md = 0; md < s.MatchdayCount; ++md) {
    // `md` is captured by copy because the step runs after the loop has ended. The other captures
    // are by reference and stay valid because every step runs inside ShowMatchdayView below.
    steps.push_back([&, md] {
      for (int slot = 0; slot < 18; slot += 2) {
        std::string f[4];
        for (int k = 0; k < 4; ++k) f[k] = std::to_string(goals(md, slot, k));
        if (md == 20 && slot == 4) f[0] = f[2] = "X", f[1] = f[3] = "0";  // awarded to the home team
        app.type(slot, f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str());
      }
      // Next stores each matchday and moves on; Ok on the last one stores it and closes the
      // dialog.
      app.dialog().click(md + 1 < 34 ? Next : Ok);
    });
  }
  // Key '1' with CurrentMatchday 0 opens the first matchday.
  app.ui.script(InputEvent::character('1'));
  for (auto& step : steps) app.ui.script(step);
  app.ui.script([&] {
    ComputeTableStats(app.state.season);
    // Setting the flag here means the check after saving depends only on the "s" and "j" keys.
    app.state.DataSaved = false;
  });
  // "s" saves, "j" answers the "JA" question, and "x" leaves the view.
  app.ui.scriptKeys("sjx");
  ShowMatchdayView(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(app.state.DataSaved);
  EXPECT_EQ(s.CurrentMatchday, 33);

  Season reread;
  // Loading into a fresh Season makes every compared value come from the file rather than from
  // memory.
  ASSERT_EQ(LoadSeasonFile(app.state.SeasonFilePath, app.state.DataFolder, reread), LoadResult::Ok);
  EXPECT_EQ(reread.Goals.cells, s.Goals.cells);
  EXPECT_EQ(reread.HalfTimeGoals.cells, s.HalfTimeGoals.cells);
  // The overall table order was computed before saving, so it is also checked to survive the file.
  EXPECT_EQ(reread.TableOrder[Overall], s.TableOrder[Overall]);
  EXPECT_EQ(reread.CurrentMatchday, 33);
  for (int md = 0; md < 34; ++md)
    for (int slot = 0; slot < 18; slot += 2) {
      const std::vector<int> expected =
          md == 20 && slot == 4
              ? std::vector<int>{Awarded, 0, Awarded, 0}
              : std::vector<int>{goals(md, slot, 0), goals(md, slot, 1), goals(md, slot, 2), goals(md, slot, 3)};
      // ASSERT stops at the first wrong game, so one fault reports once instead of for every later
      // game.
      ASSERT_EQ(app.stored(md, slot), expected) << md << "/" << slot;
    }
}

}  // namespace
}  // namespace kelvaro
