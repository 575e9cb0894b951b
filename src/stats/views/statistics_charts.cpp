#include "stats/views/statistics_charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "league/codepage.h"
#include "league/text_format.h"
#include "stats/matchday_stats.h"
#include "stats/views/chart.h"
#include "ui/bevel.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// The band of one outcome in the matchday statistics.
struct Band {
  const char* Title;
  int TitleX;
  int TitleY;
  int FrameTop;
  int FrameBottom;
  int Baseline;
};

constexpr Band HomeWinBand = {"HEIM-SIEGE", 356, 40, 68, 140, 138};
constexpr Band DrawBand = {"UNENTSCHIEDEN", 344, 165, 194, 266, 264};
constexpr Band AwayWinBand = {"NIEDERLAGEN", 352, 289, 320, 392, 390};
constexpr Band Bands[] = {HomeWinBand, DrawBand, AwayWinBand};

constexpr int PixelsPerGame = 7;
constexpr int GridLines = 10;
constexpr int DashDotGames = 5;

constexpr int AverageColour = 9;   // red, the dotted lines of the averages
constexpr int OddFivesColour = 4;  // dark blue, the dotted lines at 5, 15 … goals

constexpr int GoalBaseline = 391;
constexpr int PixelsPerGoal = 6;
constexpr int GoalTop = 65;  // the highest grid line, below the figures above the chart

// A long season's matchdays, a page at a time, in columns of 19 pixels:
// two digits of every count and of every matchday number fit them.
constexpr int WholeMatchdays = 46;
constexpr int MatchdaysPerPage = 38;
constexpr int HintX = 560;
constexpr int HintY = 420;

// The geometry of the page's columns: a paged season's pages all have the
// columns of a whole page, so the last page keeps their width.
ChartGeometry PageGeometry(const Season& s) {
  const RowPages pages = StatisticsPages(s);
  return pages.count() > 1 ? ChartGeometryOfColumns(pages.PerPage, s.TeamCount) : ChartGeometryOf(s);
}

// The axis under the page's columns numbers only the season's matchdays:
// the last page of a paged season ends where the season does.
void DrawPageAxis(Canvas& c, const Season& s, const ChartGeometry& g, int page) {
  const RowPages pages = StatisticsPages(s);
  ChartGeometry shown = g;
  shown.Matchdays = std::min(g.Matchdays, pages.end(page) - pages.first(page));
  DrawMatchdayAxis(c, shown, pages.first(page));
}

void DrawPageHint(Canvas& c, const Season& s, int page) {
  const RowPages pages = StatisticsPages(s);
  if (pages.count() <= 1) return;
  c.setTextColour(Black);
  c.text(HintX, HintY, PageHint("+/-", pages.clamp(page), pages.count()));
}

// The DOS code page the canvas draws.
const std::string PerHundred = Utf8ToCp850("Ø pro Hundert: ");
const std::string PerMatchday = Utf8ToCp850("Ø pro Tag:");

// The top-left pixel of a text cell of font code 8, counted from 1 as the
// chart texts are placed: column 1, row 1 is the window's corner.
int CellX(int column) { return (column - 1) * 8; }
int CellY(int row) { return (row - 1) * 12; }

// The value a Decimal text shows.
double ValueOf(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  double value = 0;
  if (first != std::string::npos) std::from_chars(text.data() + first, text.data() + text.size(), value);
  return value;
}

void Line(Canvas& c, const ChartGeometry& g, int y, int colour, LineStyle style) {
  c.line(g.Left, y, 799 - g.Left, y, colour, style);
}

// Pixels per game in the bands: 7 for up to ten games a matchday; a league
// of more than 20 teams has more games, and all of them must fit the band.
int PixelsPerGameOf(const Season& s) {
  const int games = s.TeamCount / 2;
  return games <= GridLines ? PixelsPerGame : std::max(1, PixelsPerGame * GridLines / games);
}

