#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

std::vector<std::vector<std::string>> TabSeparatedLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) fields.push_back(cell);
    lines.push_back(fields);
  }
  return lines;
}

// Every bundled season, held against the tables the program computes: per
// matchday the home teams' result letters and the goals of the teams, and as
// totals the goals of the overall table and its games (the counter-points,
// 2 per game, without deductions), less the awarded ones.
TEST(StatsTool, AgreesWithTheTablesOnEveryBundledSeason) {
  const std::string bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";
  const std::string noDeductions = testing::TempFolder();
  int seasons = 0;
  for (const auto& entry : std::filesystem::directory_iterator(bundled)) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".DAT") continue;
    ++seasons;
    const testing::ToolRun r = testing::RunTool("stats " + path);
    ASSERT_EQ(r.status, 0) << path << r.err;
    Season s;
    ASSERT_EQ(LoadSeasonFile(path, noDeductions, s), LoadResult::Ok) << path;
    ComputeTableStats(s);

    const auto lines = TabSeparatedLines(r.out);
    ASSERT_EQ(lines.size(), s.CurrentMatchdayNo + 1u) << path;
    int awarded = 0;
    for (int md = 0; md <= s.CurrentMatchday; ++md) {
      int letters[3] = {0, 0, 0}, goals = 0;
      for (int t = 0; t < s.TeamCount; ++t) {
        const char letter = static_cast<char>(s.Outcome[md][t]);
        letters[0] += letter == 's';
        letters[1] += letter == 'u';
        letters[2] += letter == 'n';
        awarded += letter == 'x';
        if (s.Goals[md][t] < Awarded) goals += s.Goals[md][t];
      }
      const std::vector<std::string> expected = {std::to_string(md + 1), std::to_string(letters[0]),
                                                 std::to_string(letters[1]), std::to_string(letters[2]),
                                                 std::to_string(goals)};
      ASSERT_EQ(lines[md].size(), 6u) << path << " matchday " << md + 1;
      EXPECT_EQ(std::vector<std::string>(lines[md].begin(), lines[md].begin() + 5), expected) << path;
      EXPECT_LE(std::stoi(lines[md][5]), goals) << path << " matchday " << md + 1;
    }

    const std::vector<std::string>& sum = lines.back();
    ASSERT_EQ(sum.size(), 6u) << path;
    EXPECT_EQ(sum[0], "Summe") << path;
    for (int column = 1; column < 6; ++column) {
      int total = 0;
      for (size_t i = 0; i + 1 < lines.size(); ++i) total += std::stoi(lines[i][column]);
      EXPECT_EQ(std::stoi(sum[column]), total) << path << " column " << column;
    }
    int goalsFor = 0, firstHalfGoalsFor = 0, counterPoints = 0;
    for (int t = 0; t < s.TeamCount; ++t) {
      goalsFor += s.Stats[Overall][t].GoalsFor;
      firstHalfGoalsFor += s.Stats[FirstHalf][t].GoalsFor;
      counterPoints += s.Stats[Overall][t].PointsMinus;
    }
    EXPECT_EQ(std::stoi(sum[4]), goalsFor) << path;
    EXPECT_EQ(std::stoi(sum[5]), firstHalfGoalsFor) << path;
    EXPECT_EQ(std::stoi(sum[1]) + std::stoi(sum[2]) + std::stoi(sum[3]), counterPoints / 2 - awarded) << path;
  }
  EXPECT_GT(seasons, 0);
}

TEST(StatsTool, ASeasonWithoutResultsPrintsZeros) {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(4);
  s.CurrentMatchday = 1;
  testing::WriteBytes(folder + "1_19_20.DAT", EncodeSeason(s));
  const testing::ToolRun r = testing::RunTool("stats " + folder + "1_19_20.DAT");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1\t0\t0\t0\t0\t0\n2\t0\t0\t0\t0\t0\nSumme\t0\t0\t0\t0\t0\n");
}

TEST(StatsTool, TellsWhatIsWrongWithTheCall) {
  const std::string missing = testing::TempFolder() + "1_19_20.DAT";
  const struct {
    std::string args;
    int status;
    std::string part;
  } cases[] = {
      {"stats --help", 0, "Aufruf: kelvaro-tool stats DATEI\n"},
      {"help", 0, "  kelvaro-tool stats DATEI\n"},
      {"stats", 2, "kelvaro-tool stats: stats erwartet genau eine Saisondatei."},
      {"stats a.DAT b.DAT", 2, "stats erwartet genau eine Saisondatei."},
      {"stats a.DAT --matchday 3", 2, "kelvaro-tool stats: unbekannte Angabe --matchday."},
      {"stats " + missing, 1, missing},
  };
  for (const auto& c : cases) {
    const testing::ToolRun r = testing::RunTool(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.part), std::string::npos) << c.args << "\n" << r.all();
  }
}

}  // namespace
}  // namespace kelvaro
