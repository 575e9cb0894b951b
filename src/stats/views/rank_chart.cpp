#include "stats/views/rank_chart.h"

#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "league/text_format.h"
#include "stats/chart_geometry.h"
#include "stats/views/chart.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// The plot area between the two rank scales and above the matchday axis.
constexpr int PlotLeft = 23;
constexpr int PlotTop = 50;
constexpr int PlotRight = 766;
constexpr int PlotBottom = 380;
constexpr int PlotColour = 7;
// The rule between the two outcome rows and the rows' tops.
constexpr int OutcomeRuleY = 62;
constexpr int HomeOutcomeY = 50;
constexpr int AwayOutcomeY = 64;

// The rank scales: left labels right-aligned at x 4, right labels at x 779,
// the scale lines at x 21 and 777 with their ticks between the ranks.
constexpr int LeftLabelX = 4;
constexpr int RightLabelX = 779;
constexpr int LeftScaleX = 21;
constexpr int RightScaleX = 777;
constexpr int ScaleBottom = 384;

// An outcome letter is 8 pixels wide; in a narrower column it would touch
// its neighbours.
constexpr int NarrowestLetterColumn = 9;

// A rank label stands 4 pixels above its rank's row, so that the digits sit
// on the row's dots.
constexpr int LabelAboveRank = 4;

// The matchdays a curve or outcome row may draw: no more than asked, than the
// season has, or than the array holds.
int DrawnMatchdays(const Season& s, int matchdays, int columns) {
  return std::clamp(std::min(matchdays, columns), 0, static_cast<int>(s.MatchdayCount));
}

bool InSeason(const Season& s, int team) { return team >= 0 && team < s.TeamCount; }

// Ranks closer than 12 pixels (more than 26 teams) put the last rank below
// y 380: the plot area reaches down to it and the curve's pen there, short
// of the matchday axis, so that clearing the area takes the curves whole.
int PlotAreaBottom(const ChartGeometry& g) {
  return g.Teams == 0 ? PlotBottom : std::max(PlotBottom, g.rankY(g.Teams - 1) + CurvePenWidth - 1);
}

// Up to so many grid dots (a league of 40 teams) the plot area draws each
// dot; more, in large leagues, would crowd out the canvas's record of what
// it shows and take long to draw on every pass, so the area is drawn as one
// picture with its dots, made once for the chart's geometry.
constexpr int MostDotsDrawnAlone = 40 * 78;

const QImage& DottedPlotArea(const ChartGeometry& g) {
  static ChartGeometry madeFor;
  static QImage area;
  const bool same = !area.isNull() && madeFor.Teams == g.Teams && madeFor.Matchdays == g.Matchdays &&
                    madeFor.Step == g.Step && madeFor.FirstCentre == g.FirstCentre && madeFor.RankStep == g.RankStep;
  if (same) return area;
  madeFor = g;
  area = QImage(PlotRight - PlotLeft + 1, PlotAreaBottom(g) - PlotTop + 1, QImage::Format_RGB32);
  area.fill(Canvas::colour(PlotColour));
  const QRgb dot = Canvas::colour(0).rgb();
  for (int rank = 0; rank < g.Teams; ++rank)
    for (int k = 0; k < g.Matchdays; ++k) {
      const int x = g.centre(k) - PlotLeft;
      const int y = g.rankY(rank) - PlotTop;
      if (area.rect().contains(x, y)) area.setPixel(x, y, dot);
    }
  return area;
}

// A team's outcome letters, each under the centre of its matchday's column.
void DrawOutcomeLetters(Canvas& canvas, const Season& s, int team, int colour, int y, int matchdays) {
  if (!InSeason(s, team)) return;
  const ChartGeometry g = ChartGeometryOf(s);
  const int drawn = DrawnMatchdays(s, matchdays, s.Outcome.rows);
  if (g.Step < NarrowestLetterColumn) {
    // Columns narrower than a letter (more than 83 matchdays) show each
    // outcome as a bar in the row: a win full high, a draw half, a defeat
    // low, an awarded game a mere line.
    for (int k = 0; k < drawn; ++k) {
      const uint8_t letter = s.Outcome[k][team];
      if (letter == 0) continue;
      const char outcome = static_cast<char>(std::toupper(letter));
      const int height = outcome == 'S' ? 10 : outcome == 'U' ? 6 : outcome == 'N' ? 3 : 1;
      const int left = g.columnLeft(k);
      canvas.fillRect(left, y + 10 - height, left + std::max(g.Step - 2, 0), y + 9, colour);
    }
    return;
  }
  canvas.selectFont(8);
  canvas.setTextColour(colour);
  for (int k = 0; k < drawn; ++k) {
    const uint8_t letter = s.Outcome[k][team];
    if (letter != 0) canvas.text(g.centre(k) - 3, y, std::string(1, static_cast<char>(letter)));
  }
}

}  // namespace

