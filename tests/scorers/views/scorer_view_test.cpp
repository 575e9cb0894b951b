#include "scorers/views/scorer_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "league/text_format.h"
#include "scorers/scorer_export.h"
#include "scorers/scorer_list.h"
#include "scorers/views/player_dialog.h"
#include "session/team_picker.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

const std::string SeasonName = "RN_19_20.DAT";

// A Regionalliga NORD season of 18 teams with `scorers` scorers (player i of
// team i % 18 with 40 − i goals, at least 0) and `ownGoals` own-goal scorers,
// stored in the data folder as its season file.
void Prepare(TestApp& app, int scorers, int ownGoals = 0) {
  Season s = testing::MakeSeason(18, "RN", "19_20");
  SetLeagueTitle(s);
  for (int i = 0; i < scorers; ++i)
    testing::AddScorer(s, i, "Spieler " + right(i + 1, 3) + " ", i % 18, std::max(40 - i, 0));
  s.ScorerCount = static_cast<uint16_t>(scorers);
  for (int i = 0; i < ownGoals; ++i) testing::AddScorer(s, 300 + i, "Eigen " + right(i + 1, 2) + " ", i % 18, 1);
  s.OwnGoalCount = static_cast<uint16_t>(ownGoals);
  app.store(SeasonName, s);
  app.state.season = s;
  app.state.SeasonFilePath = app.state.DataFolder + SeasonName;
}

// List row k as the canvas shows it (56 characters, the mark last).
std::string Row(const TestApp& app, int k) { return app.canvas.textAt(0, ListRowY(k)); }

// The list row with the mark "<", -1 when none: the mark is the last
// character of a row, or drawn alone in its column, whichever came last.
int MarkRow(const TestApp& app) {
  for (int k = 0; k < ScorerListRows; ++k) {
    char mark = ' ';
    for (const DrawnText& t : app.canvas.texts()) {
      if (t.y != ListRowY(k)) continue;
      if (t.x == 0 && t.text.size() >= ScorerMarkColumn) mark = t.text[ScorerMarkColumn - 1];
      if (t.x == GridX(ScorerMarkColumn) && !t.text.empty()) mark = t.text[0];
    }
    if (mark == '<') return k;
  }
  return -1;
}

// The row the view shows for an entry, or for a slot behind the section.
std::string RowOf(const Season& s, int entry, bool inSection) {
  return inSection ? ScorerRow(s, entry) : std::string(55, ' ');
}

void Check(TestApp& app, std::function<void()> check) { app.ui.script(std::move(check)); }
void Event(TestApp& app, const InputEvent& e) { app.ui.script(e); }
void Click(TestApp& app, int x, int y) {
  app.ui.script(InputEvent::mouseDown(MouseButton::Left, x, y));
  app.ui.script(InputEvent::mouseUp(MouseButton::Left, x, y));
}

// The player dialog's fields filled and a button pressed, as the user would.
void FillPlayer(TestApp& app, const std::string& nameUtf8, int club, const std::string& goals, int button) {
  Check(app, [&app, nameUtf8, club, goals, button] {
    Dialog* d = app.ui.dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->number(), PlayerDialogNo);
    d->setText(PlayerControl::Name, Utf8ToCp1252(nameUtf8));
    d->select(PlayerControl::Club, club);
    d->setText(PlayerControl::Goals, goals);
    d->click(button);
  });
}

