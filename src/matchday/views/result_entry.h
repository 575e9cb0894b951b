// The result entry dialog Dlg_0: every game of one matchday with its four
// goal fields (half time and full time, home and away), stepping to the
// previous or next matchday, and the way back into Goals and HalfTimeGoals.
#pragma once

#include <functional>

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

class Dialog;

constexpr int ResultDialogNo = 0;

// Control ids of Dlg_0.
namespace ResultControl {
constexpr int Heading = 100;
constexpr int Previous = 300;  // "-"
constexpr int Next = 400;      // "+"
constexpr int Ok = 500;
constexpr int Cancel = 510;
// A league of more games than the dialog has rows lists them a page at a
// time: the page shown, and the scroll bar that chooses it.
constexpr int Page = 520;
constexpr int PageBar = 530;
}  // namespace ResultControl

// The ids of one game row, by its Fixture slot s (even).
struct ResultRowIds {
  int homeName, awayName;
  int homeHalf, awayHalf;
  int homeFull, awayFull;
};
ResultRowIds ResultRow(int teamCount, int slot);

// Opens the entry for the matchday at `position` (1 to 6) of the matchday
// view; that matchday becomes CurrentMatchday even when the entry is cancelled.
void EnterResults(AppState& state, Ui& ui, int position);

// The dialog's fields into the season for CurrentMatchday. When a field
// cannot be stored (see CheckGameFields) nothing of the matchday is: the
// user is told, that field gets the focus and the result is false;
// `showSlot` first shows the page of the dialog that holds the field's game.
// DataSaved is cleared only when a stored value changes.
bool StoreResults(AppState& state, Ui& ui, Dialog& dialog, const std::function<void(int slot)>& showSlot = {});

// The season's CurrentMatchday into the dialog.
void FillDialog(const AppState& state, Dialog& dialog);

}  // namespace kelvaro