void DrawRankChartFrame(Canvas& canvas, const Season& s) {
  DrawMatchdayAxis(canvas, s);
  const ChartGeometry g = ChartGeometryOf(s);
  Canvas& c = canvas;
  c.selectFont(8);
  c.setTextColour(0);
  const int scaleTop = ScaleBottom - g.Teams * g.RankStep;
  // Where the ranks stand closer than 15 pixels (more than 20 teams), a
  // label moves up toward its rank's upper tick so that the ticks pass
  // above and below its 11 pixels of digits, not through them.
  const int labelBelowTick = std::clamp(g.RankStep - 11, 1, g.rankY(0) - LabelAboveRank - scaleTop);
  // Ranks closer than 12 pixels (more than 26 teams) leave no room between
  // the ticks: every second rank is numbered, standing over its ticks; where
  // even that is too close (more than 54 teams), rank 1 and every 5th or
  // 10th rank, 12 pixels apart at least.
  int every = 1;
  for (const int step : {1, 2, 5, 10, 20}) {
    every = step;
    if (step * g.RankStep >= 12) break;
  }
  const auto labelled = [every](int rank) {
    return every <= 2 ? (rank - 1) % every == 0 : rank == 1 || rank % every == 0;
  };
  const auto drawLabels = [&] {
    for (int rank = 1; rank <= g.Teams; ++rank) {
      if (!labelled(rank)) continue;
      const int y = scaleTop + (rank - 1) * g.RankStep + labelBelowTick;
      // A place of three digits (more than 99 teams) fits only the right
      // side, ending at the canvas's edge over the scale line.
      if (rank < 100) {
        c.text(LeftLabelX, y, right(rank, 2));
        c.text(RightLabelX, y, str(rank));
      } else {
        c.text(Canvas::Width - 24, y, str(rank));
      }
    }
  };
  if (every == 1) drawLabels();
  c.line(LeftScaleX, ScaleBottom, LeftScaleX, scaleTop, 0);
  c.line(RightScaleX, ScaleBottom, RightScaleX, scaleTop, 0);
  // Where only every 5th or 10th rank is numbered, so is every tick.
  for (int j = 0; j <= g.Teams; ++j) {
    if (every > 2 && !labelled(j + 1) && j != g.Teams) continue;
    const int y = scaleTop + j * g.RankStep;
    c.line(14, y, 22, y, 0);
    c.line(777, y, 786, y, 0);
  }
  if (every > 1) {
    // The numbers over the scale lines on the canvas's silver, so that a
    // line does not run through them.
    c.setOpaque(true);
    c.setBackground(PlotColour);
    drawLabels();
  }
  ClearPlotArea(canvas, s);
}

void ClearPlotArea(Canvas& canvas, const Season& s) {
  const ChartGeometry g = ChartGeometryOf(s);
  Canvas& c = canvas;
  c.selectFont(8);
  c.setOpaque(true);
  c.setBackground(PlotColour);
  c.setTextColour(0);
  if (g.Teams * g.Matchdays <= MostDotsDrawnAlone) {
    c.fillRect(PlotLeft, PlotTop, PlotRight, PlotAreaBottom(g), PlotColour);
    c.line(g.Left, OutcomeRuleY, g.right(), OutcomeRuleY, 0);
    for (int rank = 0; rank < g.Teams; ++rank)
      for (int k = 0; k < g.Matchdays; ++k) c.pixel(g.centre(k), g.rankY(rank), 0);
    return;
  }
  c.picture(PlotLeft, PlotTop, DottedPlotArea(g));
  c.line(g.Left, OutcomeRuleY, g.right(), OutcomeRuleY, 0);
}

int PlotRankCurve(Canvas& canvas, const Season& s, int colour, int team, const ByteGrid& ranks, int matchdays) {
  if (!InSeason(s, team) || team >= ranks.rows || s.TeamCount == 0) return 0;
  const ChartGeometry g = ChartGeometryOf(s);
  const int drawn = DrawnMatchdays(s, matchdays, ranks.cols);
  const int lastRank = s.TeamCount - 1;
  int placeSum = 0;
  int previousX = 0;
  int previousY = 0;
  for (int k = 0; k < drawn; ++k) {
    const int rank = std::min<int>(ranks[team][k], lastRank);
    placeSum += rank + 1;
    const int x = g.centre(k);
    const int y = g.rankY(rank);
    if (k > 0) {
      // The second stroke lies beside the first across the segment's
      // direction: below a flat segment, to the right of a steep one.
      const bool flat = std::abs(x - previousX) >= std::abs(y - previousY);
      const int besideX = flat ? 0 : CurvePenWidth - 1;
      const int besideY = flat ? CurvePenWidth - 1 : 0;
      canvas.line(previousX, previousY, x, y, colour);
      canvas.line(previousX + besideX, previousY + besideY, x + besideX, y + besideY, colour);
    }
    // Each point as a square of the pen's width: it fills the joints, and
    // after matchday 1 it is all the curve there is.
    canvas.fillRect(x, y, x + CurvePenWidth - 1, y + CurvePenWidth - 1, colour);
    previousX = x;
    previousY = y;
  }
  return placeSum;
}

void DrawOutcomeRows(Canvas& canvas, const Season& s, int home, int away, int matchdays) {
  DrawOutcomeLetters(canvas, s, home, HomeCurveColour, HomeOutcomeY, matchdays);
  DrawOutcomeLetters(canvas, s, away, AwayCurveColour, AwayOutcomeY, matchdays);
}

void DrawOutcomeRow(Canvas& canvas, const Season& s, int team, int colour, int matchdays) {
  DrawOutcomeLetters(canvas, s, team, colour, HomeOutcomeY, matchdays);
}

void RankChartText(Canvas& canvas, int x, int y, int colour, const std::string& dos) {
  canvas.selectFont(8);
  canvas.setOpaque(true);
  canvas.setBackground(PlotColour);
  canvas.setTextColour(colour);
  canvas.text(x, y, dos);
}

ChartKey WaitRankChartKey(AppState& state, Ui& ui) {
  ui.waitMouseUp();
  const ChartKey key = WaitChartKey(state, ui);
  if (key.Text == "D") ScreenPrintCommand(ui);
  return key;
}

}  // namespace kelvaro
