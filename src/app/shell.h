// The application shell: start-up, the idle loop of the main window, the
// exit question and the season loading and saving that every command uses.
#pragma once

#include <string>

#include "app/app_state.h"
#include "app/start_screen.h"
#include "ui/ui.h"

namespace kelvaro {

class MenuBar;

// The exit question "Das Programm beenden?"; JA (preselected while nothing
// is unsaved) sets Quit and makes every running loop end. True for JA.
bool AskExit(AppState& state, Ui& ui);

// Loads the season file at `path` (any letter case of its name) and makes it
// SeasonFilePath. A missing file leads to the "Liga laden" dialog, a
// cancelled dialog to the exit question; a damaged file to an alert. The
// season in memory, its identity and SeasonFilePath change only when a whole
// file was read. True when loaded.
bool LoadSeason(AppState& state, Ui& ui, std::string path);

// Writes the season to SeasonFilePath atomically; sets DataSaved. A failure
// keeps the old file and DataSaved and tells the user why. True when saved.
bool SaveSeason(AppState& state, Ui& ui);

// The standard path DataFolder + LeagueCode + "_" + SeasonText + ".DAT".
std::string StandardSeasonPath(const AppState& state);

// Sets the main window's title from LeagueTitle.
void ShowLeagueTitle(const AppState& state, Ui& ui);

class Shell {
 public:
  // Win_1_Close: a close request ends every running view and dialog.
  Shell(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {
    m_ui.setCloseHandler([&state] {
      state.LeaveView = true;
      state.DialogCancelled = true;
    });
  }

  // Start-up up to the drawn StartScreen: pictures, the newest season of the
  // 1. Bundesliga, the menu bar's check marks.
  void startUp(int currentYear);
  // The event loop of the idle main window, until the program is to end.
  void run();

  void drawStartScreen();
  // Win_1_MenuEvent: runs one menu command to completion.
  void menuEvent(int item);

  const StartScreen& startScreen() const { return m_startScreen; }

 private:
  AppState& m_state;
  Ui& m_ui;
  StartScreen m_startScreen;
};

}  // namespace kelvaro
