// kelvaro-tool stats: per matchday the counts the matchday statistics and the
// goal statistics draw, computed by the same code as the two charts.
#include <string>

#include "league/season.h"
#include "stats/matchday_stats.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

std::string FiguresLine(const std::string& label, const MatchdayFigures& f) {
  return label + '\t' + std::to_string(f.HomeWins) + '\t' + std::to_string(f.Draws) + '\t' +
         std::to_string(f.AwayWins) + '\t' + std::to_string(f.Goals) + '\t' + std::to_string(f.FirstHalfGoals) + '\n';
}

}  // namespace

int Stats(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {}, line);
  if (!wrong.empty()) return UsageError("stats", wrong);
  if (line.Files.size() != 1) return UsageError("stats", "stats erwartet genau eine Saisondatei.");
  const std::string file = line.Files[0];
  Season s;
  int status = Done;
  if (!LoadOrFail(file, s, status)) return status;
  if (s.TeamCount < 2 || s.Fixture[0][0] == NoTeam) return Fail("Die Datei " + file + " hat keinen Spielplan.");

  const SeasonStatistics stats = ComputeSeasonStatistics(s);
  std::string text;
  for (size_t i = 0; i < stats.Matchdays.size(); ++i) text += FiguresLine(std::to_string(i + 1), stats.Matchdays[i]);
  text += FiguresLine("Summe", stats.Total);
  return WriteStandardOutput(text);
}

}  // namespace kelvaro::tool
