#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "league/files.h"
#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::RunTool;
using testing::ToolRun;


const std::string Aliases = "Bor. M\xC3\xB6nchengladbach\tM'gladbach\nAlpha\tAlpha\nBeta\tBeta\nGamma\tGamma\n";

const std::string Games =
    "= Deutsche Liga 2019/20\n"
    "\xC2\xBB Matchday 1\n"
    "  Fri Aug/16 2019\n"
    "    20.30  Alpha   v Beta     2-1 (1-0)\n"
    "           Gamma   v Bor. M\xC3\xB6nchengladbach 0-2 [awarded]\n";

struct Files {
  std::string folder = testing::TempFolder();
  std::string aliases = folder + "aliases.txt";
  std::string games = folder + "games.txt";
  Files() {
    testing::WriteBytes(aliases, Aliases);
    testing::WriteBytes(games, Games);
  }
  std::string args() const { return "import " + games + " --aliases " + aliases + " --out " + folder; }
};

TEST(ImportCommand, WritesTheSeasonFileNamedByLeagueAndSeason) {
  const Files f;
  ToolRun r = RunTool(f.args() + " --league rw");
  ASSERT_EQ(r.status, 0) << r.all();
  EXPECT_NE(r.all().find("RW_19_20.DAT: 4 Mannschaften, 6 Spieltage, gespielt bis zum 1. Spieltag"), std::string::npos)
      << r.all();
  Season s;
  ASSERT_EQ(LoadSeasonFile(f.folder + "RW_19_20.DAT", f.folder, s), LoadResult::Ok);
  EXPECT_EQ(s.TeamName[3], "M'gladbach.....");
  EXPECT_EQ(s.Goals[0][3], 2) << "awarded games keep their score by default";

  r = RunTool(f.args() + " --league 1 --season 20/21 --awarded=code");
  ASSERT_EQ(r.status, 0) << r.all();
  ASSERT_EQ(LoadSeasonFile(f.folder + "1_20_21.DAT", f.folder, s), LoadResult::Ok);
  EXPECT_EQ(s.Goals[0][3], Awarded);
  EXPECT_EQ(s.Goals[0][2], 0);
  EXPECT_EQ(s.MatchdayDate[0], "16.08.2019") << "a date that names its year keeps it";
}

TEST(ImportCommand, RefusesBadInputWithoutWritingAFile) {
  const Files f;
  testing::WriteBytes(f.folder + "bad.txt", Games + "    Alpha v Gamma 1-1\n");
  testing::WriteBytes(f.folder + "untitled.txt", "Matchday 1\n  Alpha v Beta\n");
  const std::pair<std::string, std::string> cases[] = {
      {"import " + f.folder + "bad.txt --league 1 --aliases " + f.aliases + " --out " + f.folder,
       "bad.txt:6: Alpha spielt am 1. Spieltag zweimal (auch in Zeile 4)"},
      {"import " + f.folder + "untitled.txt --league 1 --aliases " + f.aliases + " --out " + f.folder,
       "die Titelzeile nennt keine Saison"},
      {f.args(), "import erwartet eine Datei und --league CODE."},
      {f.args() + " --league 1_2", "ung\xC3\xBCltig"},
      {f.args() + " --league 1 --season 2019", "--season erwartet die Form yy_yy"},
      {f.args() + " --league 1 --awarded both", "--awarded erwartet score oder code."},
      {f.args() + " --league 1 --colour red", "Unbekannte Angabe --colour."},
      {"import " + f.folder + "missing.txt --league 1 --aliases " + f.aliases,
       "missing.txt l\xC3\xA4sst sich nicht lesen"},
      {f.args() + " --league 1 --aliases " + f.folder + "none.txt", "none.txt l\xC3\xA4sst sich nicht lesen"},
      {f.args() + " --league 1 --out " + f.folder + "no/such/folder", "konnte nicht gespeichert werden"},
  };
  for (const auto& [args, message] : cases) {
    const ToolRun r = RunTool(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.all().find(message), std::string::npos) << args << "\n" << r.all();
  }
  EXPECT_FALSE(FileExists(f.folder + "1_19_20.DAT"));
}

TEST(ImportCommand, WarnsAboutClubsWithoutShortName) {
  const Files f;
  testing::WriteBytes(f.aliases, "Alpha\tAlpha\n");
  const ToolRun r = RunTool(f.args() + " --league 2");
  EXPECT_EQ(r.status, 0) << r.all();
  EXPECT_NE(r.all().find("games.txt:5: Warnung: kein Kurzname f\xC3\xBCr \"Bor. M\xC3\xB6nchengladbach\" in der "
                       "Namenstabelle, gespeichert als \"Bor. M\xC3\xB6nchengla\""),
            std::string::npos)
      << r.all();
  EXPECT_TRUE(FileExists(f.folder + "2_19_20.DAT"));
}

// The bundled season of 2019/20 gives the real final table.
TEST(ImportCommand, BundledSeasonShowsTheRealFinalTable) {
  const ToolRun r = RunTool("table " + std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/1_19_20.DAT");
  ASSERT_EQ(r.status, 0) << r.all();
  // The table lists are in Windows-1252.
  EXPECT_NE(r.all().find("\n 1 Bayern M\xFCnchen. 34100:32  68   82"), std::string::npos) << r.all();
  EXPECT_NE(r.all().find("\n18 SC Paderborn 07 34 37:74 -37   20"), std::string::npos) << r.all();
}

}  // namespace
}  // namespace kelvaro
