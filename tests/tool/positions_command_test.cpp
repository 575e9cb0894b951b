#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

testing::ToolRun PositionsTool(const std::string& args) { return testing::RunTool("positions " + args); }

// One line of the positions command: the team's name and its positions.
struct PositionsLine {
  std::string name;
  std::vector<int> positions;
};

std::vector<PositionsLine> ParsePositions(const std::string& out) {
  std::vector<PositionsLine> lines;
  std::istringstream text(out);
  std::string row;
  while (std::getline(text, row)) {
    PositionsLine line;
    const size_t tab = row.find('\t');
    line.name = row.substr(0, tab);
    if (tab != std::string::npos) {
      std::istringstream numbers(row.substr(tab + 1));
      for (int position; numbers >> position;) line.positions.push_back(position);
    }
    lines.push_back(line);
  }
  return lines;
}

// Four teams after three matchdays, ranked by hand (matchday by matchday):
//   md 1: Team 04 – Köln 4:0, Nürnberg – Team 03 2:1
//   md 2: Nürnberg – Team 04 3:0, Team 03 – Köln 0:0
//   md 3: Team 04 – Team 03 0:5, Köln – Nürnberg 2:0
// The names show the UTF-8 and that only the padding dots go.
TEST(PositionsTool, PrintsEachTeamsPositionsAfterEveryMatchdayPlayed) {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(4, "1", "19_20");
  s.TeamName[0] = PadTeamName(Utf8ToCp850("Köln"));
  s.TeamName[1] = PadTeamName(Utf8ToCp850("1. FC Nürnberg."));
  testing::SetResult(s, 0, 0, 4, 0);
  testing::SetResult(s, 0, 1, 2, 1);
  testing::SetResult(s, 1, 0, 3, 0);
  testing::SetResult(s, 1, 1, 0, 0);
  testing::SetResult(s, 2, 0, 0, 5);
  testing::SetResult(s, 2, 1, 2, 0);
  s.CurrentMatchday = 2;
  testing::WriteBytes(folder + "1_19_20.DAT", EncodeSeason(s));

  const testing::ToolRun r = PositionsTool(folder + "1_19_20.DAT");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Köln\t4 4 3\n"
            "1. FC Nürnberg\t2 1 1\n"
            "Team 03\t3 3 2\n"
            "Team 04\t1 2 4\n");
}

// Every bundled season: one line per team with a position for each matchday
// up to the current one, and the last positions rank the teams exactly as
// the overall table of the table command does.
TEST(PositionsTool, FinalPositionsFollowTheTableCommandOnTheBundledSeasons) {
  const std::string data = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN";
  if (!std::filesystem::is_directory(data)) GTEST_SKIP() << "no bundled seasons in " << data;
  int seasons = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ".DAT") continue;
    const std::string path = entry.path().string();
    Season stored;
    if (LoadSeasonFile(path, data, stored) != LoadResult::Ok || stored.TeamCount < 2) continue;
    ++seasons;
    const testing::ToolRun positions = PositionsTool(path);
    ASSERT_EQ(positions.status, 0) << path << positions.err;
    const std::vector<PositionsLine> lines = ParsePositions(positions.out);
    ASSERT_EQ(lines.size(), stored.TeamCount) << path;
    const size_t matchdays = std::min<size_t>(stored.CurrentMatchday, stored.MatchdayCount - 1) + 1;
    std::vector<std::string> byRank(lines.size());
    for (const PositionsLine& line : lines) {
      ASSERT_EQ(line.positions.size(), matchdays) << path << ": " << line.name;
      for (int position : line.positions) ASSERT_TRUE(position >= 1 && position <= stored.TeamCount) << path;
      const int last = line.positions.back();
      EXPECT_EQ(byRank[last - 1], "") << path << ": two teams on place " << last;
      byRank[last - 1] = line.name;
    }

    // The overall table is the left one of the table file: below its rule,
    // row r starts with the place in two columns and the dot-padded name.
    const testing::ToolRun table = testing::RunTool("table " + path);
    ASSERT_EQ(table.status, 0) << path << table.err;
    const size_t rule = table.out.find("\r\n---");
    ASSERT_NE(rule, std::string::npos) << path;
    size_t row = table.out.find("\r\n", rule + 2);
    for (size_t rank = 1; rank <= byRank.size(); ++rank) {
      ASSERT_NE(row, std::string::npos) << path;
      row += 2;
      char place[4];
      std::snprintf(place, sizeof place, "%2zu ", rank);
      const std::string expected = place + byRank[rank - 1];
      EXPECT_EQ(table.out.compare(row, expected.size(), expected), 0)
          << path << ": place " << rank << " is " << table.out.substr(row, 20) << ", positions say "
          << byRank[rank - 1];
      const char after = table.out[row + expected.size()];
      EXPECT_TRUE(after == '.' || after == ' ') << path << ": place " << rank;
      row = table.out.find("\r\n", row);
    }
  }
  EXPECT_GT(seasons, 0);
}

// A file that cannot be read fails with one line and status 1; a wrong call
// gets the usage and status 2; --help prints the usage.
TEST(PositionsTool, FailuresEndWithOneLineAndWrongCallsWithTheUsage) {
  const std::string folder = testing::TempFolder();
  Season season = testing::MakeSeason(4);
  testing::PlayUpTo(season, 1);
  testing::WriteBytes(folder + "1_18_19.DAT", EncodeSeason(season));
  Season noFixture = testing::MakeSeason(4);
  noFixture.Fixture.fill(NoTeam);
  testing::WriteBytes(folder + "1_19_20.DAT", EncodeSeason(noFixture));
  testing::WriteBytes(folder + "junk.DAT", "no season");
  const std::string good = folder + "1_18_19.DAT";
  const std::pair<std::string, int> cases[] = {
      {folder + "missing.DAT", 1}, {folder + "junk.DAT", 1},    {folder + "1_19_20.DAT", 1}, {"", 2},
      {good + " " + good, 2},      {good + " --matchday 3", 2},
  };
  for (const auto& [args, status] : cases) {
    const testing::ToolRun r = PositionsTool(args);
    EXPECT_EQ(r.status, status) << args;
    EXPECT_EQ(r.out, "") << args;
    ASSERT_FALSE(r.err.empty()) << args;
    if (status == 1)
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": " << r.err;
    else
      EXPECT_NE(r.err.find("Aufruf: kelvaro-tool positions DATEI"), std::string::npos) << args << ": " << r.err;
  }
  const testing::ToolRun help = PositionsTool(good + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Aufruf: kelvaro-tool positions DATEI\n", 0), 0u) << help.out;
  EXPECT_NE(testing::RunTool("--help").out.find("kelvaro-tool positions DATEI"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro
