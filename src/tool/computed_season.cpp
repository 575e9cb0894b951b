// The call of a command that reads one season file and shows what its
// computed tables give (crosstable, runs): its options, the file loaded and
// its tables computed as the program computes them.
#include "tables/table_computation.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

// "text oder tsv", "text, tsv oder csv".
std::string FormatList(std::initializer_list<const char*> formats) {
  std::string list;
  size_t i = 0;
  for (const char* format : formats) {
    if (i > 0) list += i + 1 == formats.size() ? " oder " : ", ";
    list += format;
    ++i;
  }
  return list;
}

}  // namespace

bool ReadComputedSeason(const std::string& command, const std::vector<std::string>& args,
                        std::initializer_list<const char*> formats, ComputedSeason& call, int& status) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--format"}, line);
  if (!wrong.empty()) {
    status = UsageError(command, wrong);
    return false;
  }
  if (line.Files.size() != 1) {
    status = UsageError(command, command + " erwartet genau eine Saisondatei.");
    return false;
  }
  call.Format = line.value("--format", *formats.begin());
  bool known = false;
  for (const char* format : formats) known = known || call.Format == format;
  if (!known) {
    status = UsageError(command, "unbekanntes Format " + call.Format + " (" + FormatList(formats) + ").");
    return false;
  }
  call.File = line.Files[0];

  Season& s = call.Loaded;
  if (!LoadOrFail(call.File, s, status)) return false;
  if (s.TeamCount < 2 || s.Fixture[0][0] == NoTeam) {
    status = Fail("Die Datei " + call.File + " hat keinen Spielplan.");
    return false;
  }
  if (s.CurrentMatchday >= s.MatchdayCount) s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  DeriveMatchdayValues(s);
  std::string problem;
  if (!ComputeTableStats(s, &problem)) {
    status = Fail(call.File + ": " + problem);
    return false;
  }
  return true;
}

}  // namespace kelvaro::tool
