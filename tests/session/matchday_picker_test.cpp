#include "session/matchday_picker.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetricsF>
#include <QWidget>
#include <vector>

#include "league/codepage.h"
#include "league/text_format.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;
using namespace MatchdayPickerControl;

void Prepare(TestApp& app, int teams) {
  app.state.season = testing::MakeSeason(teams);
  app.state.season.TeamName[0] = Utf8ToCp850("Bayern München.");
}

void Click(TestApp& app, int id) {
  app.ui.script([&app, id] { app.ui.dialog()->click(id); });
}

// The header, one line per game of the matchday and the buttons below the
// last game, all by the season's number of teams.
TEST(MatchdayPicker, LayoutForEighteenTeams) {
  TestApp app;
  Prepare(app, 18);
  Season& s = app.state.season;
  const int home = s.Fixture[2][0];
  const int away = s.Fixture[2][1];
  s.TeamName[home] = Utf8ToCp850("Köln...........");
  s.Goals[2][home] = 3;
  s.Goals[2][away] = 1;
  s.HalfTimeGoals[2][home] = 1;
  s.HalfTimeGoals[2][away] = 0;
  s.MatchdayDate[2] = "14.08.2021";
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->number(), MatchdayPickerDialogNo);
    EXPECT_EQ(d->widget()->windowTitle().toStdString(), "Bitte Spieltag auswählen:");
    EXPECT_EQ(d->widget()->size(), QSize(420, 256 + 26 + 12)) << "as high as the buttons at y = 256 and a margin";
    EXPECT_EQ(d->widget()->pos(), QPoint(155, 60));
    EXPECT_EQ(d->control(Header)->geometry(), QRect(92, 10, 220, 24));
    EXPECT_EQ(d->text(Header), " 3. Spieltag, 14.08.2021");
    EXPECT_EQ(d->control(Game + 0)->geometry(), QRect(4, 34, 400, 22));
    EXPECT_EQ(d->control(Game + 16)->geometry(), QRect(4, 12 * 15 + 46, 400, 22));
    EXPECT_FALSE(d->has(Game + 18));
    EXPECT_FALSE(d->has(Game + 1)) << "one text per game, at its home slot";
    EXPECT_EQ(Cp1252ToUtf8(d->text(Game + 0)), "Köln........... : " + s.TeamName[away] + " (1:0)3:1 ");
    EXPECT_EQ(d->text(Game + 2).substr(33), " (x:x)x:x ");
    // A whole game line and the header fit their texts in the desktop's Courier.
    const QFontMetricsF metrics(d->control(Game + 0)->font());
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(d->text(Game + 0)))), 400);
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(d->text(Header))), 220);
    EXPECT_EQ(d->control(Minus)->geometry(), QRect(72, 6, 20, 24));
    EXPECT_EQ(d->control(Plus)->geometry(), QRect(318, 6, 20, 24));
    EXPECT_EQ(d->control(Ok)->geometry(), QRect(88, 12 * 15 + 76, 120, 26));
    EXPECT_EQ(d->control(Cancel)->geometry(), QRect(209, 12 * 15 + 76, 120, 26));
    EXPECT_EQ(d->text(Ok), "&OK");
    EXPECT_EQ(d->text(Cancel), "&Abbruch");
  });
  Click(app, Ok);
  int md = 2;
  PickMatchday(app.state, app.ui, md);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(md, 2);
}

// A game exists only when both slots hold a team of the season.
TEST(MatchdayPicker, EmptySlotsShowNoGame) {
  TestApp app;
  Prepare(app, 18);
  Season& s = app.state.season;
  s.Fixture[0][0] = NoTeam;
  s.Fixture[0][3] = 18;  // not below TeamCount
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    EXPECT_EQ(d->text(Game + 0), "");
    EXPECT_EQ(d->text(Game + 2), "");
    EXPECT_NE(d->text(Game + 4), "");
  });
  Click(app, Ok);
  int md = 0;
  PickMatchday(app.state, app.ui, md);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// "+" and "-", as buttons and as the number pad's keys, step within the
