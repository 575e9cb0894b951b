// The season services every command and view uses: loading and saving the
// season in memory, the exit question, the standard path and the window title.
#pragma once

#include <string>

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The exit question "Das Programm beenden?"; JA (preselected while nothing
// is unsaved) sets Quit and makes every running loop end. True for JA.
bool AskExit(AppState& state, Ui& ui);

// Loads the season file at `path` (any letter case of its name) and makes it
// SeasonFilePath. A missing file leads to the "Liga laden" dialog, a
// cancelled dialog to the exit question; a damaged file to an alert. The
// season in memory, its identity and SeasonFilePath change only when a whole
// file was read. True when loaded.
bool LoadSeason(AppState& state, Ui& ui, std::string path);

// Writes the season to SeasonFilePath atomically; sets DataSaved. A failure
// keeps the old file and DataSaved and tells the user why. True when saved.
bool SaveSeason(AppState& state, Ui& ui);

// The standard path DataFolder + LeagueCode + "_" + SeasonText + ".DAT".
std::string StandardSeasonPath(const AppState& state);

// Sets the main window's title from LeagueTitle.
void ShowLeagueTitle(const AppState& state, Ui& ui);

}  // namespace kelvaro
