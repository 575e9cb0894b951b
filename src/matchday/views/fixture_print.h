// Printing one half of the fixture list as a form to fill in: two matchdays
// side by side, the results entered so far and empty result fields for the
// games still to be played.
#pragma once

#include <string>

#include "matchday/game_texts.h"
#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// Asks for the first or second half and prints it; nothing is printed when
// the question or the printer dialog is cancelled.
void PrintFixtureList(AppState& state, Ui& ui);

// The printed form of a game line in Windows-1252, without blanks between
// its parts; a game not played yet gets "( : )" and " :  " to write into.
std::string PrintedGameLine(const GameText& game);

}  // namespace kelvaro
