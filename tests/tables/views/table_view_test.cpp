#include "tables/views/table_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "league/codepage.h"
#include "league/files.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "tables/table_export.h"
#include "tables/table_rows.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// A season computed after matchday 10 (or its last); row p is drawn at y = 75 + 17 p.
void Prepare(TestApp& app, int teams = 18, bool threePoints = true) {
  Season s = testing::MakeSeason(teams, "RW", "19_20");
  testing::PlayUpTo(s, std::min(9, s.MatchdayCount - 1));
  s.ThreePointRule = threePoints ? 255 : 0;
  SetLeagueTitle(s);
  DeriveMatchdayValues(s);
  ComputeTableStats(s);
  app.state.season = s;
  app.state.SeasonFilePath = app.state.DataFolder + "RW_19_20.DAT";
}

// What the view shows as its page: the left table's title and the scroll bar.
struct Shown {
  std::string title;
  int bar;
  bool total;
};

Shown Page(TestApp& app) { return {app.canvas.textAt(4, 33), app.ui.vertical().position, app.state.TotalTableShown}; }

std::string TitlesOf(const Season& s, int k) { return s.TableTitle[k] + std::string(14, ' ') + s.TableTitle[k + 1]; }

TEST(TableView, FirstPageShowsOverallAndRecentTables) {
  TestApp app;
  Prepare(app);
  const Season& s = app.state.season;
  app.ui.script([&] {
    EXPECT_TRUE(app.state.TableViewOn);
    EXPECT_EQ(app.state.RowHeight, 17);
    EXPECT_TRUE(app.ui.vertical().shown);
    EXPECT_EQ(app.ui.vertical().maximum, 3);
    EXPECT_EQ(app.canvas.textAt(208, 6), "Tabellen der Regional WEST 19_20");
    EXPECT_EQ(app.canvas.textAt(68, 399), TableKeysLine);
    EXPECT_EQ(app.canvas.textAt(4, 33), TitlesOf(s, 0));
    EXPECT_EQ(app.canvas.textAt(12, 55), Utf8ToCp850("Plätze Mannschaft      Sp Tore   Df  Pkte") +
                                             std::string(10, ' ') + "# Mannschaft      Sp Tore   Df  Pkte");
    TieCarries carry;
    ClearTieCarries(carry);
    for (int p = 0; p < 18; ++p) {
      EXPECT_EQ(app.canvas.textAt(4, 75 + 17 * p), ScreenRow(s, Overall, p, carry[Overall])) << p;
      EXPECT_EQ(app.canvas.textAt(412, 75 + 17 * p), ScreenRow(s, Recent, p, carry[Recent])) << p;
    }
  });
  app.ui.scriptKeys("x");
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.state.TableViewOn);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "x leaves the view";
}

// From 26 teams the rows close up so that the last stays above the key line.
TEST(TableView, RowHeightFollowsTheTeamCount) {
  const std::pair<int, int> cases[] = {{12, 21}, {14, 17}, {18, 17}, {20, 15}, {22, 13},
                                       {24, 13}, {10, 13}, {26, 12}, {28, 11}, {29, 11}};
  for (auto [teams, height] : cases) EXPECT_EQ(TableRowHeight(teams), height) << teams;
}

// A league of more teams than a screen holds shows each page's ranks in
// parts of equal size at the row distance of 13 pixels.
TEST(TableView, BigLeaguesShowTheRanksInParts) {
  const struct {
    int teams;
    int parts;
    int ranksOfAPart;
    int rowHeight;
  } cases[] = {{24, 1, 24, 13}, {29, 1, 29, 11}, {30, 2, 15, 13}, {45, 2, 23, 13}, {64, 3, 22, 13}, {128, 6, 22, 13}};
  for (const auto& c : cases) {
    const RowPages parts = TableRowPages(c.teams);
    EXPECT_EQ(parts.count(), c.parts) << c.teams;
    EXPECT_EQ(parts.PerPage, c.ranksOfAPart) << c.teams;
    EXPECT_EQ(TableRowHeight(c.teams), c.rowHeight) << c.teams;
  }
}

// The screen row of rank p as the screen draws it, with the place shared
// by the ranks before it.
std::string RowAfterTheRanksBefore(const Season& s, int kind, int p) {
  TieCarries carry;
  ClearTieCarries(carry);
  const FigureWidths widths = FigureWidthsOf(s, kind);
  std::string row;
  for (int q = 0; q <= p; ++q) row = ScreenRow(s, kind, q, carry[kind], widths);
  return row;
}

