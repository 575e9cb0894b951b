// A new season and the set-up screen "Anzeigen der Ligadaten": the team
// count of a new league (Dlg_4), then the screen that shows the league's
// name, teams and matchday dates and offers their dialogs with the keys 1
// to 5.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int TeamCountDialogNo = 4;  // Dlg_4

namespace TeamCountControl {
constexpr int Count = 100;
constexpr int Ok = 500;
constexpr int Cancel = 510;
constexpr int Caption = 101;  // "Anzahl der Teams:"
}  // namespace TeamCountControl

// Menu "Neu anlegen": asks for the team count (an odd count gets the bye
// team "Spielfrei......" as its last team), makes an empty season of that
// size with no tables, positions, deductions or file of its own, and shows
// the set-up screen. Cancelling the dialog leaves the loaded season as it is.
void NewLeague(AppState& state, Ui& ui);

// Menu "Verändern" and the end of NewLeague: the set-up screen, until key 5,
// the fixture builder (key 4) or the window's close. Does nothing while no season with at least two
// teams is loaded.
void LeagueSetupScreen(AppState& state, Ui& ui);

// The pages of teams and dates the set-up screen shows for a league of
// `teams` teams: one up to 30 teams; "+" and "-", Page Up and Down, Home,
// End and the wheel turn them.
int SetupScreenPages(int teams);

}  // namespace kelvaro
