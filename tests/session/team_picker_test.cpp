#include "session/team_picker.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <vector>

#include "league/codepage.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;
using namespace TeamPickerControl;

void Prepare(TestApp& app, int teams) {
  app.state.season = testing::MakeSeason(teams);
  app.state.season.TeamName[0] = Utf8ToCp850("Bayern München.");
  app.state.season.TeamName[teams - 1] = "Spielfrei......";
}

void Click(TestApp& app, int id) {
  app.ui.script([&app, id] { app.ui.dialog()->click(id); });
}

// Team 2k on the left and 2k + 1 on the right of row k; "&Schließen" below
// the last row. An odd count (a season file may hold one) leaves the last
// row half full and "&Schließen" clear of its button.
TEST(TeamPicker, TwoTeamsPerRowAndTheCloseButtonBelow) {
  struct Case {
    int teams;
    QRect lastTeam;
    int closeY;
    int height;
  };
  const Case cases[] = {
      {18, QRect(180, 22 * 8 + 6, 170, 20), 11 * 17 + 22, 11 * 17 + 86},
      {2, QRect(180, 6, 170, 20), 11 + 22, 11 + 86},
      {5, QRect(4, 22 * 2 + 6, 170, 20), 22 * 3 + 11, 22 * 3 + 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    TestApp app;
    Prepare(app, c.teams);
    app.ui.script([&] {
      Dialog* d = app.ui.dialog();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->number(), TeamPickerDialogNo);
      EXPECT_EQ(d->widget()->windowTitle().toStdString(), "Bitte wählen Sie eine Mannschaft aus:");
      EXPECT_EQ(d->widget()->size(), QSize(364, c.height));
      EXPECT_EQ(d->widget()->pos(), QPoint(60, 25)) << "placed at the caller's offset";
      EXPECT_EQ(d->control(Team + 0)->geometry(), QRect(4, 6, 170, 20));
      EXPECT_EQ(d->control(Team + c.teams - 1)->geometry(), c.lastTeam);
      EXPECT_FALSE(d->has(Team + c.teams));
      const QRect close = d->control(Close)->geometry();
      EXPECT_EQ(close, QRect(113, c.closeY, 100, 26));
      EXPECT_GT(close.top(), c.lastTeam.bottom()) << "no team button under \"&Schließen\"";
      EXPECT_LT(close.bottom(), c.height);
      EXPECT_EQ(Cp1252ToUtf8(d->text(Close)), "&Schließen");
      // The buttons name the teams without the dots that pad the names.
      EXPECT_EQ(Cp1252ToUtf8(d->text(Team + 0)), "Bayern München");
      EXPECT_EQ(d->text(Team + c.teams - 1), "Spielfrei");
    });
    Click(app, Close);
    PickTeam(app.state, app.ui, 60, 25);
    EXPECT_FALSE(app.ui.scriptUsedUp());
  }
}

// Up to 64 teams the picker stays inside the main window: from 28 teams it
// moves up, beyond 32 it takes a third column and beyond 48 a fourth, and
// no two buttons lie on each other.
TEST(TeamPicker, BigLeaguesStayInsideTheWindow) {
  struct Case {
    int teams, width;
  };
  for (const Case& c : {Case{28, 364}, Case{40, 364 + 176}, Case{64, 364 + 2 * 176}}) {
    SCOPED_TRACE(c.teams);
    TestApp app;
    Prepare(app, c.teams);
    app.ui.script([&] {
      Dialog* d = app.ui.dialog();
      ASSERT_NE(d, nullptr);
      const QRect placed(d->widget()->pos(), d->widget()->size());
      EXPECT_EQ(placed.width(), c.width);
      EXPECT_TRUE(QRect(0, 0, 800, 435).contains(placed)) << placed.x() << "," << placed.y();
      std::vector<QRect> buttons;
      for (int team = 0; team <= c.teams; ++team) {
        const QRect button = d->control(team < c.teams ? Team + team : Close)->geometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), placed.size()).contains(button)) << team;
        for (const QRect& other : buttons) EXPECT_FALSE(other.intersects(button)) << team;
        buttons.push_back(button);
      }
    });
    Click(app, Close);
    PickTeam(app.state, app.ui, 188, 70);
    EXPECT_FALSE(app.ui.scriptUsedUp());
  }
}

