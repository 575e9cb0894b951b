// The season history of one team (menu item 19, "Jahresbilanz"): asks for a
// team, lists its final record and rank in every stored season of the league
// with the number of championships and the average rank, and scrolls like
// the retrospectives. "X" or ESC ask for another team; the right mouse
// button leaves.
#pragma once

#include <string>

#include "session/app_state.h"
#include "stats/season_history.h"
#include "ui/canvas.h"
#include "ui/ui.h"

namespace kelvaro {

void ShowTeamHistory(AppState& state, Ui& ui);

// What the season history shows around its rows: the team and the column
// header above them, the championships and the average rank below.
void DrawTeamHistoryHead(Canvas& c, const std::string& team);
void DrawTeamHistoryFoot(Canvas& c, const SeasonHistory& history);

}  // namespace kelvaro
