// The printout of the scorer list: head, header, a double line, then every
// scorer and every own-goal scorer, one ScorerLine each, on as many pages
// as they need.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// Asks "Torschützen ausdrucken?" first; prints nothing on NEIN or when the
// printer dialog is cancelled. Ranks the own-goal section (its places are printed).
void PrintScorers(AppState& state, Ui& ui);

}  // namespace kelvaro
