// kelvaro-tool table: the league tables of a season file, computed as the
// table command of the program computes them, written as one of the four
// table files to a file or to standard output.
#include <cstdio>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "tables/table_computation.h"
#include "tables/table_export.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

bool ParseFormat(const std::string& text, TableExport& which) {
  if (text == "ascii")
    which = TableExport::TablesAscii;
  else if (text == "html")
    which = TableExport::TablesHtml;
  else if (text == "total-ascii")
    which = TableExport::TotalAscii;
  else if (text == "total-html")
    which = TableExport::TotalHtml;
  else
    return false;
  return true;
}

}  // namespace

int Table(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--matchday", "--recent", "--format", "--out"}, line);
  if (!wrong.empty()) return UsageError("table", wrong);
  if (line.Files.size() != 1) return UsageError("table", "table erwartet genau eine Saisondatei.");
  const std::string file = line.Files[0];
  TableExport which = TableExport::TablesAscii;
  if (line.has("--format") && !ParseFormat(line.value("--format"), which))
    return UsageError("table",
                      "unbekanntes Format " + line.value("--format") + " (ascii, html, total-ascii oder total-html).");
  // What the call itself gets wrong is told before the file is read; the
  // range of a matchday is the season's and fails with the file.
  const std::string matchday = line.value("--matchday");
  int number = 0;
  if (line.has("--matchday") && !ParseNumber(matchday, 1, 9999, number))
    return UsageError("table", "--matchday erwartet die Nummer eines Spieltags (1, 2, …).");
  const std::string recent = line.value("--recent");
  if (line.has("--recent") && !ParseNumber(recent, 0, 9999, number))
    return UsageError("table", "--recent erwartet eine Zahl von Spieltagen (0, 1, …).");

  Season s;
  int status = Done;
  if (!LoadOrFail(file, s, status)) return status;
  if (s.TeamCount < 2 || s.Fixture[0][0] == NoTeam) return Fail("Die Datei " + file + " hat keinen Spielplan.");

  const std::string seasonRange =
      "Die Saison " + file + " hat die Spieltage 1 bis " + std::to_string(s.MatchdayCount) + " (";
  if (line.has("--matchday")) {
    int md = 0;
    if (!ParseNumber(matchday, 1, s.MatchdayCount, md)) return Fail(seasonRange + "--matchday " + matchday + ").");
    s.CurrentMatchday = static_cast<uint8_t>(md - 1);
  }
  if (s.CurrentMatchday >= s.MatchdayCount) s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  DeriveMatchdayValues(s);
  if (line.has("--recent")) {
    int span = 0;
    if (!ParseNumber(recent, 0, s.MatchdayCount, span)) return Fail(seasonRange + "--recent " + recent + ").");
    s.RecentSpan = static_cast<uint8_t>(span);
  }
  ComputeTableStats(s);

  const std::string bytes = ExportTables(s, which);
  if (!line.has("--out")) {
    // A terminal and the scripts behind it read UTF-8; a file keeps the program's bytes.
    return WriteStandardOutput(Cp1252ToUtf8(bytes));
  }
  const std::string out = line.value("--out");
  std::string error;
  if (!WriteFileAtomic(out, bytes, error))
    return Fail("Die Datei " + out + " konnte nicht geschrieben werden: " + error);
  return Done;
}

}  // namespace kelvaro::tool