void DrawBandFrame(Canvas& c, const ChartGeometry& g, const Band& band, int unit) {
  Bevel(c, true, 2, g.Left - 2, band.FrameTop, 799 - g.Left + 2, band.FrameBottom);
  // The grid of every band starts at its baseline, one line per game (per
  // five games where games stand closer than 3 pixels), so the same count
  // reaches the same line in all three bands.
  const int gridStep = unit >= 3 ? 1 : DashDotGames;
  for (int k = 0; k * unit < GridLines * PixelsPerGame; k += gridStep)
    Line(c, g, band.Baseline - k * unit, DarkGrey, LineStyle::Solid);
  // The dash-dot line at five games, at ten or fifteen where five games are
  // lower than a number (more than 46 teams), so its number stands clear of the 0.
  const int markedGames = DashDotGames * ((12 + DashDotGames * unit - 1) / (DashDotGames * unit));
  const int marked = band.Baseline - markedGames * unit;
  Line(c, g, marked, Black, LineStyle::DashDot);
  c.text(markedGames < 10 ? 10 : 2, marked - 5, str(markedGames));
  c.text(782, marked - 5, str(markedGames));
  c.text(10, band.Baseline - 5, "0");
  c.text(782, band.Baseline - 5, "0");
}

// The dotted line of a band's average games per matchday.
void DrawAverageLine(Canvas& c, const ChartGeometry& g, const Band& band, double average, int unit) {
  const int height = static_cast<int>(std::nearbyint(unit * average));
  Line(c, g, band.Baseline - height, AverageColour, LineStyle::Dotted);
}

}  // namespace

void DrawCountBar(Canvas& canvas, const ChartGeometry& g, int md, int count, int baseline, int unit, bool label) {
  const int x = g.Left + 3 + md * g.Step;
  if (count > 0) Bevel(canvas, false, 2, x, baseline - count * unit, x + g.Step - 5, baseline);
  if (label) canvas.text(x + 5, baseline - 82, str(count));
}

RowPages StatisticsPages(const Season& s) {
  return {s.MatchdayCount, s.MatchdayCount <= WholeMatchdays ? std::max<int>(s.MatchdayCount, 1) : MatchdaysPerPage};
}

void DrawMatchdayStatistics(Canvas& c, const Season& s, int page) {
  const ChartGeometry g = PageGeometry(s);
  const RowPages pages = StatisticsPages(s);
  const int first = pages.first(page);
  const SeasonStatistics stats = ComputeSeasonStatistics(s, StatisticsSpan::WholeSeason);
  c.clearToSilver();
  c.selectFont(8);
  c.text(240, 4, "Spieltag-Bilanz der " + s.LeagueTitle);
  DrawPageAxis(c, s, g, page);
  DrawPageHint(c, s, page);

  const int unit = PixelsPerGameOf(s);
  for (const Band& band : Bands) DrawBandFrame(c, g, band, unit);
  for (const Band& band : Bands) c.text(band.TitleX, band.TitleY, band.Title);

  DrawAverageLine(c, g, HomeWinBand, stats.HomeWinsPerMatchday, unit);
  DrawAverageLine(c, g, DrawBand, stats.DrawsPerMatchday, unit);
  DrawAverageLine(c, g, AwayWinBand, stats.AwayWinsPerMatchday, unit);

  const MatchdayFigures& total = stats.Total;
  c.setTextColour(Black);
  c.text(CellX(3), CellY(3),
         " ges.: " + str(total.HomeWins) + "s " + str(total.Draws) + "u " + str(total.AwayWins) + "n");
  c.text(CellX(38), CellY(3),
         PerHundred + str(stats.HomeWinPercent) + " " + str(stats.DrawPercent) + " " + str(stats.AwayWinPercent));
  // Averages of ten and more (more than 20 teams) take a column more, so
  // that a blank keeps them apart.
  const bool wide = std::max({stats.HomeWinsPerMatchday, stats.DrawsPerMatchday, stats.AwayWinsPerMatchday}) >= 9.95;
  const int width = wide ? 5 : 4;
  c.text(CellX(76), CellY(3),
         PerMatchday + Decimal(stats.HomeWinsPerMatchday, width, 1) + Decimal(stats.DrawsPerMatchday, width, 1) +
             Decimal(stats.AwayWinsPerMatchday, width, 1));

  // Every matchday of the season has its column; one without results stays empty.
  const int end = std::min(pages.end(page), static_cast<int>(stats.Matchdays.size()));
  for (int md = first; md < end; ++md) {
    const MatchdayFigures& day = stats.Matchdays[static_cast<size_t>(md)];
    if (day.Games == 0) continue;
    const int column = md - first;
    DrawCountBar(c, g, column, day.HomeWins, HomeWinBand.Baseline, unit, false);
    DrawCountBar(c, g, column, day.Draws, DrawBand.Baseline, unit, false);
    DrawCountBar(c, g, column, day.AwayWins, AwayWinBand.Baseline, unit, false);
  }
  // The counts above the bands. Columns narrower than two digits and a gap
  // (more than 44 matchdays) would set two neighbouring counts of two digits
  // into one ("1012"): there the second of them stands a line higher, or,
  // where that line holds the band's title, a line lower on the band's edge.
  const bool narrow = g.Step < 17;
  for (const Band& band : Bands) {
    const auto countOf = [&](int md) {
      const MatchdayFigures& day = stats.Matchdays[static_cast<size_t>(md)];
      return band.Baseline == HomeWinBand.Baseline ? day.HomeWins
             : band.Baseline == DrawBand.Baseline  ? day.Draws
                                                   : day.AwayWins;
    };
    const int titleLeft = band.TitleX;
    const int titleRight = band.TitleX + 8 * static_cast<int>(std::string(band.Title).size());
    bool liftedBefore = false;
    for (int md = first; md < end; ++md) {
      if (stats.Matchdays[static_cast<size_t>(md)].Games == 0) {
        liftedBefore = false;
        continue;
      }
      const int count = countOf(md);
      const int x = g.Left + 3 + (md - first) * g.Step + 5;
      int y = band.Baseline - 82;
      const bool touches = narrow && count >= 10 && md > first && !liftedBefore &&
                           stats.Matchdays[static_cast<size_t>(md - 1)].Games > 0 && countOf(md - 1) >= 10;
      if (touches) {
        const bool underTitle = x + 16 > titleLeft && x < titleRight;
        y += underTitle ? 12 : -12;
      }
      liftedBefore = touches;
      c.text(x, y, str(count));
    }
  }
}

