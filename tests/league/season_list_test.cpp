#include "league/season_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

std::string FolderWith(const std::vector<std::string>& names) {
  const std::string folder = TempFolder();
  for (const std::string& n : names) WriteBytes(folder + n, "x");
  return folder;
}

TEST(SeasonList, ListsTheLeaguesSeasonsOldestFirstFromItsFirstYear) {
  struct Case {
    std::string code;
    std::vector<std::string> files;
    int currentYear;
    std::vector<std::string> expected;
    std::string codeAfter;
  };
  const Case cases[] = {
      // Years before the league's first season are never looked for.
      {"RW", {"RW_93_94.DAT", "RW_94_95.DAT", "RW_08_09.DAT"}, 2026, {"RW_94_95.DAT", "RW_08_09.DAT"}, "RW"},
      {"F1", {"F1_95_96.DAT", "F1_96_97.DAT"}, 2026, {"F1_96_97.DAT"}, "F1"},
      {"D3", {"D3_95_96.DAT", "D3_99_00.DAT", "D3_00_01.DAT"}, 2026, {"D3_99_00.DAT", "D3_00_01.DAT"}, "D3"},
      {"3", {"3_07_08.DAT", "3_08_09.DAT"}, 2026, {"3_08_09.DAT"}, "3"},
      {"1",
       {"1_62_63.DAT", "1_63_64.DAT", "1_99_00.DAT", "1_05_06.DAT"},
       2026,
       {"1_63_64.DAT", "1_99_00.DAT", "1_05_06.DAT"},
       "1"},
      // The 2. Bundesliga from 1981/82, its 1991/92 season stored as N_91_92.DAT.
      {"N",
       {"2_80_81.DAT", "2_81_82.DAT", "2_91_92.DAT", "N_91_92.DAT", "2_92_93.DAT", "S_85_86.DAT"},
       2026,
       {"2_81_82.DAT", "N_91_92.DAT", "2_92_93.DAT"},
       "2"},
      {"S", {"2_19_20.DAT"}, 2026, {"2_19_20.DAT"}, "2"},
      // The last season looked for begins in the current year.
      {"1",
       {"1_24_25.DAT", "1_25_26.DAT", "1_26_27.DAT", "1_27_28.DAT"},
       2026,
       {"1_24_25.DAT", "1_25_26.DAT", "1_26_27.DAT"},
       "1"},
      {"1", {"1_24_25.DAT", "1_25_26.DAT"}, 2024, {"1_24_25.DAT"}, "1"},
      // Files of any letter case are listed under their stored names.
      {"rn", {"rn_10_11.dat", "RN_11_12.DAT"}, 2026, {"rn_10_11.dat", "RN_11_12.DAT"}, "rn"},
      {"RN", {}, 2026, {}, "RN"},
  };
  for (const Case& c : cases) {
    const std::string folder = FolderWith(c.files);
    std::string code = c.code;
    const SeasonList list = ListSeasons(code, folder, c.currentYear);
    EXPECT_EQ(list.names, c.expected) << c.code;
    EXPECT_EQ(list.count(), static_cast<int>(c.expected.size())) << c.code;
    EXPECT_EQ(code, c.codeAfter);
  }
}

TEST(SeasonList, KeepsAtMostAHundredSeasons) {
  // The 1. Bundesliga from 1963/64: by the year 2163 more than 100 candidates exist.
  std::vector<std::string> files;
  for (int yy = 63; yy < 63 + 120; ++yy) {
    char name[16];
    std::snprintf(name, sizeof name, "1_%02d_%02d.DAT", yy % 100, (yy + 1) % 100);
    files.push_back(name);
  }
  const std::string folder = FolderWith(files);
  std::string code = "1";
  const SeasonList list = ListSeasons(code, folder, 2163);
  ASSERT_EQ(list.count(), SeasonListCapacity);
  EXPECT_EQ(list.names.front(), "1_63_64.DAT");
  EXPECT_EQ(list.names.back(), "1_62_63.DAT");  // the season 2062/63
}

}  // namespace
}  // namespace kelvaro
