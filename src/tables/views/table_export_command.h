// Writing a table file from the table view: the save dialog with the
// export's default name in the folder of the last export (at first the
// user's documents folder), the file written atomically, an ASCII file then
// opened in the desktop's text editor.
#pragma once

#include "session/app_state.h"
#include "tables/table_export.h"
#include "ui/ui.h"

namespace kelvaro {

// A cancelled dialog writes nothing and opens nothing; a file that cannot be
// written is named in an alert.
void ExportTableFile(AppState& state, Ui& ui, TableExport which);

}  // namespace kelvaro