void RunView(TestApp& app, const std::string& leave = "x") {
  app.ui.scriptKeys(leave);
  OpenScorerView(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "the view was left by the script, not by its end";
}

TEST(ScorerView, ShowsHeadRowsTotalsPanelAndLegend) {
  TestApp app;
  Prepare(app, 3, 2);
  const Season& s = app.state.season;
  Check(app, [&] {
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(1, 4)), " Torschützenliste der Regional NORD 19_20     1.Spieltag");
    EXPECT_EQ(app.canvas.textAt(1, 20), ScorerHeader);
    EXPECT_EQ(Row(app, 0), "  1. Spieler   1                    Team 01........  40<");
    EXPECT_EQ(Row(app, 2), ScorerRow(s, 2) + " ");
    EXPECT_EQ(Row(app, 3), std::string(56, ' ')) << "the free slot";
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(576, 12)), "5 Torschützen  ");
    EXPECT_EQ(app.canvas.textAt(576, 24), "ges. " + str(40 + 39 + 38 + 2) + " Tore    ");
    EXPECT_EQ(app.canvas.textAt(572, 50), "W e r k z e u g");
    EXPECT_EQ(app.canvas.textAt(564, 71), "H O M E");
    EXPECT_EQ(app.canvas.textAt(644, 71), "Bottom");
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(564, 166)), "löschen");
    EXPECT_EQ(app.canvas.textAt(644, 242), "Ausweg");
    EXPECT_EQ(app.canvas.textAt(563, 261), "E I G E N T O R E");
    EXPECT_EQ(app.canvas.textAt(374, 20), "     ");
    EXPECT_EQ(app.canvas.textAt(576, 288), "Befehlstasten:");
    EXPECT_EQ(app.canvas.textAt(568, 336), "+  -  N  E  K  C");
    EXPECT_EQ(app.canvas.textAt(608, 384), "D  ESC");
    EXPECT_TRUE(app.ui.vertical().shown);
    EXPECT_EQ(app.ui.vertical().maximum, 1);
    EXPECT_EQ(app.ui.vertical().page, 27);
  });
  RunView(app);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_TRUE(app.state.DataSaved);
}

TEST(ScorerView, OwnGoalModeShowsTheOtherSectionAndSaysSo) {
  TestApp app;
  Prepare(app, 3, 2);
  app.ui.scriptKeys("o");
  Check(app, [&] {
    EXPECT_EQ(app.canvas.textAt(374, 20), "EIGEN");
    EXPECT_EQ(app.canvas.textAt(559, 261), "    T  O  R  E    ");
    EXPECT_EQ(Row(app, 0), ScorerRow(app.state.season, 300) + "<");
    EXPECT_EQ(app.state.season.Scorers[301].Place, "  1") << "ranked when shown";
    EXPECT_EQ(Row(app, 2), std::string(56, ' '));
  });
  app.ui.scriptKeys("o");
  Check(app, [&] { EXPECT_EQ(app.canvas.textAt(563, 261), "E I G E N T O R E"); });
  RunView(app);
}

