// The club view of the scorer list: the scorers of one club, picked in the
// team picker, with their number, their goals and the average. A club with
// more than 28 scorers is shown a page at a time.
#pragma once

#include "league/season.h"
#include "session/app_state.h"
#include "ui/canvas.h"
#include "ui/ui.h"

namespace kelvaro {

// The scorers a page of the club view shows.
constexpr int ClubPageRows = 28;

// Runs until the picker is cancelled, or ESC, "X" or the right mouse button
// ends it after a club was shown; any other key or the left button shows
// the club's next page, or after its last page opens the picker again.
// Draws over the scorer view's list area and leaves the redrawing to it. An
// empty scorers section shows nothing.
void ShowClubScorers(AppState& state, Ui& ui);

// Draws page `page` (0-based) of the scorers of club `team` over the list
// area, with the summary of the whole club below them, and blanks the rest
// of the area. Returns the number of pages the club takes (at least 1).
int DrawClubPage(const Season& s, Canvas& c, int team, int page);

}  // namespace kelvaro
