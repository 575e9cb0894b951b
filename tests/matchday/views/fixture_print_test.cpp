#include "matchday/views/fixture_print.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "matchday/views/matchday_view.h"
#include "support/pdf_pages.h"
#include "support/test_app.h"
#include "support/test_screen.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

struct PrintApp : TestApp {
  explicit PrintApp(int teams) {
    store("1_19_20.DAT", MakeSeason(teams));
    load("1_19_20.DAT");
    platform.page = {8400, 6400};  // cw 100, rh 100
  }
  Season& season() { return state.season; }
  // "D" in the matchday view with `half` the answer to the question (1, 2 or 3).
  void print(int half) {
    platform.buttonAnswers = {half};
    ui.scriptKeys("dx");
    ShowMatchdayView(state, ui);
  }
  // Every printed text as "page:x,y:text".
  std::vector<std::string> printedTexts() const {
    std::vector<std::string> out;
    if (platform.printed.empty()) return out;
    const PrintJob& job = platform.printed[0];
    for (size_t p = 0; p < job.pages.size(); ++p)
      for (const std::string& t : job.textsOf(p)) out.push_back(std::to_string(p) + ":" + t);
    return out;
  }
  std::string gameLine(int md, int slot) const {
    const Season& s = state.season;
    return DosToAnsi(s.TeamName[s.Fixture[md][slot]] + ":" + s.TeamName[s.Fixture[md][slot + 1]]);
  }
};

// The headings printed in the left (x 600) and right (x 5000) columns, as matchday numbers.
std::pair<std::vector<int>, std::vector<int>> Headings(const std::vector<std::string>& texts) {
  std::pair<std::vector<int>, std::vector<int>> out;
  for (const std::string& t : texts) {
    const size_t colon = t.find(':', t.find(':') + 1);
    const std::string text = t.substr(colon + 1);
    if (text.find(". Spieltag, ") == std::string::npos) continue;
    const int md = std::stoi(text);
    (t.find(":600,") != std::string::npos ? out.first : out.second).push_back(md);
  }
  return out;
}

TEST(FixturePrint, AsksForTheHalfWithTheStandardAlert) {
  PrintApp app(18);
  app.print(3);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Welchen Spielplan (HIN- oder RÜCKRUNDE) ausdrucken?");
  EXPECT_EQ(messages[0].buttons, "&Hinrunde|&Rückrunde|&Abbruch");
  EXPECT_EQ(messages[0].defaultButton, 3);
  EXPECT_TRUE(app.platform.callsOf("printer").empty());
  EXPECT_TRUE(app.platform.printed.empty());
}

TEST(FixturePrint, CancelledPrinterDialogPrintsNothing) {
  PrintApp app(18);
  app.platform.printerCancelled = true;
  app.print(1);
  EXPECT_EQ(app.platform.callsOf("printer").size(), 1u);
  EXPECT_TRUE(app.platform.printed.empty());
}

TEST(FixturePrint, HalvesPrintPairsOfMatchdaysWithTheLastOneAlone) {
  struct Case {
    int half;
    std::vector<int> left, right;
    const char* title;
    const char* file;  // proposed for a PDF file
  };
  const Case cases[] = {
      {1,
       {1, 3, 5, 7, 9, 11, 13, 15, 17},
       {2, 4, 6, 8, 10, 12, 14, 16, 18},
       "HINRUNDE",
       "Spielplan Hinrunde 1. Bundesliga 19-20.pdf"},
      {2,
       {18, 20, 22, 24, 26, 28, 30, 32, 34},
       {19, 21, 23, 25, 27, 29, 31, 33},
       "RÜCKRUNDE",
       "Spielplan Rückrunde 1. Bundesliga 19-20.pdf"},
  };
  for (const Case& c : cases) {
    PrintApp app(18);
    app.print(c.half);
    ASSERT_EQ(app.platform.printed.size(), 1u);
    const PrintJob& job = app.platform.printed[0];
    EXPECT_EQ(job.name, "Spielplan");
    EXPECT_EQ(app.platform.callsOf("printer").at(0).proposed, c.file);
    EXPECT_EQ(job.fontFace, "Courier New");
    EXPECT_EQ(job.fontPoints, 10);
    const auto texts = app.printedTexts();
    EXPECT_EQ(texts[0], "0:2300,200:Spielplan der 1. Bundesliga 19/20");
    EXPECT_EQ(texts[1], "0:3600,400:" + Utf8ToCp1252(c.title));  // the printer takes Windows-1252
    const auto [left, right] = Headings(texts);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    // Every page is used: no empty sheet at the end.
    for (size_t p = 0; p < job.pages.size(); ++p) EXPECT_FALSE(job.textsOf(p).empty()) << p;
  }
}