// Where the list stands after commands from keys, cursor keys, panel clicks,
// list clicks, the wheel and the scroll bar.
TEST(ScorerView, MovingThroughTheList) {
  struct Case {
    const char* what;
    int scorers;
    std::vector<InputEvent> events;
    int first;      // the entry in list row 0
    int cursorRow;  // the row with the mark
  };
  const auto keys = [](const std::string& typed) {
    std::vector<InputEvent> events;
    for (char c : typed) events.push_back(InputEvent::character(c));
    return events;
  };
  const auto click = [](int x, int y) {
    return std::vector<InputEvent>{InputEvent::mouseDown(MouseButton::Left, x, y),
                                   InputEvent::mouseUp(MouseButton::Left, x, y)};
  };
  const Case cases[] = {
      {"+ Seite keeps a short list in place", 10, keys("f"), 0, 0},
      {"Bottom puts the cursor on the free slot", 10, keys("z"), 0, 10},
      {"Bottom of a long list", 40, keys("z"), 12, 28},
      {"End key", 40, {InputEvent::keyDown(Key::End)}, 12, 28},
      {"+ Seite stops at the last page", 40, keys("f"), 12, 0},
      {"Page Down, Page Up", 60, {InputEvent::keyDown(Key::PageDown), InputEvent::keyDown(Key::PageUp)}, 0, 0},
      {"+ Platz twice, - Platz once", 40, keys("yyw"), 1, 0},
      {"cursor keys", 40, {InputEvent::keyDown(Key::Down), InputEvent::keyDown(Key::Down)}, 2, 0},
      {"+ Platz stops on the free slot", 2, keys("yyyy"), 2, 0},
      {"HOME after Bottom", 40, keys("zh"), 0, 0},
      {"Home key", 40, {InputEvent::keyDown(Key::End), InputEvent::keyDown(Key::Home)}, 0, 0},
      {"panel click at (600, 100) is + Seite", 40, click(600, 100), 12, 0},
      {"panel click in the right column of row 1 is Bottom", 40, click(700, 80), 12, 28},
      {"list click moves the mark", 40, click(200, ListRowY(5) + 3), 0, 5},
      {"list click below the free slot is ignored", 3, click(200, ListRowY(5)), 0, 0},
      {"wheel on and back", 40, {InputEvent::wheel(-120), InputEvent::wheel(-120), InputEvent::wheel(120)}, 1, 0},
      {"wheel stops at the last page",
       30,
       {InputEvent::wheel(-120), InputEvent::wheel(-120), InputEvent::wheel(-120)},
       2,
       0},
      {"wheel back stops at the first entry", 40, {InputEvent::wheel(120)}, 0, 0},
      {"scroll bar", 60, {InputEvent::vscroll(20)}, 20, 0},
      {"scroll bar to the bottom is clamped", 60, {InputEvent::vscroll(58)}, 32, 0},
      {"clamped with the cursor staying on the free slot",
       40,
       {InputEvent::keyDown(Key::End), InputEvent::vscroll(38)},
       12,
       28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    Prepare(app, c.scorers);
    for (const InputEvent& e : c.events) Event(app, e);
    Check(app, [&] {
      const Season& s = app.state.season;
      EXPECT_EQ(Row(app, 0).substr(0, 55), RowOf(s, c.first, c.first < c.scorers));
      EXPECT_EQ(MarkRow(app), c.cursorRow);
      EXPECT_EQ(app.ui.vertical().position, c.first);
      EXPECT_EQ(app.ui.vertical().maximum, std::max(c.scorers - 2, 1));
    });
    RunView(app);
  }
}

// As written, 40 own-goal entries, Bottom and the thumb at the bottom put
// the cursor 26 entries behind the array; "+1 Tor" must not reach it.
TEST(ScorerView, ScrollBarKeepsTheSelectedEntryInItsSection) {
  TestApp app;
  Prepare(app, 5, 40);
  app.ui.scriptKeys("oz");
  Event(app, InputEvent::vscroll(38));
  app.ui.scriptKeys("+");
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0), ScorerRow(app.state.season, 312) + " ");
    EXPECT_EQ(MarkRow(app), 28) << "on the free slot, entry 340";
  });
  const Season before = app.state.season;
  RunView(app);
  EXPECT_EQ(app.state.season.OwnGoalCount, 40);
  for (int i = 0; i < ScorerEntries; ++i) EXPECT_EQ(app.state.season.Scorers[i].Goals, before.Scorers[i].Goals) << i;
  EXPECT_TRUE(app.state.DataSaved);
}

// "+1 Tor" and "-1 Tor" on the second row: goals stay within 0 … 255, the
// free slot is no entry, and the list is not re-sorted.
TEST(ScorerView, GoalCountsStayWithinTheirLimits) {
  struct Case {
    const char* what;
    int goals;     // of entry 1
    int row;       // where the cursor goes
    char command;  // typed
    int expected;  // goals of entry 1 after
    bool changed;
  };
  const Case cases[] = {
      {"+1", 3, 1, '+', 4, true},
      {"-1", 3, 1, '-', 2, true},
      {"+1 at 255 keeps 255", 255, 1, '+', 255, false},
      {"-1 at 0 keeps 0", 0, 1, '-', 0, false},
      {"free slot: +1 does nothing", 3, 2, '+', 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    Prepare(app, 2);
    app.state.season.Scorers[0].Goals = 3;
    app.state.season.Scorers[1].Goals = static_cast<uint8_t>(c.goals);
    Click(app, 200, ListRowY(c.row));
    app.ui.scriptKeys(std::string(1, c.command));
    Check(app, [&] { EXPECT_EQ(Row(app, 1).substr(0, 55), ScorerRow(app.state.season, 1)); });
    RunView(app);
    const Season& s = app.state.season;
    EXPECT_EQ(s.Scorers[1].Goals, c.expected);
    EXPECT_EQ(s.Scorers[0].Goals, 3) << "no re-sort";
    EXPECT_EQ(s.Scorers[2].Goals, 0) << "the free slot";
    EXPECT_EQ(s.ScorerCount, 2);
    EXPECT_EQ(app.state.DataSaved, !c.changed);
  }
}

TEST(ScorerView, PlusOneThenSortMovesThePlayerUpAndRanks) {
  TestApp app;
  Prepare(app, 2);
  app.state.season.Scorers[0].Goals = 3;
  app.state.season.Scorers[1].Goals = 3;
  const std::string second = app.state.season.Scorers[1].Name;
  app.ui.scriptKeys("y+");
  Check(app, [&] {
    EXPECT_EQ(app.state.season.Scorers[1].Goals, 4);
    EXPECT_EQ(app.state.DataSaved, false);
  });
  app.ui.scriptKeys("r");
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0).substr(0, 5), "  1. ");
    EXPECT_EQ(Row(app, 1).substr(0, 5), "  2. ");
    EXPECT_EQ(MarkRow(app), 0) << "the list is drawn anew";
  });
  RunView(app);
  EXPECT_EQ(app.state.season.Scorers[0].Name, second);
  EXPECT_EQ(app.state.season.Scorers[0].Goals, 4);
}

