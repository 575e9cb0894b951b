// kelvaro-tool fixtures: the fixture list the fixture builder's "auto" makes
// for a new league of that many teams, for scripts and tests.
#include <string>

#include "league/fixture_plan.h"
#include "tool/commands.h"

namespace kelvaro::tool {

int Fixtures(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {}, line);
  if (!wrong.empty()) return UsageError("fixtures", wrong);
  int count = 0;
  if (line.Files.size() != 1 || !ParseNumber(line.Files[0], 2, MaxTeams, count))
    return UsageError("fixtures", "die Teamanzahl muss eine Zahl von 2 bis 128 sein.");
  // An odd count plays with a bye team, the last one, as a new league does.
  const int teams = count + count % 2;
  const std::vector<PlannedMatchday> season = DoubleRoundRobin(teams);
  std::string text;
  for (size_t md = 0; md < season.size(); ++md)
    for (const PlannedGame& g : season[md])
      text += std::to_string(md + 1) + "\t" + std::to_string(g.Home + 1) + "\t" + std::to_string(g.Away + 1) + "\n";
  return WriteStandardOutput(text);
}

}  // namespace kelvaro::tool