// Whether some text drawn at (x, y) still shows a character.
bool ShowsTextAt(const Canvas& canvas, int x, int y) {
  for (const Canvas::ShownText& shown : canvas.shownTexts())
    if (shown.text.x == x && shown.text.y == y && !shown.shown.isEmpty() &&
        shown.text.text.find_first_not_of(' ') != std::string::npos)
      return true;
  return false;
}

// 45 teams: parts of 23 and 22 ranks; the keys, wheel and scroll bar step
// through the parts of a page before they turn to the next page.
TEST(TableView, KeysStepThroughThePartsOfEachPage) {
  TestApp app;
  Prepare(app, 45);
  const Season& s = app.state.season;
  const int firstRowY = 13 + 58;
  const struct {
    InputEvent event;
    int page;
    int part;
  } cases[] = {
      {InputEvent::character('+'), 0, 1},
      {InputEvent::character('+'), 1, 0},
      {InputEvent::keyDown(Key::PageDown), 1, 1},
      {InputEvent::keyDown(Key::Down), 2, 0},
      {InputEvent::keyDown(Key::End), 3, 1},
      {InputEvent::character('+'), 3, 1},
      {InputEvent::character('-'), 3, 0},
      {InputEvent::keyDown(Key::PageUp), 2, 1},
      {InputEvent::keyDown(Key::Home), 0, 0},
      {InputEvent::character('-'), 0, 0},
      {InputEvent::character('3'), 2, 0},
      {InputEvent::vscroll(7), 3, 1},
      {InputEvent::wheel(120), 3, 0},
      {InputEvent::vscroll(1), 0, 1},
      {InputEvent::character(' '), 3, 0},
      {InputEvent::wheel(-120), 3, 1},
  };
  app.ui.script([&] {
    EXPECT_EQ(app.ui.vertical().maximum, 7);
    EXPECT_EQ(app.canvas.textAt(628, 399), "+/- Seite   Seite 1/2");
  });
  int step = 0;
  for (const auto& c : cases) {
    app.ui.script(c.event);
    app.ui.script([&app, &s, c, step, firstRowY] {
      EXPECT_EQ(app.state.LeftKind, 2 * c.page) << "step " << step;
      EXPECT_EQ(app.ui.vertical().position, 2 * c.page + c.part) << "step " << step;
      EXPECT_EQ(app.canvas.textAt(628, 399), "+/- Seite   Seite " + std::to_string(c.part + 1) + "/2")
          << "step " << step;
      const int first = 23 * c.part;
      const int kind = c.page == 3 ? Overall : 2 * c.page;
      EXPECT_EQ(app.canvas.textAt(4, firstRowY), RowAfterTheRanksBefore(s, kind, first)) << "step " << step;
      if (c.page < 3)
        EXPECT_EQ(app.canvas.textAt(412, firstRowY), RowAfterTheRanksBefore(s, kind + 1, first)) << "step " << step;
      // The second part's 22 rows leave nothing of the first part's 23rd.
      EXPECT_EQ(ShowsTextAt(app.canvas, 4, firstRowY + 22 * 13), c.part == 0) << "step " << step;
    });
    ++step;
  }
  app.ui.scriptKeys("x");
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "x leaves the view";
}

