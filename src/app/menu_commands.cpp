#include "app/menu_commands.h"

#include <QCoreApplication>
#include <set>

#include "app/about_box.h"
#include "app/shell.h"
#include "league/codepage.h"
#include "league/files.h"
#include "league/leagues.h"
#include "league/season_file.h"
#include "matchday/views/matchday_view.h"
#include "tables/views/compute_tables.h"
#include "tables/views/table_view.h"
#include "ui/alert_box.h"
#include "ui/menu_bar.h"

namespace kelvaro {
namespace {

// The menu commands that run. Every other command item is present but greyed
// until its command is built: then it gets its number here and its case in
// Shell::menuEvent. The league items always run.
const std::set<int> BuiltCommands = {
    1,   // über Kelvaro...
    12,  // Liga laden
    13,  // Liga sichern
    22,  // Spiele Spielplan
    32,  // Tabelle aktuelle berechnen
    33,  // Tabelle aktuelle anzeigen
    60,  // Anleitung
    99,  // Beenden
};

bool IsLeagueItem(int item) { return item >= 103 && item <= 200; }

// clang-format off
std::vector<std::string> MakeMainMenu() {
  std::vector<std::string> m = {
      "&Kelvaro V6.4", "103:&1.Bundesliga", "104:&2.Bundesliga", "105:&3.Liga",
      ">&Regionalliga", "106:&NORD", "107:&WEST", "108:&S\xc3\x9c" "D", "",
      ">&Amateurliga"};
  for (int group = 1; group <= 5; ++group) {
    m.push_back(std::string(">&") + static_cast<char>('A' + group - 1));
    for (int n = 1; n <= 7; ++n) m.push_back(std::to_string(100 + 10 * group + n) + ":Gruppe &" + std::to_string(n));
    m.push_back("");
  }
  const std::vector<std::string> rest = {
      "",  // end of Amateurliga
      "200:&Frauenbundesliga", "-", "99:&Beenden", "",
      "&Ligadaten", "9:&Neu anlegen", "10:&Ver\xc3\xa4" "ndern", "-", "12:Liga &laden", "13:Liga &sichern", "",
      "&R\xc3\xbc" "ckblick", "16:&Spieltag", "17:&Begegnung", "-", "19:&Jahresbilanz", "-", "20:&Gesamtplan", "",
      "&Spiele", "22:&Spielplan", "-", "24:&Teambilanz", "25:&Paarbilanz", "26:&Formbilanz", "-", "28:&Diagramm", "",
      "&Tabelle", ">aktuelle", "32:&berechnen", "33:&anzeigen", "", ">ewige", "35:b&erechnen", "36:a&nzeigen", "",
      "-", "38:&Diagramm", "",
      "T&ore", "41:&Torsch\xc3\xbc" "tzen", "-", "43:&Diagramm", "",
      "&Hilfe", "60:&Anleitung", "-", "1:\xc3\xbc" "ber &Kelvaro...", "",
      ""};
  m.insert(m.end(), rest.begin(), rest.end());
  return m;
}
// clang-format on

// Texts of the league switch guard (DOS code page).
const char* const UnsavedWarning = "Vorsicht,|neue Daten wurden|noch nicht gespeichert!";
const char* const UnsavedButtons = "_Abbruch|_Trotzdem";

const char* const LoadTitle = "Liga laden";
const char* const SaveTitle = "Liga sichern";
const char* const SeasonFilter = "*.DAT";

// "Für Regional WEST 19/20 gibt es keine Saisondatei RW_19_20.DAT." (UTF-8)
std::string NoSeasonFile(const std::string& leagueCode, const std::string& seasonText) {
  std::string shown = seasonText;
  if (shown.size() >= 3) shown[2] = '/';
  return "Für " + Cp850ToUtf8(LeagueDisplayName(leagueCode)) + " " + shown + " gibt es keine Saisondatei " +
         SeasonFileName(leagueCode, seasonText) + ".";
}
const char* const ManualFailed =
    "Die Anleitung konnte nicht ge\xc3\xb6"
    "ffnet werden.";

// League items 103 to 200: the season of the new league with the same
// SeasonText. The loaded season keeps its own identity until a file was
// read, so a later save never writes it under the new league's name.
void SwitchLeague(AppState& state, Ui& ui, int item) {
  const std::string code = LeagueCodeOfItem(item);
  if (code.empty()) return;
  if (!state.DataSaved && AlertBox(ui, UnsavedButtons, 1, UnsavedWarning, 0, 0, true) != 2) return;
  const std::string name = SeasonFileName(code, state.season.SeasonText);
  // Said before the "Liga laden" dialog, which would otherwise open without a word.
  if (FindFileNoCase(state.DataFolder, name).empty() && !PathExists(state.DataFolder + name))
    ui.platform().messageBox(MessageIcon::Information, NoSeasonFile(code, state.season.SeasonText), 1, "&OK");
  // The unsaved changes are given up only when the new season replaced them;
  // a cancelled dialog returns to the season shown before.
  if (LoadSeason(state, ui, state.DataFolder + name, CancelledLoad::KeepSeason)) state.DataSaved = true;
}

// Item 12: a season file picked anywhere replaces the season in memory.
void LoadLeague(AppState& state, Ui& ui) {
  ui.canvas().clearToWhite();
  ui.refresh();
  state.PrevSeasonFilePath = SeasonFileName(state.season.LeagueCode, state.season.SeasonText);
  const std::string picked =
      ui.platform().openFileDialog(LoadTitle, state.DataFolder, SeasonFilter, state.PrevSeasonFilePath);
  // Anything that stands under the name is tried, so a FIFO or a folder is
  // told about instead of being passed over in silence.
  if (!picked.empty() && PathExists(picked)) LoadSeason(state, ui, picked, CancelledLoad::KeepSeason);
}

// Item 13: the season written under a name picked in the file dialog, which
// becomes the season's file; a failed write keeps the file it had. Only a
// season's own name is accepted, because loading the file back takes the
// season's identity from it; a name that stands in the folder in another
// letter case writes that file.
void SaveLeague(AppState& state, Ui& ui) {
  ui.canvas().clearToWhite();
  ui.refresh();
  if (state.season.TeamCount == 0) return;
  state.PrevSeasonFilePath = SeasonFileName(state.season.LeagueCode, state.season.SeasonText);
  std::string picked;
  do {
    picked = ui.platform().saveFileDialog(SaveTitle, state.DataFolder, SeasonFilter, state.PrevSeasonFilePath);
    if (picked.empty()) return;
  } while (!AcceptSeasonFileName(ui, picked));
  const std::string previous = state.SeasonFilePath;
  state.SeasonFilePath = SavePathNoCase(FolderOf(picked), FileNameOf(picked));
  if (!SaveSeason(state, ui)) state.SeasonFilePath = previous;
}

// Item 60: the manual viewer, a program of its own beside this one.
void StartManual(Ui& ui) {
  const std::string viewer = QCoreApplication::applicationDirPath().toStdString() + "/pellow";
  if (!ui.platform().startProgram(viewer, {"KELVARO"}))
    ui.platform().messageBox(MessageIcon::Warning, ManualFailed, 1, "&OK");
}

}  // namespace

const std::vector<std::string>& MainMenu() {
  static const std::vector<std::string> menu = MakeMainMenu();
  return menu;
}

bool CommandBuilt(int item) { return IsLeagueItem(item) || BuiltCommands.count(item) != 0; }

void UpdateLeagueChecks(const AppState& state, Ui& ui) {
  const int checked = LeagueItemOf(state.season.LeagueCode);
  for (int item : MenuItemNumbers(MainMenu()))
    if (IsLeagueItem(item)) ui.setMenuChecked(item, item == checked);
}

void InstallMainMenu(const AppState& state, Ui& ui) {
  ui.setMenu(MainMenu());
  for (int item : MenuItemNumbers(MainMenu())) ui.setMenuItemEnabled(item, CommandBuilt(item));
  UpdateLeagueChecks(state, ui);
}

void Shell::menuEvent(int item) {
  m_state.RowHeight = 14;
  m_state.Idle = false;
  switch (item) {
    case 1:
      ShowAbout(m_state, m_ui, m_startScreen.ball());
      break;
    case 12:
      LoadLeague(m_state, m_ui);
      break;
    case 13:
      SaveLeague(m_state, m_ui);
      break;
    case 22:
      ShowMatchdayView(m_state, m_ui);
      break;
    case 32:
      ComputeTables(m_state, m_ui);
      break;
    case 33:
      OpenTableView(m_state, m_ui);
      break;
    case 60:
      StartManual(m_ui);
      break;
    case 99:
      AskExit(m_state, m_ui);
      break;
    default:
      if (IsLeagueItem(item)) SwitchLeague(m_state, m_ui, item);
      break;
  }
  m_ui.waitMouseUp();
  m_ui.canvas().setOpaque(true);
  UpdateLeagueChecks(m_state, m_ui);
  m_ui.setBusy(false);
  // The about box, the manual and the league switch leave the window as it
  // was; every other command's view gives way to the StartScreen.
  if (item == 1 || item == 60 || IsLeagueItem(item))
    m_ui.waitMouseUp();
  else if (!m_state.Quit)
    drawStartScreen();
  m_state.Idle = true;
}

}  // namespace kelvaro
