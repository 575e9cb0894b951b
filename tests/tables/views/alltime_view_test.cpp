#include "tables/views/alltime_view.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "league/text_format.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// A season of `teams` clubs named "Club <first>" onwards; club n holds n
// overall points, so the table ranks the higher numbers first.
Season Clubs(int first, int teams, const std::string& code = "1", const std::string& seasonText = "19_20") {
  Season s = MakeSeason(teams, code, seasonText);
  for (int team = 0; team < teams; ++team) {
    s.TeamName[team] = PadTeamName("Club " + std::to_string(first + team));
    s.Stats[Overall][team] = {1, 0, static_cast<uint8_t>(first + team), 0};
  }
  return s;
}

// Two seasons of league 1 with 27 clubs in all; the second one is loaded.
struct League : TestApp {
  explicit League(int secondTeams = 18) {
    store("1_18_19.DAT", Clubs(1, 18, "1", "18_19"));
    store("1_19_20.DAT", Clubs(10, secondTeams));
    load("1_19_20.DAT");
  }
  // The first rank the view shows, from its top row, and the page's name.
  int shownTop() const { return std::atoi(canvas.textAt(0, 56).substr(0, 4).c_str()); }
  std::string shownPage() const { return Cp850ToUtf8(canvas.textAt(456, 12)); }
};

TEST(AllTimeView, ComputingWritesTheFileAndShowsTheOverallPage) {
  League app;
  app.ui.script([&] {
    EXPECT_TRUE(app.state.AllTimeViewOn);
    EXPECT_EQ(app.canvas.textAt(8, 12), "Ewige Tabelle der 1. Bundesliga 19/20");
    EXPECT_EQ(app.shownPage(), "Gesamtbilanz  ");
    EXPECT_EQ(app.canvas.textAt(8, 24), "Punkte wie gespielt");
    EXPECT_EQ(app.canvas.textAt(616, 372), "Weiter mit +/-/P/D/X");
    EXPECT_EQ(app.canvas.textAt(16, 37), "Pl. Mannschaft        Sp.    g.   u.   v.      Tore         Punkte");
    // Twenty rows from rank 1. Clubs 10 to 18 played both seasons: Club 18
    // leads with 2 × 18 points; Club 13 and Club 26 hold 26 each, and Club 13's
    // two seasons give it the greater goal difference.
    EXPECT_EQ(app.canvas.textAt(0, 56), "   1. Club 18........     0     0    0    0      2 : 0        36 : 0   ");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 5).substr(0, 21), "   6. Club 27........");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 6).substr(0, 21), "   7. Club 13........");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 7).substr(0, 21), "   8. Club 26........");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 7).substr(57), "     26 : 0   ");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 19).substr(0, 6), "  20. ");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 20), "");
    const ScrollBar& v = app.ui.vertical();
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(std::make_tuple(v.minimum, v.maximum, v.page, v.position), std::make_tuple(0, 24, 18, 0));
    const ScrollBar& h = app.ui.horizontal();
    EXPECT_TRUE(h.shown);
    EXPECT_EQ(std::make_tuple(h.minimum, h.maximum, h.position), std::make_tuple(0, 2, 0));
  });
  app.ui.scriptKeys("X");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "X leaves the view";
  EXPECT_FALSE(app.state.AllTimeViewOn);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_FALSE(app.ui.horizontal().shown);
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(app.state.DataFolder + "1_LIGA.EWG", bytes));
  EXPECT_EQ(bytes.size(), AllTimeFileBytes(27));
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT");
  EXPECT_TRUE(app.platform.calls.empty());
}

