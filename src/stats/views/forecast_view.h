// The forecast view "Prognose": the rest of the loaded season played many
// times over from the clubs' ratings (stats/forecast.h), shown on two pages
// (each in pages of 24 teams in a larger league).
// The first lists per team in the current table's order the rating, the
// expected points and goal difference and the chances of "Meister", of the
// top band and of "Abstieg"; the second is the heat map team × final place,
// its cells from white to dark blue by the chance, the most likely place of
// each team framed. While the runs go on, a bar counts them and ESC stops
// them; a stopped forecast shows nothing.
#pragma once

#include <optional>
#include <string>

#include "league/season.h"
#include "session/app_state.h"
#include "stats/forecast.h"
#include "ui/canvas.h"
#include "ui/ui.h"

namespace kelvaro {

// The dialog that sets the number of runs.
constexpr int ForecastRunsDialogNo = 62;
namespace ForecastRunsControl {
constexpr int Runs = 10;  // the number field
constexpr int Ok = 20;
constexpr int Cancel = 30;
}  // namespace ForecastRunsControl

// The most runs the dialog takes: a few seconds of waiting on this machine.
constexpr int MaxForecastRuns = 100000;

// Menu item 39. Keys on every page: "+"/"-", the cursor keys left and right
// and Page Up/Down turn the page, "L" sets the number of runs and plays them
// again, "N" plays again with the next seed, "D" prints, "X" and ESC leave.
void ShowForecast(AppState& state, Ui& ui);

// The pages of the forecast of a league of that many teams: the table and
// the heat map, each on one page up to PageRows teams and in pages of
// PageRows teams beyond, the table's pages first.
int ForecastPages(int teams);

// A page of the table and of the heat map (0-based within each), as the
// view draws them (without the foot line of keys). A page of the heat map
// holds every final place for its block of teams.
void DrawForecastTable(Canvas& canvas, const Season& s, const Forecast& f, int page = 0);
void DrawForecastHeatMap(Canvas& canvas, const Season& s, const Forecast& f, int page = 0);

// The runs a dialog field asks for: digits only (blanks around them
// allowed), 1 … MaxForecastRuns; nothing otherwise.
std::optional<int> ReadForecastRuns(const std::string& text);

// A share as the view shows it: percent with one decimal and a decimal
// point, e.g. "100.0 %", "0.0 %", "37.5 %".
std::string ForecastPercent(double chance);

// The printout: the table, continued on the next sheet where it runs
// longer, and below it the heat map's pages, each on a sheet of its own
// where it does not fit below.
void PrintForecast(AppState& state, Ui& ui, const Forecast& f);

}  // namespace kelvaro
