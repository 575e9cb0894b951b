#include <gtest/gtest.h>

#include <string>

#include "league/codepage.h"
#include "league/season_file.h"
#include "scorers/scorer_export.h"
#include "scorers/scorer_list.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

// A season file with two scorers in entry order (not yet sorted) and one
// own-goal scorer.
std::string SeasonWithScorers() {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(4, "1", "99_00");
  StoreScorer(s, ScorerSection::Scorers, 0, Utf8ToCp850("Müller"), 0, 3);
  StoreScorer(s, ScorerSection::Scorers, 1, "Kuntz", 2, 5);
  StoreScorer(s, ScorerSection::OwnGoals, OwnGoalBase, "Rahn", 1, 1);
  std::string error;
  EXPECT_TRUE(SaveSeasonFile(folder + "1_99_00.DAT", s, error)) << error;
  return folder + "1_99_00.DAT";
}

TEST(ScorersTool, PrintsTheListAsTheExportWritesItInUtf8) {
  const std::string path = SeasonWithScorers();
  Season loaded;
  ASSERT_EQ(LoadSeasonFile(path, testing::TempFolder(), loaded), LoadResult::Ok);
  RankSection(loaded, ScorerSection::Scorers);

  const testing::ToolRun text = testing::RunTool("scorers " + path);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, Cp1252ToUtf8(ScorerListAscii(loaded)));
  // In list order, ranked as they stand: the view sorts only on its command.
  EXPECT_NE(text.out.find("  1. Müller"), std::string::npos);
  EXPECT_NE(text.out.find("  2. Kuntz"), std::string::npos);
  EXPECT_NE(text.out.find("  1. Rahn"), std::string::npos);

  const testing::ToolRun html = testing::RunTool("scorers --format=html " + path);
  ASSERT_EQ(html.status, 0) << html.err;
  EXPECT_EQ(html.out, Cp1252ToUtf8(ScorerListHtml(loaded)));
}

TEST(ScorersTool, WrongCallsAndBadFilesAreTold) {
  const std::string path = SeasonWithScorers();
  EXPECT_EQ(testing::RunTool("scorers --format pdf " + path).status, 2);
  EXPECT_EQ(testing::RunTool("scorers").status, 2);
  EXPECT_EQ(testing::RunTool("scorers " + path + " " + path).status, 2);
  const testing::ToolRun missing = testing::RunTool("scorers " + testing::TempFolder() + "1_00_01.DAT");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("1_00_01.DAT"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro
