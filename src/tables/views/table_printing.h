// The printed tables: the three two-table pages on one or more sheets, and
// the Gesamt-Tabelle on one sheet, on the grid of the printable page.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// The document "Tabellen"; the caller has asked the print confirmation.
void PrintTables(AppState& state, Ui& ui);
// Asks "Gesamt-Tabelle| ausdrucken", then prints the document "Gesamt-Tabelle".
void PrintTotalTable(AppState& state, Ui& ui);

}  // namespace kelvaro
