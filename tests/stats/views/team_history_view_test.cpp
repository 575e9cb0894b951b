#include "stats/views/team_history_view.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "session/team_picker.h"
#include "stats/season_history.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

void Click(TestApp& app, int id) {
  app.ui.script([&app, id] { app.ui.dialog()->click(id); });
}

// Three seasons; the team asked for plays in the first and the last. "X"
// asks for another team, End keeps the short list at its top, the right
// mouse button leaves.
TEST(TeamHistory, ListsTheSeasonsOfOneTeamAfterAnother) {
  TestApp app;
  const char* const texts[] = {"16_17", "17_18", "18_19"};
  for (int i = 0; i < 3; ++i) {
    Season s = testing::MakeSeason(4, "1", texts[i]);
    if (i == 1) s.TeamName[0] = PadTeamName("Aufsteiger");
    s.TableOrder[Overall] = {3, 2, 1, 0};
    for (int md = 0; md < s.MatchdayCount; ++md)
      for (int t = 0; t < 4; ++t) s.Outcome[md][t] = 'S';
    app.store(std::string("1_") + texts[i] + ".DAT", s);
  }
  app.load("1_18_19.DAT");
  const Season& s = app.state.season;
  Click(app, TeamPickerControl::Team + 0);
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(80, 4), "Saison-Bilanz einer Mannschaft der 1. Bundesliga 18/19");
    EXPECT_EQ(app.canvas.textAt(4, 20), "Mannschaft: " + s.TeamName[0]);
    EXPECT_EQ(app.canvas.textAt(360, 20), "P l a t z i e r u n g e n");
    EXPECT_EQ(app.canvas.textAt(4, 33), SeasonHistoryHeader());
    EXPECT_EQ(app.canvas.textAt(4, 48).substr(0, 9), "16/17   6");
    EXPECT_EQ(app.canvas.textAt(4, 59), "17/18" + std::string(76, ' '));
    EXPECT_EQ(app.canvas.textAt(4, 70).substr(0, 5), "18/19");
    EXPECT_EQ(app.canvas.textAt(4, 394), "Anzahl der Meisterschaften: 0");
    EXPECT_EQ(app.canvas.textAt(300, 394), "Durchschnittliche Platzierung:  4.0");
  });
  app.ui.script(InputEvent::keyDown(Key::End));
  app.ui.script(InputEvent::character('2'));  // no games to pick here
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(4, 48).substr(0, 5), "16/17"); });
  app.ui.script(InputEvent::character('x'));
  app.ui.script([&] { ASSERT_NE(app.ui.dialog(), nullptr); });
  Click(app, TeamPickerControl::Team + 3);
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(4, 394), "Anzahl der Meisterschaften: 3");
    EXPECT_EQ(app.canvas.textAt(300, 394), "Durchschnittliche Platzierung:  1.0");
  });
  app.ui.script(InputEvent::mouseDown(MouseButton::Right, 300, 200));
  ShowTeamHistory(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "left by the right mouse button";
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_FALSE(app.state.LeaveView);
}

}  // namespace
}  // namespace kelvaro
