#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The fixture builder "B a u k a s t e n": the pairings of the season made matchday by matchday.
void FixtureBuilder(AppState& state, Ui& ui);

// The builder's screen as it opens `matchday` (0-based): title, toolbox, the
// team list and the pairings placed so far.
void DrawFixtureBuilder(AppState& state, Ui& ui, int matchday);

}  // namespace kelvaro
