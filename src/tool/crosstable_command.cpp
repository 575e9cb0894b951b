// kelvaro-tool crosstable: the cross table of a season file, home team by
// row and away team by column in the order of the overall table, from the
// same table computation the table command runs.
#include "league/codepage.h"
#include "tables/cross_table.h"
#include "tool/commands.h"
#include "tool/open_formats.h"

namespace kelvaro::tool {
namespace {

std::string Name(const Season& s, int team) { return Cp850ToUtf8(WithoutPadding(s.TeamName[team])); }

// One line per played game, row by row: home, away, full-time result.
std::string TabSeparated(const Season& s, const CrossTable& table) {
  std::string text;
  for (int r = 0; r < table.size(); ++r)
    for (int c = 0; c < table.size(); ++c) {
      const CrossCell& cell = table.cell(r, c);
      if (r == c || !cell.played()) continue;
      text += Name(s, table.Teams[r]) + "\t" + Name(s, table.Teams[c]) + "\t" + CrossResult(cell) + "\n";
    }
  return text;
}

// The grid itself: the away teams' names as column names, one row per home team.
std::string CommaSeparated(const Season& s, const CrossTable& table) {
  std::vector<std::string> columns = {"Heim"};
  for (uint8_t team : table.Teams) columns.push_back(Name(s, team));
  std::vector<Row> rows;
  for (int r = 0; r < table.size(); ++r) {
    Row row = {Value::Text(Name(s, table.Teams[r]))};
    for (int c = 0; c < table.size(); ++c) {
      const CrossCell& cell = table.cell(r, c);
      row.push_back(r == c || !cell.played() ? Value::Null() : Value::Text(CrossResult(cell)));
    }
    rows.push_back(row);
  }
  return CsvTable(columns, rows);
}

std::string Text(const Season& s, const CrossTable& table) {
  std::string text = Cp850ToUtf8("Kreuztabelle " + s.LeagueTitle) + "\n\n";
  for (std::string row : CrossTableRows(s, table)) {
    row.resize(row.find_last_not_of(' ') + 1);
    text += Cp850ToUtf8(row) + "\n";
  }
  return text;
}

}  // namespace

int CrossTableCommand(const std::vector<std::string>& args) {
  ComputedSeason call;
  int status = Done;
  if (!ReadComputedSeason("crosstable", args, {"text", "tsv", "csv"}, call, status)) return status;
  const Season& s = call.Loaded;
  const CrossTable table = BuildCrossTable(s);
  if (call.Format == "tsv") return WriteStandardOutput(TabSeparated(s, table));
  if (call.Format == "csv") return WriteStandardOutput(CommaSeparated(s, table));
  return WriteStandardOutput(Text(s, table));
}

}  // namespace kelvaro::tool
