#include "stats/form.h"

#include <algorithm>
#include <numeric>

#include "league/codepage.h"
#include "league/text_format.h"
#include "matchday/game_texts.h"

namespace kelvaro {

namespace {

const std::string KeyHelp =
    Utf8ToCp850("Echtzeitsteuerung mit den Kursortasten. F oder K zeigt die Formkurve, P die Parameter.");
const std::string SurpriseLabel = Utf8ToCp850("Überraschungen: * = ");

// The home factor c of a game from both teams' positions after its matchday:
// 0 when the home team is the clear favourite, up to 3 when it is the clear
// underdog; the away team's factor is 6 - c. A home team 9 or more places
// below its guest is the clear underdog however far below it stands, which
// in leagues of more than 25 teams can be 25 places and more.
int GameClass(int homePosition, int awayPosition) {
  const int difference = awayPosition - homePosition;
  if (difference <= -9) return 3;
  if (difference >= -8 && difference <= 0) return 2;
  if (difference >= 1 && difference <= 8) return 1;
  return 0;
}

// A pairing of matchday md whose two slots both hold a team.
bool IsPairing(const Season& s, int md, int slot) {
  return slot + 1 < s.TeamCount && s.Fixture[md][slot] < s.TeamCount && s.Fixture[md][slot + 1] < s.TeamCount;
}

}  // namespace

void ResetFormParameters(FormParameters& parameters) { parameters = FormParameters{}; }

int32_t FormResult::pointsOf(int team) const { return FormPoints[placeOf(team)]; }

int FormResult::placeOf(int team) const {
  const auto found = std::find(FormOrder.begin(), FormOrder.end(), team);
  return static_cast<int>(found - FormOrder.begin());
}

FormResult ComputeForm(const Season& s, const FormParameters& p, int md, int span) {
  const int teams = s.TeamCount;
  std::vector<int32_t> points(teams, 0);
  const int last = std::min(md, static_cast<int>(s.MatchdayCount)) - 1;
  const int first = span <= 0 ? 0 : std::max(0, md - span);
  for (int d = first; d <= last; ++d) {
    for (int slot = 0; slot + 1 < teams; slot += 2) {
      if (!IsPairing(s, d, slot)) continue;
      const int home = s.Fixture[d][slot];
      const int away = s.Fixture[d][slot + 1];
      const int homeGoals = s.Goals[d][home];
      const int awayGoals = s.Goals[d][away];
      if (homeGoals >= Awarded || awayGoals >= Awarded) continue;

      points[home] += p.GoalPointsHome * homeGoals - p.ConcededHome * awayGoals;
      points[away] += p.GoalPointsAway * awayGoals - p.ConcededAway * homeGoals;
      const int c = GameClass(s.Position[home][d], s.Position[away][d]);
      if (homeGoals == awayGoals) {
        points[home] += p.DrawPointsHome * c;
        points[away] += p.DrawPointsAway * (6 - c);
      } else if (homeGoals < awayGoals) {
        // The winner's factor weighs both the winner's gain and the loser's loss.
        points[home] -= p.LossPointsHome * (6 - c);
        points[away] += p.WinPointsAway * (6 - c);
      } else {
        points[home] += p.WinPointsHome * c;
        points[away] -= p.LossPointsAway * c;
      }
    }
  }

  FormResult form;
  form.FormOrder.resize(teams);
  std::iota(form.FormOrder.begin(), form.FormOrder.end(), 0);
  std::stable_sort(form.FormOrder.begin(), form.FormOrder.end(),
                   [&](uint8_t a, uint8_t b) { return points[a] > points[b]; });
  form.FormPoints.resize(teams);
  for (int i = 0; i < teams; ++i) form.FormPoints[i] = points[form.FormOrder[i]];
  return form;
}

std::vector<int> FormRanks(const FormResult& form) {
  std::vector<int> ranks(form.FormPoints.size());
  for (size_t i = 0; i < ranks.size(); ++i)
    ranks[i] = i > 0 && form.FormPoints[i] >= form.FormPoints[i - 1] ? ranks[i - 1] : static_cast<int>(i) + 1;
  return ranks;
}

FormTip TipFor(int d) {
  if (d >= 22) return {"1    ", "10/0/0"};
  if (d >= 12) return {"1 0  ", d < 15 ? "5/5/0 " : d < 18 ? "6/4/0 " : "7/3/0 "};
  if (d >= -14) {
    // From the top of the band down; each threshold passed takes over.
    static const struct {
      int below;
      const char* tendency;
    } steps[] = {{10, "6/2/2 "}, {8, "5/3/2 "},  {6, "4/4/2 "},  {4, "4/3/3 "},   {2, "3/4/3 "},
                 {-2, "3/3/4 "}, {-5, "2/4/4 "}, {-8, "2/3/5 "}, {-10, "2/2/6 "}, {-12, "1/3/6 "}};
    const char* tendency = "6/3/1 ";
    for (const auto& step : steps)
      if (d < step.below) tendency = step.tendency;
    return {"1 0 2", tendency};
  }
  if (d >= -24) return {"  0 2", d < -21 ? "0/3/7 " : d < -18 ? "0/4/6 " : "0/5/5 "};
  return {"    2", "0/0/10"};
}

bool IsSurprise(int d, uint8_t homeGoals, uint8_t awayGoals, bool drawNoSurprise) {
  if (homeGoals == NotPlayed || awayGoals == NotPlayed) return false;
  const int r = homeGoals - awayGoals;
  if (drawNoSurprise && r == 0) return false;
  if (d >= 22) return r <= 0;
  if (d >= 12) return r < 0;
  if (d >= -14) return false;
  if (d >= -24) return r > 0;
  return r >= 0;
}

MatchdayTips TipMatchday(const Season& s, const FormResult& form, int md, bool drawNoSurprise) {
  MatchdayTips tips;
  if (md < 0 || md >= s.MatchdayCount) return tips;
  for (int slot = 0; slot + 1 < s.TeamCount; slot += 2) {
    if (!IsPairing(s, md, slot)) continue;
    TippedGame g;
    g.Slot = slot;
    g.Home = s.Fixture[md][slot];
    g.Away = s.Fixture[md][slot + 1];
    g.HomePoints = form.pointsOf(g.Home);
    g.AwayPoints = form.pointsOf(g.Away);
    g.Difference = g.HomePoints - g.AwayPoints;
    g.Tip = TipFor(g.Difference);
    g.Surprise = IsSurprise(g.Difference, s.Goals[md][g.Home], s.Goals[md][g.Away], drawNoSurprise);
    tips.SurpriseCount += g.Surprise;
    g.FirstLine = s.TeamName[g.Home] + " : " + s.TeamName[g.Away] + " " +
                  HalfTimeText(s.HalfTimeGoals[md][g.Home], s.HalfTimeGoals[md][g.Away]) +
                  FullTimeText(s.Goals[md][g.Home], s.Goals[md][g.Away]);
    g.SecondLine = std::string(g.Surprise ? "*" : " ") + " Tendenz: " + g.Tip.Tendency + "   Tip: " + g.Tip.Tip +
                   right(g.HomePoints, 7) + " :" + right(g.AwayPoints, 3);
    tips.Games.push_back(g);
  }
  std::stable_sort(tips.Games.begin(), tips.Games.end(),
                   [](const TippedGame& a, const TippedGame& b) { return a.Difference > b.Difference; });
  return tips;
}

int FormTableMatchday(const Season& s) {
  if (s.MatchdayCount == 0) return 0;
  return std::min<int>(s.CurrentMatchdayNo, s.MatchdayCount - 1);
}

int FormTableSpan(int md, int span) { return span <= 0 ? md : std::min(span, md); }

int FormTablePages(int teams) { return teams <= FormPageTeams ? 1 : (teams + FormPageTeams - 1) / FormPageTeams; }

FormTable BuildFormTable(const Season& s, const FormParameters& parameters, int md, int span, int page) {
  FormTable table;
  table.Matchday = md;
  table.Span = FormTableSpan(md, span);
  table.Form = ComputeForm(s, parameters, md, table.Span);
  table.Ranks = FormRanks(table.Form);
  table.Tips = TipMatchday(s, table.Form, md, parameters.DrawNoSurprise);

  // The places and the games the texts hold: all of them, or a page's
  // block of places and as many games as their rows hold.
  const int teams = s.MatchdayCount > 0 ? s.TeamCount : 0;
  const int games = static_cast<int>(table.Tips.Games.size());
  int firstPlace = 0, places = teams, firstGame = 0, gamesShown = games;
  if (page != FormWholeTable && FormTablePages(teams) > 1) {
    firstPlace = std::min(std::max(page, 0) * FormPageTeams, teams);
    places = std::min(FormPageTeams, teams - firstPlace);
    firstGame = std::min(std::max(page, 0) * FormPageTeams / 2, games);
    gamesShown = std::min(FormPageTeams / 2, games - firstGame);
  }

  std::vector<FormScreenText>& texts = table.Texts;
  // The key help stands below the longest list (row 34 while the lists end above it).
  texts.push_back({2, std::max(34, 6 + std::max(places, 2 * gamesShown)), KeyHelp});
  texts.push_back({2, 2, FormTableTitle(table.Span)});
  // The table rank after matchday md; positions stay as they are after the
  // current matchday, so a matchday still to come shows the current rank.
  const int rankMatchday = std::max(0, std::min<int>({md, s.CurrentMatchday, s.MatchdayCount - 1}));
  // Ranks of three digits (more than 99 teams) widen both rank columns.
  const int rankWidth = teams > 99 ? 3 : 2;
  for (int row = 0; row < places; ++row) {
    const int i = firstPlace + row;
    const int team = table.Form.FormOrder[i];
    texts.push_back({2, 4 + row,
                     " " + right(table.Ranks[i], rankWidth) + " (" +
                         right(s.Position[team][rankMatchday] + 1, rankWidth) + ") " + s.TeamName[team] + " " +
                         right(table.Form.FormPoints[i], 3)});
  }
  if (md < s.MatchdayCount) texts.push_back({50, 2, right(md + 1, 2) + ". Spieltag " + s.MatchdayDate[md] + " "});

  // Two lines per game, and an empty line between games where the rows
  // leave room for it; the count of surprises stands below the last game.
  const int rowsPerGame = s.TeamCount < 20 ? 3 : 2;
  int row = 3;
  for (int g = firstGame; g < firstGame + gamesShown; ++g) {
    texts.push_back({42, row + 1, table.Tips.Games[g].FirstLine});
    texts.push_back({42, row + 2, table.Tips.Games[g].SecondLine});
    row += rowsPerGame;
  }
  row += rowsPerGame;
  texts.push_back({48, row - 1, SurpriseLabel + str(table.Tips.SurpriseCount)});
  return table;
}

std::string FormTableTitle(int span) {
  return span == 1 ? "Formbilanz des letzten Spieltages: " : "Formbilanz der letzten " + str(span) + " Spieltage: ";
}

std::vector<std::string> FormScreenRows(const std::vector<FormScreenText>& texts) {
  std::vector<std::string> rows;
  for (const FormScreenText& t : texts) {
    if (t.Row < 0 || t.Column < 0) continue;
    if (static_cast<size_t>(t.Row) >= rows.size()) rows.resize(t.Row + 1);
    std::string& line = rows[t.Row];
    if (line.size() < t.Column + t.Text.size()) line.resize(t.Column + t.Text.size(), ' ');
    line.replace(t.Column, t.Text.size(), t.Text);
  }
  return rows;
}

ByteGrid BuildFormRankHistory(const Season& s, const FormParameters& parameters, int lastMatchday, int span) {
  ByteGrid places;
  places.assign(s.TeamCount, s.MatchdayCount, 0);
  if (s.MatchdayCount == 0) return places;
  for (int t = 0; t < s.TeamCount; ++t) places[t][0] = static_cast<uint8_t>(t);
  const int last = std::min(lastMatchday, s.MatchdayCount - 1);
  for (int m = 1; m <= last; ++m) {
    const FormResult form = ComputeForm(s, parameters, m, std::min(span, m));
    for (int i = 0; i < s.TeamCount; ++i) places[form.FormOrder[i]][m] = static_cast<uint8_t>(i);
  }
  return places;
}

}  // namespace kelvaro
