#include "matchday/views/team_names_dialog.h"

#include <QFont>
#include <algorithm>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "league/new_league.h"
#include "league/season_file.h"
#include "ui/alert_box.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string Title = "Bitte Namen der Mannschaften eingeben:";
const std::string LoadTitle = "Teams laden";

using namespace TeamNamesControl;

constexpr int FieldWidth = 150;
constexpr int FieldHeight = 22;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 26;

int RowY(int row) { return 26 * row + 6; }

// 26 names fit the main window's height; a bigger league lists them 26 to
// a page, with a line that says which page is shown and a scroll bar.
constexpr int NamesPerPage = 26;
constexpr int DialogWidth = 406;
constexpr int PageBarX = 386;
constexpr int PageBarWidth = 14;
RowPages NamePagesOf(int teams) { return {teams, teams <= NamesPerPage ? std::max(teams, 1) : NamesPerPage}; }
int DialogHeight(int teams) {
  if (NamePagesOf(teams).count() == 1) return 13 * (teams - 1) + 88;
  return RowY(NamesPerPage / 2 - 1) + 2 * 26 + ButtonHeight + 8;
}

// What a file read gives as a load result, so the user reads the same
// sentences as for loading a season.
LoadResult LoadResultOf(ReadResult result) {
  switch (result) {
    case ReadResult::Ok:
      return LoadResult::Ok;
    case ReadResult::Missing:
      return LoadResult::Missing;
    case ReadResult::NotRegular:
      return LoadResult::NotRegular;
    case ReadResult::TooLarge:
      return LoadResult::Invalid;
    case ReadResult::Unreadable:
      return LoadResult::Unreadable;
  }
  return LoadResult::Invalid;
}

class TeamNamesDialog {
 public:
  TeamNamesDialog(AppState& state, Ui& ui)
      : m_state(state),
        m_ui(ui),
        m_season(state.season),
        m_dialog(ui, TeamNamesDialogNo, Title, 190, 20, DialogWidth, DialogHeight(state.season.TeamCount)),
        m_pages(NamePagesOf(state.season.TeamCount)) {
    build();
  }

  void run() {
    m_dialog.show();
    m_dialog.focus(Name);
    while (!m_done) handle(m_ui.waitEvent());
  }

 private:
  // Two teams to a row: team 2k on the left, team 2k + 1 on the right.
  void build() {
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    m_dialog.setFont(courier);
    const int teams = m_season.TeamCount;
    int lastRowY = RowY(0);
    for (int team = 0; team < teams; ++team) {
      const bool rightColumn = team % 2 == 1;
      const int y = RowY(m_pages.placeOf(team) / 2);
      lastRowY = std::max(lastRowY, y);
      const int number = m_dialog.anonymousId();
      m_dialog.label(number, rightColumn ? 190 : 4, y + 3, 34, 20, std::to_string(team + 1) + ":");
      m_dialog.edit(Name + team, rightColumn ? 224 : 38, y, FieldWidth, FieldHeight,
                    DosToAnsi(m_season.TeamName[team]));
      m_rowControls.push_back({number, Name + team});
    }
    if (m_pages.count() > 1) {
      m_dialog.label(Page, 8, lastRowY + 29, 300, 20, "");
      m_dialog.scrollBar(PageBar, PageBarX, RowY(0), PageBarWidth, lastRowY + FieldHeight - RowY(0), 0,
                         m_pages.count() - 1, 0);
      lastRowY += 26;
      showPage(0);
    }
    const int buttonsY = lastRowY + 26;
    m_dialog.button(Ok, 8, buttonsY, ButtonWidth, ButtonHeight, "&OK");
    m_dialog.button(Load, 143, buttonsY, ButtonWidth, ButtonHeight, "&Laden");
    m_dialog.button(Cancel, 278, buttonsY, ButtonWidth, ButtonHeight, "&Abbruch");
    m_dialog.setDefaultButton(Ok);
  }

  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) m_done = true;
    if (e.kind == InputEvent::Kind::KeyDown && (e.code == Key::PageDown || e.code == Key::PageUp)) {
      turnTo(m_page + (e.code == Key::PageDown ? 1 : -1));
      return;
    }
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != TeamNamesDialogNo) return;
    switch (e.code) {
      case PageBar:
        turnTo(m_dialog.value(PageBar));
        break;
      case Ok:
        for (int team = 0; team < m_season.TeamCount; ++team)
          m_season.TeamName[team] = PadTeamName(AnsiToDos(m_dialog.text(Name + team)));
        m_state.DataSaved = false;
        m_done = true;
        break;
      case Load:
        load();
        break;
      case Cancel:
      case Dialog::CloseBox:
        m_done = true;
        break;
      default:
        break;
    }
  }

  // The fields of the other pages keep their names; Tab runs through the page shown.
  void showPage(int page) {
    if (m_pages.count() <= 1) return;
    m_page = m_pages.clamp(page);
    ShowDialogPage(m_dialog, m_rowControls, m_pages, m_page, Page, PageBar);
  }

  void turnTo(int page) {
    if (m_pages.count() <= 1) return;
    showPage(page);
    m_dialog.focus(Name + m_pages.first(m_page));
  }

  // The names go into the fields only, so "&Abbruch" still undoes them.
  void load() {
    std::vector<std::string> names;
    for (int team = 0; team < m_season.TeamCount; ++team) names.push_back(AnsiToDos(m_dialog.text(Name + team)));
    m_dialog.hide();
    if (LoadTeamNames(m_state, m_ui, names))
      for (int team = 0; team < m_season.TeamCount; ++team) m_dialog.setText(Name + team, DosToAnsi(names[team]));
    m_dialog.show();
  }

  AppState& m_state;
  Ui& m_ui;
  Season& m_season;
  Dialog m_dialog;
  RowPages m_pages;
  std::vector<std::vector<int>> m_rowControls;  // each team's number and field
  int m_page = 0;
  bool m_done = false;
};

}  // namespace

void EditTeamNames(AppState& state, Ui& ui) {
  if (state.season.TeamCount < MinNewLeagueTeams) return;
  TeamNamesDialog(state, ui).run();
}

bool LoadTeamNames(AppState& state, Ui& ui, std::vector<std::string>& names) {
  const Season& s = state.season;
  const std::string picked = ui.platform().openFileDialog(LoadTitle, state.DataFolder, s.LeagueCode + "*.DAT",
                                                          SeasonFileName(s.LeagueCode, s.SeasonText));
  if (picked.empty() || !PathExists(picked)) return false;
  std::string bytes;
  LoadResult result = LoadResultOf(ReadWholeFile(picked, bytes, MaxSeasonFileBytes));
  std::optional<std::vector<std::string>> fileNames;
  if (result == LoadResult::Ok) fileNames = ReadTeamNames(bytes);
  if (!fileNames) {
    if (result == LoadResult::Ok) result = LoadResult::Invalid;
    StandardAlert(ui, MessageIcon::Warning, LoadResultMessage(result, FileNameOf(picked)), 1, "&OK");
    return false;
  }
  // The bye team stays the last team, unless the user has named that team.
  const bool keepByeTeam = state.HasByeTeam && !names.empty() && names.back() == ByeTeamName;
  const size_t teams = names.size();
  names.assign(teams, EmptyTeamName);
  std::copy_n(fileNames->begin(), std::min(teams, fileNames->size()), names.begin());
  if (keepByeTeam) names.back() = ByeTeamName;
  return true;
}

}  // namespace kelvaro