TEST(ScorerView, AddNameStoresANewPlayerOrNothing) {
  // "&OK" with a 5-character name, the fourth club and the goals "2".
  {
    TestApp app;
    Prepare(app, 3);
    app.ui.scriptKeys("n");
    Check(app, [&] {
      Dialog* d = app.ui.dialog();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->widget()->windowTitle().toStdString(), "Spielereingabe:");
      EXPECT_EQ(d->widget()->size(), QSize(364, 244));
      EXPECT_EQ(d->text(PlayerControl::Name), "") << "the free slot starts empty";
      EXPECT_EQ(d->selectedIndex(PlayerControl::Club), -1);
      EXPECT_EQ(d->text(PlayerControl::Goals), " 1");
      EXPECT_EQ(d->control(PlayerControl::Ok)->geometry(), QRect(60, 174, 120, 28));
      EXPECT_EQ(MarkRow(app), 3) << "on the free slot";
    });
    FillPlayer(app, "Mülle", 3, "2", PlayerControl::Ok);
    Check(app, [&] {
      EXPECT_EQ(Row(app, 3), "   . " + Utf8ToCp850("Mülle") + std::string(26, ' ') + "Team 04........   2<");
    });
    RunView(app);
    const Season& s = app.state.season;
    EXPECT_EQ(s.ScorerCount, 4);
    EXPECT_EQ(s.Scorers[3].Name, Utf8ToCp850("Mülle "));
    EXPECT_EQ(s.Scorers[3].NameLength, 6);
    EXPECT_EQ(s.Scorers[3].Team, 3);
    EXPECT_EQ(s.Scorers[3].Goals, 2);
    EXPECT_FALSE(app.state.DataSaved);
  }
  // "&Abbruch" and the close box leave the list as it was.
  for (int button : {PlayerControl::Cancel, Dialog::CloseBox}) {
    TestApp app;
    Prepare(app, 3);
    app.ui.scriptKeys("n");
    if (button == Dialog::CloseBox)
      Check(app, [&] { app.ui.post(InputEvent::command(PlayerDialogNo, Dialog::CloseBox)); });
    else
      FillPlayer(app, "Mülle", 3, "2", button);
    Check(app, [&] { EXPECT_EQ(app.ui.dialog(), nullptr); });
    RunView(app);
    EXPECT_EQ(app.state.season.ScorerCount, 3) << button;
    EXPECT_EQ(app.state.season.Scorers[3].NameLength, 0) << button;
    EXPECT_TRUE(app.state.DataSaved) << button;
  }
}

// The count of players and of goals follows every change at once; deleting
// the first of two players leaves the other ranked first.
TEST(ScorerView, HeadFiguresFollowEveryChangeAndTheLastPlayerKeepsAPlace) {
  TestApp app;
  Prepare(app, 0);
  std::vector<std::string> heads;
  const auto look = [&] {
    Check(app, [&] { heads.push_back(Cp850ToUtf8(app.canvas.textAt(576, 12)) + "|" + app.canvas.textAt(576, 24)); });
  };
  app.ui.scriptKeys("n");
  FillPlayer(app, "Adam", 0, "2", PlayerControl::Ok);
  look();
  app.ui.scriptKeys("+");
  look();
  app.ui.scriptKeys("n");
  FillPlayer(app, "Berg", 1, "12", PlayerControl::Ok);
  look();
  app.ui.scriptKeys("hkj");
  look();
  std::string firstRow;
  Check(app, [&] { firstRow = Row(app, 0); });
  RunView(app);
  const std::vector<std::string> expected = {"1 Torschützen  |ges. 2 Tore    ", "1 Torschützen  |ges. 3 Tore    ",
                                             "2 Torschützen  |ges. 15 Tore    ", "1 Torschützen  |ges. 12 Tore    "};
  EXPECT_EQ(heads, expected);
  EXPECT_EQ(app.state.season.ScorerCount, 1);
  EXPECT_EQ(app.state.season.Scorers[0].Place, "  1");
  EXPECT_EQ(firstRow.substr(0, 9), "  1. Berg");
}

