#include "scorers/views/scorer_printing.h"

#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/text_format.h"
#include "scorers/scorer_list.h"
#include "support/pdf_pages.h"
#include "support/season_fixture.h"
#include "support/test_screen.h"

namespace kelvaro {
namespace {

using testing::PdfPlatform;

// `scorers` scorers with falling goals and `ownGoals` own-goal scorers, ranked.
Season ScorerSeason(int scorers, int ownGoals) {
  Season s = testing::MakeSeason(18, "1", "25/26");
  SetLeagueTitle(s);
  for (int i = 0; i < scorers; ++i)
    testing::AddScorer(s, i, Utf8ToCp850("Spieler Müller ") + right(i + 1, 3) + " ", i % 18, std::max(40 - i / 3, 0));
  s.ScorerCount = static_cast<uint16_t>(scorers);
  for (int i = 0; i < ownGoals; ++i)
    testing::AddScorer(s, 300 + i, "Eigen " + right(i + 1, 2) + " ", i % 18, 1 + i % 2);
  s.OwnGoalCount = static_cast<uint16_t>(ownGoals);
  RankSection(s, ScorerSection::Scorers);
  return s;
}

template <typename PlatformType>
struct PrintOn : testing::ScreenOn<PlatformType> {
  AppState state;
  template <typename... Arguments>
  explicit PrintOn(const Season& s, Arguments&&... arguments)
      : testing::ScreenOn<PlatformType>(std::forward<Arguments>(arguments)...) {
    state.season = s;
  }
  void print(char answer = 'J') {
    this->ui.script(InputEvent::character(answer));
    PrintScorers(state, this->ui);
  }
};

// On a page of 84 × 75 units of 100: head and header two rows down, the
// double line, a third of a row, then one ScorerLine a row, the own-goal
// scorers right behind the scorers, and a new page below 74 rows.
TEST(ScorerPrinting, HeadLinesAndEveryEntryOnTheGrid) {
  PrintOn<RecordingPlatform> print(ScorerSeason(80, 3));
  print.platform.page = {8400, 7500};  // cw = 100, rh = 100
  print.print();
  ASSERT_EQ(print.platform.printed.size(), 1u);
  const Season& s = print.state.season;
  const PrintJob& job = print.platform.printed[0];
  EXPECT_EQ(job.name, "Torschütze");
  EXPECT_EQ(job.fontFace, "Courier New");
  EXPECT_EQ(job.fontPoints, 10);
  const auto first = job.textsOf(0);
  ASSERT_GT(first.size(), 3u);
  EXPECT_EQ(first[0], "100,200:" + DosToAnsi(ScorerTitle(s)) + "   80" + Utf8ToCp1252(" Torschützen"));
  EXPECT_EQ(first[1], "100,300:" + DosToAnsi(ScorerHeader) + "   ges. " + str(TotalGoals(s)) + " Tore");
  EXPECT_EQ(first[2], "100,433:" + ScorerLine(s, 0));
  int lines = 0;
  for (const PrintItem& item : job.pages[0].items)
    if (item.kind == PrintItem::Kind::Line) {
      EXPECT_EQ(item.x, 100);
      EXPECT_EQ(item.x2, 8100);
      EXPECT_TRUE(item.y == 400 || item.y == 401) << item.y;
      ++lines;
    }
  EXPECT_EQ(lines, 2);
  // Rows at 433 … 7333 (70 entries), then the next page from 200.
  EXPECT_EQ(first.size(), 2u + 70u);
  EXPECT_EQ(first.back(), "100,7333:" + ScorerLine(s, 69));
  ASSERT_EQ(job.pages.size(), 2u);
  const auto second = job.textsOf(1);
  ASSERT_EQ(second.size(), 10u + 3u);
  EXPECT_EQ(second[0], "100,200:" + ScorerLine(s, 70));
  EXPECT_EQ(second[10], "100,1200:" + ScorerLine(s, 300));
  EXPECT_EQ(second[12].substr(second[12].size() - 12), " Eigentor(e)");
  EXPECT_EQ(s.Scorers[301].Place, "  2") << "the own-goal scorers are ranked for the printout";
}

TEST(ScorerPrinting, NeinOrACancelledPrinterPrintsNothing) {
  PrintOn<RecordingPlatform> no(ScorerSeason(5, 0));
  no.print('N');
  EXPECT_TRUE(no.platform.printed.empty());
  EXPECT_TRUE(no.platform.callsOf("printer").empty());

  PrintOn<RecordingPlatform> cancelled(ScorerSeason(5, 0));
  cancelled.platform.printerCancelled = true;
  cancelled.print();
  EXPECT_TRUE(cancelled.platform.printed.empty());
  const auto printers = cancelled.platform.callsOf("printer");
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers[0].proposed, "Torschützen 1. Bundesliga 25-26.pdf");
}

// In the PDF every word of the head, the header and the rows stands in its
// column, so the places, names, clubs and goals line up under the header.
TEST(ScorerPrinting, ThePdfKeepsTheColumns) {
  if (!testing::HasTool("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  const std::string pdf = testing::TempFolder() + "Torschuetzen.pdf";
  PrintOn<PdfPlatform> print(ScorerSeason(90, 4), pdf);
  print.print();
  ASSERT_EQ(print.platform.printed.size(), 1u);
  EXPECT_EQ(testing::TextsOffTheGrid(print.platform, pdf), std::vector<std::string>{});
  const auto lines = testing::PdfLines(pdf);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().page, 1) << "two pages";
  // The header's "Tore" stands over the goals of the first row.
  const auto placed = testing::PlaceTexts(print.platform, lines);
  ASSERT_GT(placed.size(), 3u);
  const double column = print.platform.columnX(1);
  for (size_t i = 0; i < 3; ++i)
    for (double x : placed[i].fieldX) EXPECT_NEAR(x, column, 0.15 * print.platform.columnPoints()) << i;
}

}  // namespace
}  // namespace kelvaro
