#include "tables/views/table_export_command.h"

#include "league/codepage.h"
#include "league/files.h"
#include "ui/alert_box.h"

namespace kelvaro {

void ExportTableFile(AppState& state, Ui& ui, TableExport which) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  // The dialog starts where the last table file of this session went, at
  // first in the user's documents folder.
  std::string folder = state.LastExportFolder;
  if (folder.empty() || !FolderExists(folder)) folder = ui.platform().documentsFolder();
  const std::string path = ui.platform().saveFileDialog(Cp1252ToUtf8(ExportDialogTitle(which)), folder,
                                                        ExportMask(which), ExportDefaultName(which, s.LeagueCode));
  if (path.empty()) return;
  if (IsWriteProtected(path)) {
    StandardAlert(ui, MessageIcon::Warning, WriteProtectedMessage(FileNameOf(path)), 1, "&OK");
    return;
  }
  std::string error;
  if (!WriteFileAtomic(path, ExportTables(s, which, state.Printer7Bit), error)) {
    StandardAlert(ui, MessageIcon::Warning, "Die Datei " + path + " konnte nicht geschrieben werden.\n" + error, 1,
                  "&OK");
    return;
  }
  state.LastExportFolder = FolderOf(path);
  if (IsAsciiExport(which) && !ui.platform().openTextFile(path))
    StandardAlert(ui, MessageIcon::Warning, "Die Datei " + path + " konnte nicht im Texteditor geöffnet werden.", 1,
                  "&OK");
}

}  // namespace kelvaro