TEST(AllTimeView, KeysWheelAndScrollBarsMoveTheListAndTurnThePages) {
  struct Step {
    InputEvent event;
    int top;
    std::string page;
  };
  const std::string all = "Gesamtbilanz  ", home = "Heimbilanz    ", away = "Auswärtsbilanz";
  const Step steps[] = {
      {InputEvent::keyDown(Key::End), 8, all},  // 27 clubs: the last top rank is 27 - 19
      {InputEvent::keyDown(Key::PageDown), 8, all},
      {InputEvent::keyDown(Key::PageUp), 1, all},    // 10 back, not before 1
      {InputEvent::keyDown(Key::PageDown), 8, all},  // 18 on, not past the end
      {InputEvent::keyDown(Key::PageUp), 1, all},
      {InputEvent::keyDown(Key::Up), 1, all},
      {InputEvent::keyDown(Key::Down), 2, all},
      {InputEvent::wheel(-120), 3, all},
      {InputEvent::wheel(120), 2, all},
      {InputEvent::vscroll(5), 6, all},
      {InputEvent::vscroll(24), 8, all},
      {InputEvent::vscroll(0), 1, all},
      {InputEvent::keyDown(Key::Home), 1, all},
      {InputEvent::character('+'), 1, home},
      {InputEvent::character('+'), 1, away},
      {InputEvent::character('+'), 1, all},  // from the last page back to the first
      {InputEvent::character('-'), 1, away},
      {InputEvent::keyDown(Key::Right), 1, away},  // the arrows stop at the ends
      {InputEvent::keyDown(Key::Left), 1, home},
      {InputEvent::keyDown(Key::Left), 1, all},
      {InputEvent::keyDown(Key::Left), 1, all},
      {InputEvent::hscroll(2), 1, away},
      {InputEvent::keyDown(Key::End), 8, away},
  };
  League app;
  for (const Step& step : steps) {
    app.ui.script(step.event);
    app.ui.script([&] {
      EXPECT_EQ(app.shownTop(), step.top) << step.event.code;
      EXPECT_EQ(app.ui.vertical().position, step.top - 1) << step.event.code;
      EXPECT_EQ(app.shownPage(), step.page) << step.event.code;
      EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(8, 372)),
                "Bild auf/ab  Plätze " + std::to_string(step.top) + "-" + std::to_string(step.top + 19) + " von 27")
          << step.event.code;
    });
  }
  app.ui.script(InputEvent::character(27));
  ComputeAllTimeTable(app.state, app.ui, 2019);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "ESC leaves the view";
}

// With fewer than 20 clubs the list never moves: ListTop stays 1.
TEST(AllTimeView, ASmallTableNeverScrollsAboveItsFirstRank) {
  TestApp app;
  app.store("1_19_20.DAT", Clubs(1, 4));
  app.load("1_19_20.DAT");
  for (const InputEvent& e : {InputEvent::keyDown(Key::End), InputEvent::keyDown(Key::PageDown),
                              InputEvent::keyDown(Key::Down), InputEvent::wheel(-120), InputEvent::vscroll(1)}) {
    app.ui.script(e);
    app.ui.script([&] {
      EXPECT_EQ(app.canvas.textAt(0, 56).substr(0, 6), "   1. ") << e.code;
      EXPECT_EQ(app.ui.vertical().position, 0) << e.code;
      EXPECT_EQ(app.canvas.textAt(8, 372), "") << "no ranks to move to";
    });
  }
  ComputeAllTimeTable(app.state, app.ui, 2019);
}

TEST(AllTimeView, TheSplitSeasonKeepsTheLoadedLeagueCode) {
  TestApp app;
  app.store("2_90_91.DAT", Clubs(1, 4, "2", "90_91"));
  app.store("N_91_92.DAT", Clubs(5, 4, "N", "91_92"));
  app.store("S_91_92.DAT", Clubs(9, 4, "S", "91_92"));
  app.load("N_91_92.DAT");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  EXPECT_EQ(app.state.season.LeagueCode, "N");
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "N_91_92.DAT");
  EXPECT_EQ(app.state.AllTime.RowCount, 12);
  EXPECT_TRUE(FileExists(app.state.DataFolder + "2_LIGA.EWG"));
}

// A damaged season file of the league is named before the table is shown;
// the seasons beside it still count.
TEST(AllTimeView, ASeasonFileThatCannotBeReadIsNamed) {
  League app;
  testing::WriteBytes(app.state.DataFolder + "1_17_18.DAT", EncodeSeason(Clubs(1, 18, "1", "17_18")).substr(0, 99));
  app.ui.script([&] {
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "1_17_18.DAT ist beschädigt und wurde nicht mitgezählt.");
    EXPECT_TRUE(app.state.AllTimeViewOn);
  });
  app.ui.scriptKeys("X");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.state.AllTime.RowCount, 27);
}