TEST(FixturePrint, PageGridAndPageBreaks) {
  PrintApp app(18);
  app.print(1);
  const auto texts = app.printedTexts();
  const Season& s = app.season();
  // The first pair: heading 3 rh below the title line's half, then one row per game.
  EXPECT_EQ(texts[2], "0:600,600:1. Spieltag, " + s.MatchdayDate[0]);
  EXPECT_EQ(texts[3], "0:5000,600:2. Spieltag, " + s.MatchdayDate[1]);
  EXPECT_EQ(texts[4], "0:100,700:" + app.gameLine(0, 0) + "( : ) :  ");
  EXPECT_EQ(texts[5], "0:4400,700:" + app.gameLine(1, 0) + "( : ) :  ");
  // Blocks of 12 rows: after the fourth pair (ending at y 5100) another one
  // would pass 64 - 2 rows, so the fifth starts a new page at 2 rh + 3 rh.
  auto find = [&](const std::string& prefix) {
    for (const std::string& t : texts)
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(find("0:600,3000:5. Spieltag, "));
  EXPECT_TRUE(find("0:600,4200:7. Spieltag, "));
  EXPECT_TRUE(find("1:600,500:9. Spieltag, "));
  EXPECT_TRUE(find("1:600,4100:15. Spieltag, "));
  EXPECT_TRUE(find("1:600,5300:17. Spieltag, "));
  EXPECT_EQ(app.platform.printed[0].pages.size(), 2u);
}

TEST(FixturePrint, GameLinesShowResultsAndFieldsToFillIn) {
  PrintApp app(4);  // 6 matchdays: the second half is matchdays 4 to 6
  Season& s = app.season();
  testing::SetResult(s, 3, 0, 2, 1, 1, 0);
  testing::SetResult(s, 3, 1, Awarded, 0, Awarded, 0);
  testing::SetResult(s, 4, 0, 0, Awarded, 0, Awarded);
  testing::SetResult(s, 5, 1, 10, 10, 5, 5);
  s.TeamName[s.Fixture[5][0]] = Utf8ToCp850("München........");
  app.print(2);
  const auto texts = app.printedTexts();
  const std::vector<std::string> expected = {
      "0:2300,200:Spielplan der 1. Bundesliga 19/20",   "0:3600,400:" + Utf8ToCp1252("RÜCKRUNDE"),
      "0:600,600:4. Spieltag, " + s.MatchdayDate[3],    "0:5000,600:5. Spieltag, " + s.MatchdayDate[4],
      "0:100,700:" + app.gameLine(3, 0) + "(1:0)2:1 ",  "0:4400,700:" + app.gameLine(4, 0) + "(0:X)0:X ",
      "0:100,800:" + app.gameLine(3, 2) + "(X:0)X:0 ",  "0:4400,800:" + app.gameLine(4, 2) + "( : ) :  ",
      "0:600,1100:6. Spieltag, " + s.MatchdayDate[5],   "0:100,1200:" + app.gameLine(5, 0) + "( : ) :  ",
      "0:100,1300:" + app.gameLine(5, 2) + "(5:5)10:1",
  };
  EXPECT_EQ(texts, expected);
  EXPECT_NE(texts[9].find(Utf8ToCp1252("München")), std::string::npos);
}

TEST(FixturePrint, EveryTextStartsInItsGridColumnInThePdf) {
  if (!testing::HasTool("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  const std::string folder = testing::TempFolder();
  // The printout's own font, and fonts narrower and wider than the grid.
  const std::pair<const char*, int> fonts[] = {{"", 0}, {"DejaVu Sans Mono", 8}, {"Courier New", 12}};
  for (const auto& [face, points] : fonts) {
    const std::string pdf = folder + "Spielplan.pdf";
    testing::ScreenOn<testing::PdfPlatform> screen(pdf);
    screen.platform.fontFace = face;
    screen.platform.fontPoints = points;
    AppState state;
    state.season = MakeSeason(18);
    SetLeagueTitle(state.season);
    testing::PlayUpTo(state.season, 20);
    screen.platform.buttonAnswers = {2};
    PrintFixtureList(state, screen.ui);
    ASSERT_EQ(screen.platform.printed.size(), 1u);
    EXPECT_EQ(testing::TextsOffTheGrid(screen.platform, pdf), std::vector<std::string>{}) << face << points;
  }
}

// A league of 40 teams breaks between pairs of matchdays; one of 128, whose
// 64 games pass a sheet's rows, goes on on the next sheet under the
// headings again: every game is printed once, none below the sheet's last row.
TEST(FixturePrint, BigLeaguesGoOnOnTheNextSheet) {
  for (const int teams : {40, 128}) {
    PrintApp app(teams);
    app.print(1);
    ASSERT_EQ(app.platform.printed.size(), 1u);
    const PrintJob& job = app.platform.printed[0];
    const int rh = job.page.height / 64;
    int gameLines = 0;
    int continued = 0;
    for (const PrintPage& page : job.pages)
      for (const PrintItem& item : page.items) {
        if (item.kind != PrintItem::Kind::Text) continue;
        EXPECT_LE(item.y, job.page.height - 2 * rh) << teams << " teams: " << item.text;
        if (item.text.find(":Team") != std::string::npos) ++gameLines;
        if (item.text.find("(Forts.)") != std::string::npos) ++continued;
      }
    // The first half's odd number of matchdays ends with the first of the
    // second half beside its last one: as many matchdays as teams.
    EXPECT_EQ(gameLines, teams * teams / 2) << teams << " teams";
    EXPECT_EQ(continued > 0, teams == 128) << teams << " teams";
  }
}

}  // namespace
}  // namespace kelvaro