// Every rank printed once, and nothing below the printable height: the
// tables of a league of 128 teams go on over as many sheets as they need,
// each under its heading.
TEST(TableView, PrintedTablesOfABigLeagueGoOnOverTheNextSheets) {
  TestApp app;
  Prepare(app, 128);
  const Season& s = app.state.season;
  app.platform.page = {8400, 7000};  // rh = 100 for the tables, 109 for the Gesamt-Tabelle
  app.ui.scriptKeys("dj");
  app.ui.scriptKeys(" dj");
  app.ui.scriptKeys("x");
  OpenTableView(app.state, app.ui);
  ASSERT_EQ(app.platform.printed.size(), 2u);
  const auto rowsOf = [](const PrintJob& job, std::vector<std::string>& texts) {
    size_t headed = 0;
    for (size_t page = 0; page < job.pages.size(); ++page) {
      for (const PrintItem& item : job.pages[page].items) {
        EXPECT_LE(item.y, 7000 - 100) << job.name << " page " << page;
        if (item.kind == PrintItem::Kind::Text) texts.push_back(item.text);
        if (item.kind == PrintItem::Kind::Text && item.text.find("Mannschaft") != std::string::npos) ++headed;
      }
    }
    return headed;
  };
  std::vector<std::string> tables;
  const size_t tableHeadings = rowsOf(app.platform.printed[0], tables);
  EXPECT_GE(app.platform.printed[0].pages.size(), 6u);
  EXPECT_GE(tableHeadings, 2 * app.platform.printed[0].pages.size()) << "each sheet's tables under their headers";
  // Tables of equal figures share rows (the first half is the whole season
  // so far): the rows printed are those of the six tables, each once.
  std::vector<std::string> expected;
  for (int kind = 0; kind < TableKinds; ++kind)
    for (int p = 0; p < s.TeamCount; ++p) expected.push_back(PlainRow(s, kind, p));
  std::vector<std::string> printedRows;
  std::copy_if(tables.begin(), tables.end(), std::back_inserter(printedRows), [&](const std::string& text) {
    return std::find(expected.begin(), expected.end(), text) != expected.end();
  });
  std::sort(expected.begin(), expected.end());
  std::sort(printedRows.begin(), printedRows.end());
  EXPECT_EQ(printedRows, expected);
  std::vector<std::string> total;
  const size_t totalHeadings = rowsOf(app.platform.printed[1], total);
  EXPECT_GE(app.platform.printed[1].pages.size(), 3u);
  EXPECT_EQ(totalHeadings, app.platform.printed[1].pages.size());
  for (int p = 0; p < s.TeamCount; ++p)
    EXPECT_EQ(std::count(total.begin(), total.end(), PlainRow(s, Overall, p) + PrintedBalance(s, p)), 1) << p + 1;
}

TEST(TableView, KeysTurnThePages) {
  TestApp app;
  Prepare(app);
  const Season& s = app.state.season;
  const std::string total = Utf8ToCp850("Gesamt-Tabelle für den") + s.MatchdayHeading;
  // Each key, then the left title (or the Gesamt-Tabelle heading) and the bar.
  const struct {
    const char* keys;
    int page;
  } cases[] = {{"+", 1}, {"+", 2}, {"+", 3}, {"+", 3}, {"-", 2}, {"-", 1}, {"-", 0}, {"-", 0},
               {" ", 3}, {"1", 0}, {"3", 2}, {"0", 3}, {"2", 1}, {"4", 3}, {"q", 3}};
  for (const auto& c : cases) {
    app.ui.scriptKeys(c.keys);
    app.ui.script([&app, &s, total, c] {
      EXPECT_EQ(app.ui.vertical().position, c.page) << c.keys;
      EXPECT_EQ(app.state.LeftKind, 2 * c.page) << c.keys;
      if (c.page == 3)
        EXPECT_EQ(app.canvas.textAt(12, 33), total) << c.keys;
      else
        EXPECT_EQ(app.canvas.textAt(4, 33), TitlesOf(s, 2 * c.page)) << c.keys;
      EXPECT_EQ(app.state.TotalTableShown, c.page == 3) << c.keys;
    });
  }
  app.ui.script(InputEvent::character(27));
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "ESC leaves the view";
}

TEST(TableView, PlusOnTheGesamtTabelleRedrawsNothingAndOneClearsIt) {
  TestApp app;
  Prepare(app);
  size_t drawn = 0;
  app.ui.scriptKeys(" ");
  app.ui.script([&] { drawn = app.canvas.texts().size(); });
  app.ui.scriptKeys("+ 4");
  app.ui.script([&] { EXPECT_EQ(app.canvas.texts().size(), drawn); });
  app.ui.scriptKeys("1");
  app.ui.script([&] {
    // The window was cleared: nothing of the Gesamt-Tabelle is left in the log.
    EXPECT_FALSE(app.canvas.shows("Bilanz"));
    EXPECT_EQ(app.canvas.textAt(4, 33), TitlesOf(app.state.season, 0));
  });
  OpenTableView(app.state, app.ui);
}

