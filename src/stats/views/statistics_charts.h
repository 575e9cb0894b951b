// The two bar charts over the matchdays of the loaded season. The matchday
// statistics ("Spieltag-Bilanz") show per matchday the home wins, draws and
// away wins as three bands of bars, with the season's totals, shares and
// averages per matchday. The goal statistics ("Tor-Statistik") show per
// matchday the goals of all games with the first-half goals marked in each
// bar, and the season's goal totals and averages. Both draw the figures of
// ComputeSeasonStatistics, the same that `kelvaro-tool stats` prints.
#pragma once

#include "league/season.h"
#include "session/app_state.h"
#include "stats/chart_geometry.h"
#include "ui/canvas.h"
#include "ui/paging.h"
#include "ui/ui.h"

namespace kelvaro {

// Menu items 28 and 43: each chart stays until any key or click, or until
// the window closes; "D" prints the screen and keeps the chart. A season of
// more matchdays than a chart has columns for shows them a page at a time:
// "+", Page Down and Right show the next page, "-", Page Up and Left the one
// before; every other key leaves there too.
void ShowMatchdayStatistics(AppState& state, Ui& ui);
void ShowGoalStatistics(AppState& state, Ui& ui);

// The pages of the charts' matchdays: every matchday on one page up to the
// 46 of a league of 24 teams, 38 to a page beyond.
RowPages StatisticsPages(const Season& s);

// What the two charts draw before they wait: the matchdays of `page`.
void DrawMatchdayStatistics(Canvas& canvas, const Season& s, int page = 0);
void DrawGoalStatistics(Canvas& canvas, const Season& s, int page = 0);

// One bar in the column of matchday md (0-based): for a count above 0 a
// raised bevel count × unit pixels high standing on the baseline; with
// `label` the count above the band, also when it is 0.
void DrawCountBar(Canvas& canvas, const ChartGeometry& g, int md, int count, int baseline, int unit, bool label);

}  // namespace kelvaro
