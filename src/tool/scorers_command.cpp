// kelvaro-tool scorers: the scorer list of a season file, ranked as the scorer
// view shows it, printed as its ASCII or HTML file.
#include "league/codepage.h"
#include "league/season.h"
#include "scorers/scorer_export.h"
#include "scorers/scorer_list.h"
#include "tool/commands.h"

namespace kelvaro::tool {

int ScorerListCommand(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--format"}, line);
  if (!wrong.empty()) return UsageError("scorers", wrong);
  if (line.Files.size() != 1) return UsageError("scorers", "scorers erwartet genau eine Saisondatei.");
  const std::string format = line.value("--format", "text");
  if (format != "text" && format != "html")
    return UsageError("scorers", "unbekanntes Format " + format + " (text oder html).");

  Season s;
  int status = Done;
  if (!LoadOrFail(line.Files[0], s, status)) return status;
  // The places are not stored: the view ranks the scorers when it opens, the
  // export ranks the own-goal scorers itself.
  RankSection(s, ScorerSection::Scorers);
  const std::string bytes = format == "html" ? ScorerListHtml(s) : ScorerListAscii(s);
  // A terminal and the scripts behind it read UTF-8.
  return WriteStandardOutput(Cp1252ToUtf8(bytes));
}

}  // namespace kelvaro::tool
