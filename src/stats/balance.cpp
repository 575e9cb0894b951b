#include "stats/balance.h"

#include <algorithm>

#include "league/text_format.h"
#include "matchday/game_texts.h"
#include "tables/table_rows.h"

namespace kelvaro {
namespace {

// ColourTable indices.
constexpr int Black = 0;
constexpr int DarkRed = 1;
constexpr int Green = 2;
constexpr int DarkBlue = 4;

constexpr int CellHeight = 12;          // a cell of font code 8
constexpr int LineOfText = 11;          // its characters keep to the top 11 rows
constexpr int BalanceSummaryTop = 380;  // the summary header, the higher of the two views'
constexpr int PairFirstLineY = 60;      // the pairing balance's first game, below its heading

// A team's rank after that matchday, as the line shows it beside the team.
// A league of 100 teams and more gives every rank three digits, so that the
// lines of a column stay aligned.
std::string Rank(const Season& s, int team, int md) {
  return "(" + right(s.Position[team][md] + 1, s.TeamCount >= 100 ? 3 : 2) + ")";
}

void TallyGame(BalanceTally& tally, uint8_t letter, const std::string& fullTime) {
  switch (letter) {
    case 's':
    case 'S':
      ++tally.Wins;
      break;
    case 'u':
    case 'U':
      ++tally.Draws;
      break;
    case 'n':
    case 'N':
      ++tally.Losses;
      break;
    // An awarded game: "x" marks the home side, "X" the away side; the
    // full-time text tells which of them it went to.
    case 'x':
      ++(fullTime == "X:0 " ? tally.Wins : tally.Losses);
      break;
    case 'X':
      ++(fullTime == "0:X " ? tally.Wins : tally.Losses);
      break;
    default:
      break;
  }
}

BalanceColumn Games(const Season& s, int team, bool home) {
  BalanceColumn column;
  if (team < 0 || team >= s.TeamCount) return column;
  for (int md = 0; md < s.MatchdayCount; ++md) {
    int slot = 0;
    while (slot < s.TeamCount && s.Fixture[md][slot] != team) ++slot;
    if (slot == s.TeamCount || (slot % 2 == 0) != home) continue;
    const int homeSlot = slot - slot % 2;
    if (homeSlot + 1 >= s.TeamCount) continue;
    const int h = s.Fixture[md][homeSlot];
    const int a = s.Fixture[md][homeSlot + 1];
    if (h >= s.TeamCount || a >= s.TeamCount) continue;
    const GameText game = GameTexts(s, md, homeSlot);
    const std::string result = game.halfTime + game.fullTime;
    BalanceLine line;
    line.Matchday = md;
    const std::string homeSide = (home ? std::string("HEIM") : s.TeamName[h]) + Rank(s, h, md);
    const std::string awaySide = (home ? s.TeamName[a] : std::string("GAST")) + Rank(s, a, md);
    line.Text = homeSide + " : " + awaySide + " " + result;
    const uint8_t letter = s.Outcome[md][team];
    line.Colour = OutcomeColour(letter);
    TallyGame(column.Tally, letter, game.fullTime);
    column.Lines.push_back(line);
  }
  return column;
}

}  // namespace

int BalanceRowHeight(int teams) {
  int height = 14;
  if (teams == 12) height = 21;
  if (teams >= 14 && teams <= 18) height = 18;
  if (teams == 20) height = 17;
  // The pairing balance's column starts on line 4, and never above y = 60
  // (under the heading), and holds up to teams - 1 games above the summary
  // header: with 20 teams 17 pixels put the last game under the header.
  // Never closer than the 11 pixels of a line of text.
  // Beyond that (more than 30 teams) the views show the games in pages at
  // the usual distance.
  int fitting = (BalanceSummaryTop - CellHeight) / (teams + 2);
  if (teams > 2) fitting = std::min(fitting, (BalanceSummaryTop - CellHeight - PairFirstLineY) / (teams - 2));
  if (fitting < LineOfText) return height;
  return std::min(height, fitting);
}

int OutcomeColour(uint8_t letter) {
  switch (letter) {
    case 's':
    case 'S':
      return Green;
    case 'u':
    case 'U':
      return DarkBlue;
    case 'n':
    case 'N':
      return DarkRed;
    default:
      return Black;
  }
}

BalanceColumn HomeGames(const Season& s, int team) { return Games(s, team, true); }
BalanceColumn AwayGames(const Season& s, int team) { return Games(s, team, false); }

std::string BalanceHeading(const Season& s, int home, int away) {
  return "HEIM = " + s.TeamName[home] + std::string(26, ' ') + "GAST = " + s.TeamName[away];
}

std::string SummaryRow(const Season& s, int team, const BalanceTally& tally, int kind) {
  const std::vector<uint8_t>& order = s.TableOrder[kind];
  std::string rank = "  ";
  for (size_t r = 0; r < order.size() && r < s.TeamCount; ++r)
    if (order[r] == team) {
      rank = right(static_cast<long>(r) + 1, 2);
      break;
    }
  TableStats stats;
  if (team >= 0 && static_cast<size_t>(team) < s.Stats[kind].size()) stats = s.Stats[kind][team];
  const int goalsFor = stats.GoalsFor;
  const int goalsAgainst = stats.GoalsAgainst;
  // Figures of three digits stand whole and push the rest of the row on.
  std::string row = rank + ".Platz " + right(GamesPlayed(s, kind, team), 2) + right(goalsFor, 4) + ":" +
                    leftWhole(goalsAgainst, 2) + right(goalsFor - goalsAgainst, 4);
  if (s.threePoints())
    row += right(stats.PointsPlus, 5);
  else
    row += right(stats.PointsPlus, 4) + "-" + leftWhole(stats.PointsMinus, 2);
  row += right(tally.Wins, s.threePoints() ? 6 : 4) + "/" + str(tally.Draws) + "/" + leftWhole(tally.Losses, 2);
  return row;
}

}  // namespace kelvaro
