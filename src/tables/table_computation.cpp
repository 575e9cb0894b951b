#include "tables/table_computation.h"

#include <cstdint>
#include <string>
#include <vector>

#include "league/season_years.h"

namespace kelvaro {
namespace {

// Every counter of the season file is one byte. A sum that would pass 255
// is noted here instead of being kept wrapped, so the computation can refuse
// its whole result rather than show a season's winner at the bottom.
struct Overflow {
  const TableStats* Row = nullptr;  // the first row whose counter did not fit
  const char* Figure = "";
};

void Add(uint8_t& counter, int amount, const TableStats& row, const char* figure, Overflow* overflow) {
  const int sum = counter + amount;
  if (sum > 255 && overflow && !overflow->Row) *overflow = {&row, figure};
  counter = static_cast<uint8_t>(sum);
}

// Points to a team and counter-points to its opponent: a winner's minus
// points stay, the loser always takes 2 (the two-point rule's counter-points,
// kept under either rule), a draw gives 1 : 1 to both.
void ScoreWin(TableStats& winner, TableStats& loser, int winPoints, Overflow* overflow) {
  Add(winner.PointsPlus, winPoints, winner, "Punktzahl", overflow);
  Add(loser.PointsMinus, 2, loser, "Minuspunktzahl", overflow);
}

void ScoreDraw(TableStats& a, TableStats& b, Overflow* overflow) {
  for (TableStats* team : {&a, &b}) {
    Add(team->PointsPlus, 1, *team, "Punktzahl", overflow);
    Add(team->PointsMinus, 1, *team, "Minuspunktzahl", overflow);
  }
}

void AddGoals(TableStats& team, int scored, int conceded, Overflow* overflow) {
  Add(team.GoalsFor, scored, team, "Torzahl", overflow);
  Add(team.GoalsAgainst, conceded, team, "Gegentorzahl", overflow);
}

// One game into one table; `home`/`away` are null for a side that this table
// does not count (the Home table takes only the home team, Away only the away
// team). A table that counts a side still needs a scratch row for the other.
struct Sides {
  TableStats* home;
  TableStats* away;
};

void ScoreGame(Sides sides, int gh, int ga, int winPoints, Overflow* overflow) {
  TableStats scratchHome, scratchAway;
  TableStats& h = sides.home ? *sides.home : scratchHome;
  TableStats& a = sides.away ? *sides.away : scratchAway;
  AddGoals(h, gh, ga, overflow);
  AddGoals(a, ga, gh, overflow);
  if (gh > ga)
    ScoreWin(h, a, winPoints, overflow);
  else if (gh < ga)
    ScoreWin(a, h, winPoints, overflow);
  else
    ScoreDraw(h, a, overflow);
}

// An awarded game scores no goals.
void ScoreAwarded(Sides sides, bool toHome, int winPoints, Overflow* overflow) {
  TableStats scratchHome, scratchAway;
  TableStats& h = sides.home ? *sides.home : scratchHome;
  TableStats& a = sides.away ? *sides.away : scratchAway;
  if (toHome)
    ScoreWin(h, a, winPoints, overflow);
  else
    ScoreWin(a, h, winPoints, overflow);
}

bool IsGoals(uint8_t v) { return v < Awarded; }

void ScoreMatchday(Season& s, int md, int winPoints, Overflow* overflow) {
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
      ScoreAwarded({&overall[h], &overall[a]}, toHome, winPoints, overflow);
      ScoreAwarded({&home[h], nullptr}, toHome, winPoints, overflow);
      ScoreAwarded({nullptr, &away[a]}, toHome, winPoints, overflow);
      s.Outcome[md][h] = 'x';
      s.Outcome[md][a] = 'X';
    } else if (gh != NotPlayed && ga != NotPlayed) {
      // A result typed for one side only is not a game yet: counting it
      // would credit the other side with 255 goals.
      ScoreGame({&overall[h], &overall[a]}, gh, ga, winPoints, overflow);
      ScoreGame({&home[h], nullptr}, gh, ga, winPoints, overflow);
      ScoreGame({nullptr, &away[a]}, gh, ga, winPoints, overflow);
      s.Outcome[md][h] = gh > ga ? 's' : gh == ga ? 'u' : 'n';
      s.Outcome[md][a] = gh > ga ? 'N' : gh == ga ? 'U' : 'S';
    }