// Editing an entry starts from its own name, club and goals, so a typo fix
// keeps the rest.
TEST(ScorerView, EditingPresetsTheEntrysOwnClubAndGoals) {
  TestApp app;
  Prepare(app, 3);
  app.state.season.Scorers[1].Goals = 17;
  app.ui.scriptKeys("y");  // the window moves one on: entry 1 in row 0
  app.ui.scriptKeys("e");
  Check(app, [&] {
    Dialog* d = app.ui.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text(PlayerControl::Name), "Spieler   2");
    EXPECT_EQ(d->selectedIndex(PlayerControl::Club), 1);
    EXPECT_EQ(d->text(PlayerControl::Goals), "17");
    d->setText(PlayerControl::Name, "Spieler Zwei");
    d->click(PlayerControl::Ok);
  });
  RunView(app);
  const ScorerEntry& e = app.state.season.Scorers[1];
  EXPECT_EQ(e.Name, "Spieler Zwei");
  EXPECT_EQ(e.Team, 1);
  EXPECT_EQ(e.Goals, 17);
  EXPECT_EQ(app.state.season.ScorerCount, 3);
}

TEST(ScorerView, GoalsOutsideTheRangeAreToldAndTheDialogStaysOpen) {
  for (const char* goals : {"256", "-1", "999"}) {
    SCOPED_TRACE(goals);
    TestApp app;
    Prepare(app, 1);
    app.ui.scriptKeys("n");
    FillPlayer(app, "Neu", 0, goals, PlayerControl::Ok);
    Check(app, [&] {
      ASSERT_NE(app.ui.dialog(), nullptr) << "still open";
      const auto messages = app.platform.callsOf("message");
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].title, "Bitte eine Torzahl von 0 bis 255 eingeben.");
      app.ui.dialog()->setText(PlayerControl::Goals, "255");
      app.ui.dialog()->click(PlayerControl::Ok);
    });
    RunView(app);
    EXPECT_EQ(app.state.season.ScorerCount, 2);
    EXPECT_EQ(app.state.season.Scorers[1].Goals, 255);
  }
}

// OK without a club chosen is told with the club list focused; nothing is
// stored until a club is chosen.
TEST(ScorerView, ANewPlayerNeedsAClub) {
  TestApp app;
  Prepare(app, 1);
  app.ui.scriptKeys("n");
  FillPlayer(app, "Neu", -1, "3", PlayerControl::Ok);
  Check(app, [&] {
    ASSERT_NE(app.ui.dialog(), nullptr) << "still open";
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Bitte den Verein des Spielers wählen.");
    EXPECT_EQ(app.ui.dialog()->focused(), PlayerControl::Club);
    EXPECT_EQ(app.state.season.ScorerCount, 1);
    app.ui.dialog()->select(PlayerControl::Club, 2);
    app.ui.dialog()->click(PlayerControl::Ok);
  });
  RunView(app);
  EXPECT_EQ(app.state.season.ScorerCount, 2);
  EXPECT_EQ(app.state.season.Scorers[1].Team, 2);
}

// In a league of 128 clubs the new player's club list offers every club
// and opens as a short list that scrolls, not as one that runs off the
// screen; the last club is chosen like the first.
TEST(ScorerView, TheClubListOfAHugeLeagueOffersEveryClubAndScrolls) {
  TestApp app;
  Season s = testing::MakeSeason(128, "RN", "19_20");
  SetLeagueTitle(s);
  testing::AddScorer(s, 0, "Spieler   1 ", 0, 3);
  s.ScorerCount = 1;
  app.store(SeasonName, s);
  app.state.season = s;
  app.state.SeasonFilePath = app.state.DataFolder + SeasonName;
  int clubs = 0, visible = 0;
  app.ui.scriptKeys("n");
  Check(app, [&] {
    const auto* list = qobject_cast<const QComboBox*>(app.ui.dialog()->control(PlayerControl::Club));
    ASSERT_NE(list, nullptr);
    clubs = list->count();
    visible = list->maxVisibleItems();
  });
  FillPlayer(app, "Neu", 127, "3", PlayerControl::Ok);
  RunView(app);
  EXPECT_EQ(clubs, 128);
  EXPECT_GE(visible, 1);
  EXPECT_LE(visible, 10);
  EXPECT_EQ(app.state.season.ScorerCount, 2);
  EXPECT_EQ(app.state.season.Scorers[1].Team, 127);
}

