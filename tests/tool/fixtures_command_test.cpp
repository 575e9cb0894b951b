#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "league/fixture_plan.h"
#include "support/run_tool.h"

namespace kelvaro {
namespace {

using testing::RunTool;
using testing::ToolRun;

// The lines are the plan the fixture builder fills a league with, 1-based;
// 17 teams play as 18 with the bye team last.
TEST(FixturesTool, PrintsThePlanOneGamePerLine) {
  for (const auto& [count, teams] : {std::pair{18, 18}, std::pair{17, 18}, std::pair{2, 2}}) {
    const ToolRun r = RunTool("fixtures " + std::to_string(count));
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected;
    const std::vector<PlannedMatchday> plan = DoubleRoundRobin(teams);
    for (size_t md = 0; md < plan.size(); ++md)
      for (const PlannedGame& g : plan[md])
        expected +=
            std::to_string(md + 1) + "\t" + std::to_string(g.Home + 1) + "\t" + std::to_string(g.Away + 1) + "\n";
    EXPECT_EQ(r.out, expected) << count;
  }
  const ToolRun odd = RunTool("fixtures 17");
  EXPECT_NE(odd.out.find("\t18\n"), std::string::npos);
  EXPECT_EQ(odd.out.substr(0, 2), "1\t");
}

TEST(FixturesTool, RefusesCountsOutside2To128) {
  for (const char* args : {"fixtures 1", "fixtures 129", "fixtures zehn", "fixtures", "fixtures 4 6"}) {
    const ToolRun r = RunTool(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("Teamanzahl muss eine Zahl von 2 bis 128"), std::string::npos) << args << r.err;
  }
}

}  // namespace
}  // namespace kelvaro
