#include "matchday/game_texts.h"

#include "league/text_format.h"

namespace kelvaro {

namespace {

// A side typed without the other shows as "x", not as its code 255.
std::string GoalsText(uint8_t goals) { return goals == NotPlayed ? std::string("x") : str(goals); }

}  // namespace

std::string FullTimeText(uint8_t home, uint8_t away) {
  if (home == NotPlayed) return "x:x ";
  if (home == Awarded) return "X:0 ";
  if (away == Awarded) return "0:X ";
  return left(str(home) + ":" + GoalsText(away) + " ", 4);
}

std::string HalfTimeText(uint8_t home, uint8_t away) {
  if (home == NotPlayed) return "(x:x)";
  if (home == Awarded) return "(X:0)";
  if (away == Awarded) return "(0:X)";
  return "(" + str(home) + ":" + GoalsText(away) + ")";
}

GameText GameTexts(const Season& s, int md, int slot) {
  GameText g;
  if (md < 0 || md >= s.MatchdayCount || slot < 0 || slot + 1 >= s.TeamCount + 1) return g;
  const int home = s.Fixture[md][slot];
  const int away = slot + 1 < s.TeamCount ? s.Fixture[md][slot + 1] : NoTeam;
  if (home >= s.TeamCount) return g;
  g.isGame = true;
  g.home = home;
  g.away = away;
  g.homeName = s.TeamName[home];
  // An away slot left empty while the home slot is set shows as an empty name.
  const bool hasAway = away < s.TeamCount;
  g.awayName = hasAway ? s.TeamName[away] : std::string(15, ' ');
  const uint8_t awayGoals = hasAway ? s.Goals[md][away] : NotPlayed;
  const uint8_t awayHalf = hasAway ? s.HalfTimeGoals[md][away] : NotPlayed;
  g.fullTime = FullTimeText(s.Goals[md][home], awayGoals);
  g.halfTime = HalfTimeText(s.HalfTimeGoals[md][home], awayHalf);
  return g;
}

std::string GameText::line() const { return homeName + " : " + awayName + " " + halfTime + " " + fullTime; }

}  // namespace kelvaro
