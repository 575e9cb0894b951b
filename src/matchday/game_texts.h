// The display texts of one game: both team names, the half-time text and the
// 4-character full-time text with their placeholder and awarded forms.
#pragma once

#include <string>

#include "league/season.h"

namespace kelvaro {

struct GameText {
  bool isGame = false;  // false when the home slot is empty
  int home = NoTeam;
  int away = NoTeam;
  std::string homeName;  // TeamName, DOS code page
  std::string awayName;
  std::string halfTime;  // "(x:x)", "(X:0)", "(0:X)" or "(2:1)"
  std::string fullTime;  // "x:x ", "X:0 ", "0:X " or "2:1 " cut to 4 characters

  // homeName + " : " + awayName + " " + halfTime + " " + fullTime
  std::string line() const;
};

// The game whose home team stands in Fixture slot `slot` (even) of matchday md.
GameText GameTexts(const Season& s, int md, int slot);

std::string FullTimeText(uint8_t home, uint8_t away);
std::string HalfTimeText(uint8_t home, uint8_t away);

}  // namespace kelvaro