TEST(AllTimeView, The256thClubIsToldAndNothingIsWrittenOrShown) {
  TestApp app;
  app.store("1_17_18.DAT", Clubs(1, 128, "1", "17_18"));
  app.store("1_18_19.DAT", Clubs(129, 100, "1", "18_19"));
  app.store("1_19_20.DAT", Clubs(229, 28));
  app.load("1_19_20.DAT");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Zu viele Vereine für die ewige Tabelle (höchstens 255).");
  // The wait screen stands behind the alert, at the file that overflowed.
  EXPECT_EQ(app.canvas.textAt(200, 108), "B I T T E   W A R T E N !");
  EXPECT_EQ(app.canvas.textAt(184, 132), "EWIGE TABELLE WIRD BERECHNET !");
  EXPECT_EQ(app.canvas.textAt(168, 156), "1_19_20.DAT wird gerade geladen !");
  EXPECT_FALSE(FileExists(app.state.DataFolder + "1_LIGA.EWG"));
  EXPECT_EQ(app.state.AllTime.RowCount, 0);
  EXPECT_FALSE(app.ui.vertical().shown);
  // "a&nzeigen" finds no file and shows nothing either.
  ShowAllTimeTable(app.state, app.ui);
  EXPECT_FALSE(app.ui.vertical().shown);
}

TEST(AllTimeView, ShowingAfterALeagueSwitchReadsThatLeaguesFile) {
  League app;
  ComputeAllTimeTable(app.state, app.ui, 2019);
  ASSERT_EQ(app.state.AllTime.LeagueCode, "1");
  app.ui.cancelClose();  // the view ended on the close of the used-up script
  app.store("RN_19_20.DAT", Clubs(50, 4, "RN"));
  app.load("RN_19_20.DAT");

  // No RN_LIGA.EWG: nothing is shown, and nothing is said.
  ShowAllTimeTable(app.state, app.ui);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_TRUE(app.platform.calls.empty());

  // A damaged one is told.
  testing::WriteBytes(app.state.DataFolder + "RN_LIGA.EWG", std::string(2906, '\0'));
  ShowAllTimeTable(app.state, app.ui);
  EXPECT_FALSE(app.ui.vertical().shown);
  ASSERT_EQ(app.platform.calls.size(), 1u);
  EXPECT_EQ(app.platform.calls[0].title, "Die Datei RN_LIGA.EWG ist keine gültige Datei der ewigen Tabelle.");

  // A good one is read and shown under the loaded league's title.
  AllTimeTable rn;
  ASSERT_EQ(ComputeAllTimeTable(app.state.DataFolder, "RN", 2019, rn), AllTimeResult::Ok);
  std::string error;
  ASSERT_TRUE(WriteAllTimeFile(app.state.DataFolder, rn, error)) << error;
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(8, 12), "Ewige Tabelle der Regional NORD 19/20");
    EXPECT_EQ(app.canvas.textAt(0, 56).substr(0, 21), "   1. Club 53........");
    EXPECT_EQ(app.canvas.textAt(0, 56 + 16 * 4), "");
  });
  ShowAllTimeTable(app.state, app.ui);
  EXPECT_EQ(app.state.AllTime.LeagueCode, "RN");
  EXPECT_EQ(app.state.AllTime.RowCount, 4);
}

