// "Ergebnisse holen": the current results of the loaded league from the open
// data source, merged into the season in memory after the user's say-so, or
// the new season the source already holds, made and loaded.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// `year` and `month` are today's: they tell which season is being played.
void FetchCurrentResults(AppState& state, Ui& ui, int year, int month);

}  // namespace kelvaro