// A full section takes nobody more: "add Name" and "edieren" on its free
// slot tell so, open no dialog and change nothing.
TEST(ScorerView, AFullSectionSaysSoAndChangesNothing) {
  struct Case {
    const char* what;
    int scorers;
    int ownGoals;
    std::string keys;
  };
  const Case cases[] = {
      {"add Name, 300 scorers", 300, 0, "n"},
      {"edieren on the free slot, 300 scorers", 300, 0, "ze"},
      {"add Name, 51 own-goal scorers", 0, 51, "on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    Prepare(app, c.scorers, c.ownGoals);
    const Season before = app.state.season;
    app.ui.scriptKeys(c.keys);
    Check(app, [&] { EXPECT_EQ(app.ui.dialog(), nullptr); });
    RunView(app);
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Die Liste ist voll.");
    EXPECT_EQ(app.state.season.ScorerCount, before.ScorerCount);
    EXPECT_EQ(app.state.season.OwnGoalCount, before.OwnGoalCount);
    EXPECT_EQ(EncodeSeason(app.state.season), EncodeSeason(before));
    EXPECT_TRUE(app.state.DataSaved);
  }
}

TEST(ScorerView, DeleteAsksMovesTheOthersUpAndSorts) {
  // JA: the first of three goes, the two behind it move up.
  {
    TestApp app;
    Prepare(app, 3);
    const Season before = app.state.season;
    app.ui.scriptKeys("kj");
    RunView(app);
    const Season& s = app.state.season;
    EXPECT_EQ(s.ScorerCount, 2);
    EXPECT_EQ(s.Scorers[0].Name, before.Scorers[1].Name);
    EXPECT_EQ(s.Scorers[1].Name, before.Scorers[2].Name);
    EXPECT_EQ(s.Scorers[2].NameLength, 0);
    EXPECT_EQ(s.Scorers[2].Name, EmptyScorerName);
    EXPECT_FALSE(app.state.DataSaved);
  }
  // NEIN: nothing goes, but the list is sorted and ranked.
  {
    TestApp app;
    Prepare(app, 3);
    app.state.season.Scorers[2].Goals = 50;
    app.ui.scriptKeys("kn");
    RunView(app);
    const Season& s = app.state.season;
    EXPECT_EQ(s.ScorerCount, 3);
    EXPECT_EQ(s.Scorers[0].Goals, 50);
    EXPECT_EQ(s.Scorers[0].Place, "  1");
  }
  // On the free slot "löschen" asks nothing.
  {
    TestApp app;
    Prepare(app, 3);
    app.ui.scriptKeys("zk");
    Check(app, [&] { EXPECT_EQ(MarkRow(app), 3); });
    RunView(app);
    EXPECT_EQ(app.state.season.ScorerCount, 3);
  }
}

TEST(ScorerView, ResetEmptiesOnlyTheSectionShown) {
  TestApp app;
  Prepare(app, 3, 2);
  app.ui.scriptKeys("ocj");
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0), std::string(55, ' ') + "<");
    EXPECT_EQ(app.canvas.textAt(576, 24), "ges. " + str(40 + 39 + 38) + " Tore    ");
  });
  RunView(app);
  EXPECT_EQ(app.state.season.OwnGoalCount, 0);
  EXPECT_EQ(app.state.season.Scorers[300].NameLength, 0);
  EXPECT_EQ(app.state.season.ScorerCount, 3);
  EXPECT_FALSE(app.state.DataSaved);
}

