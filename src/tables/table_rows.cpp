#include "tables/table_rows.h"

#include <algorithm>

#include "league/codepage.h"
#include "league/text_format.h"

namespace kelvaro {

int GamesPlayed(const Season& s, int kind, int team) {
  if (s.MatchdayCount == 0) return 0;
  const int last = std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1);
  const int first = kind == Recent ? std::max(0, last - s.RecentSpan + 1) : 0;
  int games = 0;
  for (int md = first; md <= last; ++md) {
    const uint8_t letter = s.Outcome[md][team];
    switch (kind) {
      case Home:
        games += letter == 's' || letter == 'u' || letter == 'n';
        break;
      case Away:
        games += letter == 'S' || letter == 'U' || letter == 'N';
        break;
      default:
        games += letter != 0;
        break;
    }
  }
  return games;
}

HomeAwayRecord HomeAwayRecordOf(const Season& s, int team) {
  HomeAwayRecord r;
  if (s.MatchdayCount == 0) return r;
  const int last = std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1);
  for (int md = 0; md <= last; ++md) {
    switch (s.Outcome[md][team]) {
      case 's':
        ++r.homeWins;
        break;
      case 'u':
        ++r.homeDraws;
        break;
      case 'n':
        ++r.homeLosses;
        break;
      case 'S':
        ++r.awayWins;
        break;
      case 'U':
        ++r.awayDraws;
        break;
      case 'N':
        ++r.awayLosses;
        break;
      default:
        break;
    }
  }
  return r;
}

std::string PointsField(const Season& s, const TableStats& t) {
  if (s.threePoints()) return right(t.PointsPlus, 5);
  return right(t.PointsPlus, 4) + "-" + left(str(t.PointsMinus) + " ", 2);
}

std::string BalancePoints(const Season& s, const TableStats& t) {
  if (s.threePoints()) return right(t.PointsPlus, 4);
  return right(t.PointsPlus, 3) + "-" + left(str(t.PointsMinus) + " ", 2);
}

int TeamAt(const Season& s, int kind, int p) { return s.TableOrder[kind][p]; }

int PreviousPlace(const Season& s, int team) {
  if (s.MatchdayCount == 0) return 1;
  const int m = std::min(std::max(s.CurrentMatchday - 1, 0), s.MatchdayCount - 1);
  return s.Position[team][m] + 1;
}

std::string RowFigures(const Season& s, int kind, int p) {
  const int team = TeamAt(s, kind, p);
  const TableStats& t = s.Stats[kind][team];
  return right(GamesPlayed(s, kind, team), 3) + right(t.GoalsFor, 3) + ":" + left(str(t.GoalsAgainst) + "  ", 3) +
         right(t.GoalsFor - t.GoalsAgainst, 3) + PointsField(s, t);
}

std::string PlainRow(const Season& s, int kind, int p) {
  const int team = TeamAt(s, kind, p);
  return right(p + 1, 2) + " " + DosToAnsi(s.TeamName[team]) + RowFigures(s, kind, p);
}

void ClearTieCarries(TieCarries& carries) {
  for (TieCarry& c : carries) c = TieCarry{};
}

std::string ScreenRow(const Season& s, int kind, int p, TieCarry& carry) {
  const int team = TeamAt(s, kind, p);
  const TableStats& t = s.Stats[kind][team];
  const int difference = t.GoalsFor - t.GoalsAgainst;
  std::string place = right(p + 1, 2);
  if (carry.team != NoTeam && carry.difference == difference) {
    const TableStats& before = s.Stats[kind][carry.team];
    if (before.GoalsAgainst == t.GoalsAgainst && before.PointsPlus == t.PointsPlus &&
        before.PointsMinus == t.PointsMinus)
      place = carry.place;
  }
  carry = TieCarry{team, difference, place};

  std::string row = place;
  if (kind == Overall) row += " (" + right(PreviousPlace(s, team), 2) + ")";
  return row + " " + s.TeamName[team] + RowFigures(s, kind, p);
}

std::array<std::string, 3> TotalBalanceTexts(const Season& s, int p) {
  const int team = TeamAt(s, Overall, p);
  const HomeAwayRecord r = HomeAwayRecordOf(s, team);
  const TableStats& h = s.Stats[Home][team];
  const TableStats& a = s.Stats[Away][team];
  const int w = s.threePoints() ? 5 : 3;
  return {right(r.homeWins, 4) + "/" + str(r.homeDraws) + "/" + str(r.homeLosses) + "  ",
          right(h.GoalsFor, 3) + ":" + left(str(h.GoalsAgainst) + " ", 2) + BalancePoints(s, h) + right(r.awayWins, w) +
              "/" + str(r.awayDraws) + "/" + left(str(r.awayLosses) + " ", 2),
          right(a.GoalsFor, 3) + ":" + left(str(a.GoalsAgainst) + " ", 2) + BalancePoints(s, a)};
}

namespace {

// The balance after the overall row; the printout and the ASCII file differ
// only in how the home losses are set.
std::string Balance(const Season& s, int p, bool homeLossesInTwo) {
  const int team = TeamAt(s, Overall, p);
  const HomeAwayRecord r = HomeAwayRecordOf(s, team);
  const TableStats& h = s.Stats[Home][team];
  const TableStats& a = s.Stats[Away][team];
  const bool three = s.threePoints();
  const int w1 = three ? 6 : 4;
  const int w2 = three ? 5 : 3;
  const std::string homeLosses = homeLossesInTwo ? left(str(r.homeLosses) + " ", 2) : str(r.homeLosses) + " ";
  return right(r.homeWins, w1) + "/" + str(r.homeDraws) + "/" + homeLosses + right(h.GoalsFor, 3) + ":" +
         left(str(h.GoalsAgainst) + " ", 2) + BalancePoints(s, h) + right(r.awayWins, w2) + "/" + str(r.awayDraws) +
         "/" + left(str(r.awayLosses) + " ", 2) + right(a.GoalsFor, 3) + ":" + left(str(a.GoalsAgainst) + " ", 2) +
         BalancePoints(s, a);
}

}  // namespace

std::string PrintedBalance(const Season& s, int p) { return Balance(s, p, false); }

std::string AsciiBalance(const Season& s, int p) { return Balance(s, p, true); }

}  // namespace kelvaro
