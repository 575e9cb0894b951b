// Key 2 of the set-up screen: the team names typed two to a row in Dlg_6, or
// taken from another season file with "&Laden".
#pragma once

#include <string>
#include <vector>

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int TeamNamesDialogNo = 6;  // Dlg_6

namespace TeamNamesControl {
constexpr int Name = 100;  // the field of team t has the id Name + t
constexpr int Ok = 10;
constexpr int Load = 20;
constexpr int Cancel = 30;
// A league of more teams than the dialog has rows for lists them a page at
// a time: the page shown, and the scroll bar that chooses it.
constexpr int Page = 40;
constexpr int PageBar = 50;
}  // namespace TeamNamesControl

// Dlg_6; "&OK" stores every name dot-padded to 15 characters and clears
// DataSaved, "&Abbruch" and the close box change nothing.
void EditTeamNames(AppState& state, Ui& ui);

// The names of a season file picked in "Teams laden", into `names` (DOS
// code page, one per team of the season in memory): the file's first names,
// dots for the teams it has no name for, and the bye team kept as the last
// one. A file that is no season file is told about; then, and when nothing
// was picked, `names` stays as it was. True when names were taken.
bool LoadTeamNames(AppState& state, Ui& ui, std::vector<std::string>& names);

}  // namespace kelvaro
