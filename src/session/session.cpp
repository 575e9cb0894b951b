#include "session/session.h"

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"

namespace kelvaro {

bool AskExit(AppState& state, Ui& ui) {
  const int answer =
      ui.platform().messageBox(MessageIcon::Question, "Das Programm beenden?", state.DataSaved ? 1 : 2, "&JA|&NEIN");
  if (answer != 1) return false;
  state.Quit = true;
  ui.requestClose();
  return true;
}

std::string StandardSeasonPath(const AppState& state) {
  return state.DataFolder + SeasonFileName(state.season.LeagueCode, state.season.SeasonText);
}

void ShowLeagueTitle(const AppState& state, Ui& ui) { ui.setTitle(Cp850ToUtf8(state.season.LeagueTitle)); }

bool LoadSeason(AppState& state, Ui& ui, std::string path) {
  for (;;) {
    if (!FileExists(path)) {
      const std::string found = FindFileNoCase(FolderOf(path), FileNameOf(path));
      if (!found.empty()) path = found;
    }
    switch (LoadSeasonFile(path, state.DataFolder, state.season)) {
      case LoadResult::Ok:
        state.SeasonFilePath = path;
        ShowLeagueTitle(state, ui);
        return true;
      case LoadResult::Invalid:
        ui.platform().messageBox(MessageIcon::Warning,
                                 "Die Datei " + FileNameOf(path) + " ist keine g\xc3\xbcltige Saisondatei.", 1, "&OK");
        return false;
      case LoadResult::Unreadable:
        ui.platform().messageBox(MessageIcon::Warning,
                                 "Die Datei " + FileNameOf(path) + " konnte nicht gelesen werden.", 1, "&OK");
        return false;
      case LoadResult::Missing:
        break;
    }
    const std::string picked = ui.platform().openFileDialog("Liga laden", state.DataFolder, "*.DAT", FileNameOf(path));
    if (picked.empty()) {
      AskExit(state, ui);
      return false;
    }
    path = picked;
  }
}

bool SaveSeason(AppState& state, Ui& ui) {
  std::string error;
  ui.setBusy(true);
  const bool ok = SaveSeasonFile(state.SeasonFilePath, state.season, error);
  ui.setBusy(false);
  if (!ok) {
    ui.platform().messageBox(
        MessageIcon::Warning,
        "Die Datei " + FileNameOf(state.SeasonFilePath) + " konnte nicht gespeichert werden.\n" + error, 1, "&OK");
    return false;
  }
  state.DataSaved = true;
  return true;
}

}  // namespace kelvaro
