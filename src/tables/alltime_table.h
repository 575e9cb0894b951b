// The all-time table ("Ewige Tabelle"): every club that ever played in one
// league, summed over all its stored seasons, in three views (overall, home
// games, away games), and the all-time file that keeps it. Reader and writer
// of the file mirror each other field by field (n = RowCount, all 16-bit
// values little-endian):
//
//   1  RowCount            1
//   2  home wins           2n
//   3  away wins           2n
//   4  home draws          2n
//   5  away draws          2n
//   6  home losses         2n
//   7  away losses         2n
//   8  club names          15n          no terminator
//   9  ranking             n            written as zeros, ignored on reading
//  10  goals for           3 * 2 * b    view 0 of all b clubs, then 1, then 2
//  11  goals against       3 * 2 * b
//  12  points plus         3 * 2 * b
//  13  points minus        3 * 2 * b
//  14  points rule         1            0 as played, 1 three points a win in every season
//  15  two-point wins      3 * 2 * b    wins in seasons of the two-point rule, as field 10
//
// where b = max(n, 121): the blocks of fields 10 to 13 and 15 cover 121
// clubs (entries beyond n are 0), and every club of a table of more (a
// league of more than 121 teams over its seasons). Up to 121 clubs the file
// is 28 n + 3632 bytes long. Field 12 holds the points of the rule in field
// 14; fields 14 and 15 are missing in files written before the table kept
// them (28 n + 2905 bytes, points as played).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "league/codepage.h"

