// The position curve ("Fieberkurve", "&Diagramm" under "&Tabelle"): for the
// two teams of a game of the next matchday, the rank each held in the
// overall table after every computed matchday, as two curves on the rank
// chart, with their average ranks and outcome letters. "+" and "-" (and the
// cursor keys left and right), the digits and the number pad step through
// the games; cursor up and down and "T" (the matchday picker) change the
// next matchday; "V" compares any two teams, "M" shows one; "D" prints the
// screen, F1 lists the keys; a left click opens the command menu; "X", ESC
// and the right mouse button leave.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// Runs the view until the user leaves it; on leaving, GameCursor points at
// the game after the one shown last. A season without teams or matchdays
// shows nothing.
void ShowPositionCurve(AppState& state, Ui& ui);

// The view as it first shows: the frame and the curves of game SelectedGame
// of the next matchday (which must lie inside the season).
void DrawPositionCurve(AppState& state, Ui& ui);

}  // namespace kelvaro
