// kelvaro-tool runs: every team's runs up to the current matchday of a
// season file, in the order of the overall table the table command computes.
#include "league/codepage.h"
#include "stats/runs.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

// Per team: name, the six longest runs, the current run without defeat and without a win.
std::string TabSeparated(const Season& s, const SeasonRuns& runs) {
  std::string text;
  for (const TeamRuns& t : runs.Teams) {
    text += Cp850ToUtf8(WithoutPadding(s.TeamName[t.Team]));
    for (const Run& run : t.Longest) text += "\t" + std::to_string(run.Games);
    text += "\t" + std::to_string(t.Current[UnbeatenRun].Games) + "\t" + std::to_string(t.Current[WinlessRun].Games);
    text += "\n";
  }
  return text;
}

std::string Text(const Season& s, const SeasonRuns& runs) {
  std::string text =
      Cp850ToUtf8("Serien " + s.LeagueTitle + " bis zum " + std::to_string(runs.LastMatchday + 1) + ". Spieltag") +
      "\n\n";
  for (int kind = 0; kind < RunKinds; ++kind) text += Cp850ToUtf8(RunLeaderLine(s, runs, kind)) + "\n";
  text += "\n";
  for (const std::string& row : RunsHeaderRows())
    text += Cp850ToUtf8(row.substr(0, row.find_last_not_of(' ') + 1)) + "\n";
  for (size_t i = 0; i < runs.Teams.size(); ++i)
    text += Cp850ToUtf8(RunsTeamRow(s, runs.Teams[i], static_cast<int>(i))) + "\n";
  text += "\n(jz) die laufende Serie\n";
  return text;
}

}  // namespace

int RunsCommand(const std::vector<std::string>& args) {
  ComputedSeason call;
  int status = Done;
  if (!ReadComputedSeason("runs", args, {"text", "tsv"}, call, status)) return status;
  const Season& s = call.Loaded;
  const SeasonRuns runs = ComputeRuns(s);
  return WriteStandardOutput(call.Format == "tsv" ? TabSeparated(s, runs) : Text(s, runs));
}

}  // namespace kelvaro::tool
