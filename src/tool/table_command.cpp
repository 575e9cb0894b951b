// kelvaro-tool table: the league tables of a season file, computed as the
// table command of the program computes them, written as one of the four
// table files to a file or to standard output.
#include <cstdio>
#include <cstdlib>

#include "league/files.h"
#include "league/season_file.h"
#include "tables/table_computation.h"
#include "tables/table_export.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

// A whole decimal number in min..max, nothing else.
bool ParseNumber(const std::string& text, int min, int max, int& value) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::atoi(text.c_str());
  return value >= min && value <= max;
}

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
  std::string file, matchday, recent, out;
  TableExport which = TableExport::TablesAscii;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--matchday" || a == "--recent" || a == "--format" || a == "--out") {
      if (i + 1 >= args.size()) return Fail("table: " + a + " erwartet einen Wert.");
      const std::string& value = args[++i];
      if (a == "--matchday")
        matchday = value;
      else if (a == "--recent")
        recent = value;
      else if (a == "--out")
        out = value;
      else if (!ParseFormat(value, which))
        return Fail("table: unbekanntes Format " + value + " (ascii, html, total-ascii oder total-html).");
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail("table: unbekannte Option " + a + ".");
    } else if (file.empty()) {
      file = a;
    } else {
      return Fail("table erwartet genau eine Datei.");
    }
  }
  if (file.empty()) return Fail("table erwartet eine Saisondatei.");

  // The deduction file lies beside the season file.
  Season s;
  const std::string folder = FolderOf(file).empty() ? std::string("./") : FolderOf(file);
  switch (LoadSeasonFile(file, folder, s)) {
    case LoadResult::Ok:
      break;
    case LoadResult::Missing:
      return Fail("Die Datei " + file + " gibt es nicht.");
    case LoadResult::NotRegular:
    case LoadResult::Unreadable:
      return Fail("Die Datei " + file + " konnte nicht gelesen werden.");
    case LoadResult::Invalid:
      return Fail("Die Datei " + file + " ist keine g\xc3\xbcltige Saisondatei.");
  }
  if (s.TeamCount < 2 || s.Fixture[0][0] == NoTeam) return Fail("Die Datei " + file + " hat keinen Spielplan.");

  if (!matchday.empty()) {
    int md = 0;
    if (!ParseNumber(matchday, 1, s.MatchdayCount, md))
      return Fail("table: --matchday muss eine Zahl von 1 bis " + std::to_string(s.MatchdayCount) + " sein.");
    s.CurrentMatchday = static_cast<uint8_t>(md - 1);
  }
  if (s.CurrentMatchday >= s.MatchdayCount) s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  DeriveMatchdayValues(s);
  if (!recent.empty()) {
    int span = 0;
    if (!ParseNumber(recent, 0, s.MatchdayCount, span))
      return Fail("table: --recent muss eine Zahl von 0 bis " + std::to_string(s.MatchdayCount) + " sein.");
    s.RecentSpan = static_cast<uint8_t>(span);
  }
  ComputeTableStats(s);

  const std::string bytes = ExportTables(s, which);
  if (out.empty()) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("table: die Ausgabe konnte nicht geschrieben werden.");
  }
  std::string error;
  if (!WriteFileAtomic(out, bytes, error))
    return Fail("Die Datei " + out + " konnte nicht geschrieben werden: " + error);
  return 0;
}

}  // namespace kelvaro::tool
