/*
 * Tests the export of a season's tables as ASCII and HTML files, and the row formatting those
 * files share with the screen. Each export is checked against one four-team season fixture after
 * two matchdays. That fixture includes an awarded game, a game played only to half time and a team
 * name with a code-page byte. Every file starts with the same results block. Full-file tests pin
 * the two-point layout byte for byte, and three-point tests look for single rows. Later tests
 * cover how widths grow with large goal counts or 100 teams or more, and how the points fields
 * look under both rules.
 */
#include "tables/table_export.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/codepage.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "tables/table_rows.h"

namespace kelvaro {
namespace {

// Lines of a written file, each ended with "\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  // Every line, including the last, gets the CRLF ending that the exporters write, so an expected
  // file compares equal to the whole output.
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Four teams of the "2. Liga SÜD" after the second matchday:
//   md 1: Unterhaching - Köln 2:1 (1:0), TSV - Kickers 0:0 (0:0)
//   md 2: TSV - Unterhaching awarded to TSV, Kickers - Köln (1:0) only at half time.
Season SouthLeague(bool threePoints) {
  // The season is built fresh on each call, so tests that change it (such as the stats, fixtures
  // or half-time goals tests) never affect one another.
  Season s = testing::MakeSeason(4, "S", "99_00");
  // The title keeps a raw code-page byte. The ASCII tables file writes it unchanged, the total
  // file's title line shows it as ']' through SevenBitFilter, and the HTML files show it as a
  // different byte.
  s.LeagueTitle = "2. Liga S\x9a" "D 99/00";
  s.TeamName[0] = "SC Fortuna K\x94ln";
  s.TeamName[1] = "TSV 1860.......";
  s.TeamName[2] = "Stuttg. Kickers";
  s.TeamName[3] = "Unterhaching...";
  // Any nonzero value switches on three points a win; tests use 255 for on and 0 for off.
  s.ThreePointRule = threePoints ? 255 : 0;
  // The arguments after the matchday and game index are home goals, away goals, then the half-time
  // pair, all zero-based by matchday.
  testing::SetResult(s, 0, 0, 2, 1, 1, 0);  // 3 - 0
  testing::SetResult(s, 0, 1, 0, 0, 0, 0);  // 1 - 2
  // An awarded game counts for points and places but adds no goals, so TSV keeps 0:0 while gaining
  // a 2-0 win under the two-point rule.
  testing::SetResult(s, 1, 0, Awarded, 0, NotPlayed, NotPlayed);  // 1 - 3
  testing::SetResult(s, 1, 1, NotPlayed, NotPlayed, 1, 0);        // 2 - 0
  // The matchday is zero-based: 1 here is printed as "2. Spieltag".
  s.CurrentMatchday = 1;
  // A span of 1 makes the "last matchday" table cover matchday index 1 only.
  s.RecentSpan = 1;
  // Must follow all result changes, since every exported table reads the stats and orders this
  // computes.
  ComputeTableStats(s);
  return s;
}

// This is the results block that begins every ASCII export. Each game line shows the half time in
// parentheses and then the full time. "x:x" marks a missing score and 'X' marks the side an
// awarded game went to.
const std::vector<std::string> SouthResults = {
    "2. Liga S\x9a" "D 99/00",
    "",
    "     2. Spieltag, 02.08.2019",
    "TSV 1860....... : Unterhaching...(x:x)X:0 ",
    "Stuttg. Kickers : SC Fortuna K\xf6ln(1:0)x:x ",
    "",
    ""};

// Takes the left vector by value so it can be appended to and returned; this lets expected files
// be built as one expression.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TableExport, TablesAsciiTwoPointRule) {
  const Season s = SouthLeague(false);
  // One header per side: every tables page prints two tables next to each other.
  const std::string header = " # Mannschaft      Sp Tore   Df  Pkte    # Mannschaft      Sp Tore   Df  Pkte";
  // Each table is underlined by 38 dashes, and the two rules are separated by the same two blanks
  // that separate the tables.
  const std::string dashes = std::string(38, '-') + "  " + std::string(38, '-');
  // Worked example, TSV overall: the home draw gives 1-1 and the awarded win gives 2-0, so the row
  // shows 3-1. It ranks first on points ahead of Unterhaching's 2-2, even though its goals are
  // 0:0.
  const std::string expected = Lines(
      SouthResults +
      std::vector<std::string>{
          "Tabellen der 2. Liga S\x9a" "D 99/00",
          "",
          " Aktuelle Tabelle des  2. Spieltages     Tabelle des letzten Spieltages    ",
          header,
          dashes,
          " 1 TSV 1860.......  2  0:0    0   3-1    1 TSV 1860.......  1  0:0    0   2-0 ",
          " 2 Unterhaching...  2  2:1    1   2-2    2 Stuttg. Kickers  0  0:0    0   0-0 ",
          " 3 Stuttg. Kickers  1  0:0    0   1-1    3 SC Fortuna K\xf6ln  0  0:0    0   0-0 ",
          " 4 SC Fortuna K\xf6ln  1  1:2   -1   0-2    4 Unterhaching...  1  0:0    0   0-2 ",
          "",
          "",
          "       Heimspieltabelle" + std::string(24, ' ') + "Ausw\xe4rtstabelle             ",
          header,
          dashes,
          " 1 TSV 1860.......  1  0:0    0   3-1    1 Stuttg. Kickers  1  0:0    0   1-1 ",
          " 2 Unterhaching...  1  2:1    1   2-0    2 TSV 1860.......  0  0:0    0   0-0 ",
          " 3 Stuttg. Kickers  0  0:0    0   0-0    3 Unterhaching...  0  0:0    0   0-2 ",
          " 4 SC Fortuna K\xf6ln  0  0:0    0   0-0    4 SC Fortuna K\xf6ln  1  1:2   -1   0-2 ",
          "",
          "",
          "      Tabelle der 1. Halbzeit                 Tabelle der 2. Halbzeit      ",
          header,
          dashes,
          " 1 Stuttg. Kickers  1  1:0    1   3-1    1 Unterhaching...  2  1:1    0   1-1 ",
          " 2 Unterhaching...  2  1:0    1   2-0    2 SC Fortuna K\xf6ln  1  1:1    0   1-1 ",
          " 3 TSV 1860.......  2  0:0    0   1-1    3 Stuttg. Kickers  1  0:0    0   1-1 ",
          " 4 SC Fortuna K\xf6ln  1  0:2   -2   0-4    4 TSV 1860.......  2  0:0    0   1-1 ",
          "",
          ""});
  EXPECT_EQ(ExportTables(s, TableExport::TablesAscii), expected);
}

// Under the three-point rule the points column is narrower. The right-hand table must still begin
// at column 41.
TEST(TableExport, TablesAsciiThreePointRuleKeepsTheRightTableInColumn41) {
  const Season s = SouthLeague(true);
  const std::string file = ExportTables(s, TableExport::TablesAscii);
  // TSV has 1 point for the draw plus 3 for the awarded win, which makes 4. The recent table shows
  // only the awarded win's 3.
  const std::string firstRow = " 1 TSV 1860.......  2  0:0    0    4     1 TSV 1860.......  1  0:0    0    3\r\n";
  ASSERT_NE(file.find(firstRow), std::string::npos) << file;
  // The search starts at 1 to skip the left table's " 1 TSV" at index 0; the right one must be at
  // zero-based index 40.
  EXPECT_EQ(firstRow.find(" 1 TSV", 1), 40u);
}

// The total table adds home and away splits as wins/draws/losses, goals and points for each team.
TEST(TableExport, TotalAsciiTwoPointRule) {
  const Season s = SouthLeague(false);
  const std::string expected = Lines(
      SouthResults +
      std::vector<std::string>{
          "Gesamt-Tabelle der 2. Liga S]D 99/00                2. Spieltag",
          std::string(44, ' ') + "  zu Hause            ausw\xe4rts",
          " # Mannschaft      Sp Tore   Df  Pkte    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte",
          std::string(79, '-'),
          " 1 TSV 1860.......  2  0:0    0   3-1    0/1/0   0:0   3-1   0/0/0   0:0   0-0 ",
          " 2 Unterhaching...  2  2:1    1   2-2    1/0/0   2:1   2-0   0/0/0   0:0   0-2 ",
          " 3 Stuttg. Kickers  1  0:0    0   1-1    0/0/0   0:0   0-0   0/1/0   0:0   1-1 ",
          " 4 SC Fortuna K\xf6ln  1  1:2   -1   0-2    0/0/0   0:0   0-0   0/0/1   1:2   0-2 "});
  EXPECT_EQ(ExportTables(s, TableExport::TotalAscii), expected);
}

// The home tally is 0/1/0, yet the home points are 4, not 1. The awarded win adds points but is
// not counted as a win.
TEST(TableExport, TotalAsciiThreePointRuleRow) {
  const Season s = SouthLeague(true);
  const std::string file = ExportTables(s, TableExport::TotalAscii);
  EXPECT_NE(file.find("\r\n 1 TSV 1860.......  2  0:0    0    4     0/1/0   0:0    4    0/0/0   0:0    0\r\n"),
            std::string::npos)
      << file;
}

// Shared start of both HTML exports: a windows-1252 head, the title as an h2 heading, and the
// matchday header as a small table. Each game line is preceded by its own font line and ends in
// "<br>".
const std::vector<std::string> SouthHtmlStart = {
    "<HTML>",
    "<HEAD>",
    "<meta charset=\"windows-1252\">",
    "</HEAD>",
    "<BODY>",
    "<font face=Courier New size=2>",
    "<ul><h2>2. Liga S\xdc" "D 99/00</h2 br></ul>",
    "<TABLE>",
    "<th align=right width=162>2. Spieltag,<th>02.08.2019",
    "</TABLE>",
    "<font face=Courier New size=4>",
    "TSV 1860....... : Unterhaching...(x:x)X:0 <br>",
    "<font face=Courier New size=4>",
    "Stuttg. Kickers : SC Fortuna K\xf6ln(1:0)x:x <br>",
    "",
    ""};

// The HTML tables file writes the six tables one after another, not in pairs. Only the current
// table has a "Platz" column, which shows the previous place in parentheses.
TEST(TableExport, TablesHtmlHoldsAllSixTables) {
  const Season s = SouthLeague(false);
  const std::string head =
      "<th align=left>Mannschaft<th>Sp<th width=72>Tore<th align=right width=27>Df<th width=54>Pkte<th width=54>";
  // Builds one table block: the heading, the column head with the given first cell, the rows as
  // table rows, then the closing lines.
  auto table = [&](const std::string& title, const std::string& first, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {"<h3>" + title + "<br>", "<br>", "<TABLE>", first + head};
    for (const std::string& r : rows) lines.push_back("<tr><td align=right>" + r);
    return lines + std::vector<std::string>{"</TABLE>", "<br>", "<br>"};
  };
  const std::string expected = Lines(
      SouthHtmlStart +
      std::vector<std::string>{"<h3>Tabellen der 2. Liga S\xdc" "D 99/00<br>", "<br>"} +
      table(" Aktuelle Tabelle des  2. Spieltages", "<th>Platz",
            {" 1 ( 3)<td>TSV 1860.......<td align=right>2<td align=center>0:0<td align=right>  0<td align=center>3-1",
             " 2 ( 1)<td>Unterhaching...<td align=right>2<td align=center>2:1<td align=right>  1<td align=center>2-2",
             " 3 ( 2)<td>Stuttg. Kickers<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>1-1",
             " 4 ( 4)<td>SC Fortuna K\xf6ln<td align=right>1<td align=center>1:2<td align=right> -1"
             "<td align=center>0-2"}) +
      table("  Tabelle des letzten Spieltages    ", "<th>#",
            {" 1<td>TSV 1860.......<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>2-0",
             " 2<td>Stuttg. Kickers<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-0",
             " 3<td>SC Fortuna K\xf6ln<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-0",
             " 4<td>Unterhaching...<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>0-2"}) +
      table("       Heimspieltabelle             ", "<th>#",
            {" 1<td>TSV 1860.......<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>3-1",
             " 2<td>Unterhaching...<td align=right>1<td align=center>2:1<td align=right>  1<td align=center>2-0",
             " 3<td>Stuttg. Kickers<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-0",
             " 4<td>SC Fortuna K\xf6ln<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-0"}) +
      table("        Ausw\xe4rtstabelle             ", "<th>#",
            {" 1<td>Stuttg. Kickers<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>1-1",
             " 2<td>TSV 1860.......<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-0",
             " 3<td>Unterhaching...<td align=right>0<td align=center>0:0<td align=right>  0<td align=center>0-2",
             " 4<td>SC Fortuna K\xf6ln<td align=right>1<td align=center>1:2<td align=right> -1<td align=center>0-2"}) +
      table("      Tabelle der 1. Halbzeit       ", "<th>#",
            {" 1<td>Stuttg. Kickers<td align=right>1<td align=center>1:0<td align=right>  1<td align=center>3-1",
             " 2<td>Unterhaching...<td align=right>2<td align=center>1:0<td align=right>  1<td align=center>2-0",
             " 3<td>TSV 1860.......<td align=right>2<td align=center>0:0<td align=right>  0<td align=center>1-1",
             " 4<td>SC Fortuna K\xf6ln<td align=right>1<td align=center>0:2<td align=right> -2<td align=center>0-4"}) +
      table("       Tabelle der 2. Halbzeit      ", "<th>#",
            {" 1<td>Unterhaching...<td align=right>2<td align=center>1:1<td align=right>  0<td align=center>1-1",
             " 2<td>SC Fortuna K\xf6ln<td align=right>1<td align=center>1:1<td align=right>  0<td align=center>1-1",
             " 3<td>Stuttg. Kickers<td align=right>1<td align=center>0:0<td align=right>  0<td align=center>1-1",
             " 4<td>TSV 1860.......<td align=right>2<td align=center>0:0<td align=right>  0<td align=center>1-1"}) +
      std::vector<std::string>{"</BODY>", "</HTML>"});
  EXPECT_EQ(ExportTables(s, TableExport::TablesHtml), expected);
}

// The total HTML row keeps the padded split figures of the ASCII row inside its cells, so the
// cells carry leading and trailing blanks.
TEST(TableExport, TotalHtmlTwoPointRule) {
  const Season s = SouthLeague(false);
  const std::string expected = Lines(
      SouthHtmlStart +
      std::vector<std::string>{
          "<h3>Gesamt-Tabelle der 2. Liga S\xdc" "D 99/00",
          "<TABLE>",
          "<th width=594 align=right>  2. Spieltag",
          "</TABLE>",
          "<TABLE>",
          "<th width=486 align=right>zu Hause<th width=189 align=right>ausw\xe4rts",
          "</TABLE>",
          "<TABLE>",
          "<th>Platz<th align=left>Mannschaft<th>Sp<th width=72>Tore<th align=right width=24>Df<th width=54>Pkte"
          "<th align=right width=60>g/u/v<th width=60>Tore<th width=54>Pkte<th align=right width=60>g/u/v"
          "<th width=60>Tore<th width=54>Pkte"
          "<tr><td align=right> 1 ( 3)<td>TSV 1860.......<td align=right>2<td align=center>0:0<td align=right>  0"
          "<td align=center>3-1<td align=right>0/1/0 <td align=center>  0:0 <td align=center>  3-1 "
          "<td align=right>  0/0/0 <td align=center>  0:0 <td align=center>  0-0",
          "<tr><td align=right> 2 ( 1)<td>Unterhaching...<td align=right>2<td align=center>2:1<td align=right>  1"
          "<td align=center>2-2<td align=right>1/0/0 <td align=center>  2:1 <td align=center>  2-0 "
          "<td align=right>  0/0/0 <td align=center>  0:0 <td align=center>  0-2",
          "<tr><td align=right> 3 ( 2)<td>Stuttg. Kickers<td align=right>1<td align=center>0:0<td align=right>  0"
          "<td align=center>1-1<td align=right>0/0/0 <td align=center>  0:0 <td align=center>  0-0 "
          "<td align=right>  0/1/0 <td align=center>  0:0 <td align=center>  1-1",
          "<tr><td align=right> 4 ( 4)<td>SC Fortuna K\xf6ln<td align=right>1<td align=center>1:2<td align=right> -1"
          "<td align=center>0-2<td align=right>0/0/0 <td align=center>  0:0 <td align=center>  0-0 "
          "<td align=right>  0/0/1 <td align=center>  1:2 <td align=center>  0-2",
          "</TABLE>",
          "<br>",
          "<br>",
          "</BODY>",
          "</HTML>"});
  EXPECT_EQ(ExportTables(s, TableExport::TotalHtml), expected);
}

// Same 4 against a 0/1/0 home tally as in the ASCII check, now inside HTML cells.
TEST(TableExport, TotalHtmlThreePointRuleRow) {
  const Season s = SouthLeague(true);
  const std::string file = ExportTables(s, TableExport::TotalHtml);
  EXPECT_NE(file.find("<td align=center>4<td align=right>0/1/0 <td align=center>  0:0 <td align=center>   4"
                      "<td align=right>    0/0/0 <td align=center>  0:0 <td align=center>   0\r\n"),
            std::string::npos)
      << file;
}

// Once neither a full-time nor a half-time score remains for the Kickers game, both result blocks
// show its two names without a score.
TEST(TableExport, UnplayedGameShowsTheNamesOnly) {
  Season s = SouthLeague(false);
  s.HalfTimeGoals[1][2] = NotPlayed;
  s.HalfTimeGoals[1][0] = NotPlayed;
  const std::string block = ResultsBlock(s);
  EXPECT_NE(block.find("\r\nStuttg. Kickers : SC Fortuna K\xf6ln\r\n"), std::string::npos) << block;
  EXPECT_NE(HtmlResultsBlock(s).find("\r\nStuttg. Kickers : SC Fortuna K\xf6ln<br>\r\n"), std::string::npos);
}

// With both team slots of a game empty, the HTML block still writes that game's font line,
// followed by blank lines. The ASCII block leaves the game out entirely.
TEST(TableExport, EmptyGameSlotsKeepTheirFontLineInHtml) {
  Season s = SouthLeague(false);
  s.Fixture[1][2] = NoTeam;
  s.Fixture[1][3] = NoTeam;
  const std::string block = HtmlResultsBlock(s);
  EXPECT_NE(block.find("X:0 <br>\r\n<font face=Courier New size=4>\r\n\r\n\r\n"),
            std::string::npos)
      << block;
  EXPECT_EQ(ResultsBlock(s).find("Stuttg."), std::string::npos);
}

// Only the listed code-page letters are mapped to ASCII punctuation; other high bytes pass
// through. A false second argument turns the mapping off.
TEST(TableExport, SevenBitFilterReplacesDosLettersOnly) {
  EXPECT_EQ(SevenBitFilter("\x84\x94\x81\x8e\x99\x9a\xe1\x9e"), "{|}[\\]~~");
  EXPECT_EQ(SevenBitFilter("Ausw\xe4rts M\xfcnchen"), "Ausw\xe4rts M\xfcnchen");
  EXPECT_EQ(SevenBitFilter("S\x9a" "D", false), "S\x9a" "D");
}

// The default file name is the kind's prefix, then the league code, then the extension that the
// mask also uses.
TEST(TableExport, DefaultNamesTitlesAndMasks) {
  const struct {
    TableExport which;
    const char *name, *title, *mask;
  } cases[] = {
      {TableExport::TablesAscii, "TAB_RW.ASC", "Tabellen als ASCII speichern", "*.ASC"},
      {TableExport::TablesHtml, "TAB_RW.HTM", "Tabellen als HTML speichern", "*.HTM"},
      {TableExport::TotalAscii, "GES_RW.ASC", "Gesamt-Tabelle als ASCII speichern", "*.ASC"},
      {TableExport::TotalHtml, "GES_RW.HTM", "Gesamt-Tabelle als HTML speichern", "*.HTM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExportDefaultName(c.which, "RW"), c.name);
    EXPECT_EQ(ExportDialogTitle(c.which), c.title);
    EXPECT_EQ(ExportMask(c.which), c.mask);
  }
}

// A default-constructed season has no teams, and the export returns an empty string, which callers
// take as "no file".
TEST(TableExport, EmptySeasonGivesNoFile) {
  Season empty;
  EXPECT_EQ(ExportTables(empty, TableExport::TablesHtml), "");
}

// In the second-half table, Unterhaching and Köln tie on 1:1 and 1-1, as do Kickers and TSV on 0:0
// and 1-1. Screen rows give tied teams the place of the first of them (1, 1, 3, 3), while plain
// rows number 1 to 4.
TEST(TableRows, ScreenRowsShareThePlaceOfEqualTeamsButPlainRowsDoNot) {
  const Season s = SouthLeague(false);
  TieCarries carries;
  // The carries hold the last shown place for each table kind, so they must be cleared before the
  // first row of any table.
  ClearTieCarries(carries);
  const std::vector<std::string> screen = {
      " 1 Unterhaching...  2  1:1    0   1-1 ", " 1 SC Fortuna K\x94ln  1  1:1    0   1-1 ",
      " 3 Stuttg. Kickers  1  0:0    0   1-1 ", " 3 TSV 1860.......  2  0:0    0   1-1 "};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(ScreenRow(s, SecondHalf, p, carries[SecondHalf]), screen[p]) << p;
    EXPECT_EQ(PlainRow(s, SecondHalf, p).substr(0, 2), " " + std::to_string(p + 1));
  }
  // Screen rows keep the raw name byte and, for the overall table, show the previous place in
  // parentheses.
  EXPECT_EQ(ScreenRow(s, Overall, 0, carries[Overall]), " 1 ( 3) TSV 1860.......  2  0:0    0   3-1 ");
}

TEST(TableRows, GamesPlayedPerTableKind) {
  Season s = SouthLeague(false);
  // TSV: draw at home, then an awarded home win.
  const struct {
    // The team checked is index 1 (TSV), which played both matchdays at home.
    int kind, span, games;
  } cases[] = {{Overall, 1, 2}, {Recent, 1, 1}, {Recent, 0, 0}, {Recent, 6, 2}, {Home, 1, 1},
               {Away, 1, 0},    {FirstHalf, 1, 2}, {SecondHalf, 1, 2}};
  for (const auto& c : cases) {
    // A span of 0 gives no games. A span of 6 is capped by the two matchdays actually played,
    // which gives 2.
    s.RecentSpan = static_cast<uint8_t>(c.span);
    EXPECT_EQ(GamesPlayed(s, c.kind, 1), c.games) << "kind " << c.kind << " span " << c.span;
  }
}

// A season like 1971/72 where the champion scored 101 goals: the goals
// column of that table widens for every row and the header moves with it,
// so no figure runs into its neighbour ("32117:32" before); a table whose
// figures all fit keeps its layout byte for byte.
TEST(TableRows, GoalsOfAHundredWidenTheirColumnForTheWholeTable) {
  Season s = SouthLeague(false);
  // Collects every whole line that contains the given text; the caller picks which occurrence it
  // needs.
  const auto rowsOf = [&](const std::string& file, const std::string& part) {
    std::vector<std::string> found;
    for (size_t at = file.find(part); at != std::string::npos; at = file.find(part, at + 1)) {
      const size_t start = file.rfind("\r\n", at) + 2;
      found.push_back(file.substr(start, file.find("\r\n", at) - start));
    }
    return found;
  };
  // The stats order is goals for, goals against, plus points, minus points, as in the rows they
  // produce.
  s.Stats[Overall][1] = {101, 13, 40, 4};    // TSV: 101:13 and a difference of 88
  s.Stats[Overall][3] = {30, 112, 8, 100};   // Unterhaching: 30:112, -82 and 100 minus points
  const std::string total = ExportTables(s, TableExport::TotalAscii);
  const std::vector<std::string> expected = {
      " # Mannschaft      Sp  Tore    Df  Pkte     g/u/v  Tore  Pkte   g/u/v  Tore  Pkte",
      " 1 TSV 1860.......  2 101:13   88  40-4     0/1/0   0:0   3-1   0/0/0   0:0   0-0 ",
      " 2 Unterhaching...  2  30:112 -82   8-100   1/0/0   2:1   2-0   0/0/0   0:0   0-2 "};
  EXPECT_EQ(rowsOf(total, " # Mannschaft")[0], expected[0]) << total;
  // Index 1 is used because TSV's first occurrence is in the results block above the table.
  EXPECT_EQ(rowsOf(total, "TSV 1860")[1], expected[1]) << total;
  EXPECT_EQ(rowsOf(total, " 2 Unterhaching")[0], expected[2]) << total;
  // Three figures wider (a three-digit goals-for value, goals-against value and minus-points
  // value), the rule grows from 79 to 82 dashes.
  EXPECT_NE(total.find(std::string(82, '-') + "\r\n"), std::string::npos) << total;
  // The tables file: only the overall table widens; the recent table beside
  // it moves over by as much, and the home and away tables stay as they were.
  const std::string tables = ExportTables(s, TableExport::TablesAscii);
  EXPECT_NE(tables.find(" 1 TSV 1860.......  2 101:13   88  40-4     1 "), std::string::npos) << tables;
  // Only the left rule grows, from 38 to 41 dashes; the recent table beside it keeps its 38.
  EXPECT_NE(tables.find(std::string(41, '-') + "  " + std::string(38, '-') + "\r\n"), std::string::npos);
  const Season plain = SouthLeague(false);
  const std::string plainTables = ExportTables(plain, TableExport::TablesAscii);
  // Everything from the home table onward must match the export of the unchanged season byte for
  // byte.
  EXPECT_EQ(tables.substr(tables.find("Heim")), plainTables.substr(plainTables.find("Heim")));
  // The screen rows widen alike.
  TieCarry carry;
  // A fresh carry is enough here because the row is the first of its table.
  EXPECT_EQ(ScreenRow(s, Overall, 0, carry), " 1 ( 3) TSV 1860.......  2 101:13   88  40-4  ");
}

// From 100 teams places take three digits: every row's name stands under
// the header's "Mannschaft" (printed rows and ASCII files one column left
// of their header's leading blank, screen rows one column left of theirs),
// and the columns after it move over by as much.
TEST(TableRows, PlacesOfThreeDigitsKeepTheNamesUnderTheirHeader) {
  // 99 and 100 check the limit on either side, and 128 checks a larger field.
  for (const int teams : {99, 100, 128}) {
    Season s = testing::MakeSeason(teams);
    testing::PlayUpTo(s, 3);
    ComputeTableStats(s);
    // Widths are taken from the whole overall table, so every row is laid out with the same place
    // width.
    const FigureWidths widths = FigureWidthsOf(s, Overall);
    EXPECT_EQ(widths.Place, teams >= 100 ? 3 : 2) << teams;
    // The header gets a leading blank added because plain rows are written one column further left
    // than their header.
    const size_t plainName = (" " + PlainHeader(widths)).find("Mannschaft");
    const size_t screenName = PlacesHeader(widths).find("Mannschaft") + 1;
    const size_t plainGames = (" " + PlainHeader(widths)).find("Sp") + 1;
    TieCarry carry;
    for (int p = 0; p < teams; ++p) {
      const std::string& name = s.TeamName[s.TableOrder[Overall][p]];
      const std::string plain = PlainRow(s, Overall, p, widths);
      // Plain rows convert the name through DosToAnsi, so the search uses the converted name.
      EXPECT_EQ(plain.find(DosToAnsi(name)), plainName) << teams << " rank " << p + 1;
      // The first non-blank after the name must be the games figure, which lies under the header's
      // "Sp".
      EXPECT_EQ(plain.find_first_not_of(' ', plainName + name.size()), plainGames) << teams << " rank " << p + 1;
      EXPECT_EQ(ScreenRow(s, Overall, p, carry, widths).find(name), screenName) << teams << " rank " << p + 1;
    }
  }
}

// The two-point field is 7 characters, for example "  31-13". A short pair is padded at the end,
// as in "   5-3 ", so the columns after it stay in line. The three-point field shows only the plus
// points. BalancePoints is one blank narrower in both cases.
TEST(TableRows, PointsFieldsOfBothRules) {
  Season s = testing::MakeSeason(4);
  const TableStats t{10, 4, 31, 13};
  EXPECT_EQ(PointsField(s, t), "  31-13");
  EXPECT_EQ(BalancePoints(s, t), " 31-13");
  EXPECT_EQ(PointsField(s, TableStats{0, 0, 5, 3}), "   5-3 ");
  s.ThreePointRule = 255;
  EXPECT_EQ(PointsField(s, t), "   31");
  EXPECT_EQ(BalancePoints(s, t), "  31");
}

}  // namespace
}  // namespace kelvaro
