// The cross table view "Kreuztabelle": the home teams by row and the away
// teams by column, both in the order of the current overall table, each cell
// the full-time result in the colour of the home team's outcome, the
// diagonal greyed. Up to 24 teams fit one page; larger leagues page through
// blocks of 24 rows and columns. A click on a cell tells that game's date and
// half-time result in the line under the grid.
#pragma once

#include "league/season.h"
#include "session/app_state.h"
#include "tables/cross_table.h"
#include "ui/canvas.h"
#include "ui/paging.h"
#include "ui/ui.h"

namespace kelvaro {

// The most rows and columns of one page.
constexpr int CrossTablePageTeams = PageRows;

// Menu item 40. Keys: "+"/"-", the cursor keys left and right and Page
// Up/Down turn the page, "D" prints, "X", ESC and the right mouse button
// leave, a left click on a cell shows its game.
void ShowCrossTable(AppState& state, Ui& ui);

// The pages of a table of that many teams, and one page drawn; `selected`
// frames a cell (row and column of the whole table) and tells its game, -1
// for none.
int CrossTablePages(int teams);
void DrawCrossTable(Canvas& canvas, const Season& s, const CrossTable& table, int page, int selectedRow = -1,
                    int selectedColumn = -1);

// The cell under a canvas point on a page: false outside the grid.
bool CrossTableCellAt(const CrossTable& table, int page, int x, int y, int& row, int& column);

// The line under the grid for a cell: "Bayern München - Bor. Dortmund 2:1
// (1:0), 12. Spieltag am 03.11.2019" (DOS code page).
std::string CrossCellLine(const Season& s, const CrossTable& table, int row, int column);

}  // namespace kelvaro
