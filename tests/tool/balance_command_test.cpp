#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/season_file.h"
#include "stats/balance.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

testing::ToolRun BalanceTool(const std::string& args) { return testing::RunTool("balance " + args); }

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What the views list, in UTF-8: the block heading, the game lines and a blank line.
std::vector<std::string> Block(const std::string& heading, const BalanceColumn& column) {
  std::vector<std::string> lines = {heading};
  for (const BalanceLine& line : column.Lines) lines.push_back(Cp850ToUtf8(line.Text));
  lines.push_back("");
  return lines;
}

// The printed balances hold the lines and rows the views draw, computed as
// the program computes the tables, for the team and for a pairing.
TEST(BalanceTool, PrintsTheViewsLinesOfABundledSeason) {
  const std::string file = Bundled + "1_19_20.DAT";
  Season s;
  ASSERT_EQ(LoadSeasonFile(file, Bundled, s), LoadResult::Ok);
  ComputeTableStats(s);
  int bayern = -1, bremen = -1;
  for (int team = 0; team < s.TeamCount; ++team) {
    if (s.TeamName[team] == Utf8ToCp850("Bayern München.")) bayern = team;
    if (s.TeamName[team] == "Werder Bremen..") bremen = team;
  }
  ASSERT_GE(bayern, 0);
  ASSERT_GE(bremen, 0);

  struct Case {
    std::string args;
    int home, away;
    std::string title;
  };
  const Case cases[] = {
      {"'Bayern München'", bayern, bayern, "Bilanz von Bayern München"},
      {"'bayern munchen'", bayern, bayern, "Bilanz von Bayern München"},
      {"'BAYERN MUENCHEN...'", bayern, bayern, "Bilanz von Bayern München"},
      {"'Bayern Munchen' 'werder bremen'", bayern, bremen, "Paarung Bayern München : Werder Bremen"},
      {"'Werder Bremen' 'Bayern München'", bremen, bayern, "Paarung Werder Bremen : Bayern München"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::ToolRun run = BalanceTool("'" + file + "' " + c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const BalanceColumn home = HomeGames(s, c.home);
    const BalanceColumn away = AwayGames(s, c.away);
    ASSERT_EQ(home.Lines.size(), 17u);
    std::vector<std::string> expected = {c.title, ""};
    auto nameOf = [&](int team) { return team == bayern ? "Bayern München" : "Werder Bremen"; };
    for (const std::string& line : Block("Heimspiele von " + std::string(nameOf(c.home)) + ":", home))
      expected.push_back(line);
    for (const std::string& line : Block("Auswärtsspiele von " + std::string(nameOf(c.away)) + ":", away))
      expected.push_back(line);
    expected.push_back(std::string(18, ' ') + "Sp  Tore   Df  Punkte (g/u/v)");
    expected.push_back("Heim     " + SummaryRow(s, c.home, home.Tally, Home));
    expected.push_back("Auswärts " + SummaryRow(s, c.away, away.Tally, Away));
    EXPECT_EQ(LinesOf(run.out), expected);
  }
  // Bayern's 2019/20: the champions' home and away records.
  const std::vector<std::string> bayernLines = LinesOf(BalanceTool("'" + file + "' 'Bayern München'").out);
  EXPECT_EQ(bayernLines.end()[-2], "Heim      1.Platz 17  53:15  38   41    13/2/2 ");
  EXPECT_EQ(bayernLines.end()[-1], "Auswärts  1.Platz 17  47:17  30   41    13/2/2 ");
}

TEST(BalanceTool, UnknownOrAmbiguousNamesFail) {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(4);
  s.TeamName[0] = PadTeamName(Utf8ToCp850("Köln"));
  s.TeamName[1] = PadTeamName("Koeln");
  testing::WriteBytes(folder + "1_19_20.DAT", EncodeSeason(s));
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"1_19_20.DAT 'Team 03' 'Team 9'", 1, "Die Mannschaft \"Team 9\" gibt es in 1_19_20.DAT nicht.\n"},
      {"1_19_20.DAT Kóln", 1, "Die Mannschaft \"Kóln\" gibt es in 1_19_20.DAT nicht.\n"},
      {"1_19_20.DAT kOLN", 1, "Der Name \"kOLN\" passt in 1_19_20.DAT auf mehrere Mannschaften: Köln, Koeln.\n"},
      {"1_19_20.DAT", 2, "balance erwartet eine Saisondatei und eine oder zwei Mannschaften."},
      {"1_19_20.DAT A B C", 2, "balance erwartet eine Saisondatei und eine oder zwei Mannschaften."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::ToolRun run = testing::RunTool("balance " + c.args, folder);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(testing::RunTool("balance 1_19_20.DAT 'Team 03' 'team 04'", folder).status, 0);
}

}  // namespace
}  // namespace kelvaro
