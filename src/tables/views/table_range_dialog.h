// The table range dialog (form frm2) before a table computation: the current
// matchday, the span of the table of the last matchdays, the points rule,
// automatic saving, and the way to the point deductions.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int TableRangeDialogNo = 102;

// Control ids of frm2.
namespace RangeControl {
constexpr int Cmd2 = 2;    // previous matchday
constexpr int Cmd3 = 3;    // next matchday
constexpr int Cmd4 = 4;    // OK
constexpr int Cmd5 = 5;    // point deductions
constexpr int Cmd6 = 6;    // cancel
constexpr int Cmd7 = 7;    // span one less
constexpr int Cmd8 = 8;    // span one more
constexpr int Ed1 = 21;    // "9."
constexpr int Ed2 = 22;    // right(RecentSpan, 2)
constexpr int Lbl10 = 30;  // "Spieltag, den " + date
constexpr int Lbl11 = 31;
constexpr int Lbl12 = 32;
constexpr int Opt1 = 41;  // save automatically
constexpr int Opt2 = 42;  // do not
constexpr int Chk1 = 51;  // three-point rule
constexpr int Chk2 = 52;  // two-point rule
constexpr int Fr1 = 61, Fr2 = 62, Fr3 = 63, Fr4 = 64;
}  // namespace RangeControl

// Runs frm2. Matchday and span changes are live in the season; OK keeps them
// and takes AutoSave and the points rule from the controls; cancel and the
// close box restore all four values. Sets DialogCancelled.
void TableRangeDialog(AppState& state, Ui& ui);

}  // namespace kelvaro
