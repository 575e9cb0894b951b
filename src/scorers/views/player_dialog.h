// The player dialog "Spielereingabe:" (Dlg_3): name, club and goals of one
// entry of the scorer list, or of a new player in the free slot behind the
// last entry.
#pragma once

#include "scorers/scorer_list.h"
#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int PlayerDialogNo = 3;

namespace PlayerControl {
constexpr int Name = 10;   // the name field
constexpr int Club = 100;  // the drop-down list of the season's clubs
constexpr int Goals = 20;  // the goals field
constexpr int Ok = 490;
constexpr int Cancel = 491;
}  // namespace PlayerControl

constexpr int MaxPlayerNameLength = MaxScorerNameLength;

// Opens the dialog on `entry` of `section`. An entry shows its own name,
// club and goals; the free slot starts empty, with no club chosen and 1
// goal. "&OK" stores (the free slot becomes a new entry) unless the goals
// lie outside 0 … 255, which is told while the dialog stays open;
// "&Abbruch", the close box and closing the main window store nothing.
// True when stored.
bool PlayerDialog(AppState& state, Ui& ui, ScorerSection section, int entry);

}  // namespace kelvaro
