// The program's state: the season in memory, the folders and the flags and
// cursors that the commands, views and dialogs share. The shell owns one
// and passes it by reference; a test builds a fresh one in one line.
#pragma once

#include <string>

#include "league/season.h"
#include "stats/form.h"
#include "tables/alltime_table.h"

namespace kelvaro {

struct AppState {
  Season season;

  // Folders and the loaded file. Folders end with "/".
  std::string ProgramFolder;       // holds DATEN/, "Gesamtplan.txt" and "BL_Logo.jpg"
  std::string DataFolder;          // ProgramFolder + "DATEN/"
  std::string SeasonFilePath;      // path of the loaded season file
  std::string PrevSeasonFilePath;  // bare name kept by "Liga laden" and "Liga sichern"
  std::string LastExportFolder;    // where the last table file of this session was written; "" for none yet

  // Flags.
  bool Idle = false;             // no menu command is running
  bool DataSaved = true;         // no change since the last save
  bool AutoSave = true;          // every table computation saves the season
  bool Printer7Bit = true;       // German 7-bit substitution of the ASCII exports
  bool LeaveView = false;        // ends the running view's loop
  bool DialogCancelled = false;  // the last dialog was cancelled
  bool Quit = false;             // the exit question was answered JA
  bool TableViewOn = false;      // the table view runs
  bool AllTimeViewOn = false;    // the all-time table's view runs
  bool HasByeTeam = false;       // the last new league was set up with an odd team count

  // Shared input state and view cursors.
  std::string PopupKeys;  // hot keys of the lines of the last pop-up menu
  int SelectedTeam = 0;   // the team last chosen in the team picker
  int SelectedGame = 0;   // the game (0-based within its matchday) the pairing views show
  int RowHeight = 14;
  int FirstShownMd = 0;
  int BlockRows = 12;      // lines per block of two matchdays in the matchday view
  int FirstShownGame = 0;  // the first game line the matchday view shows where a matchday has more games than lines
  int LeftKind = 0;        // the TableKind on the left of the table page shown
  bool TotalTableShown = false;

  // The weights of the form table and the form curve: the defaults from
  // start-up on, changed only in the parameter dialog; never stored.
  FormParameters FormParameter;

  // The runs the forecast view plays: set in its dialog, kept until the
  // program ends, never stored.
  int ForecastRuns = 10000;

  // The all-time table last computed or read; it stays until the program
  // ends and belongs to the league named in it.
  AllTimeTable AllTime;
};

}  // namespace kelvaro