// Every change of the list makes the season unsaved, so a league switch
// warns before it is lost; moving and looking do not.
TEST(ScorerView, EveryChangeClearsDataSaved) {
  struct Case {
    const char* what;
    std::string keys;
    bool withDialog;
    bool saved;
  };
  const Case cases[] = {
      {"+1 Tor", "+", false, false},
      {"-1 Tor", "-", false, false},
      {"player dialog OK", "e", true, false},
      {"löschen JA", "kj", false, false},
      {"reseten JA", "cj", false, false},
      {"sortiere", "r", false, false},
      {"reseten NEIN", "cn", false, true},
      {"moving", "zhfby", false, true},
      {"ges.Tore and Spieltag", "gt", false, true},
      {"own goals shown", "oo", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    Prepare(app, 3);
    app.ui.scriptKeys(c.keys);
    if (c.withDialog) Check(app, [&] { app.ui.dialog()->click(PlayerControl::Ok); });
    RunView(app);
    EXPECT_EQ(app.state.DataSaved, c.saved);
  }
}

TEST(ScorerView, EscapeRightButtonAndAuswegLeave) {
  for (const InputEvent& leave :
       {InputEvent::character(Typed::Escape), InputEvent::mouseDown(MouseButton::Right, 300, 200),
        InputEvent::mouseDown(MouseButton::Left, 700, 250)}) {
    TestApp app;
    Prepare(app, 3);
    Event(app, leave);
    Event(app, InputEvent::mouseUp(leave.code, leave.x, leave.y));
    OpenScorerView(app.state, app.ui);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_FALSE(app.state.LeaveView);
    EXPECT_FALSE(app.ui.vertical().shown);
  }
}

// The club view: one club's scorers from the picker, a page at a time.
TEST(ScorerView, ClubViewPagesAClubWithMoreThan28Scorers) {
  TestApp app;
  Prepare(app, 0);
  Season& s = app.state.season;
  // 30 scorers of club 2 with 1 goal each between scorers of club 5.
  for (int i = 0; i < 40; ++i) testing::AddScorer(s, i, "Spieler " + right(i + 1, 2) + " ", i < 30 ? 2 : 5, 1);
  s.ScorerCount = 40;
  app.ui.scriptKeys("v");
  Check(app, [&] {
    ASSERT_NE(app.ui.dialog(), nullptr);
    EXPECT_EQ(app.ui.dialog()->number(), TeamPickerDialogNo);
    app.ui.dialog()->click(TeamPickerControl::Team + 2);
  });
  Check(app, [&] {
    for (int k = 0; k < 28; ++k) EXPECT_EQ(Row(app, k), ScorerRow(s, k)) << k;
    EXPECT_EQ(Row(app, 28), std::string(56, ' '));
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(0, GridY(33))), "Torschützen: 30  Tore: 30   Ø = 1.0   Seite 1/2");
  });
  app.ui.scriptKeys(" ");
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0), ScorerRow(s, 28));
    EXPECT_EQ(Row(app, 1), ScorerRow(s, 29));
    EXPECT_EQ(Row(app, 2), std::string(56, ' '));
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(0, GridY(7))), "Torschützen: 30  Tore: 30   Ø = 1.0   Seite 2/2");
    EXPECT_EQ(app.canvas.textAt(0, GridY(33)), std::string(56, ' ')) << "the first page's summary is gone";
  });
  // After the last page any key picks again; a club without scorers.
  app.ui.scriptKeys(" ");
  Check(app, [&] { app.ui.dialog()->click(TeamPickerControl::Team + 0); });
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0), std::string(56, ' '));
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(0, GridY(6))), "Torschützen:  0  Tore:  0   Ø = 0.0");
  });
  app.ui.scriptKeys("x");  // ends the club view, back in the scorer view
  Check(app, [&] {
    EXPECT_EQ(app.ui.dialog(), nullptr);
    EXPECT_EQ(Row(app, 0), ScorerRow(s, 0) + "<");
  });
  RunView(app);
}

