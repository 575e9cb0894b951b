// kelvaro-tool results: every game of a season file, with its date and its
// full-time and half-time goals, as CSV or JSON for spreadsheets and web pages.
#include <cctype>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "tool/commands.h"
#include "tool/open_formats.h"

namespace kelvaro::tool {
namespace {

const std::vector<std::string> ResultColumns = {
    "spieltag", "datum", "heim", "gast", "tore_heim", "tore_gast", "halbzeit_heim", "halbzeit_gast", "gewertet_fuer"};

// A stored date "dd.mm.yyyy" as "yyyy-mm-dd"; nothing while any digit is still an "x".
Value DateValue(const std::string& stored) {
  if (stored.size() != 10 || stored[2] != '.' || stored[5] != '.') return Value::Null();
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(stored[i]))) return Value::Null();
  return Value::Text(stored.substr(6, 4) + "-" + stored.substr(3, 2) + "-" + stored.substr(0, 2));
}

// Goals as typed; nothing for a side not typed yet or for an awarded game.
Value GoalsValue(uint8_t goals) {
  return goals == NotPlayed || goals == Awarded ? Value::Null() : Value::Number(goals);
}

std::vector<Row> ResultRows(const Season& s) {
  std::vector<Row> rows;
  for (int md = 0; md < s.MatchdayCount; ++md) {
    for (int slot = 0; slot + 1 < s.TeamCount; slot += 2) {
      const int home = s.Fixture[md][slot];
      const int away = s.Fixture[md][slot + 1];
      // The bye team's "game" and an empty slot are no games.
      if (home >= s.TeamCount || away >= s.TeamCount) continue;
      if (s.TeamName[home] == ByeTeamName || s.TeamName[away] == ByeTeamName) continue;
      const uint8_t homeGoals = s.Goals[md][home];
      const uint8_t awayGoals = s.Goals[md][away];
      const Value awardedTo = homeGoals == Awarded   ? Value::Text("heim")
                              : awayGoals == Awarded ? Value::Text("gast")
                                                     : Value::Null();
      rows.push_back({Value::Number(md + 1), DateValue(s.MatchdayDate[md]),
                      Value::Text(Cp850ToUtf8(WithoutPadding(s.TeamName[home]))),
                      Value::Text(Cp850ToUtf8(WithoutPadding(s.TeamName[away]))), GoalsValue(homeGoals),
                      GoalsValue(awayGoals), GoalsValue(s.HalfTimeGoals[md][home]),
                      GoalsValue(s.HalfTimeGoals[md][away]), awardedTo});
    }
  }
  return rows;
}

}  // namespace

int Results(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--format", "--out"}, line);
  if (!wrong.empty()) return UsageError("results", wrong);
  if (line.Files.size() != 1) return UsageError("results", "results erwartet genau eine Saisondatei.");
  const std::string format = line.value("--format", "csv");
  if (format != "csv" && format != "json")
    return UsageError("results", "unbekanntes Format " + format + " (csv oder json).");
  const std::string file = line.Files[0];

  Season s;
  int status = Done;
  if (!LoadOrFail(file, s, status)) return status;

  const std::vector<Row> rows = ResultRows(s);
  const std::string text =
      format == "json" ? JsonTable({{"liga", Value::Text(Cp850ToUtf8(s.LeagueTitle))}}, "spiele", ResultColumns, rows)
                       : CsvTable(ResultColumns, rows);
  if (!line.has("--out")) return WriteStandardOutput(text);
  const std::string out = line.value("--out");
  std::string error;
  if (!WriteFileAtomic(out, text, error))
    return Fail("Die Datei " + out + " konnte nicht geschrieben werden: " + error);
  return Done;
}

}  // namespace kelvaro::tool
