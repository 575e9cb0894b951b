// Menu item 20, "Gesamtplan": every fixture and result of every stored
// season of the league written to "Gesamtplan.txt" in the program folder
// and opened in the desktop's text editor.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

void WriteSeasonPlan(AppState& state, Ui& ui);

}  // namespace kelvaro
