#include "stats/chart_geometry.h"

#include <algorithm>

namespace kelvaro {

ChartGeometry ChartGeometryOf(const Season& s) { return ChartGeometryOfColumns(s.MatchdayCount, s.TeamCount); }

ChartGeometry ChartGeometryOfColumns(int columns, int teams) {
  ChartGeometry g;
  g.Matchdays = columns;
  g.Teams = teams;
  g.Step = g.Matchdays > 0 ? 750 / g.Matchdays : 0;
  g.Left = (799 - g.Step * g.Matchdays) / 2;
  // Half a column rounded to the nearest whole pixel, halves to the even
  // neighbour: 22 gives 11, 19 gives 10 (9.5), 21 gives 10 (10.5).
  const int half = g.Step / 2;
  const bool up = g.Step % 2 == 1 && half % 2 == 1;
  g.FirstCentre = g.Left + half + (up ? 1 : 0);
  g.RankStep = 330 / (g.Teams + 1);
  return g;
}

int ChartMatchdays(const Season& s) {
  if (s.MatchdayCount == 0) return 0;
  return std::clamp<int>(s.CurrentMatchdayNo, 1, s.MatchdayCount);
}

}  // namespace kelvaro
