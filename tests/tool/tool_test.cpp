#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "league/files.h"
#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::RunTool;
using testing::ToolRun;


TEST(Tool, InfoReportsWhatTheSeasonFileHolds) {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(4, "RS", "99_00");
  s.TeamName[1] = PadTeamName("M\x81nchen");
  s.CurrentMatchday = 2;
  s.ThreePointRule = 255;
  testing::AddScorer(s, 0, "Torj\x84ger", 1, 3);
  s.ScorerCount = 1;
  testing::WriteBytes(folder + "RS_99_00.DAT", EncodeSeason(s));
  const ToolRun r = RunTool("info " + folder + "RS_99_00.DAT");
  EXPECT_EQ(r.status, 0);
  for (const char* part : {"Liga:            RS", "Saison:          99_00", "Regional S\xc3\x9c" "D 99/00",
                           "Mannschaften:    4", "Spieltage:       6", "Akt. Spieltag:   3", "3-Punkte",
                           "Torsch\xc3\xbctzen:     1", "  2  M\xc3\xbcnchen........"})
    EXPECT_NE(r.all().find(part), std::string::npos) << part << "\n" << r.all();
}

TEST(Tool, ResaveReproducesTheFileAndRejectsDamagedOnes) {
  const std::string folder = testing::TempFolder();
  Season s = testing::MakeSeason(18);
  testing::PlayUpTo(s, 9);
  const std::string bytes = EncodeSeason(s);
  testing::WriteBytes(folder + "1_19_20.DAT", bytes);
  EXPECT_EQ(RunTool("resave " + folder + "1_19_20.DAT " + folder + "copy.DAT").status, 0);
  std::string copy;
  testing::ReadTestFile(folder + "copy.DAT", copy);
  EXPECT_EQ(copy, bytes);

  testing::WriteBytes(folder + "1_18_19.DAT", bytes.substr(0, 1000));
  const std::pair<std::string, std::string> bad[] = {
      {"info " + folder + "1_18_19.DAT", "keine g\xc3\xbcltige Saisondatei"},
      {"resave " + folder + "1_18_19.DAT " + folder + "out.DAT", "keine g\xc3\xbcltige Saisondatei"},
      {"info " + folder + "missing.DAT", "gibt es nicht"},
      {"resave " + folder + "1_19_20.DAT " + folder + "no/such/folder.DAT", "konnte nicht gespeichert werden"},
  };
  for (const auto& [args, message] : bad) {
    const ToolRun r = RunTool(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.all().find(message), std::string::npos) << r.all();
    const std::string text = r.all();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line: " << text;
  }
  EXPECT_FALSE(FileExists(folder + "out.DAT"));
}

}  // namespace
}  // namespace kelvaro