TEST(TableView, NavigationKeysWheelAndScrollBar) {
  TestApp app;
  Prepare(app);
  const struct {
    InputEvent event;
    int page;
  } cases[] = {
      {InputEvent::keyDown(Key::PageDown), 1},
      {InputEvent::keyDown(Key::Right), 2},
      {InputEvent::keyDown(Key::Down), 3},
      {InputEvent::keyDown(Key::Down), 3},
      {InputEvent::keyDown(Key::PageUp), 2},
      {InputEvent::keyDown(Key::Left), 1},
      {InputEvent::keyDown(Key::Up), 0},
      {InputEvent::keyDown(Key::Up), 0},
      {InputEvent::keyDown(Key::End), 3},
      {InputEvent::keyDown(Key::Home), 0},
      {InputEvent::wheel(-120), 1},
      {InputEvent::wheel(-120), 2},
      {InputEvent::wheel(-120), 3},
      {InputEvent::wheel(-120), 3},
      {InputEvent::wheel(120), 2},
      {InputEvent::vscroll(0), 0},
      {InputEvent::vscroll(3), 3},
      {InputEvent::vscroll(1), 1},
      {InputEvent::wheel(120), 0},
      {InputEvent::wheel(120), 0},
      {InputEvent::keyDown(Key::F1), 0},
  };
  int i = 0;
  for (const auto& c : cases) {
    app.ui.script(c.event);
    app.ui.script([&app, c, i] {
      EXPECT_EQ(app.state.LeftKind, 2 * c.page) << "step " << i;
      EXPECT_EQ(app.ui.vertical().position, c.page) << "step " << i;
      EXPECT_EQ(app.state.TotalTableShown, c.page == 3) << "step " << i;
    });
    ++i;
  }
  app.ui.script(InputEvent::mouseDown(2, 100, 100));
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp()) << "the right mouse button leaves the view";
}

TEST(TableView, EqualTeamsShareTheirPlaceOnScreen) {
  TestApp app;
  Prepare(app, 4);
  Season& s = app.state.season;
  // Home table: teams at ranks 1 and 2 (0-based) equal in every figure.
  s.Stats[Home][s.TableOrder[Home][1]] = TableStats{5, 2, 6, 1};
  s.Stats[Home][s.TableOrder[Home][2]] = TableStats{5, 2, 6, 1};
  s.Stats[Home][s.TableOrder[Home][0]] = TableStats{9, 0, 9, 0};
  s.Stats[Home][s.TableOrder[Home][3]] = TableStats{0, 9, 0, 9};
  // Row height 13 for four teams: rows at 71, 84, 97, 110.
  app.ui.scriptKeys("2");
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(4, 71).substr(0, 2), " 1");
    EXPECT_EQ(app.canvas.textAt(4, 84).substr(0, 2), " 2");
    EXPECT_EQ(app.canvas.textAt(4, 97).substr(0, 2), " 2");
    EXPECT_EQ(app.canvas.textAt(4, 110).substr(0, 2), " 4");
  });
  OpenTableView(app.state, app.ui);
}

TEST(TableView, GesamtTabelleShowsHomeAndAwayBalances) {
  TestApp app;
  Prepare(app, 18, false);
  const Season& s = app.state.season;
  app.ui.scriptKeys(" ");
  app.ui.script([&] {
    EXPECT_EQ(app.canvas.textAt(457, 25), "Bilanz");
    EXPECT_EQ(app.canvas.textAt(411, 40), Utf8ToCp850("zu Hause            auswärts"));
    EXPECT_EQ(app.canvas.textAt(12, 55),
              Utf8ToCp850("Plätze Mannschaft      Sp Tore   Df  Pkte    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte "));
    for (int p = 0; p < 18; ++p) {
      // Drawn on white, the pieces leave out their trailing blanks.
      auto balance = TotalBalanceTexts(s, p);
      for (std::string& piece : balance) piece.erase(piece.find_last_not_of(' ') + 1);
      EXPECT_EQ(app.canvas.textAt(347, 75 + 17 * p), balance[0]);
      EXPECT_EQ(app.canvas.textAt(421, 75 + 17 * p), balance[1]);
      EXPECT_EQ(app.canvas.textAt(580, 75 + 17 * p), balance[2]);
      // The home and away figures add up to the overall games.
      const int team = s.TableOrder[Overall][p];
      const HomeAwayRecord r = HomeAwayRecordOf(s, team);
      EXPECT_EQ(r.homeWins + r.homeDraws + r.homeLosses + r.awayWins + r.awayDraws + r.awayLosses,
                GamesPlayed(s, Overall, team));
    }
  });
  OpenTableView(app.state, app.ui);
}

