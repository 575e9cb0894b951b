// The season history of one team (menu item 19, "Jahresbilanz"): asks for a
// team, lists its final record and rank in every stored season of the league
// with the number of championships and the average rank, and scrolls like
// the retrospectives. "X" or ESC ask for another team; the right mouse
// button leaves.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

void ShowTeamHistory(AppState& state, Ui& ui);

}  // namespace kelvaro
