// A whole program state for the Qt tests: canvas, recording platform,
// scripted Ui, AppState and shell, on a data folder of the test's own.
#pragma once

#include "app/shell.h"
#include "league/season_file.h"
#include "session/app_state.h"
#include "support/season_fixture.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro::testing {

struct TestApp {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui{canvas, platform};
  AppState state;
  Shell shell{state, ui};

  TestApp() {
    ui.setScripted(true);
    state.ProgramFolder = TempFolder();
    state.DataFolder = state.ProgramFolder + "DATEN/";
    mkdir(state.DataFolder.c_str(), 0700);
    platform.documents = state.ProgramFolder + "Dokumente/";
    mkdir(platform.documents.c_str(), 0700);
  }

  // Writes a season file into the data folder.
  void store(const std::string& name, const Season& s) { WriteBytes(state.DataFolder + name, EncodeSeason(s)); }

  // The title the start screen shows (font 20, 65 pixels down), or "".
  std::string startScreenTitle() const {
    std::string title;
    for (const DrawnText& text : canvas.texts())
      if (text.font == 20 && text.y == 65) title = text.text;
    return title;
  }

  // Loads a season as start-up would, without the start screen.
  void load(const std::string& name) { LoadSeason(state, ui, state.DataFolder + name); }
};

}  // namespace kelvaro::testing
