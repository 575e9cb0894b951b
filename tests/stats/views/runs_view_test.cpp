#include "stats/views/runs_view.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/season_file.h"
#include "support/test_app.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

using testing::TestApp;

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

// The name in the first row of the table, without the padding dots.
std::string FirstRowName(const Canvas& canvas) {
  std::string row = Cp850ToUtf8(canvas.textAt(8, 106));
  if (row.size() < 19) return row;
  row = row.substr(4, 16);
  return row.substr(0, row.find_last_not_of(". ") + 1);
}

// The 2019/20 Bundesliga as bundled: the leaders named at the top, the
// table sorted by the run the keys choose.
TEST(RunsView, NamesTheLeadersAndSortsByTheChosenRun) {
  TestApp app;
  app.state.DataFolder = Bundled;
  ASSERT_EQ(LoadSeasonFile(Bundled + "1_19_20.DAT", Bundled, app.state.season), LoadResult::Ok);
  const struct {
    const char* keys;
    const char* firstTeam;
    const char* sortedBy;
  } steps[] = {
      {"", "Bayern München", "sortiert nach: längste Serie: Spiele ohne Niederlage"},
      {"O", "FC Schalke 04", "sortiert nach: längste Serie: Spiele ohne Sieg"},
      {"N", "Werder Bremen", "sortiert nach: längste Serie: Niederlagen"},
      {"J", "SC Paderborn 07", "sortiert nach: laufende Serie: Niederlagen"},
      {"-", "FC Schalke 04", "sortiert nach: laufende Serie: Spiele ohne Sieg"},
      {"J+", "Werder Bremen", "sortiert nach: längste Serie: Niederlagen"},
  };
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(8, 4), "Serien 1. Bundesliga 19/20 bis zum 34. Spieltag");
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(8, 20)), "Siege: Bayern München, 13 (22.-34.)");
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(412, 20)), "ungeschlagen: Bayern München, 20 (15.-34.)");
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(412, 32)), "Niederlagen: Werder Bremen, 6 (19.-24.)");
  });
  for (const auto& step : steps) {
    app.ui.scriptKeys(step.keys);
    app.ui.script([&app, &step] {
      EXPECT_EQ(FirstRowName(app.canvas), step.firstTeam) << step.keys;
      EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(8, 58)), step.sortedBy) << step.keys;
    });
  }
  app.ui.script(InputEvent::keyDown(Key::F1));
  app.ui.scriptKeys("X");
  ShowRuns(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].title.find("G  Spiele ohne Gegentor"), std::string::npos) << messages[0].title;
}

// 30 teams: the table pages by 24 rows; Page Down and Up turn, Home and End
// jump, a new order starts again on the first page.
TEST(RunsView, PagesALeagueOfMoreThanTwentyFourTeams) {
  TestApp app;
  app.state.season = testing::MakeSeason(30);
  testing::PlayUpTo(app.state.season, 5);
  ASSERT_TRUE(ComputeTableStats(app.state.season));
  SetLeagueTitle(app.state.season);
  const auto firstPlace = [&app] { return app.canvas.textAt(8, 106).substr(0, 3); };
  const struct {
    int key;
    const char* typed;
    const char* place;
    const char* page;
  } steps[] = {
      {0, "", " 1.", "Seite 1/2"},
      {Key::PageDown, "", "25.", "Seite 2/2"},
      {Key::PageDown, "", " 1.", "Seite 1/2"},
      {Key::PageUp, "", "25.", "Seite 2/2"},
      {Key::Home, "", " 1.", "Seite 1/2"},
      {Key::End, "", "25.", "Seite 2/2"},
      {0, "O", " 1.", "Seite 1/2"},
  };
  for (const auto& step : steps) {
    if (step.key != 0) app.ui.script(InputEvent::keyDown(step.key));
    app.ui.scriptKeys(step.typed);
    app.ui.script([&app, &step, &firstPlace] {
      EXPECT_EQ(firstPlace(), step.place) << step.key << step.typed;
      EXPECT_TRUE(app.canvas.shows(step.page)) << step.key << step.typed;
      // The last row of a page stands above the foot line.
      EXPECT_EQ(app.canvas.textAt(8, 106 + 24 * 12), "");
    });
  }
  app.ui.scriptKeys("X");
  ShowRuns(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

}  // namespace
}  // namespace kelvaro