// Beyond 64 teams the buttons go 64 to a page in the places of the first
// page's; Page Down and the scroll bar turn the page, and a team of a later
// page is picked as any other.
TEST(TeamPicker, HugeLeaguesListTheirTeamsAPageAtATime) {
  TestApp app;
  Prepare(app, 128);
  struct Seen {
    bool firstShown, lastShown;
    std::string page;
  };
  std::vector<Seen> seen;
  QRect firstPlace, laterPlace, placed;
  const auto note = [&] {
    app.ui.script([&] {
      Dialog* d = app.ui.dialog();
      seen.push_back({!d->control(Team + 0)->isHidden(), !d->control(Team + 127)->isHidden(), d->text(Page)});
    });
  };
  note();
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  note();
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    firstPlace = d->control(Team + 0)->geometry();
    laterPlace = d->control(Team + 64)->geometry();
    placed = QRect(d->widget()->pos(), d->widget()->size());
    d->moveScrollBar(PageBar, 0);
  });
  note();
  app.ui.script(InputEvent::keyDown(Key::PageDown));
  Click(app, Team + 100);
  PickTeam(app.state, app.ui, 188, 70);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].firstShown);
  EXPECT_FALSE(seen[0].lastShown);
  EXPECT_EQ(seen[0].page, "Bild auf/ab: Seite 1/2");
  EXPECT_FALSE(seen[1].firstShown);
  EXPECT_TRUE(seen[1].lastShown);
  EXPECT_EQ(seen[1].page, "Bild auf/ab: Seite 2/2");
  EXPECT_TRUE(seen[2].firstShown) << "the scroll bar turns back";
  EXPECT_EQ(laterPlace, firstPlace);
  EXPECT_TRUE(QRect(0, 0, 800, 435).contains(placed));
  EXPECT_FALSE(app.state.DialogCancelled);
  EXPECT_EQ(app.state.SelectedTeam, 100);
}

TEST(TeamPicker, ATeamButtonSelectsItsTeam) {
  TestApp app;
  Prepare(app, 18);
  app.state.DialogCancelled = true;  // left by an earlier dialog
  Click(app, Team + 17);
  PickTeam(app.state, app.ui, 0, 0);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_FALSE(app.state.DialogCancelled);
  EXPECT_EQ(app.state.SelectedTeam, 17);
  EXPECT_EQ(app.ui.dialog(), nullptr) << "the dialog is gone";
}

// "&Schließen", the close box and closing the main window: no choice, and
// the team chosen before stays selected.
TEST(TeamPicker, LeavingWithoutAChoiceCancels) {
  struct Case {
    const char* name;
    InputEvent event;
  };
  const Case cases[] = {{"Schließen", InputEvent::command(TeamPickerDialogNo, Close)},
                        {"close box", InputEvent::command(TeamPickerDialogNo, Dialog::CloseBox)},
                        {"main window closed", InputEvent::close()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Prepare(app, 18);
    app.state.SelectedTeam = 4;
    app.ui.script(InputEvent::command(TeamPickerDialogNo + 1, Team + 2));  // another dialog's button: not ours
    app.ui.script(c.event);
    PickTeam(app.state, app.ui, 0, 0);
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_TRUE(app.state.DialogCancelled);
    EXPECT_EQ(app.state.SelectedTeam, 4);
  }
}

// A league of 101 teams has 102 with the bye team: team 100 is a real club,
// and its button must not be taken for "&Schließen".
TEST(TeamPicker, TeamHundredIsNotTheCloseButton) {
  {
    TestApp app;
    Prepare(app, 102);
    app.ui.script([&] { EXPECT_EQ(app.ui.dialog()->text(Team + 100), "Team 101"); });
    Click(app, Team + 100);
    PickTeam(app.state, app.ui, 0, 0);
    EXPECT_FALSE(app.state.DialogCancelled);
    EXPECT_EQ(app.state.SelectedTeam, 100);
  }
  {
    TestApp app;
    Prepare(app, 102);
    Click(app, Close);
    PickTeam(app.state, app.ui, 0, 0);
    EXPECT_TRUE(app.state.DialogCancelled);
    EXPECT_EQ(app.state.SelectedTeam, 0);
  }
}

}  // namespace
}  // namespace kelvaro