// season and rewrite header and games.
TEST(MatchdayPicker, PlusAndMinusStayWithinTheSeason) {
  struct Case {
    const char* name;
    int start;
    std::vector<InputEvent> steps;
    int chosen;
  };
  const InputEvent plus = InputEvent::command(MatchdayPickerDialogNo, Plus);
  const InputEvent minus = InputEvent::command(MatchdayPickerDialogNo, Minus);
  const InputEvent padPlus = InputEvent::keyDown(Key::NumpadPlus);
  const InputEvent padMinus = InputEvent::keyDown(Key::NumpadMinus);
  const Case cases[] = {
      {"plus twice", 4, {plus, plus}, 6},
      {"minus on the first", 0, {minus}, 0},
      {"plus on the last", 33, {plus, plus}, 33},
      {"number pad", 10, {padPlus, padPlus, padPlus, padMinus}, 12},
      {"number pad minus on the first", 0, {padMinus}, 0},
      {"main keyboard", 10, {InputEvent::keyDown(Key::OemPlus), InputEvent::keyDown(Key::OemMinus), padPlus}, 11},
      {"beyond the season starts on the last", 200, {}, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Prepare(app, 18);
    Season& s = app.state.season;
    for (const InputEvent& e : c.steps) app.ui.script(e);
    app.ui.script([&] {
      Dialog* d = app.ui.dialog();
      EXPECT_EQ(d->text(Header), right(c.chosen + 1, 2) + ". Spieltag, " + s.MatchdayDate[c.chosen]);
      EXPECT_EQ(d->text(Game + 0).substr(0, 15), s.TeamName[s.Fixture[c.chosen][0]]);
    });
    Click(app, Ok);
    int md = c.start;
    PickMatchday(app.state, app.ui, md);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_EQ(md, c.chosen);
    EXPECT_FALSE(app.state.LeaveView);
  }
}

// A matchday of more than 14 games lists them twelve to a page, in the
// places of the first page's; the page stays when the matchday steps.
TEST(MatchdayPicker, BigLeaguesListTheirGamesAPageAtATime) {
  TestApp app;
  Prepare(app, 30);  // 15 games: 12 and 3
  const Season& s = app.state.season;
  std::string pageBefore, pageAfter, lastGame;
  bool lastHiddenBefore = false, firstHiddenAfter = false;
  QRect firstPlace, laterPlace, placed;
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    pageBefore = d->text(Page);
    lastHiddenBefore = d->control(Game + 28)->isHidden();
    firstPlace = d->control(Game + 0)->geometry();
    placed = QRect(d->widget()->pos(), d->widget()->size());
  });
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  app.ui.script(InputEvent::command(MatchdayPickerDialogNo, Plus));
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    pageAfter = d->text(Page);
    firstHiddenAfter = d->control(Game + 0)->isHidden();
    laterPlace = d->control(Game + 24)->geometry();
    lastGame = d->text(Game + 28);
  });
  Click(app, Ok);
  int md = 0;
  PickMatchday(app.state, app.ui, md);
  EXPECT_EQ(pageBefore, "Bild auf/ab: Seite 1/2");
  EXPECT_TRUE(lastHiddenBefore);
  EXPECT_EQ(pageAfter, "Bild auf/ab: Seite 2/2");
  EXPECT_TRUE(firstHiddenAfter);
  EXPECT_EQ(laterPlace, firstPlace);
  EXPECT_EQ(lastGame.substr(0, 15), s.TeamName[s.Fixture[1][28]]);
  EXPECT_TRUE(QRect(0, 0, 800, 435).contains(placed));
  EXPECT_EQ(md, 1);
}

// "&OK" keeps the view going; "&Abbruch", the close box and closing the main
// window leave it. The matchday shown is written back either way.
TEST(MatchdayPicker, OkContinuesAndEveryOtherWayLeaves) {
  struct Case {
    const char* name;
    InputEvent event;
    bool leave;
  };
  const Case cases[] = {
      {"OK", InputEvent::command(MatchdayPickerDialogNo, Ok), false},
      {"Abbruch", InputEvent::command(MatchdayPickerDialogNo, Cancel), true},
      {"close box", InputEvent::command(MatchdayPickerDialogNo, Dialog::CloseBox), true},
      {"main window closed", InputEvent::close(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Prepare(app, 18);
    app.state.LeaveView = !c.leave;  // left by an earlier view
    app.ui.script(InputEvent::command(MatchdayPickerDialogNo, Plus));
    app.ui.script(InputEvent::command(MatchdayPickerDialogNo + 1, Ok));  // another dialog's button: not ours
    app.ui.script(c.event);
    int md = 5;
    PickMatchday(app.state, app.ui, md);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_EQ(app.state.LeaveView, c.leave);
    EXPECT_EQ(md, 6);
    EXPECT_EQ(app.ui.dialog(), nullptr);
  }
}

}  // namespace
}  // namespace kelvaro
