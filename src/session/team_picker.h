// The team picker "Bitte wählen Sie eine Mannschaft aus:" (Dlg_1): one
// button per team of the loaded season, two to a row. The views that ask for
// one team (balances, position curve, fixture history, season history, the
// scorer list's club view) open it with PickTeam and then read
// DialogCancelled and, when it is clear, SelectedTeam.
#pragma once

#include "league/season.h"
#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int TeamPickerDialogNo = 1;

// Control ids: the button of team t has the id t.
namespace TeamPickerControl {
constexpr int Team = 0;
// Above every team index, so "&Schließen" never shares its id with a team.
constexpr int Close = MaxTeams;
// A league of more teams than the dialog has buttons for lists them a page
// at a time: the page shown, and the scroll bar that chooses it.
constexpr int Page = MaxTeams + 1;
constexpr int PageBar = MaxTeams + 2;
}  // namespace TeamPickerControl

// Opens the dialog with its top-left corner at (offsetX, offsetY) from the
// main window's and returns when it is closed: a team button sets
// SelectedTeam; "&Schließen", the close box and closing the main window set
// DialogCancelled and leave SelectedTeam as it was.
void PickTeam(AppState& state, Ui& ui, int offsetX, int offsetY);

}  // namespace kelvaro
