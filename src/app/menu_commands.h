// The main window's menu: its definition list, which of its commands are
// built and the league check mark.
#pragma once

#include <string>
#include <vector>

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The menu definition list of the main window (see ui/menu_bar.h), UTF-8.
const std::vector<std::string>& MainMenu();

// True for the items whose command runs; the others are shown greyed.
bool CommandBuilt(int item);

// Builds the menu bar, greys the commands not built yet and checks the league.
void InstallMainMenu(const AppState& state, Ui& ui);
// Puts the check mark on the loaded season's league, and on no other item.
void UpdateLeagueChecks(const AppState& state, Ui& ui);

}  // namespace kelvaro