// "P" switches between the points as played and three points a win in every
// season: the heading names them, the ranking and the file follow, and
// showing the table again shows what the file holds.
TEST(AllTimeView, PSwitchesThePointsAndTheFileFollows) {
  TestApp app;
  // A season of the two-point rule: Club 1 won four games for its 1 stored point, Club 4 holds 4.
  Season old = Clubs(1, 4, "1", "94_95");
  for (int md = 0; md < 4; ++md) old.Outcome[md][0] = md % 2 ? 'S' : 's';
  app.store("1_94_95.DAT", old);
  app.load("1_94_95.DAT");
  const std::string file = app.state.DataFolder + "1_LIGA.EWG";
  const auto ruleInFile = [&] {
    std::string bytes;
    return testing::ReadTestFile(file, bytes) && bytes.size() == AllTimeFileBytes(4)
               ? bytes[AllTimeFileBytesWithoutRule(4)]
               : -1;
  };
  app.ui.scriptKeys("p");
  app.ui.script([&] {
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(8, 24)), "Drei-Punkte-Regel für alle Spielzeiten");
    EXPECT_EQ(app.canvas.textAt(0, 56).substr(0, 21), "   1. Club 1.........");
    EXPECT_EQ(app.canvas.textAt(0, 56).substr(57), "      5 : 0   ");
    EXPECT_EQ(ruleInFile(), 1);
  });
  app.ui.scriptKeys("x");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  EXPECT_FALSE(app.ui.scriptUsedUp());

  // Shown again from the file: still three points a win; "P" goes back.
  app.state.AllTime = AllTimeTable();
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(0, 56).substr(0, 21), "   1. Club 1........."); });
  app.ui.scriptKeys("p");
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(8, 24), "Punkte wie gespielt");
    EXPECT_EQ(app.canvas.textAt(0, 56).substr(0, 21), "   1. Club 4.........");
    EXPECT_EQ(ruleInFile(), 0);
  });
  app.ui.scriptKeys("x");
  ShowAllTimeTable(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(app.platform.calls.empty());

  // A file of the older layout knows no two-point wins: "P" asks for a new computation.
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(file, bytes));
  testing::WriteBytes(file, bytes.substr(0, AllTimeFileBytesWithoutRule(4)));
  app.state.AllTime = AllTimeTable();
  app.ui.scriptKeys("px");
  ShowAllTimeTable(app.state, app.ui);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title,
            "Die Datei 1_LIGA.EWG kennt die Siege der Zwei-Punkte-Jahre nicht. Bitte die ewige Tabelle neu berechnen.");
  EXPECT_EQ(app.state.AllTime.Points, AllTimePoints::AsPlayed);
}

TEST(AllTimeView, PrintingPutsEachViewOnAPageOfItsOwnWhenItDoesNotFit) {
  League app;
  app.ui.scriptKeys("dj");
  app.ui.script([&] { EXPECT_EQ(app.shownPage(), "Gesamtbilanz  "); });
  app.ui.scriptKeys("x");
  ComputeAllTimeTable(app.state, app.ui, 2019);
  ASSERT_EQ(app.platform.printed.size(), 1u);
  const PrintJob& job = app.platform.printed[0];
  EXPECT_EQ(job.name, "Ewige Tabelle");
  EXPECT_EQ(job.fontFace, "Courier New");
  EXPECT_EQ(job.fontPoints, 10);
  // A4 at 600 dpi in the recording platform: w = 4800 / 84 = 57, h = 6800 / 60 = 113.
  // 27 rows take the view below 6800 - 28 h, so every view starts a page.
  ASSERT_EQ(job.pages.size(), 3u);
  const std::string titles[] = {"Gesamtbilanz", "Heimbilanz", Utf8ToCp1252("Auswärtsbilanz")};
  for (int view = 0; view < 3; ++view) {
    const auto texts = job.textsOf(view);
    ASSERT_EQ(texts.size(), 3u + 27) << view;
    EXPECT_EQ(texts[0], "57,226:Ewige Tabelle der 1. Bundesliga 19/20  " + titles[view]);
    EXPECT_EQ(texts[1], "57,339:Punkte wie gespielt");
    EXPECT_EQ(texts[2], "57,452:  Pl. Mannschaft        Sp.    g.   u.   v.      Tore         Punkte");
    // The rows start a third of a row below the double line.
    EXPECT_EQ(texts[3].substr(0, 12), "57,603:   1.");
    EXPECT_EQ(texts[29].substr(0, 12), "57,3541:  27");
  }
  int lines = 0;
  for (const PrintItem& item : job.pages[0].items)
    if (item.kind == PrintItem::Kind::Line) {
      EXPECT_EQ(std::make_tuple(item.x, item.x2), std::make_tuple(114, 4503));
      ++lines;
    }
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace kelvaro
