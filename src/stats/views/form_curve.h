// The form curve ("Formkurve"), opened with "K" or "F" from the form table:
// for the two teams of a game of the next matchday, their place in the form
// table before every matchday up to the form table's, as two curves on the
// rank chart, with their form points and outcome letters. "+" and "-", the
// digits and the number pad ("0" game 10, "/" game 11, "*" game 12) step
// through the games; cursor up and down and "T" (the matchday picker)
// change the matchday tipped; cursor right and left lengthen and shorten
// the span of the form; "D" prints the screen; "X", ESC and the right mouse
// button return to the form table.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The matchday and span the form table and the form curve show. They live
// with the views, not in the season: leaving the form table leaves
// CurrentMatchdayNo and RecentSpan as the other views expect them.
struct FormViewState {
  int Matchday = 1;  // 0-based: the form before it, and the games it holds
  int Span = 1;      // matchdays before Matchday the form counts
};

// Runs the curve until the user leaves it; the span changed here stays for
// the form table. Ends on a white window.
void ShowFormCurve(AppState& state, Ui& ui, FormViewState& view);

// The curve as it first shows: the frame and the curves of game
// SelectedGame of the next matchday.
void DrawFormCurve(AppState& state, Ui& ui, FormViewState& view);

}  // namespace kelvaro
