// Where the charts over the matchdays draw: the position curve, the form
// curve and the two statistics charts share one column per matchday, and the
// rank charts one row per rank. All values in pixels of the main window.
#pragma once

#include "league/season.h"

namespace kelvaro {

struct ChartGeometry {
  int Matchdays = 0;
  int Teams = 0;
  int Step = 0;         // W: the width of one matchday's column
  int Left = 0;         // x0: the chart's left edge, the chart centred in 799 pixels
  int FirstCentre = 0;  // xc: the centre of matchday 1's column
  int RankStep = 0;     // H: the height of one rank

  // The centre of matchday k's column (0-based).
  int centre(int k) const { return FirstCentre + k * Step; }
  // The left edge of matchday k's column; right() is that of the column
  // after the last one.
  int columnLeft(int k) const { return Left + k * Step; }
  int right() const { return Left + Step * Matchdays; }
  // The y of a 0-based rank value in the rank charts.
  int rankY(int rank) const { return 392 - Teams * RankStep + rank * RankStep; }
};

// The geometry of the loaded season's charts. A season without matchdays
// gives a chart of no columns instead of a division by zero.
ChartGeometry ChartGeometryOf(const Season& s);
// The same for a chart of `columns` matchday columns (a page of a long
// season's matchdays) in a league of `teams`.
ChartGeometry ChartGeometryOfColumns(int columns, int teams);

// The matchdays a chart shows up to: CurrentMatchdayNo, at least 1 and at
// most the season's last matchday (0 for a season without matchdays).
int ChartMatchdays(const Season& s);

}  // namespace kelvaro
