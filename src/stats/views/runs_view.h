// The runs view "Serien": per team the longest run of wins, of games
// without defeat, without a win, of defeats, of games with a goal scored
// and without a goal conceded up to the current matchday, each with its
// matchdays, and the runs still going. The leader of each run is named at
// the top; the table is sorted by the chosen run.
#pragma once

#include "league/season.h"
#include "session/app_state.h"
#include "stats/runs.h"
#include "ui/canvas.h"
#include "ui/ui.h"

namespace kelvaro {

// The runs the table can be sorted by: the longest of each kind (0 … 5),
// then the current one of each kind (6 … 11).
constexpr int RunChoices = 2 * RunKinds;

// Menu item 29. Keys: "+"/"-" (and the cursor keys) choose the next or the
// previous run; "S", "U", "O", "N", "T", "G" choose a kind, "J" switches
// between its longest and its current run; a league of more than
// PageRows teams shows its table in pages of PageRows, Page Down and Up
// turn them, Home and End go to the first and the last; F1 or "H" tells
// the keys; "X", ESC and the right mouse button leave.
void ShowRuns(AppState& state, Ui& ui);

// The teams of `runs` sorted by the chosen run, longest first; equal runs
// keep the order of the table.
std::vector<int> RunsSortOrder(const SeasonRuns& runs, int choice);

// The pages of the table of a league of that many teams: one up to
// PageRows teams, pages of PageRows beyond.
int RunsPages(int teams);

// The view's page `page` (0-based) of the table sorted by the chosen run.
void DrawRuns(Canvas& canvas, const Season& s, const SeasonRuns& runs, int choice, int page = 0);

}  // namespace kelvaro