TEST(TableView, PrintingAsksFirstAndKeepsThePage) {
  TestApp app;
  Prepare(app);
  app.ui.scriptKeys("2dn");
  app.ui.script([&] { EXPECT_TRUE(app.platform.printed.empty()); });
  app.ui.scriptKeys("dj");
  app.ui.script([&] {
    ASSERT_EQ(app.platform.printed.size(), 1u);
    EXPECT_EQ(app.state.LeftKind, 2) << "the shown page stays the current page";
  });
  app.ui.scriptKeys("+");
  app.ui.script([&] { EXPECT_EQ(app.state.LeftKind, 4); });
  app.ui.scriptKeys(" dj");
  app.ui.script([&] {
    ASSERT_EQ(app.platform.printed.size(), 2u);
    EXPECT_EQ(app.platform.printed[1].name, "Gesamt-Tabelle");
    EXPECT_EQ(app.state.LeftKind, 6);
    EXPECT_TRUE(app.state.TotalTableShown);
  });
  OpenTableView(app.state, app.ui);
}

TEST(TableView, PrintedTablesFollowThePageGrid) {
  TestApp app;
  Prepare(app, 18, false);
  const Season& s = app.state.season;
  app.platform.page = {8400, 7000};  // cw = 100, rh = 100
  app.ui.scriptKeys("dj");
  OpenTableView(app.state, app.ui);
  ASSERT_EQ(app.platform.printed.size(), 1u);
  const PrintJob& job = app.platform.printed[0];
  EXPECT_EQ(job.name, "Tabellen");
  EXPECT_EQ(job.fontFace, "Courier New");
  EXPECT_EQ(job.fontPoints, 10);
  // 18 rows + 3 no longer fit after two tables on a page of 70 rows:
  // y = 400 + 2 * (2 * 100 + 32 + 1800 + 100) = 4664; 4664 + 2100 < 7000,
  // so all three tables share one page.
  ASSERT_EQ(job.pages.size(), 1u);
  const auto texts = job.textsOf(0);
  EXPECT_EQ(texts[0], "2300,200:Tabellen der Regional WEST 19_20");
  // Each table's title and header start in the column of its rows.
  EXPECT_EQ(texts[1], "100,400:" + s.TableTitle[0]);
  EXPECT_EQ(texts[2], "4400,400:" + s.TableTitle[1]);
  EXPECT_EQ(texts[3], "100,500: # Mannschaft      Sp Tore   Df  Pkte");
  EXPECT_EQ(texts[4], "4400,500: # Mannschaft      Sp Tore   Df  Pkte");
  EXPECT_EQ(texts[5], "100,632:" + PlainRow(s, Overall, 0));
  EXPECT_EQ(texts[6], "4400,632:" + PlainRow(s, Recent, 0));
  EXPECT_EQ(texts[7], "100,732:" + PlainRow(s, Overall, 1));
  // Second table block: after 18 rows and one empty row.
  EXPECT_EQ(texts[5 + 36], "100,2532:" + DosToAnsi(s.TableTitle[2]));
  int lines = 0;
  for (const PrintItem& item : job.pages[0].items)
    if (item.kind == PrintItem::Kind::Line) {
      if (lines == 0) EXPECT_EQ(std::make_pair(item.x, item.x2), std::make_pair(100, 4100));
      if (lines == 1) EXPECT_EQ(std::make_pair(item.x, item.x2), std::make_pair(4400, 8400));
      ++lines;
    }
  EXPECT_EQ(lines, 9);
}

TEST(TableView, PrintedTablesBreakThePageWhenATableDoesNotFit) {
  TestApp app;
  Prepare(app, 20);
  app.platform.page = {8400, 7000};  // 20 teams: the third table needs a new page
  app.ui.scriptKeys("dj");
  OpenTableView(app.state, app.ui);
  ASSERT_EQ(app.platform.printed.size(), 1u);
  EXPECT_EQ(app.platform.printed[0].pages.size(), 2u);
}

TEST(TableView, PrintedGesamtTabelleIsOnePage) {
  TestApp app;
  Prepare(app, 18, false);
  const Season& s = app.state.season;
  app.platform.page = {8400, 6400};  // cw = 100, rh = 100
  app.ui.scriptKeys(" dj");
  OpenTableView(app.state, app.ui);
  ASSERT_EQ(app.platform.printed.size(), 1u);
  const PrintJob& job = app.platform.printed[0];
  ASSERT_EQ(job.pages.size(), 1u);
  const auto texts = job.textsOf(0);
  EXPECT_EQ(texts[0], "100,200:Gesamt-Tabelle der Regional WEST 19_20");
  EXPECT_EQ(texts[1], "1400,300:" + s.MatchdayHeading);
  EXPECT_EQ(texts[2], "4400,300:" + Utf8ToCp1252("  zu Hause            auswärts"));
  EXPECT_EQ(texts[3], "100,400: # Mannschaft      Sp Tore   Df  Pkte    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte");
  EXPECT_EQ(texts[4], "100,532:" + PlainRow(s, Overall, 0) + PrintedBalance(s, 0));
  EXPECT_EQ(texts.size(), 4u + 18u);
}

