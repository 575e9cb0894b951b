// The form table ("Formbilanz"): form points earned over the recent matchdays
// before a chosen matchday, the form order and form ranks, and for every game
// of that matchday a tip in football-pool notation ("1" home win, "0" draw,
// "2" away win), a tendency and, for a game already played, a surprise mark.
// The form table view, the form curve and `kelvaro-tool form` take their
// figures and their texts from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/season.h"

namespace kelvaro {

// The eleven settings that weigh the form points; held in memory only.
// A default-constructed value holds the defaults "&Standardwerte" restores.
struct FormParameters {
  int16_t GoalPointsHome = 1;
  int16_t GoalPointsAway = 2;
  int16_t ConcededHome = 1;
  int16_t ConcededAway = 1;
  int16_t WinPointsHome = 2;
  int16_t WinPointsAway = 2;
  int16_t DrawPointsHome = 1;
  int16_t DrawPointsAway = 1;
  int16_t LossPointsHome = 2;
  int16_t LossPointsAway = 1;
  bool DrawNoSurprise = false;  // "&NEIN": a draw is never a surprise
};

void ResetFormParameters(FormParameters& parameters);

// The form of every team, best first: FormPoints[i] belongs to team
// FormOrder[i]. Teams with equal form points keep the order of their team
// numbers.
struct FormResult {
  std::vector<int32_t> FormPoints;
  std::vector<uint8_t> FormOrder;

  // The form points of a team, and its 0-based place in the form order.
  int32_t pointsOf(int team) const;
  int placeOf(int team) const;
};

// The form points of all teams from the games of matchdays
// max(0, md - span) … md - 1 (0-based); a span of 0 takes every matchday
// before md. A game counts when both slots of its pairing hold a team and
// both sides a result below Awarded (unplayed and awarded games count
// nothing). The class of a game comes from the positions after its matchday.
// Sums are 32 bits wide, so large factors over a long span do not wrap.
FormResult ComputeForm(const Season& s, const FormParameters& parameters, int md, int span);

// The form rank of every place of the form order, 1-based: a team with as
// many form points as the one before it shares that team's rank (1, 2, 2, 4).
std::vector<int> FormRanks(const FormResult& form);

// The tip and tendency of a game whose home team has `difference` more form
// points than its away team. The tendency reads as tenths for home win, draw
// and away win.
struct FormTip {
  std::string Tip;       // 5 characters: "1    ", "1 0  ", "1 0 2", "  0 2" or "    2"
  std::string Tendency;  // 6 characters, e.g. "7/3/0 " or "0/0/10"
};
FormTip TipFor(int difference);

// Whether a played game ran against its tip. Only a game with a result on
// both sides can be a surprise (an awarded side counts 128); with
// DrawNoSurprise a draw never is.
bool IsSurprise(int difference, uint8_t homeGoals, uint8_t awayGoals, bool drawNoSurprise);

// One game of the tipped matchday with the two lines the form table shows
// beside the team list (DOS code page).
struct TippedGame {
  int Slot = 0;  // the home team's fixture slot
  int Home = NoTeam;
  int Away = NoTeam;
  int32_t HomePoints = 0;
  int32_t AwayPoints = 0;
  int32_t Difference = 0;  // HomePoints - AwayPoints
  FormTip Tip;
  bool Surprise = false;
  std::string FirstLine;   // names, half-time and full-time text
  std::string SecondLine;  // mark, tendency, tip and both teams' form points
};

// The games of matchday md, sorted by their difference, largest first (games
// with equal differences keep their fixture order), and the number of
// surprise marks among them, counted afresh for every matchday tipped.
struct MatchdayTips {
  std::vector<TippedGame> Games;
  int SurpriseCount = 0;
};
MatchdayTips TipMatchday(const Season& s, const FormResult& form, int md, bool drawNoSurprise);

// The matchday the form table opens on (0-based): CurrentMatchdayNo read as
// an index, the last matchday in a complete season.
int FormTableMatchday(const Season& s);
// The span the form table shows for matchday md: never more matchdays than
// lie before md; a span of 0 is every matchday before md.
int FormTableSpan(int md, int span);

// A text the form table draws, at a text cell of font code 8 (DOS code page).
struct FormScreenText {
  int Column = 0;
  int Row = 0;
  std::string Text;
};

// The title of the form table over `span` matchdays (DOS code page):
// "Formbilanz der letzten 5 Spieltage: ", "Formbilanz des letzten Spieltages: ".
std::string FormTableTitle(int span);

// A league of more than FormPageTeams teams shows its form table in pages:
// each page the next FormPageTeams places and the next FormPageTeams / 2
// games, so that both lists keep to the rows above the key help.
constexpr int FormPageTeams = 24;
// The pages of the form table of a league of that many teams.
int FormTablePages(int teams);
// The page that holds every place and every game, the key help below them.
constexpr int FormWholeTable = -1;

// Everything one pass of the form table shows for matchday md with the given
// span (cut as FormTableSpan cuts it): on `page` (0-based) or, with
// FormWholeTable, every place and game.
struct FormTable {
  int Matchday = 0;
  int Span = 0;
  FormResult Form;
  std::vector<int> Ranks;  // per place of the form order
  MatchdayTips Tips;
  std::vector<FormScreenText> Texts;  // in drawing order
};
FormTable BuildFormTable(const Season& s, const FormParameters& parameters, int md, int span,
                         int page = FormWholeTable);

// The screen rows the texts make, one string per text row from row 0 to the
// last row written, later texts over earlier ones, blanks elsewhere.
std::vector<std::string> FormScreenRows(const std::vector<FormScreenText>& texts);

// The place of every team in the form order before each matchday, as the
// form curve draws it: Places[t][m] for m = 1 … lastMatchday is the place of
// team t in the form computed over the matchdays up to m (0-based m - 1) with
// a span of min(span, m); Places[t][0] is t itself, as there is no form
// before the first matchday. One column per matchday of the season;
// lastMatchday is cut to the last one.
ByteGrid BuildFormRankHistory(const Season& s, const FormParameters& parameters, int lastMatchday, int span);

}  // namespace kelvaro
