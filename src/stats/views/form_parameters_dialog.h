// The dialog "Parameter zur Formberechnung" (dialog 9): the ten weights of
// the form points, home and away side by side, and whether a draw can be a
// surprise. "&Standardwerte" puts the defaults into the fields, "&OK" stores
// the fields, "&Abbruch" and the close box leave everything as it was.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int FormParametersDialogNo = 9;

namespace FormParametersControl {
constexpr int Ok = 10;
constexpr int Defaults = 20;
constexpr int Cancel = 30;
constexpr int ConcededAway = 100;
constexpr int GoalPointsHome = 101;
constexpr int GoalPointsAway = 102;
constexpr int WinPointsHome = 103;
constexpr int WinPointsAway = 104;
constexpr int DrawPointsHome = 105;
constexpr int DrawPointsAway = 106;
constexpr int LossPointsHome = 107;
constexpr int LossPointsAway = 108;
constexpr int ConcededHome = 109;
constexpr int DrawCanSurprise = 120;  // "&JA"
constexpr int DrawNoSurprise = 130;   // "&NEIN"
constexpr int Divider = 140;          // the line between the home and the away column
}  // namespace FormParametersControl

// Runs the dialog until it is closed; "&OK" stores into FormParameter.
void EditFormParameters(AppState& state, Ui& ui);

}  // namespace kelvaro
