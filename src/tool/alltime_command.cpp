// kelvaro-tool alltime: the all-time table of a league, computed from its
// season files as the program's "Ewige Tabelle" command computes it, printed
// as the screen shows its rows or one tab-separated line per club.
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "league/codepage.h"
#include "league/files.h"
#include "league/leagues.h"
#include "tables/alltime_table.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

// The program's data folder as the program finds it: DATEN/ beside the
// executable (portable use), else the application data folder. The tool
// only reads it, so it neither creates nor fills it.
std::string ProgramDataFolder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    const std::string beside = FolderOf(std::string(path, static_cast<size_t>(length))) + "DATEN/";
    if (FolderExists(beside)) return beside;
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/kelvaro/DATEN/";
}

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string TabSeparated(const AllTimeTable& table, int view, int rank) {
  const int club = table.Ranking[rank];
  const AllTimeRecord r = RecordOf(table, view, club);
  std::string line = std::to_string(rank + 1) + "\t" + Cp850ToUtf8(WithoutPadding(table.ClubName[club]));
  for (int value : {r.Games, r.Wins, r.Draws, r.Losses, r.GoalsFor, r.GoalsAgainst, r.PointsPlus, r.PointsMinus})
    line += "\t" + std::to_string(value);
  return line + "\n";
}

}  // namespace

int AllTime(const std::vector<std::string>& args) {
  // --write is a switch without a value; the other options carry one.
  bool write = false;
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    if (arg == "--write")
      write = true;
    else
      rest.push_back(arg);
  }
  Arguments line;
  const std::string wrong = ParseArguments(rest, {"--data", "--view", "--format"}, line);
  if (!wrong.empty()) return UsageError("alltime", wrong);
  if (line.Files.size() != 1) return UsageError("alltime", "alltime erwartet genau ein Ligakürzel.");
  const std::string code = line.Files[0];
  if (!FindLeague(code)) return UsageError("alltime", "unbekanntes Ligakürzel " + code + ".");
  int view = 0;
  if (line.has("--view") && !ParseNumber(line.value("--view"), 0, AllTimeViews - 1, view))
    return UsageError("alltime", "--view erwartet 0 (Gesamtbilanz), 1 (Heimbilanz) oder 2 (Auswärtsbilanz).");
  const std::string format = line.value("--format", "text");
  if (format != "text" && format != "tsv")
    return UsageError("alltime", "unbekanntes Format " + format + " (text oder tsv).");

  const std::string folder = line.has("--data") ? WithSlash(line.value("--data")) : ProgramDataFolder();
  AllTimeTable table;
  switch (ComputeAllTimeTable(folder, code, CurrentYear(), table)) {
    case AllTimeResult::Ok:
      break;
    case AllTimeResult::NoSeasons:
      return Fail("Im Ordner " + folder + " gibt es keine Saisondatei der Liga " + code + ".");
    case AllTimeResult::TooManyClubs:
      return Fail(TooManyClubsMessage);
  }
  if (write) {
    std::string error;
    if (!WriteAllTimeFile(folder, table, error))
      return Fail("Die Datei " + AllTimeFileName(code) + " konnte nicht geschrieben werden: " + error);
  }
  SortAllTime(table, view);
  std::string out;
  for (int rank = 0; rank < table.RowCount; ++rank)
    out += format == "tsv" ? TabSeparated(table, view, rank) : Cp850ToUtf8(AllTimeRow(table, view, rank)) + "\n";
  return WriteStandardOutput(out);
}

}  // namespace kelvaro::tool
