#include "stats/runs.h"

#include <algorithm>
#include <utility>

#include "league/codepage.h"
#include "league/text_format.h"
#include "tables/cross_table.h"

namespace kelvaro {
namespace {

// What one game of a team counts for in each kind of run.
std::array<bool, RunKinds> Extends(int own, int other) {
  bool won = false;
  bool lost = false;
  int scored = 0;
  int conceded = 0;
  if (own == Awarded) {
    won = true;
  } else if (other == Awarded) {
    lost = true;
  } else {
    won = own > other;
    lost = own < other;
    scored = own;
    conceded = other;
  }
  return {won, !lost, !won, lost, scored > 0, conceded == 0};
}

void Extend(Run& run, int md) {
  if (run.Games == 0) run.FirstMatchday = md;
  run.LastMatchday = md;
  ++run.Games;
}

}  // namespace

const std::array<const char*, RunKinds>& RunKindNames() {
  static const std::array<const char*, RunKinds> names = {"Siege",       "ungeschlagen", "sieglos",
                                                          "Niederlagen", "mit Tor",      "ohne Gegentor"};
  return names;
}

const std::array<const char*, RunKinds>& RunKindTitles() {
  static const std::array<const char*, RunKinds> titles = {
      "Siege",       "Spiele ohne Niederlage", "Spiele ohne Sieg",
      "Niederlagen", "Spiele mit eigenem Tor", "Spiele ohne Gegentor"};
  return titles;
}

SeasonRuns ComputeRuns(const Season& s) {
  SeasonRuns runs;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return runs;
  const int last = std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1);
  runs.LastMatchday = last;
  const std::vector<uint8_t>& order = s.TableOrder[Overall];
  std::vector<int> slot(s.TeamCount, -1);
  for (size_t r = 0; r < order.size() && r < s.TeamCount; ++r) {
    const int team = order[r];
    if (!IsClubTeam(s, team) || slot[team] >= 0) continue;
    slot[team] = static_cast<int>(runs.Teams.size());
    runs.Teams.push_back(TeamRuns{team, {}, {}});
  }
  for (int md = 0; md <= last; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int home = s.Fixture[md][2 * g];
      const int away = s.Fixture[md][2 * g + 1];
      if (home >= s.TeamCount || away >= s.TeamCount || home == away) continue;
      if (s.Goals[md][home] == NotPlayed || s.Goals[md][away] == NotPlayed) continue;
      for (const auto& [team, other] : {std::pair<int, int>{home, away}, {away, home}}) {
        if (slot[team] < 0) continue;
        TeamRuns& t = runs.Teams[slot[team]];
        const std::array<bool, RunKinds> extends = Extends(s.Goals[md][team], s.Goals[md][other]);
        for (int kind = 0; kind < RunKinds; ++kind) {
          Run& current = t.Current[kind];
          if (!extends[kind]) {
            current = Run{};
            continue;
          }
          Extend(current, md);
          if (current.Games > t.Longest[kind].Games) t.Longest[kind] = current;
        }
      }
    }
  return runs;
}

int RunLeader(const SeasonRuns& runs, int kind, bool current) {
  int leader = -1;
  for (size_t i = 0; i < runs.Teams.size(); ++i) {
    const Run& run = current ? runs.Teams[i].Current[kind] : runs.Teams[i].Longest[kind];
    if (run.Games == 0) continue;
    if (leader < 0) {
      leader = static_cast<int>(i);
      continue;
    }
    const Run& best = current ? runs.Teams[leader].Current[kind] : runs.Teams[leader].Longest[kind];
    if (run.Games > best.Games || (!current && run.Games == best.Games && run.LastMatchday < best.LastMatchday))
      leader = static_cast<int>(i);
  }
  return leader;
}

std::string RunMatchdays(const Run& run) {
  if (run.Games == 0) return std::string();
  if (run.FirstMatchday == run.LastMatchday) return str(run.FirstMatchday + 1) + ". Spieltag";
  return str(run.FirstMatchday + 1) + ".-" + str(run.LastMatchday + 1) + ". Spieltag";
}

std::vector<std::string> RunsHeaderRows() {
  std::string names = "                    ";
  std::string columns = "Pl. Mannschaft      ";
  for (const char* name : RunKindNames()) {
    const std::string head = Utf8ToCp850(name);
    const size_t blanks = 13 - std::min<size_t>(13, head.size());
    names += std::string(blanks - blanks / 2, ' ') + head + std::string(blanks / 2, ' ');
    columns += " Sp Spt. (jz)";
  }
  return {names, columns};
}

std::string RunsTeamRow(const Season& s, const TeamRuns& team, int place) {
  std::string name = s.TeamName[team.Team];
  name.resize(15, ' ');
  // A place of three digits takes the blank after its point, so that the
  // columns stay under their heads.
  std::string row = (place + 1 < 100 ? right(place + 1, 2) + ". " : str(place + 1) + ".") + name + " ";
  for (int kind = 0; kind < RunKinds; ++kind) {
    const Run& longest = team.Longest[kind];
    std::string days;
    if (longest.Games > 0)
      days = longest.FirstMatchday == longest.LastMatchday
                 ? str(longest.FirstMatchday + 1)
                 : str(longest.FirstMatchday + 1) + "-" + str(longest.LastMatchday + 1);
    days.resize(5, ' ');
    row += " " + right(longest.Games, 2) + " " + days + "(" + right(team.Current[kind].Games, 2) + ")";
  }
  return row;
}

std::string RunLeaderLine(const Season& s, const SeasonRuns& runs, int kind) {
  const std::string title = Utf8ToCp850(RunKindTitles()[kind]) + ": ";
  const int leader = RunLeader(runs, kind, false);
  if (leader < 0) return title + "-";
  const TeamRuns& t = runs.Teams[leader];
  const size_t end = s.TeamName[t.Team].find_last_not_of(". ");
  return title + s.TeamName[t.Team].substr(0, end == std::string::npos ? 0 : end + 1) + ", " +
         str(t.Longest[kind].Games) + " (" + RunMatchdays(t.Longest[kind]) + ")";
}

}  // namespace kelvaro