    const uint8_t hh = s.HalfTimeGoals[md][h];
    const uint8_t ha = s.HalfTimeGoals[md][a];
    if (hh == Awarded || ha == Awarded) {
      const bool toHome = hh == Awarded;
      ScoreAwarded({&first[h], &first[a]}, toHome, winPoints, overflow);
      ScoreAwarded({&second[h], &second[a]}, toHome, winPoints, overflow);
    } else if (hh != NotPlayed && ha != NotPlayed) {
      ScoreGame({&first[h], &first[a]}, hh, ha, winPoints, overflow);
      // The second half needs a played full-time score on both sides. A
      // half-time score above the full-time one (result entry does not stop
      // it) gives that side no second-half goals rather than a wrapped count.
      if (IsGoals(gh) && IsGoals(ga)) {
        const int sh = gh >= hh ? gh - hh : 0;
        const int sa = ga >= ha ? ga - ha : 0;
        ScoreGame({&second[h], &second[a]}, sh, sa, winPoints, overflow);
      }
    }
  }
}

// Deductions are taken from the points as soon as, and as far as, the team
// has any; what cannot be taken yet waits for later matchdays.
void ApplyDeductions(Season& s, std::vector<uint8_t>& remaining, Overflow* overflow) {
  auto& overall = s.Stats[Overall];
  for (int t = 0; t < s.TeamCount; ++t) {
    const uint8_t d = remaining[t];
    const uint8_t p = overall[t].PointsPlus;
    if (d == 0 || p == 0) continue;
    const uint8_t moved = p < d ? p : d;
    overall[t].PointsPlus = static_cast<uint8_t>(p - moved);
    Add(overall[t].PointsMinus, moved, overall[t], "Minuspunktzahl", overflow);
    remaining[t] = static_cast<uint8_t>(d - moved);
  }
}

// The Recent table takes its points from the home team's result letter, so it
// follows the letters the overall pass wrote; awarded games score as such.
void BuildRecent(Season& s, int winPoints, Overflow* overflow) {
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
        ScoreAwarded({&recent[h], &recent[a]}, gh == Awarded, winPoints, overflow);
      } else if (gh != NotPlayed && ga != NotPlayed) {
        AddGoals(recent[h], gh, ga, overflow);
        AddGoals(recent[a], ga, gh, overflow);
        switch (s.Outcome[md][h]) {
          case 's':
            ScoreWin(recent[h], recent[a], winPoints, overflow);
            break;
          case 'u':
            ScoreDraw(recent[h], recent[a], overflow);
            break;
          case 'n':
            ScoreWin(recent[a], recent[h], winPoints, overflow);
            break;
          default:
            break;
        }
      }
    }
  }
}

std::string TableOverflowMessage(const std::string& figure, const std::string& teamName) {
  std::string name = teamName;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return "Die " + figure + " von " + Cp850ToUtf8(name) +
         " übersteigt 255 und passt nicht in die Tabelle der Saisondatei.";
}

}  // namespace

bool ComputeTableStats(Season& s, std::string* problem) {
  const int teams = s.TeamCount;
  const int matchdays = s.MatchdayCount;
  if (teams == 0 || matchdays == 0) return true;
  if (s.CurrentMatchday >= matchdays) s.CurrentMatchday = static_cast<uint8_t>(matchdays - 1);
  const int winPoints = s.threePoints() ? 3 : 2;

  // The results of the last computation, put back when a counter overflows.
  const uint8_t keptNo = s.CurrentMatchdayNo;
  ByteGrid keptOutcome = s.Outcome;
  ByteGrid keptPosition = s.Position;
  auto keptStats = s.Stats;
  auto keptOrder = s.TableOrder;
  auto keptTitles = s.TableTitle;
  std::string keptHeading = s.MatchdayHeading;

  s.CurrentMatchdayNo = static_cast<uint8_t>(s.CurrentMatchday + 1);
  s.Outcome.fill(0);
  s.Position.fill(0);
  for (auto& table : s.Stats) table.assign(teams, TableStats{});
  std::vector<uint8_t> remaining = s.PointDeduction;
  remaining.resize(teams, 0);

  Overflow overflow;
  for (int md = 0; md <= s.CurrentMatchday; ++md) {
    ScoreMatchday(s, md, winPoints, &overflow);
    ApplyDeductions(s, remaining, &overflow);
    SortTable(s, Overall);
    for (int r = 0; r < teams; ++r) s.Position[s.TableOrder[Overall][r]][md] = static_cast<uint8_t>(r);
  }
  // The position curve stays flat after the current matchday.
  for (int md = s.CurrentMatchday + 1; md < matchdays; ++md)
    for (int t = 0; t < teams; ++t) s.Position[t][md] = s.Position[t][md - 1];

  BuildRecent(s, winPoints, &overflow);
  if (overflow.Row) {
    std::string teamName;
    for (const auto& table : s.Stats)
      for (int t = 0; t < teams; ++t)
        if (&table[t] == overflow.Row) teamName = s.TeamName[t];
    if (problem) *problem = TableOverflowMessage(overflow.Figure, teamName);
    s.CurrentMatchdayNo = keptNo;
    s.Outcome = std::move(keptOutcome);
    s.Position = std::move(keptPosition);
    s.Stats = std::move(keptStats);
    s.TableOrder = std::move(keptOrder);
    s.TableTitle = std::move(keptTitles);
    s.MatchdayHeading = std::move(keptHeading);
    return false;
  }
  BuildTableTitles(s, 1);
  for (int kind = Recent; kind < TableKinds; ++kind) SortTable(s, kind);
  return true;
}

