// Key 1 of the set-up screen: the league chosen in pop-up menus (the
// Amateurliga by letter and group) and the season typed into Dlg_5.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int SeasonDialogNo = 5;  // Dlg_5

namespace SeasonControl {
constexpr int SeasonField = 100;
constexpr int Ok = 500;
constexpr int Cancel = 510;
constexpr int Caption = 101;  // "Saison:"
}  // namespace SeasonControl

// Sets LeagueCode, SeasonText and LeagueTitle and the window's title. A
// cancelled pop-up keeps the league; a season that is not of the form 14/15
// is refused and Dlg_5 stays open. Clears DataSaved when something changed.
void EditLeagueName(AppState& state, Ui& ui);

}  // namespace kelvaro
