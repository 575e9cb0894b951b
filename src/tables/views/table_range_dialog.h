// The table range dialog (form frm2) before a table computation: the current
// matchday, the span of the table of the last matchdays, the points rule,
// automatic saving, and the way to the point deductions.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int TableRangeDialogNo = 102;

// Control ids of frm2, with the form's own names.
namespace RangeControl {
constexpr int PreviousMatchday = 2;  // cmd2
constexpr int NextMatchday = 3;      // cmd3
constexpr int Ok = 4;                // cmd4
constexpr int Deductions = 5;        // cmd5
constexpr int Cancel = 6;            // cmd6
constexpr int SpanMinus = 7;         // cmd7
constexpr int SpanPlus = 8;          // cmd8
constexpr int MatchdayField = 21;    // ed1: "9."
constexpr int SpanField = 22;        // ed2: right(RecentSpan, 2)
constexpr int MatchdayDate = 30;     // lbl10: "Spieltag, den " + date
constexpr int SpanCaption = 31;      // lbl11
constexpr int SpanUnit = 32;         // lbl12
constexpr int AutoSaveOn = 41;       // opt1
constexpr int AutoSaveOff = 42;      // opt2
constexpr int ThreePoints = 51;      // chk1
constexpr int TwoPoints = 52;        // chk2
constexpr int MatchdayFrame = 61;    // fr1
constexpr int SpanFrame = 62;        // fr2
constexpr int AutoSaveFrame = 63;    // fr3
constexpr int PointsFrame = 64;      // fr4

}  // namespace RangeControl

// Runs frm2. Matchday and span changes are live in the season; OK keeps them
// and takes AutoSave and the points rule from the controls; cancel and the
// close box restore all four values. Sets DialogCancelled.
void TableRangeDialog(AppState& state, Ui& ui);

}  // namespace kelvaro