void ScoreResult(WideTableRow& home, WideTableRow& away, int homeGoals, int awayGoals, int winPoints) {
  home.GoalsFor += homeGoals;
  home.GoalsAgainst += awayGoals;
  away.GoalsFor += awayGoals;
  away.GoalsAgainst += homeGoals;
  // As ScoreWin and ScoreDraw: the loser takes 2 counter-points under either rule.
  if (homeGoals != awayGoals) {
    WideTableRow& winner = homeGoals > awayGoals ? home : away;
    WideTableRow& loser = homeGoals > awayGoals ? away : home;
    winner.PointsPlus += winPoints;
    loser.PointsMinus += 2;
  } else {
    for (WideTableRow* team : {&home, &away}) {
      ++team->PointsPlus;
      ++team->PointsMinus;
    }
  }
}

bool GoalQuotientRanks(const std::string& seasonText) {
  const int year = SeasonBeginYear(seasonText);
  return year >= 1963 && year <= 1968;
}

void SortTable(Season& s, int kind) {
  const int teams = s.TeamCount;
  const auto& stats = s.Stats[kind];
  auto& order = s.TableOrder[kind];
  order.resize(teams);
  if (static_cast<int>(stats.size()) < teams) return;
  WideTableRow rows[MaxTeams];
  for (int t = 0; t < teams; ++t)
    rows[t] = {stats[t].GoalsFor, stats[t].GoalsAgainst, stats[t].PointsPlus, stats[t].PointsMinus};
  RankRows(rows, teams, !s.threePoints(), GoalQuotientRanks(s.SeasonText), order.data());
}

void RankRows(const WideTableRow* rows, int teams, bool twoPoints, bool quotient, uint8_t* order) {
  // The ranking: most points first; then, under the two-point rule only,
  // fewer minus points; then the greater goal difference (the greater goal
  // quotient in the seasons before 1969/70); then more goals scored. Teams
  // equal in all of these keep the order of the selection by points, which
  // takes the higher team index first: a stable insertion sort from the
  // descending team order gives exactly that ranking.
  const auto better = [&](int a, int b) {
    const WideTableRow& x = rows[a];
    const WideTableRow& y = rows[b];
    if (x.PointsPlus != y.PointsPlus) return x.PointsPlus > y.PointsPlus;
    if (twoPoints && x.PointsMinus != y.PointsMinus) return x.PointsMinus < y.PointsMinus;
    if (quotient) {
      // No goal conceded ranks above every quotient; the quotients compare
      // exactly by cross products.
      if ((x.GoalsAgainst == 0) != (y.GoalsAgainst == 0)) return x.GoalsAgainst == 0;
      if (x.GoalsAgainst != 0) {
        const int64_t left = static_cast<int64_t>(x.GoalsFor) * y.GoalsAgainst;
        const int64_t right = static_cast<int64_t>(y.GoalsFor) * x.GoalsAgainst;
        if (left != right) return left > right;
      }
    } else if (x.GoalsFor - x.GoalsAgainst != y.GoalsFor - y.GoalsAgainst) {
      return x.GoalsFor - x.GoalsAgainst > y.GoalsFor - y.GoalsAgainst;
    }
    return x.GoalsFor > y.GoalsFor;
  };
  for (int r = 0; r < teams; ++r) {
    const int team = teams - 1 - r;
    int i = r;
    while (i > 0 && better(team, order[i - 1])) {
      order[i] = order[i - 1];
      --i;
    }
    order[i] = static_cast<uint8_t>(team);
  }
}

}  // namespace kelvaro
