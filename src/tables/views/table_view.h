// The table view: four pages, three with two tables side by side (overall
// and recent, home and away, first and second half) and the Gesamt-Tabelle
// with every team's home and away balance. Keys, navigation keys, wheel and
// scroll bar turn the pages; "D" prints, "A" and "H" export, "S" saves,
// "L" reloads, ESC, "X" and the right mouse button leave. A league of more
// teams than one screen holds shows each page's rows in parts: the same
// keys step through the parts of a page before they turn to the next page,
// and a hint at the end of the key line names the part shown.
#pragma once

#include <string>

#include "session/app_state.h"
#include "tables/table_rows.h"
#include "ui/paging.h"
#include "ui/ui.h"

namespace kelvaro {

inline const std::string TableKeysLine = "Tasten mit Funktionen: +  -  SPACE  1  2  3  D  S  L  A  H  ESC";

// The row distance of the table pages for a league of `teams` teams.
int TableRowHeight(int teams);
// The ranks each part of a page shows: all of them up to the 29 teams that
// fit one screen, otherwise parts of at most 25 ranks.
RowPages TableRowPages(int teams);

// Runs the view until the user leaves it. An empty season shows nothing.
void OpenTableView(AppState& state, Ui& ui);

class TableView {
 public:
  TableView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run();

  // The two-table page of LeftKind (0, 2 or 4), drawn over the page before
  // (cleared only when it replaces the Gesamt-Tabelle).
  void drawTablePage();
  // The Gesamt-Tabelle page.
  void showTotalTable();

  void key(int character);
  void navigationKey(int vk);
  void wheel(int delta);
  void scroll(int position);

 private:
  void handle(const InputEvent& e);
  void showPage(int page);
  // Screen n of the sequence page 1 part 1, page 1 part 2, … Gesamt-Tabelle last part.
  void showScreen(int screen);
  int screen() const { return m_state.LeftKind / 2 * m_rows.count() + m_rowPage; }
  int lastScreen() const { return 4 * m_rows.count() - 1; }
  void setRows();
  void drawPageHint();
  void drawRow(int kind, int p, int x, int y, const FigureWidths& widths);
  int rowY(int p) const { return m_state.RowHeight + 58 + p * m_state.RowHeight; }
  // What "S" or "L" did, in the line under the keys (DOS code page).
  void showStatus(const std::string& dos);
  void clearStatus();

  AppState& m_state;
  Ui& m_ui;
  TieCarries m_tieCarry;
  bool m_statusShown = false;
  RowPages m_rows;
  int m_rowPage = 0;        // the part of the page's ranks shown
  int m_totalRowPage = -1;  // the part the Gesamt-Tabelle shows while it is on the screen
};

}  // namespace kelvaro