TEST(ScorerView, SavesInTheChosenFormat) {
  struct Case {
    const char* what;
    char choice;
    std::string answer;  // of the file dialog; "" cancels
    std::string file;    // written, "" for none
  };
  const Case cases[] = {
      {"ASCII", 'a', "Dokumente/liste.asc", "Dokumente/liste.asc"},
      {"HTML", 'h', "Dokumente/liste.htm", "Dokumente/liste.htm"},
      {"ASCII cancelled", 'a', "", ""},
      {"HTML cancelled", 'h', "", ""},
      {"Keins", 'k', "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    Prepare(app, 5, 2);
    if (!c.answer.empty()) app.platform.fileAnswers = {app.state.ProgramFolder + c.answer};
    app.ui.scriptKeys(std::string("s") + c.choice);
    RunView(app);
    Season expected = app.state.season;
    const std::vector<std::string> written = {"Dokumente/liste.asc", "Dokumente/liste.htm"};
    for (const std::string& name : written) {
      std::string bytes;
      const bool exists = testing::ReadTestFile(app.state.ProgramFolder + name, bytes);
      EXPECT_EQ(exists, name == c.file) << name;
      if (exists) EXPECT_EQ(bytes, c.choice == 'a' ? ScorerListAscii(expected) : ScorerListHtml(expected));
    }
    const auto dialogs = app.platform.callsOf("save");
    EXPECT_EQ(dialogs.size(), c.choice == 'k' ? 0u : 1u);
    if (!dialogs.empty()) {
      EXPECT_EQ(dialogs[0].proposed, c.choice == 'a' ? "TOR_RN.ASC" : "TOR_RN.HTM");
      EXPECT_EQ(dialogs[0].title, c.choice == 'a' ? "Liste als ASCII speichern" : "Liste als HTML speichern");
    }
    // Only a written ASCII file opens in the text editor.
    EXPECT_EQ(app.platform.callsOf("text").size(), c.file.empty() || c.choice != 'a' ? 0u : 1u);
  }
}

// Scorers entered in the view are saved with the season ("absaven", DAT)
// and are there again after "laden".
TEST(ScorerView, EnteredScorersSurviveSavingAndReloading) {
  TestApp app;
  Prepare(app, 0, 0);
  app.ui.scriptKeys("n");
  FillPlayer(app, "Müller", 4, "3", PlayerControl::Ok);
  app.ui.scriptKeys("n");
  FillPlayer(app, "Öztürk", 7, "12", PlayerControl::Ok);
  app.ui.scriptKeys("on");
  FillPlayer(app, "Eigenbrod", 1, "1", PlayerControl::Ok);
  app.ui.scriptKeys("sd");  // absaven, DAT
  Check(app, [&] { EXPECT_TRUE(app.state.DataSaved); });
  app.ui.scriptKeys("o+");  // one goal more, unsaved
  app.ui.scriptKeys("lt");  // laden: the guard, "Trotzdem"
  app.ui.scriptKeys("j");   // "Alte Liste laden?" JA
  Check(app, [&] {
    EXPECT_EQ(Row(app, 0).substr(0, 55), ScorerRow(app.state.season, 0)) << "drawn anew from the file";
    EXPECT_TRUE(app.state.DataSaved);
  });
  RunView(app);
  const Season& s = app.state.season;
  ASSERT_EQ(s.ScorerCount, 2);
  EXPECT_EQ(s.Scorers[0].Name, Utf8ToCp850("Müller"));
  EXPECT_EQ(s.Scorers[0].Team, 4);
  EXPECT_EQ(s.Scorers[0].Goals, 3) << "the unsaved goal is gone";
  EXPECT_EQ(s.Scorers[1].Name, Utf8ToCp850("Öztürk"));
  EXPECT_EQ(s.Scorers[1].Goals, 12);
  ASSERT_EQ(s.OwnGoalCount, 1);
  EXPECT_EQ(s.Scorers[300].Name, Utf8ToCp850("Eigenbrod "));
  EXPECT_EQ(s.Scorers[300].Team, 1);

  // The file itself holds them.
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(app.state.DataFolder + SeasonName, bytes));
  EXPECT_EQ(bytes, EncodeSeason(s));
}

// "laden" with unsaved changes asks first; "Abbruch" keeps them, and NEIN
// at "Alte Liste laden?" too.
TEST(ScorerView, ReloadGuardsUnsavedChanges) {
  for (const std::string& answers : {std::string("a"), std::string("tn")}) {
    SCOPED_TRACE(answers);
    TestApp app;
    Prepare(app, 3);
    app.ui.scriptKeys("+l" + answers);
    RunView(app);
    EXPECT_EQ(app.state.season.Scorers[0].Goals, 41);
    EXPECT_FALSE(app.state.DataSaved);
  }
}

}  // namespace
}  // namespace kelvaro