TEST(TableView, ExportsWriteTheChosenFileAndOpenAsciiInTheEditor) {
  TestApp app;
  Prepare(app);
  const std::string folder = testing::TempFolder();
  app.platform.fileAnswers = {folder + "tab.asc", folder + "tab.htm", "",
                              folder + "ges.asc", folder + "ges.htm", folder + "missing/x.htm"};
  app.ui.scriptKeys("3ahA");  // the cancelled dialog comes third
  app.ui.scriptKeys(" ahH");
  OpenTableView(app.state, app.ui);

  const Season& s = app.state.season;
  const std::pair<std::string, TableExport> files[] = {{"tab.asc", TableExport::TablesAscii},
                                                       {"tab.htm", TableExport::TablesHtml},
                                                       {"ges.asc", TableExport::TotalAscii},
                                                       {"ges.htm", TableExport::TotalHtml}};
  for (const auto& [name, which] : files) {
    std::string bytes;
    ASSERT_TRUE(testing::ReadTestFile(folder + name, bytes)) << name;
    EXPECT_EQ(bytes, ExportTables(s, which)) << name;
  }
  const auto saves = app.platform.callsOf("save");
  ASSERT_EQ(saves.size(), 6u);
  EXPECT_EQ(saves[0].title, "Tabellen als ASCII speichern");
  EXPECT_EQ(saves[0].filter, "*.ASC");
  EXPECT_EQ(saves[0].proposed, "TAB_RW.ASC");
  EXPECT_EQ(saves[1].proposed, "TAB_RW.HTM");
  EXPECT_EQ(saves[3].title, "Gesamt-Tabelle als ASCII speichern");
  EXPECT_EQ(saves[3].proposed, "GES_RW.ASC");
  EXPECT_EQ(saves[4].title, "Gesamt-Tabelle als HTML speichern");
  EXPECT_EQ(saves[4].filter, "*.HTM");
  // Only the two written ASCII files are opened; the cancelled one is not.
  const auto opened = app.platform.callsOf("text");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].title, folder + "tab.asc");
  EXPECT_EQ(opened[1].title, folder + "ges.asc");
  // The file that cannot be written is named in an alert.
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].title.find(folder + "missing/x.htm"), std::string::npos);
  EXPECT_FALSE(FileExists(folder + "missing/x.htm"));
  EXPECT_EQ(app.state.LeftKind, 6) << "an export keeps the shown page";
}

TEST(TableView, SaveAndReload) {
  TestApp app;
  Prepare(app);
  app.state.DataSaved = false;
  app.ui.scriptKeys("s");
  app.ui.script([&] {
    EXPECT_TRUE(FileExists(app.state.SeasonFilePath));
    EXPECT_TRUE(app.state.DataSaved);
    app.state.season.TeamName[0] = "Changed........";
  });
  app.ui.scriptKeys("l");
  app.ui.script([&] {
    EXPECT_EQ(app.state.season.TeamName[0], "Team 01........");
    EXPECT_EQ(app.canvas.textAt(4, 33), TitlesOf(app.state.season, 0)) << "the page shows the season read";
  });
  OpenTableView(app.state, app.ui);
}

TEST(TableView, ReloadOfAVanishedFileCancelledKeepsTheSeasonWithoutTheExitQuestion) {
  TestApp app;
  Prepare(app);
  app.ui.scriptKeys("s");
  app.ui.script([&] {
    std::remove(app.state.SeasonFilePath.c_str());
    app.state.season.TeamName[0] = "Changed........";
  });
  app.ui.scriptKeys("l");
  app.ui.script([&] {
    EXPECT_EQ(app.platform.callsOf("open").size(), 1u) << "Liga laden is offered";
    EXPECT_TRUE(app.platform.callsOf("message").empty()) << "no exit question";
    EXPECT_FALSE(app.state.Quit);
    EXPECT_EQ(app.state.season.TeamName[0], "Changed........");
  });
  app.ui.scriptKeys("x");
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.state.Quit);
}

TEST(TableView, EmptySeasonOpensNothing) {
  TestApp app;
  app.ui.scriptKeys("x");
  OpenTableView(app.state, app.ui);
  EXPECT_FALSE(app.ui.vertical().shown);
  EXPECT_TRUE(app.canvas.texts().empty());
}

}  // namespace
}  // namespace kelvaro
