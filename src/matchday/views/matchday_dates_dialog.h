// Key 3 of the set-up screen (and "Termin" of the fixture builder): the
// matchday dates in four columns in Dlg_7, with the month calendar of frm6
// beside it, whose every click fills the target matchday and moves on.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int MatchdayDatesDialogNo = 7;   // Dlg_7
constexpr int DateCalendarDialogNo = 106;  // frm6

namespace MatchdayDatesControl {
constexpr int Date = 100;  // the field of matchday md (0-based) has the id Date + md
constexpr int Ok = 10;
constexpr int Cancel = 20;
// A season of more matchdays than the dialog has rows for lists them a page
// at a time: the page shown, and the scroll bar that chooses it.
constexpr int Page = 30;
constexpr int PageBar = 40;
}  // namespace MatchdayDatesControl

namespace DateCalendarControl {
constexpr int Calendar = 1;   // mv1
constexpr int Caption = 2;    // lbl13: "Spieltag-Nummer:"
constexpr int Target = 3;     // ed3: the target matchday, 1-based
constexpr int TargetBar = 4;  // scl1: 1 ... MatchdayCount + 1
}  // namespace DateCalendarControl

// "&OK" stores every date as exactly 10 characters and clears DataSaved;
// "&Abbruch" and the close box of Dlg_7 change nothing. Both windows close.
void EditMatchdayDates(AppState& state, Ui& ui);

}  // namespace kelvaro