void DrawGoalStatistics(Canvas& c, const Season& s, int page) {
  const ChartGeometry g = PageGeometry(s);
  const RowPages pages = StatisticsPages(s);
  const int first = pages.first(page);
  const SeasonStatistics stats = ComputeSeasonStatistics(s);
  const MatchdayFigures& total = stats.Total;
  c.clearToSilver();
  c.selectFont(8);
  c.text(230, 8, "Tor-Statistik der " + s.LeagueTitle);

  const std::string perDay = Decimal(stats.GoalsPerMatchday, 4, 1);
  const std::string firstHalfPerDay = Decimal(stats.FirstHalfGoalsPerMatchday, 4, 1);
  c.text(CellX(5), CellY(4),
         "Tore gesamt: " + str(total.Goals) + " (" + str(total.FirstHalfGoals) + ")" + std::string(15, ' ') +
             "pro Tag: " + perDay + " (" + firstHalfPerDay + ")" + std::string(14, ' ') + "pro Spiel: " +
             Decimal(stats.GoalsPerGame, 0, 2) + " (" + Decimal(stats.FirstHalfGoalsPerGame, 0, 2) + ")");

  DrawPageAxis(c, s, g, page);
  DrawPageHint(c, s, page);
  c.selectFont(8);
  const int base = GoalBaseline;
  // 6 pixels a goal, unless a matchday of more than 54 goals (a league of
  // more than 20 teams) would reach the text above: then the scale shrinks.
  int mostGoals = 0;
  for (const MatchdayFigures& day : stats.Matchdays) mostGoals = std::max(mostGoals, day.Goals);
  // Columns narrower than two digits and a gap (more than 20 teams) set the
  // goals of every second matchday one line higher, so that neighbouring
  // numbers do not run into one ("303030"); the bars leave room for it.
  // Goals of 100 and more need the room of three digits.
  const bool staggered = g.Step < (mostGoals >= 100 ? 26 : 18);
  const int room = base - GoalTop - (staggered ? 12 : 0);
  const int unit = mostGoals * PixelsPerGoal <= room ? PixelsPerGoal : std::max(1, room / std::max(mostGoals, 1));
  if (unit >= 3)
    for (int y = base; y >= GoalTop; y -= unit) Line(c, g, y, DarkGrey, LineStyle::Solid);
  // The odd multiples of 5 goals.
  for (int y = base - 5 * unit; y >= GoalTop - 5; y -= 10 * unit) Line(c, g, y, OddFivesColour, LineStyle::Dotted);
  // The average goals per matchday, as high as the text above says.
  const int averageHeight = static_cast<int>(std::lround(ValueOf(perDay) * unit));
  Line(c, g, base - averageHeight, AverageColour, LineStyle::Dotted);
  // Every ten goals numbered, every twenty where ten goals take less than
  // the height of a number.
  const int tensStep = 10 * unit >= 12 ? 1 : 2;
  for (int tens = tensStep; base - 10 * unit * tens >= GoalTop - 5; tens += tensStep) {
    const int y = base - 10 * unit * tens;
    Line(c, g, y, Black, LineStyle::Solid);
    c.text(8, y - 5, right(10 * tens, 2));
    c.text(776, y - 5, str(10 * tens));
  }
  c.text(16, base - 5, "0");
  c.text(776, base - 5, "0");

  const size_t firstShown = static_cast<size_t>(first);
  const size_t count = std::min(static_cast<size_t>(pages.end(page)), stats.Matchdays.size());
  for (size_t md = firstShown; md < count; ++md) {
    const MatchdayFigures& day = stats.Matchdays[md];
    const int column = static_cast<int>(md - firstShown);
    const int x = g.Left + 3 + column * g.Step;
    DrawCountBar(c, g, column, day.Goals, base, unit, false);
    const int firstHalf = base - unit * day.FirstHalfGoals;
    c.line(x + 2, firstHalf, x + g.Step - 2, firstHalf, Black);
  }
  // The numbers after all bars: in narrow columns a number reaches over the
  // next column, whose bar would otherwise cover it. There an odd column's
  // number stands a line above its neighbours' numbers where it would be
  // beside them, so that no two numbers touch.
  std::vector<int> labelY(count);
  for (size_t md = firstShown; md < count; ++md) labelY[md] = base - unit * stats.Matchdays[md].Goals - 12;
  if (staggered)
    for (size_t md = firstShown + 1; md < count; md += 2)
      for (const size_t neighbour : {md - 1, md + 1})
        if (neighbour < count && stats.Matchdays[neighbour].Goals > 0 && labelY[md] > labelY[neighbour] - 12)
          labelY[md] = std::min(labelY[md], labelY[neighbour] - 12);
  for (size_t md = firstShown; md < count; ++md) {
    const int x = g.Left + 3 + static_cast<int>(md - firstShown) * g.Step;
    if (stats.Matchdays[md].Goals > 0) c.text(x + 2, labelY[md], str(stats.Matchdays[md].Goals));
  }
}

