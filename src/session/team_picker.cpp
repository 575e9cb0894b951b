#include "session/team_picker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string Title = Utf8ToCp1252("Bitte wählen Sie eine Mannschaft aus:");  // the dialog takes Windows-1252
const std::string CloseCaption = Utf8ToCp1252("&Schließen");

using namespace TeamPickerControl;

constexpr int Width = 364;
constexpr int RowStep = 22;
constexpr int LeftX = 4;
constexpr int RightX = 180;
constexpr int TeamButtonWidth = 170;
constexpr int TeamButtonHeight = 20;
constexpr int ColumnStep = RightX - LeftX;
constexpr int MaxRows = 16;  // 16 rows and "&Schließen" fill the main window's 435 pixels
constexpr int MaxColumns = 4;
// Beyond the 64 teams four columns hold, the teams are listed 64 to a page,
// a scroll bar on the right and the page's number beside "&Schließen".
constexpr int TeamsPerPage = MaxRows * MaxColumns;
constexpr int PageBarWidth = 14;

class TeamPicker {
 public:
  TeamPicker(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run(int offsetX, int offsetY) {
    const Season& season = m_state.season;
    const int teams = season.TeamCount;
    // Rows are counted whole, so that with an odd number of teams the last
    // row's single button keeps the same room above "&Schließen" as a full
    // row. For an even number "&Schließen" stands at 11 * (teams - 1) + 22
    // and the dialog is 11 * (teams - 1) + 86 high.
    // Beyond 32 teams two columns would run off the screen: a third and a
    // fourth column take the teams, and the picker moves up and left as far
    // as it must to stay inside the main window.
    m_pages = {teams, teams <= TeamsPerPage ? std::max(teams, 1) : TeamsPerPage};
    const bool paged = m_pages.count() > 1;
    const int columns = std::min(MaxColumns, std::max(2, (teams + MaxRows - 1) / MaxRows));
    const int rows = (std::min(teams, m_pages.PerPage) + columns - 1) / columns;
    const int closeY = RowStep * rows + 11;
    const int width = Width + (columns - 2) * ColumnStep + (paged ? PageBarWidth + 4 : 0);
    const int height = closeY + 64;
    const int x = std::max(0, std::min(offsetX, Canvas::Width - width));
    const int y = std::max(0, std::min(offsetY, Canvas::Height - height));
    Dialog dialog(m_ui, TeamPickerDialogNo, Title, x, y, width, height);
    m_dialog = &dialog;
    m_teamButtons.clear();
    for (int team = 0; team < teams; ++team) {
      const int place = m_pages.placeOf(team);
      const int top = RowStep * (place / columns) + 6;
      dialog.button(Team + team, LeftX + (place % columns) * ColumnStep, top, TeamButtonWidth, TeamButtonHeight,
                    DosToAnsi(UnpaddedTeamName(season.TeamName[team])));
      m_teamButtons.push_back({Team + team});
    }
    dialog.button(Close, 113, closeY, 100, 26, CloseCaption);
    if (paged) {
      dialog.label(Page, 230, closeY + 4, 250, 22, "");
      dialog.scrollBar(PageBar, width - PageBarWidth - 2, 6, PageBarWidth, RowStep * (rows - 1) + TeamButtonHeight, 0,
                       m_pages.count() - 1, 0);
      showPage(0);
    }
    dialog.show();

    m_state.DialogCancelled = false;
    // A button still held from the click that opened the picker must not
    // press the team button that now lies under the pointer.
    m_ui.waitMouseUp();
    m_done = false;
    while (!m_done) handle(m_ui.waitEvent());
    m_dialog = nullptr;
  }

 private:
  void handle(const InputEvent& e) {
    // Closing the main window ends the picker without a choice, so the view
    // that asked does not go on with a team nobody picked.
    if (e.kind == InputEvent::Kind::Close) {
      cancel();
      return;
    }
    if (e.kind == InputEvent::Kind::KeyDown && (e.code == Key::PageDown || e.code == Key::PageUp)) {
      showPage(m_page + (e.code == Key::PageDown ? 1 : -1));
      return;
    }
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != TeamPickerDialogNo) return;
    if (e.code == PageBar) {
      showPage(m_dialog->value(PageBar));
    } else if (e.code == Close || e.code == Dialog::CloseBox) {
      cancel();
    } else if (e.code >= Team && e.code < Team + m_state.season.TeamCount) {
      m_state.SelectedTeam = e.code - Team;
      m_done = true;
    }
  }

  void showPage(int page) {
    if (m_pages.count() <= 1) return;
    m_page = m_pages.clamp(page);
    ShowDialogPage(*m_dialog, m_teamButtons, m_pages, m_page, Page, PageBar);
  }

  void cancel() {
    m_state.DialogCancelled = true;
    m_done = true;
  }

  AppState& m_state;
  Ui& m_ui;
  Dialog* m_dialog = nullptr;
  RowPages m_pages;
  std::vector<std::vector<int>> m_teamButtons;  // the button of each team
  int m_page = 0;
  bool m_done = false;
};

}  // namespace

void PickTeam(AppState& state, Ui& ui, int offsetX, int offsetY) { TeamPicker(state, ui).run(offsetX, offsetY); }

}  // namespace kelvaro
