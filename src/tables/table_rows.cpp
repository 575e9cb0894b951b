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
  return right(t.PointsPlus, 4) + "-" + leftWhole(t.PointsMinus, 2);
}

std::string BalancePoints(const Season& s, const TableStats& t) {
  if (s.threePoints()) return right(t.PointsPlus, 4);
  return right(t.PointsPlus, 3) + "-" + leftWhole(t.PointsMinus, 2);
}

int TeamAt(const Season& s, int kind, int p) { return s.TableOrder[kind][p]; }

int PreviousPlace(const Season& s, int team) {
  if (s.MatchdayCount == 0) return 1;
  const int m = std::min(std::max(s.CurrentMatchday - 1, 0), s.MatchdayCount - 1);
  return s.Position[team][m] + 1;
}

FigureWidths FigureWidthsOf(const Season& s, int kind) {
  FigureWidths w;
  if (s.TeamCount >= 100) w.Place = 3;
  const auto length = [](long v) { return static_cast<int>(str(v).size()); };
  for (int team = 0; team < s.TeamCount; ++team) {
    const TableStats& t = s.Stats[kind][team];
    w.Games = std::max(w.Games, length(GamesPlayed(s, kind, team)) + 1);
    w.GoalsFor = std::max(w.GoalsFor, length(t.GoalsFor) + 1);
    w.Difference = std::max(w.Difference, length(t.GoalsFor - t.GoalsAgainst));
    if (!s.threePoints()) w.Minus = std::max(w.Minus, length(t.PointsMinus));
  }
  // Goals against and the difference need one blank between them, from
  // either side.
  for (int team = 0; team < s.TeamCount; ++team) {
    const TableStats& t = s.Stats[kind][team];
    const int blanksBefore = w.Difference - length(t.GoalsFor - t.GoalsAgainst);
    w.GoalsAgainst = std::max(w.GoalsAgainst, length(t.GoalsAgainst) + 1 - blanksBefore);
  }
  return w;
}

std::string PlainHeader(const FigureWidths& w) {
  return "#" + std::string(static_cast<size_t>(w.Place - 1), ' ') + "Mannschaft" +
         std::string(static_cast<size_t>(w.Games + 3), ' ') + "Sp" +
         std::string(static_cast<size_t>(w.GoalsFor - 2), ' ') + "Tore" +
         std::string(static_cast<size_t>(w.GoalsAgainst + w.Difference - 3), ' ') + "Df  Pkte" +
         std::string(static_cast<size_t>(w.Minus - 2), ' ');
}

// "Plätze" stands over the place and the previous place.
std::string PlacesHeader(const FigureWidths& w) {
  return Utf8ToCp850("Plätze ") + std::string(static_cast<size_t>(w.Place - 2), ' ') + PlainHeader(w).substr(2);
}

std::string RowFigures(const Season& s, int kind, int p) { return RowFigures(s, kind, p, FigureWidthsOf(s, kind)); }

std::string RowFigures(const Season& s, int kind, int p, const FigureWidths& w) {
  const int team = TeamAt(s, kind, p);
  const TableStats& t = s.Stats[kind][team];
  std::string points = right(t.PointsPlus, 5);
  if (!s.threePoints()) points = right(t.PointsPlus, 4) + "-" + leftWhole(t.PointsMinus, w.Minus);
  return right(GamesPlayed(s, kind, team), w.Games) + right(t.GoalsFor, w.GoalsFor) + ":" +
         leftWhole(t.GoalsAgainst, w.GoalsAgainst) + right(t.GoalsFor - t.GoalsAgainst, w.Difference) + points;
}

std::string PlainRow(const Season& s, int kind, int p) { return PlainRow(s, kind, p, FigureWidthsOf(s, kind)); }

std::string PlainRow(const Season& s, int kind, int p, const FigureWidths& w) {
  const int team = TeamAt(s, kind, p);
  return right(p + 1, w.Place) + " " + DosToAnsi(s.TeamName[team]) + RowFigures(s, kind, p, w);
}

void ClearTieCarries(TieCarries& carries) {
  for (TieCarry& c : carries) c = TieCarry{};
}

std::string ScreenRow(const Season& s, int kind, int p, TieCarry& carry) {
  return ScreenRow(s, kind, p, carry, FigureWidthsOf(s, kind));
}

std::string ScreenRow(const Season& s, int kind, int p, TieCarry& carry, const FigureWidths& w) {
  const int team = TeamAt(s, kind, p);
  const TableStats& t = s.Stats[kind][team];
  const int difference = t.GoalsFor - t.GoalsAgainst;
  std::string place = right(p + 1, w.Place);
  if (carry.team != NoTeam && carry.difference == difference) {
    const TableStats& before = s.Stats[kind][carry.team];
    if (before.GoalsAgainst == t.GoalsAgainst && before.PointsPlus == t.PointsPlus &&
        before.PointsMinus == t.PointsMinus)
      place = carry.place;
  }
  carry = TieCarry{team, difference, place};

  std::string row = place;
  if (kind == Overall) row += " (" + right(PreviousPlace(s, team), w.Place) + ")";
  return row + " " + s.TeamName[team] + RowFigures(s, kind, p, w);
}

std::array<std::string, 3> TotalBalanceTexts(const Season& s, int p) {
  const int team = TeamAt(s, Overall, p);
  const HomeAwayRecord r = HomeAwayRecordOf(s, team);
  const TableStats& h = s.Stats[Home][team];
  const TableStats& a = s.Stats[Away][team];
  const int w = s.threePoints() ? 5 : 3;
  return {right(r.homeWins, 4) + "/" + str(r.homeDraws) + "/" + str(r.homeLosses) + "  ",
          right(h.GoalsFor, 3) + ":" + leftWhole(h.GoalsAgainst, 2) + BalancePoints(s, h) + right(r.awayWins, w) +
              "/" + str(r.awayDraws) + "/" + leftWhole(r.awayLosses, 2),
          right(a.GoalsFor, 3) + ":" + leftWhole(a.GoalsAgainst, 2) + BalancePoints(s, a)};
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
  const std::string homeLosses = homeLossesInTwo ? leftWhole(r.homeLosses, 2) : str(r.homeLosses) + " ";
  return right(r.homeWins, w1) + "/" + str(r.homeDraws) + "/" + homeLosses + right(h.GoalsFor, 3) + ":" +
         leftWhole(h.GoalsAgainst, 2) + BalancePoints(s, h) + right(r.awayWins, w2) + "/" + str(r.awayDraws) +
         "/" + leftWhole(r.awayLosses, 2) + right(a.GoalsFor, 3) + ":" + leftWhole(a.GoalsAgainst, 2) +
         BalancePoints(s, a);
}

}  // namespace

std::string PrintedBalance(const Season& s, int p) { return Balance(s, p, false); }

std::string AsciiBalance(const Season& s, int p) { return Balance(s, p, true); }

}  // namespace kelvaro
