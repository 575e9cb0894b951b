#include <dirent.h>
#include <gtest/gtest.h>

#include "league/codepage.h"
#include "league/files.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

// A fresh installation: the data folder holds the bundled seasons and the
// program opens on the current Bundesliga season with its stored tables.
TEST(BundledSeasons, ProgramOpensOnTheCurrentBundesligaSeason) {
  testing::TestApp app;
  const std::string bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";
  int copied = 0;
  if (DIR* d = opendir(bundled.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string bytes;
      if (e->d_name[0] == '.' || !testing::ReadTestFile(bundled + e->d_name, bytes)) continue;
      testing::WriteBytes(app.state.DataFolder + e->d_name, bytes);
      ++copied;
    }
    closedir(d);
  }
  ASSERT_GT(copied, 0);
  app.shell.startUp(2026);
  EXPECT_EQ(app.ui.title(), "1. Bundesliga 25/26");
  EXPECT_TRUE(app.platform.calls.empty());
  const Season& s = app.state.season;
  ASSERT_EQ(s.TeamCount, 18);
  EXPECT_EQ(s.CurrentMatchdayNo, 31);
  EXPECT_EQ(Cp850ToUtf8(s.TeamName[s.TableOrder[Overall][0]]), "Bayern München.");
  EXPECT_EQ(s.Stats[Overall][s.TableOrder[Overall][0]].PointsPlus, 82);
}

}  // namespace
}  // namespace kelvaro