namespace {

// A chart stays until any key or click; "D" prints the screen, as in the
// other charts, and the chart stays after it; in a paged season the page
// keys show the next or previous page.
void ShowPagedChart(AppState& state, Ui& ui, void (*draw)(Canvas&, const Season&, int)) {
  // Left set by an earlier view or a cancelled dialog, they would end the chart before it shows.
  state.LeaveView = false;
  state.DialogCancelled = false;
  const RowPages pages = StatisticsPages(state.season);
  int page = 0;
  draw(ui.canvas(), state.season, page);
  for (;;) {
    const ChartKey key = WaitChartKey(state, ui);
    if (key.leaves()) return;
    if (key.Text == "D") {
      ScreenPrintCommand(ui);
      if (ui.closing()) return;
      continue;
    }
    const int vk = key.VirtualKey;
    int step = 0;
    if (key.Text == "+" || vk == Key::PageDown || vk == Key::Right) step = 1;
    if (key.Text == "-" || vk == Key::PageUp || vk == Key::Left) step = -1;
    if (step == 0 || pages.count() <= 1) return;
    const int next = pages.clamp(page + step);
    if (next == page) continue;
    page = next;
    draw(ui.canvas(), state.season, page);
    ui.refresh();
  }
}

}  // namespace

void ShowMatchdayStatistics(AppState& state, Ui& ui) { ShowPagedChart(state, ui, DrawMatchdayStatistics); }

void ShowGoalStatistics(AppState& state, Ui& ui) { ShowPagedChart(state, ui, DrawGoalStatistics); }

}  // namespace kelvaro
