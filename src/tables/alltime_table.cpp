#include "tables/alltime_table.h"

#include <vector>

#include "league/files.h"
#include "league/season.h"
#include "league/season_file.h"
#include "league/season_list.h"
#include "league/team_identity.h"
#include "league/text_format.h"

namespace kelvaro {
namespace {

// The table kinds of a season that make the three views.
constexpr int ViewKind[AllTimeViews] = {Overall, Home, Away};

// The parts of a season file the all-time table reads: fields 1 to 14 of
// the season file, located by the team count alone, so a season whose
// scorer list is damaged still counts.
struct SeasonTotals {
  int teams = 0;
  int matchdays = 0;
  std::vector<std::string> names;                                    // canonical, 15 bytes
  std::array<std::array<TableStats, MaxTeams>, AllTimeViews> stats;  // [view][team]
  const uint8_t* outcome = nullptr;                                  // [md][team] inside the file's bytes
  bool threePoints = false;
};

// The season's points rule, field 16 behind the scorer block at `at`; a file
// that ends before it (or whose scorer block is damaged) counts as the
// two-point rule, as loading the season takes it.
bool ThreePointRuleAt(const std::string& bytes, size_t at) {
  if (bytes.size() < at + 2) return false;
  const size_t count = static_cast<size_t>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
  at += 2;
  if (bytes.size() < at + count) return false;
  size_t nameBytes = 0;
  for (size_t i = 0; i < count; ++i) nameBytes += static_cast<uint8_t>(bytes[at + i]);
  at += count + nameBytes + 2 * count;  // lengths, names, teams, goals
  return bytes.size() > at && (static_cast<uint8_t>(bytes[at]) & 1) != 0;
}

bool ReadSeasonTotals(const std::string& bytes, SeasonTotals& season) {
  if (bytes.empty()) return false;
  const int t = static_cast<uint8_t>(bytes[0]);
  if (t < 2 || t > MaxTeams) return false;
  const size_t m = 2 * (static_cast<size_t>(t) - 1);
  const size_t grid = t * m;
  const size_t namesAt = 1 + 3 * grid + 1 + grid;
  const size_t statsAt = namesAt + 16 * static_cast<size_t>(t) + 10 * m + TableKinds * static_cast<size_t>(t);
  const size_t outcomeAt = statsAt + 4 * TableKinds * static_cast<size_t>(t);
  if (bytes.size() < outcomeAt + grid) return false;
  season.teams = t;
  season.matchdays = static_cast<int>(m);
  season.names.resize(t);
  for (int team = 0; team < t; ++team) season.names[team] = CanonicalTeamName(bytes.substr(namesAt + 16 * team, 15));
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // Fields 10 to 13, each [kind][team].
  for (int view = 0; view < AllTimeViews; ++view) {
    const size_t kindAt = static_cast<size_t>(ViewKind[view]) * t;
    for (int team = 0; team < t; ++team) {
      TableStats& s = season.stats[view][team];
      s.GoalsFor = data[statsAt + kindAt + team];
      s.GoalsAgainst = data[statsAt + 1 * TableKinds * t + kindAt + team];
      s.PointsPlus = data[statsAt + 2 * TableKinds * t + kindAt + team];
      s.PointsMinus = data[statsAt + 3 * TableKinds * t + kindAt + team];
    }
  }
  season.outcome = data + outcomeAt;
  season.threePoints = ThreePointRuleAt(bytes, outcomeAt + grid);
  return true;
}

int16_t Add(int16_t counter, int value) { return static_cast<int16_t>(counter + value); }

// Merges one season into the table; false when its clubs do not fit.
bool MergeSeason(const SeasonTotals& season, AllTimeTable& table) {
  std::vector<int> clubOf(season.teams);
  if (table.RowCount == 0) {
    // The first season gives the clubs in its team order.
    if (season.teams > AllTimeCapacity) return false;
    for (int team = 0; team < season.teams; ++team) {
      table.ClubName[team] = season.names[team];
      clubOf[team] = team;
    }
    table.RowCount = season.teams;
  } else {
    for (int team = 0; team < season.teams; ++team) {
      int club = 0;
      while (club < table.RowCount && table.ClubName[club] != season.names[team]) ++club;
      if (club == table.RowCount) {
        if (table.RowCount == AllTimeCapacity) return false;
        table.ClubName[club] = season.names[team];
        ++table.RowCount;
      }
      clubOf[team] = club;
    }
  }
  for (int team = 0; team < season.teams; ++team) {
    const int club = clubOf[team];
    for (int view = 0; view < AllTimeViews; ++view) {
      AllTimeCounters& c = table.Stats[view][club];
      const TableStats& s = season.stats[view][team];
      c.GoalsFor = Add(c.GoalsFor, s.GoalsFor);
      c.GoalsAgainst = Add(c.GoalsAgainst, s.GoalsAgainst);
      c.PointsPlus = Add(c.PointsPlus, s.PointsPlus);
      c.PointsMinus = Add(c.PointsMinus, s.PointsMinus);
    }
    // A win of a two-point season counts in its view and overall.
    const int twoPoint = season.threePoints ? 0 : 1;
    auto& twoPointWins = table.TwoPointWins;
    for (int md = 0; md < season.matchdays; ++md) {
      // Awarded games ("x", "X") add no win, draw or loss; their points are in the counters.
      switch (season.outcome[md * season.teams + team]) {
        case 's':
          table.HomeWins[club] = Add(table.HomeWins[club], 1);
          twoPointWins[0][club] = Add(twoPointWins[0][club], twoPoint);
          twoPointWins[1][club] = Add(twoPointWins[1][club], twoPoint);
          break;
        case 'S':
          table.AwayWins[club] = Add(table.AwayWins[club], 1);
          twoPointWins[0][club] = Add(twoPointWins[0][club], twoPoint);
          twoPointWins[2][club] = Add(twoPointWins[2][club], twoPoint);
          break;
        case 'u':
          table.HomeDraws[club] = Add(table.HomeDraws[club], 1);
          break;
        case 'U':
          table.AwayDraws[club] = Add(table.AwayDraws[club], 1);
          break;
        case 'n':
          table.HomeLosses[club] = Add(table.HomeLosses[club], 1);
          break;
        case 'N':
          table.AwayLosses[club] = Add(table.AwayLosses[club], 1);
          break;
        default:
          break;
      }
    }
  }
  return true;
}

// Reads one season file into the table; a file that is gone contributes
// nothing, one that is no season file is named in `notCounted`.
bool AddSeasonFile(const std::string& dataFolder, const std::string& name, AllTimeTable& table,
                   const std::function<void(const std::string&)>& reading, std::vector<std::string>* notCounted) {
  const std::string path = FindFileNoCase(dataFolder, name);
  if (path.empty()) return true;
  if (reading) reading(FileNameOf(path));
  std::string bytes;
  SeasonTotals season;
  const ReadResult read = ReadWholeFile(path, bytes, MaxSeasonFileBytes);
  if (read != ReadResult::Ok || !ReadSeasonTotals(bytes, season)) {
    if (notCounted && read != ReadResult::Missing) notCounted->push_back(FileNameOf(path));
    return true;
  }
  return MergeSeason(season, table);
}

void PutLittleEndian(std::string& out, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

int16_t LittleEndianAt(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// The six letter counters in file order (fields 2 to 7).
template <typename Table>
auto LetterCounters(Table& t) {
  return std::array{&t.HomeWins, &t.AwayWins, &t.HomeDraws, &t.AwayDraws, &t.HomeLosses, &t.AwayLosses};
}

// The four view counters in file order (fields 10 to 13).
template <typename Counters>
auto& ViewCounter(Counters& c, int field) {
  return field == 0 ? c.GoalsFor : field == 1 ? c.GoalsAgainst : field == 2 ? c.PointsPlus : c.PointsMinus;
}

// The points plus of a club in a view under the table's rule, in the
// 16 bits of the file's counters.
int16_t PointsPlusOf(const AllTimeTable& table, int view, int club) {
  const int16_t played = table.Stats[view][club].PointsPlus;
  if (table.Points == AllTimePoints::AsPlayed) return played;
  return Add(played, table.TwoPointWins[view][club]);
}

// The number followed by three blanks, cut to 4 characters.
std::string LeftCut(int value) { return left(str(value) + "   ", 4); }

}  // namespace

AllTimeRecord RecordOf(const AllTimeTable& table, int view, int club) {
  AllTimeRecord r;
  const int homeWins = table.HomeWins[club], awayWins = table.AwayWins[club];
  const int homeDraws = table.HomeDraws[club], awayDraws = table.AwayDraws[club];
  const int homeLosses = table.HomeLosses[club], awayLosses = table.AwayLosses[club];
  r.Wins = view == 1 ? homeWins : view == 2 ? awayWins : homeWins + awayWins;
  r.Draws = view == 1 ? homeDraws : view == 2 ? awayDraws : homeDraws + awayDraws;
  r.Losses = view == 1 ? homeLosses : view == 2 ? awayLosses : homeLosses + awayLosses;
  r.Games = r.Wins + r.Draws + r.Losses;
  const AllTimeCounters& c = table.Stats[view][club];
  r.GoalsFor = c.GoalsFor;
  r.GoalsAgainst = c.GoalsAgainst;
  r.PointsPlus = PointsPlusOf(table, view, club);
  r.PointsMinus = c.PointsMinus;
  return r;
}

std::string AllTimePointsTitle(AllTimePoints points) {
  static const std::string asPlayed = "Punkte wie gespielt";
  static const std::string threeForAll = Utf8ToCp850("Drei-Punkte-Regel für alle Spielzeiten");
  return points == AllTimePoints::AsPlayed ? asPlayed : threeForAll;
}

std::string AllTimeLeagueCode(const std::string& leagueCode) {
  // As the season list counts them: the 2. Bundesliga's codes are one league.
  if (!leagueCode.empty() && (leagueCode[0] == '2' || leagueCode[0] == 'N' || leagueCode[0] == 'S')) return "2";
  return leagueCode;
}

std::string AllTimeFileName(const std::string& leagueCode) { return AllTimeLeagueCode(leagueCode) + "_LIGA.EWG"; }

AllTimeResult ComputeAllTimeTable(const std::string& dataFolder, const std::string& leagueCode, int currentYear,
                                  AllTimeTable& table, const std::function<void(const std::string&)>& reading,
                                  std::vector<std::string>* notCounted) {
  table = AllTimeTable();
  // A copy: listing the split season's league turns the code into "2", and
  // the loaded season must keep its own.
  std::string listedCode = leagueCode;
  const SeasonList list = ListSeasons(listedCode, dataFolder, currentYear);
  if (list.count() == 0) return AllTimeResult::NoSeasons;
  for (const std::string& name : list.names) {
    bool fits = AddSeasonFile(dataFolder, name, table, reading, notCounted);
    // The season 1991/92 of the 2. Bundesliga: the northern group, then the southern.
    if (fits && (name[0] == 'N' || name[0] == 'n'))
      fits = AddSeasonFile(dataFolder, "S" + name.substr(1), table, reading, notCounted);
    if (!fits) {
      table = AllTimeTable();
      return AllTimeResult::TooManyClubs;
    }
  }
  table.LeagueCode = listedCode;
  return AllTimeResult::Ok;
}

void SortAllTime(AllTimeTable& table, int view) {
  const int n = table.RowCount;
  const auto& stats = table.Stats[view];
  std::array<int16_t, AllTimeCapacity> points{};
  for (int club = 0; club < n; ++club) points[club] = PointsPlusOf(table, view, club);
  // Selection by points plus; on equal points the higher index wins.
  std::array<bool, AllTimeCapacity> placed{};
  for (int rank = 0; rank < n; ++rank) {
    int best = -1;
    for (int club = 0; club < n; ++club)
      if (!placed[club] && (best < 0 || points[club] >= points[best])) best = club;
    placed[best] = true;
    table.Ranking[rank] = static_cast<uint8_t>(best);
  }
  // Neighbours with equal points plus: fewer points minus, then the greater
  // goal difference, move up.
  auto difference = [&](int club) { return stats[club].GoalsFor - stats[club].GoalsAgainst; };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int rank = 0; rank + 1 < n; ++rank) {
      const int upper = table.Ranking[rank];
      const int lower = table.Ranking[rank + 1];
      if (points[lower] != points[upper]) continue;
      const bool fewerMinus = stats[lower].PointsMinus < stats[upper].PointsMinus;
      const bool betterDifference =
          stats[lower].PointsMinus == stats[upper].PointsMinus && difference(lower) > difference(upper);
      if (fewerMinus || betterDifference) {
        std::swap(table.Ranking[rank], table.Ranking[rank + 1]);
        swapped = true;
      }
    }
  }
}

std::string AllTimeRow(const AllTimeTable& table, int view, int rank) {
  const int club = table.Ranking[rank];
  const AllTimeRecord r = RecordOf(table, view, club);
  return right(rank + 1, 4) + ". " + table.ClubName[club] + right(r.Games, 6) + right(r.Wins, 6) + right(r.Draws, 5) +
         right(r.Losses, 5) + right(r.GoalsFor, 7) + " : " + LeftCut(r.GoalsAgainst) + right(r.PointsPlus, 7) + " : " +
         LeftCut(r.PointsMinus);
}

std::string EncodeAllTimeFile(const AllTimeTable& table) {
  const int n = table.RowCount;
  std::string out;
  out.reserve(AllTimeFileBytes(n));
  out += static_cast<char>(n);
  for (auto* counters : LetterCounters(table))
    for (int club = 0; club < n; ++club) PutLittleEndian(out, (*counters)[club]);
  for (int club = 0; club < n; ++club) {
    std::string name = table.ClubName[club];
    name.resize(15, '.');
    out += name;
  }
  out.append(n, '\0');  // the ranking: every display sorts afresh
  const int block = AllTimeBlock(n);
  for (int field = 0; field < 4; ++field)
    for (int view = 0; view < AllTimeViews; ++view)
      for (int club = 0; club < block; ++club) {
        // Points plus under the rule the file names in field 14.
        const int16_t value =
            field == 2 ? PointsPlusOf(table, view, club) : ViewCounter(table.Stats[view][club], field);
        PutLittleEndian(out, club < n ? value : 0);
      }
  if (!table.TwoPointWinsKnown) return out;
  out += static_cast<char>(table.Points);
  for (int view = 0; view < AllTimeViews; ++view)
    for (int club = 0; club < block; ++club) PutLittleEndian(out, club < n ? table.TwoPointWins[view][club] : 0);
  return out;
}

bool DecodeAllTimeFile(const std::string& bytes, AllTimeTable& table) {
  if (bytes.empty()) return false;
  const int n = static_cast<uint8_t>(bytes[0]);
  const int block = AllTimeBlock(n);
  const bool withRule = bytes.size() == AllTimeFileBytes(n);
  if (!withRule && bytes.size() != AllTimeFileBytesWithoutRule(n)) return false;
  AllTimeTable read;
  read.RowCount = n;
  size_t at = 1;
  for (auto* counters : LetterCounters(read))
    for (int club = 0; club < n; ++club, at += 2) (*counters)[club] = LittleEndianAt(bytes, at);
  for (int club = 0; club < n; ++club, at += 15) read.ClubName[club] = bytes.substr(at, 15);
  at += n;  // the ranking
  for (int field = 0; field < 4; ++field)
    for (int view = 0; view < AllTimeViews; ++view)
      for (int club = 0; club < block; ++club, at += 2)
        ViewCounter(read.Stats[view][club], field) = LittleEndianAt(bytes, at);
  read.TwoPointWinsKnown = withRule;
  if (withRule) {
    read.Points = (bytes[at++] & 1) ? AllTimePoints::ThreeForAll : AllTimePoints::AsPlayed;
    for (int view = 0; view < AllTimeViews; ++view)
      for (int club = 0; club < block; ++club, at += 2)
        if (club < n) read.TwoPointWins[view][club] = LittleEndianAt(bytes, at);
    // The table keeps its points as played; the file's are those of its rule.
    if (read.Points == AllTimePoints::ThreeForAll)
      for (int view = 0; view < AllTimeViews; ++view)
        for (int club = 0; club < n; ++club) {
          int16_t& plus = read.Stats[view][club].PointsPlus;
          plus = Add(plus, -read.TwoPointWins[view][club]);
        }
  }
  read.LeagueCode = table.LeagueCode;
  table = read;
  return true;
}

bool WriteAllTimeFile(const std::string& dataFolder, const AllTimeTable& table, std::string& error) {
  return WriteFileAtomic(SavePathNoCase(dataFolder, AllTimeFileName(table.LeagueCode)), EncodeAllTimeFile(table),
                         error);
}

AllTimeFileResult ReadAllTimeFile(const std::string& dataFolder, const std::string& leagueCode, AllTimeTable& table) {
  const std::string path = FindFileNoCase(dataFolder, AllTimeFileName(leagueCode));
  if (path.empty()) return AllTimeFileResult::Missing;
  std::string bytes;
  switch (ReadWholeFile(path, bytes, AllTimeFileBytes(AllTimeCapacity))) {
    case ReadResult::Ok:
      break;
    case ReadResult::Missing:
      return AllTimeFileResult::Missing;
    case ReadResult::Unreadable:
      return AllTimeFileResult::Unreadable;
    case ReadResult::NotRegular:
    case ReadResult::TooLarge:
      return AllTimeFileResult::Invalid;
  }
  AllTimeTable read;
  read.LeagueCode = AllTimeLeagueCode(leagueCode);
  if (!DecodeAllTimeFile(bytes, read)) return AllTimeFileResult::Invalid;
  table = read;
  return AllTimeFileResult::Ok;
}

std::string InvalidAllTimeFileMessage(const std::string& fileName) {
  return "Die Datei " + fileName + " ist keine gültige Datei der ewigen Tabelle.";
}

}  // namespace kelvaro