namespace kelvaro {

// RowCount is one byte of the file.
constexpr int AllTimeCapacity = 255;
// The clubs the counter blocks of the file cover at least.
constexpr int AllTimeBlockClubs = 121;
constexpr int AllTimeBlock(int clubs) { return clubs > AllTimeBlockClubs ? clubs : AllTimeBlockClubs; }
constexpr int AllTimeViews = 3;  // 0 Gesamtbilanz, 1 Heimbilanz, 2 Auswärtsbilanz

// The file without and with fields 14 and 15.
constexpr size_t AllTimeFileBytesWithoutRule(int clubs) {
  return 28 * static_cast<size_t>(clubs) + 1 + 24 * static_cast<size_t>(AllTimeBlock(clubs));
}
constexpr size_t AllTimeFileBytes(int clubs) {
  return AllTimeFileBytesWithoutRule(clubs) + 1 + 6 * static_cast<size_t>(AllTimeBlock(clubs));
}

inline const std::string AllTimeHeader = "Pl. Mannschaft        Sp.    g.   u.   v.      Tore         Punkte";
// The view names as the screen shows them (DOS code page), padded to one width.
inline const std::array<std::string, AllTimeViews> AllTimeViewNames = {"Gesamtbilanz  ", "Heimbilanz    ",
                                                                       Utf8ToCp850("Auswärtsbilanz")};

// The points an all-time table counts: every season under its own points
// rule, as it was played (two points a win in the Bundesliga until
// 1994/95), or three points a win in every season, as most published
// all-time tables of the Bundesliga count them today.
enum class AllTimePoints : uint8_t { AsPlayed = 0, ThreeForAll = 1 };
// The heading that names them (DOS code page).
std::string AllTimePointsTitle(AllTimePoints points);

inline const std::string TooManyClubsMessage = "Zu viele Vereine für die ewige Tabelle (höchstens 255).";

struct AllTimeCounters {
  int16_t GoalsFor = 0;
  int16_t GoalsAgainst = 0;
  int16_t PointsPlus = 0;
  int16_t PointsMinus = 0;
};

struct AllTimeTable {
  int RowCount = 0;  // clubs in use, 0 = empty
  // The league whose seasons the table sums ("2" for the split season's
  // "N" and "S"); empty while the table is empty.
  std::string LeagueCode;
  std::array<std::string, AllTimeCapacity> ClubName;  // 15 bytes, DOS code page, canonical name
  std::array<int16_t, AllTimeCapacity> HomeWins{}, AwayWins{}, HomeDraws{}, AwayDraws{}, HomeLosses{}, AwayLosses{};
  // [view][club]; PointsPlus as played, whatever `Points` shows.
  std::array<std::array<AllTimeCounters, AllTimeCapacity>, AllTimeViews> Stats{};
  // [view][club]: the wins in seasons of the two-point rule, each a point
  // short of the three-point rule. Unknown for a file that did not keep them.
  std::array<std::array<int16_t, AllTimeCapacity>, AllTimeViews> TwoPointWins{};
  bool TwoPointWinsKnown = true;
  AllTimePoints Points = AllTimePoints::AsPlayed;  // what the view, the print and the file count
  std::array<uint8_t, AllTimeCapacity> Ranking{};  // club at each rank of the view last sorted
};

// One club's record in one view: wins, draws and losses of the view
// (overall: home plus away) and the four counters, the points plus under
// the table's `Points`.
struct AllTimeRecord {
  int Games = 0, Wins = 0, Draws = 0, Losses = 0;
  int GoalsFor = 0, GoalsAgainst = 0, PointsPlus = 0, PointsMinus = 0;
};
AllTimeRecord RecordOf(const AllTimeTable& table, int view, int club);

// The league an all-time file and a season list belong to: the 2. Bundesliga's
// "N" and "S" of 1991/92 are league "2".
std::string AllTimeLeagueCode(const std::string& leagueCode);
// LeagueCode + "_LIGA.EWG", e.g. 1_LIGA.EWG or 2_LIGA.EWG for "N".
std::string AllTimeFileName(const std::string& leagueCode);

enum class AllTimeResult {
  Ok,
  NoSeasons,     // the data folder holds no season of the league
  TooManyClubs,  // more than 255 distinct clubs; the table is left empty
};

// Sums every stored season of `leagueCode` in `dataFolder` (those of the
// seasons up to the one that begins in `currentYear`), oldest first, into
// `table`. `reading` is told each file name before that file is read (the
// wait screen). A season file that cannot be read is named in `notCounted`
// (when given). The caller's league code is never changed.
AllTimeResult ComputeAllTimeTable(const std::string& dataFolder, const std::string& leagueCode, int currentYear,
                                  AllTimeTable& table,
                                  const std::function<void(const std::string& fileName)>& reading = nullptr,
                                  std::vector<std::string>* notCounted = nullptr);

// Ranks the clubs for one view into Ranking: points plus (under the table's
// `Points`) descending, points minus ascending, goal difference descending;
// remaining ties put the club appended later first.
void SortAllTime(AllTimeTable& table, int view);

// The row of rank `rank` (0-based) of the view last sorted, as the screen
// and the printout show it (DOS code page).
std::string AllTimeRow(const AllTimeTable& table, int view, int rank);

// The bytes of the all-time file, and the table back from them; false for
// bytes that are no all-time file (a length other than that of its club
// count with or without fields 14 and 15). A table whose two-point wins are
// unknown is written without fields 14 and 15.
std::string EncodeAllTimeFile(const AllTimeTable& table);
bool DecodeAllTimeFile(const std::string& bytes, AllTimeTable& table);

enum class AllTimeFileResult { Ok, Missing, Invalid, Unreadable };

// Writes the league's all-time file in `dataFolder` (under any letter case it
// already has); false with the reason in `error`.
bool WriteAllTimeFile(const std::string& dataFolder, const AllTimeTable& table, std::string& error);
// Reads the all-time file of `leagueCode`; `table` is replaced only by a valid file.
AllTimeFileResult ReadAllTimeFile(const std::string& dataFolder, const std::string& leagueCode, AllTimeTable& table);
// "Die Datei <name> ist keine gültige Datei der ewigen Tabelle." (UTF-8)
std::string InvalidAllTimeFileMessage(const std::string& fileName);

}  // namespace kelvaro
