// The matchday picker "Bitte Spieltag auswählen:" (dialog 2): a matchday's
// number, date and games, stepped with "+" and "-". The pairing balance, the
// form curve, the position curve and the retrospective of a pairing open it
// with PickMatchday and then read the matchday and LeaveView.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int MatchdayPickerDialogNo = 2;

namespace MatchdayPickerControl {
constexpr int Header = 100;  // number and date of the matchday shown
constexpr int Game = 101;    // the game whose home team stands in slot s has the id Game + s
constexpr int Minus = 300;
constexpr int Plus = 400;
constexpr int Ok = 480;
constexpr int Cancel = 481;
// A matchday of more games than the dialog has lines for lists them a page
// at a time: the page shown, and the scroll bar that chooses it.
constexpr int Page = 490;
constexpr int PageBar = 491;
}  // namespace MatchdayPickerControl

// Opens the dialog on `matchday` (0-based; kept within the season) and
// writes the matchday shown when it closes back to it, whichever way it
// closes. LeaveView is false after "&OK" and true after "&Abbruch", the
// close box or closing the main window. A season without matchdays opens
// no dialog and sets LeaveView.
void PickMatchday(AppState& state, Ui& ui, int& matchday);

}  // namespace kelvaro
