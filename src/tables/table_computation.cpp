#include "tables/table_computation.h"

#include <cstdint>
#include <vector>

namespace kelvaro {
namespace {

// Points to a team and counter-points to its opponent: a winner's minus
// points stay, the loser always takes 2 (the two-point rule's counter-points,
// kept under either rule), a draw gives 1 : 1 to both.
void ScoreWin(TableStats& winner, TableStats& loser, int winPoints) {
  winner.PointsPlus = static_cast<uint8_t>(winner.PointsPlus + winPoints);
  loser.PointsMinus = static_cast<uint8_t>(loser.PointsMinus + 2);
}

void ScoreDraw(TableStats& a, TableStats& b) {
  a.PointsPlus = static_cast<uint8_t>(a.PointsPlus + 1);
  a.PointsMinus = static_cast<uint8_t>(a.PointsMinus + 1);
  b.PointsPlus = static_cast<uint8_t>(b.PointsPlus + 1);
  b.PointsMinus = static_cast<uint8_t>(b.PointsMinus + 1);
}

void AddGoals(TableStats& team, int scored, int conceded) {
  team.GoalsFor = static_cast<uint8_t>(team.GoalsFor + scored);
  team.GoalsAgainst = static_cast<uint8_t>(team.GoalsAgainst + conceded);
}

// One game into one table; `home`/`away` are null for a side that this table
// does not count (the Home table takes only the home team, Away only the away
// team). A table that counts a side still needs a scratch row for the other.
struct Sides {
  TableStats* home;
  TableStats* away;
};

void ScoreGame(Sides sides, int gh, int ga, int winPoints) {
  TableStats scratchHome, scratchAway;
  TableStats& h = sides.home ? *sides.home : scratchHome;
  TableStats& a = sides.away ? *sides.away : scratchAway;
  AddGoals(h, gh, ga);
  AddGoals(a, ga, gh);
  if (gh > ga)
    ScoreWin(h, a, winPoints);
  else if (gh < ga)
    ScoreWin(a, h, winPoints);
  else
    ScoreDraw(h, a);
}

// An awarded game scores no goals.
void ScoreAwarded(Sides sides, bool toHome, int winPoints) {
  TableStats scratchHome, scratchAway;
  TableStats& h = sides.home ? *sides.home : scratchHome;
  TableStats& a = sides.away ? *sides.away : scratchAway;
  if (toHome)
    ScoreWin(h, a, winPoints);
  else
    ScoreWin(a, h, winPoints);
}

bool IsGoals(uint8_t v) { return v < Awarded; }

void ScoreMatchday(Season& s, int md, int winPoints) {
  auto& overall = s.Stats[Overall];
  auto& home = s.Stats[Home];
  auto& away = s.Stats[Away];
  auto& first = s.Stats[FirstHalf];
  auto& second = s.Stats[SecondHalf];
  for (int g = 0; g < s.GamesPerMatchday; ++g) {
    const int h = s.Fixture[md][2 * g];
    const int a = s.Fixture[md][2 * g + 1];
    // A half-filled pairing has no game to score.
    if (h >= s.TeamCount || a >= s.TeamCount) continue;
    const uint8_t gh = s.Goals[md][h];
    const uint8_t ga = s.Goals[md][a];
    if (gh == Awarded || ga == Awarded) {
      const bool toHome = gh == Awarded;
      ScoreAwarded({&overall[h], &overall[a]}, toHome, winPoints);
      ScoreAwarded({&home[h], nullptr}, toHome, winPoints);
      ScoreAwarded({nullptr, &away[a]}, toHome, winPoints);
      s.Outcome[md][h] = 'x';
      s.Outcome[md][a] = 'X';
    } else if (gh != NotPlayed && ga != NotPlayed) {
      // A result typed for one side only is not a game yet: counting it
      // would credit the other side with 255 goals.
      ScoreGame({&overall[h], &overall[a]}, gh, ga, winPoints);
      ScoreGame({&home[h], nullptr}, gh, ga, winPoints);
      ScoreGame({nullptr, &away[a]}, gh, ga, winPoints);
      s.Outcome[md][h] = gh > ga ? 's' : gh == ga ? 'u' : 'n';
      s.Outcome[md][a] = gh > ga ? 'N' : gh == ga ? 'U' : 'S';
    }

    const uint8_t hh = s.HalfTimeGoals[md][h];
    const uint8_t ha = s.HalfTimeGoals[md][a];
    if (hh == Awarded || ha == Awarded) {
      const bool toHome = hh == Awarded;
      ScoreAwarded({&first[h], &first[a]}, toHome, winPoints);
      ScoreAwarded({&second[h], &second[a]}, toHome, winPoints);
    } else if (hh != NotPlayed && ha != NotPlayed) {
      ScoreGame({&first[h], &first[a]}, hh, ha, winPoints);
      // The second half needs a played full-time score on both sides. A
      // half-time score above the full-time one (result entry does not stop
      // it) gives that side no second-half goals rather than a wrapped count.
      if (IsGoals(gh) && IsGoals(ga)) {
        const int sh = gh >= hh ? gh - hh : 0;
        const int sa = ga >= ha ? ga - ha : 0;
        ScoreGame({&second[h], &second[a]}, sh, sa, winPoints);
      }
    }
  }
}

// Deductions are taken from the points as soon as, and as far as, the team
// has any; what cannot be taken yet waits for later matchdays.
void ApplyDeductions(Season& s, std::vector<uint8_t>& remaining) {
  auto& overall = s.Stats[Overall];
  for (int t = 0; t < s.TeamCount; ++t) {
    const uint8_t d = remaining[t];
    const uint8_t p = overall[t].PointsPlus;
    if (d == 0 || p == 0) continue;
    const uint8_t moved = p < d ? p : d;
    overall[t].PointsPlus = static_cast<uint8_t>(p - moved);
    overall[t].PointsMinus = static_cast<uint8_t>(overall[t].PointsMinus + moved);
    remaining[t] = static_cast<uint8_t>(d - moved);
  }
}

// The Recent table takes its points from the home team's result letter, so it
// follows the letters the overall pass wrote; awarded games score as such.
void BuildRecent(Season& s, int winPoints) {
  auto& recent = s.Stats[Recent];
  const int last = s.CurrentMatchday;
  const int first = s.RecentSpan == 0 ? 0 : last - s.RecentSpan + 1;
  for (int md = last; md >= first && md >= 0; --md) {
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      if (h >= s.TeamCount || a >= s.TeamCount) continue;
      const uint8_t gh = s.Goals[md][h];
      const uint8_t ga = s.Goals[md][a];
      if (gh == Awarded || ga == Awarded) {
        ScoreAwarded({&recent[h], &recent[a]}, gh == Awarded, winPoints);
      } else if (gh != NotPlayed && ga != NotPlayed) {
        AddGoals(recent[h], gh, ga);
        AddGoals(recent[a], ga, gh);
        switch (s.Outcome[md][h]) {
          case 's':
            ScoreWin(recent[h], recent[a], winPoints);
            break;
          case 'u':
            ScoreDraw(recent[h], recent[a]);
            break;
          case 'n':
            ScoreWin(recent[a], recent[h], winPoints);
            break;
          default:
            break;
        }
      }
    }
  }
}

}  // namespace

