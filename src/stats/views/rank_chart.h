// The rank chart: one column per matchday, one row per rank, the ranks 1 …
// TeamCount on both sides and the matchday numbers below. The position curve
// draws the overall table's ranks on it, the form curve the ranks of the form
// table; both draw a team's ranks as a curve in its colour and its outcome
// letters in two rows at the top of the plot area.
#pragma once

#include <string>

#include "league/season.h"
#include "session/app_state.h"
#include "stats/views/chart.h"
#include "ui/canvas.h"
#include "ui/ui.h"

namespace kelvaro {

// The colours of the two teams of a pairing: the home team dark blue, the
// away team dark red.
constexpr int HomeCurveColour = 4;
constexpr int AwayCurveColour = 1;

// The pen of the curves, in pixels: wider than the grid's dots and the scale
// lines, so a curve stands out where it runs along a row of dots.
constexpr int CurvePenWidth = 2;

// The matchday axis, the rank numbers and scales on both sides, and a clear
// plot area. Ranks too close for every number (more than 26 teams) number
// every second rank, and beyond 54 teams rank 1 and every 5th or 10th; a
// rank of three digits stands on the right side only.
void DrawRankChartFrame(Canvas& canvas, const Season& s);

// The plot area in silver with its grid: a rule under the two outcome rows
// and a dot where each matchday's column meets each rank. Leaves the text
// state as the charts' texts need it: font code 8, opaque on silver.
void ClearPlotArea(Canvas& canvas, const Season& s);

// One team's curve in ColourTable `colour` through its 0-based ranks
// ranks[team][0 … matchdays − 1] (Position, or the form ranks of the form
// curve), and the sum of the 1-based ranks drawn. The matchdays are those to
// draw, so the form curve can draw the point after the last computed
// matchday; they stop at the season's last matchday and at the end of the
// rank array. A rank outside the table (a damaged file) counts and is drawn
// as the last place. A team outside the season draws nothing and gives 0.
int PlotRankCurve(Canvas& canvas, const Season& s, int colour, int team, const ByteGrid& ranks, int matchdays);

// The outcome letters of matchdays 1 … matchdays: the home team's in the row
// at y 50 in dark blue, the away team's in the row at y 64 in dark red. A
// matchday without an outcome leaves its place empty. Columns too narrow for
// a letter (more than 83 matchdays) show bars instead: a win full high, a
// draw half, a defeat low.
void DrawOutcomeRows(Canvas& canvas, const Season& s, int home, int away, int matchdays);
// One team's letters in the upper row, in ColourTable `colour`.
void DrawOutcomeRow(Canvas& canvas, const Season& s, int team, int colour, int matchdays);

// A text of the lines above the plot area at (x, y) in ColourTable
// `colour`, font code 8, opaque on silver (DOS code page).
void RankChartText(Canvas& canvas, int x, int y, int colour, const std::string& dos);

// The next key or click on a rank chart, once every button is up; "D"
// prints the screen as the chart shows it before the key is acted on.
ChartKey WaitRankChartKey(AppState& state, Ui& ui);

}  // namespace kelvaro
