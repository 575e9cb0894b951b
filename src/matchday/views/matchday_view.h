// The matchday view "Spielplan": the fixture list six matchdays at a time in
// three rows and two columns, paged with keys, wheel and scroll bar; from it
// the result entry, the fixture list printing and saving are reached.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The command of menu item 22; returns when the view is left. Does nothing
// for a season without matchdays.
void ShowMatchdayView(AppState& state, Ui& ui);

// Draws the six matchdays from FirstShownMd on.
void DrawMatchdayView(AppState& state, Ui& ui);

// One typed key (Windows-1252 code), compared without regard to case.
void MatchdayKey(AppState& state, Ui& ui, int key);

// The highest FirstShownMd: MatchdayCount - 6, and 0 for leagues with fewer
// than six matchdays.
int LastFirstShownMd(const Season& s);

}  // namespace kelvaro