void ComputeTableStats(Season& s) {
  const int teams = s.TeamCount;
  const int matchdays = s.MatchdayCount;
  if (teams == 0 || matchdays == 0) return;
  if (s.CurrentMatchday >= matchdays) s.CurrentMatchday = static_cast<uint8_t>(matchdays - 1);
  s.CurrentMatchdayNo = static_cast<uint8_t>(s.CurrentMatchday + 1);
  const int winPoints = s.threePoints() ? 3 : 2;

  s.Outcome.fill(0);
  s.Position.fill(0);
  for (auto& table : s.Stats) table.assign(teams, TableStats{});
  std::vector<uint8_t> remaining = s.PointDeduction;
  remaining.resize(teams, 0);

  for (int md = 0; md <= s.CurrentMatchday; ++md) {
    ScoreMatchday(s, md, winPoints);
    ApplyDeductions(s, remaining);
    SortTable(s, Overall);
    for (int r = 0; r < teams; ++r) s.Position[s.TableOrder[Overall][r]][md] = static_cast<uint8_t>(r);
  }
  // The position curve stays flat after the current matchday.
  for (int md = s.CurrentMatchday + 1; md < matchdays; ++md)
    for (int t = 0; t < teams; ++t) s.Position[t][md] = s.Position[t][md - 1];

  BuildRecent(s, winPoints);
  BuildTableTitles(s, 1);
  for (int kind = Recent; kind < TableKinds; ++kind) SortTable(s, kind);
}

void ScoreResult(TableStats& home, TableStats& away, int homeGoals, int awayGoals, int winPoints) {
  ScoreGame({&home, &away}, homeGoals, awayGoals, winPoints);
}

void SortTable(Season& s, int kind) {
  const int teams = s.TeamCount;
  const auto& stats = s.Stats[kind];
  auto& order = s.TableOrder[kind];
  order.resize(teams);
  if (static_cast<int>(stats.size()) < teams) return;

  // The ranking: most points first; then, under the two-point rule only,
  // fewer minus points; then the greater goal difference; then more goals
  // scored. Teams equal in all of these keep the order of the selection by
  // points, which takes the higher team index first. One number per team
  // holds the whole key, larger is better, and a stable insertion sort from
  // the descending team order gives exactly that ranking.
  const bool twoPoints = !s.threePoints();
  int64_t key[MaxTeams];
  for (int t = 0; t < teams; ++t) {
    const TableStats& x = stats[t];
    const int difference = static_cast<int16_t>(x.GoalsFor - x.GoalsAgainst);
    key[t] = (static_cast<int64_t>(x.PointsPlus) << 40) |
             (static_cast<int64_t>(twoPoints ? 255 - x.PointsMinus : 0) << 32) |
             (static_cast<int64_t>(difference + 32768) << 8) | x.GoalsFor;
  }
  for (int r = 0; r < teams; ++r) {
    const int team = teams - 1 - r;
    int i = r;
    while (i > 0 && key[order[i - 1]] < key[team]) {
      order[i] = order[i - 1];
      --i;
    }
    order[i] = static_cast<uint8_t>(team);
  }
}

}  // namespace kelvaro
