#include "matchday/views/league_setup.h"

#include <algorithm>

#include "league/codepage.h"
#include "league/new_league.h"
#include "league/text_format.h"
#include "matchday/views/fixture_builder.h"
#include "matchday/views/league_name_dialog.h"
#include "matchday/views/matchday_dates_dialog.h"
#include "matchday/views/team_names_dialog.h"
#include "session/session.h"
#include "ui/alert_box.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string TeamCountTitle = "Neue Liga anlegen:";
const std::string TeamCountRefused = "Bitte eine Teamanzahl von 2 bis 128 eingeben.";
const std::string LargeLeagueNote =
    "Ab " + std::to_string(TableOverflowTeams) +
    " Teams kann eine Mannschaft mehr als 255 Punkte erreichen, mehr als die Tabelle der Saisondatei fasst "
    "(ebenso über 255 Tore). Eine Tabellenberechnung mit solchen Zahlen wird gemeldet und lässt die Tabellen, "
    "wie sie waren.";

const std::string ScreenTitle = "Anzeigen der Ligadaten";
constexpr int CommandLineY = 398;
constexpr int FirstRowLowest = 60;  // below "Teamanzahl:" at y = 46
const std::string CommandLine =
    "(1) = Liganame  |  (2) = Teamnamen  |  (3) = Termine  |  (4) = Paarungen  |  (5) = Ende";

// Dlg_4: the team count, refused and asked again until it is 2 to 128.
class TeamCountDialog {
 public:
  TeamCountDialog(const AppState& state, Ui& ui)
      : m_ui(ui), m_dialog(ui, TeamCountDialogNo, TeamCountTitle, 270, 120, 260, 108) {
    using namespace TeamCountControl;
    m_dialog.label(Caption, 14, 20, 130, 20, "Anzahl der Teams:");
    m_dialog.edit(Count, 150, 16, 60, 24, std::to_string(state.season.TeamCount), true);
    m_dialog.button(Ok, 14, 64, 110, 28, "&OK");
    m_dialog.button(Cancel, 136, 64, 110, 28, "&Abbruch");
    m_dialog.setDefaultButton(Ok);
  }

  // The count typed, or 0 when the dialog was cancelled or closed.
  int run() {
    m_dialog.show();
    m_dialog.focus(TeamCountControl::Count);
    while (!m_done) handle(m_ui.waitEvent());
    return m_count;
  }

 private:
  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) m_done = true;
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != TeamCountDialogNo) return;
    switch (e.code) {
      case TeamCountControl::Ok:
        if (const auto count = ParseTeamCount(m_dialog.text(TeamCountControl::Count))) {
          m_count = *count;
          m_done = true;
          // Counted with the bye team an odd count adds.
          if (m_count + m_count % 2 >= TableOverflowTeams)
            StandardAlert(m_ui, MessageIcon::Information, LargeLeagueNote, 1, "&OK");
        } else {
          StandardAlert(m_ui, MessageIcon::Warning, TeamCountRefused, 1, "&OK");
          m_dialog.focus(TeamCountControl::Count);
        }
        break;
      case TeamCountControl::Cancel:
      case Dialog::CloseBox:
        m_done = true;
        break;
      default:
        break;
    }
  }

  Ui& m_ui;
  Dialog m_dialog;
  int m_count = 0;
  bool m_done = false;
};

constexpr int LineOfText = 11;
constexpr int UsualRowHeight = 14;
// The page hint of a league too big for one screen, under the command line
// at the right edge.
constexpr int PageHintY = 420;
constexpr int PageHintRight = 796;

// Rows of teams and dates are closer the more teams there are, so that
// every team fits on the screen.
int RowHeight(int teams) {
  if (teams >= 4 && teams <= 12) return 21;
  if (teams >= 14 && teams <= 18) return 17;
  if (teams == 20) return 16;
  // From 26 teams on 14 pixels would put the last team on the command line;
  // never closer than the 11 pixels of a line of text. Beyond 30 teams the
  // rows are shown a page at a time at the usual distance.
  const int fitting = teams > 1 ? (CommandLineY - 1 - LineOfText - FirstRowLowest) / (teams - 1) : UsualRowHeight;
  if (fitting < LineOfText) return UsualRowHeight;
  return std::min(UsualRowHeight, fitting);
}

// The first team's row: line 4, but never on "Teamanzahl:" above it.
int FirstRowY(int rowHeight) { return std::max(4 * rowHeight, FirstRowLowest); }

// The rows of teams (and beside them the dates) each page shows: all of
// them up to 30 teams, otherwise pages of equal size.
RowPages SetupRowPages(int teams) {
  const int rowHeight = RowHeight(teams);
  const int perPage = (CommandLineY - 1 - LineOfText - FirstRowY(rowHeight)) / rowHeight + 1;
  if (teams <= perPage) return RowPages{teams, std::max(teams, 1)};
  return EvenRowPages(teams, perPage);
}

class SetupScreen {
 public:
  SetupScreen(AppState& state, Ui& ui) : m_state(state), m_ui(ui), m_season(state.season) {}

  void run() {
    m_state.LeaveView = false;
    DeriveMatchdayValues(m_season);
    m_season.MatchdayCount = static_cast<uint8_t>(2 * (m_season.TeamCount - 1));
    draw();
    while (!m_state.LeaveView) handle(m_ui.waitEvent());
  }

 private:
  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) {
      m_state.LeaveView = true;
      return;
    }
    if (e.kind == InputEvent::Kind::KeyDown) {
      navigationKey(e.code);
      return;
    }
    if (e.kind == InputEvent::Kind::Wheel && e.code != 0) {
      turnTo(m_page + (e.code > 0 ? -1 : 1));
      return;
    }
    if (e.kind != InputEvent::Kind::Char) return;
    // Each command runs its dialogs to the end before the next key is read,
    // so a key typed meanwhile starts no second one.
    switch (e.code) {
      case '1':
        EditLeagueName(m_state, m_ui);
        draw();
        break;
      case '2':
        EditTeamNames(m_state, m_ui);
        draw();
        break;
      case '3':
        EditMatchdayDates(m_state, m_ui);
        draw();
        break;
      case '4':
        // The pairings are built last; the set-up screen is left with them.
        FixtureBuilder(m_state, m_ui);
        m_state.LeaveView = true;
        break;
      case '5':
        m_state.LeaveView = true;
        break;
      case '+':
        turnTo(m_page + 1);
        break;
      case '-':
        turnTo(m_page - 1);
        break;
      default:
        break;
    }
  }

  // Page Up and Down, Home and End turn the pages of a league too big for one screen.
  void navigationKey(int vk) {
    switch (vk) {
      case Key::PageDown:
        turnTo(m_page + 1);
        break;
      case Key::PageUp:
        turnTo(m_page - 1);
        break;
      case Key::Home:
        turnTo(0);
        break;
      case Key::End:
        turnTo(SetupRowPages(m_season.TeamCount).count() - 1);
        break;
      default:
        break;
    }
  }

  void turnTo(int page) {
    page = SetupRowPages(m_season.TeamCount).clamp(page);
    if (page == m_page) return;
    m_page = page;
    draw();
  }

  void draw() {
    const Season& s = m_season;
    const int teams = s.TeamCount;
    const int r = RowHeight(teams);
    Canvas& c = m_ui.canvas();
    c.clearToWhite();
    c.selectFont(8);
    c.setTextColour(0);
    c.setBackground(15);
    c.text(302, 4, ScreenTitle);
    c.text(24, 28, "Liganame: " + s.LeagueTitle + std::string(10, ' '));
    c.text(24, 46, "Teamanzahl: " + str(teams));
    c.text(460, 41, "Spieltermine:");
    const int firstY = FirstRowY(r);
    const RowPages pages = SetupRowPages(teams);
    m_page = pages.clamp(m_page);
    const int first = pages.first(m_page);
    // Numbers of three digits (from 100 teams or matchdays) widen their column.
    const auto digits = [](int most) { return std::max(2, static_cast<int>(str(most).size())); };
    for (int i = first + 1; i <= pages.end(m_page); ++i)
      c.text(4, firstY + (i - 1 - first) * r, right(i, digits(teams)) + ": " + s.TeamName[i - 1]);
    // Matchday i of the first half on the left, its return match i + T - 1 on the right.
    for (int i = first + 1; i <= std::min(pages.end(m_page), teams - 1); ++i)
      c.text(356, firstY - 1 + (i - 1 - first) * r,
             right(i, digits(teams - 1)) + ": " + s.MatchdayDate[i - 1] + std::string(10, ' ') +
                 right(i + teams - 1, digits(2 * (teams - 1))) + ": " + s.MatchdayDate[i + teams - 2]);
    c.text(6, CommandLineY, CommandLine);
    if (pages.paged()) {
      const std::string hint = PageHint("+/-", m_page, pages.count());
      c.text(PageHintRight - 8 * static_cast<int>(hint.size()), PageHintY, hint);
    }
    m_ui.refresh();
  }

  AppState& m_state;
  Ui& m_ui;
  Season& m_season;
  int m_page = 0;  // the page of teams and dates shown
};

}  // namespace

int SetupScreenPages(int teams) { return SetupRowPages(teams).count(); }

void NewLeague(AppState& state, Ui& ui) {
  ui.canvas().clearToWhite();
  ui.refresh();
  state.HasByeTeam = false;
  const int typed = TeamCountDialog(state, ui).run();
  state.DialogCancelled = typed == 0;
  if (typed == 0) return;
  Season& s = state.season;
  // An odd count plays with the bye team: whoever meets it has the matchday off.
  state.HasByeTeam = typed % 2 == 1;
  s.TeamCount = static_cast<uint8_t>(typed + (state.HasByeTeam ? 1 : 0));
  ResetSeason(s, state.HasByeTeam);
  ClearForNewLeague(s);
  // The new league has no file yet: no save may replace the season it was set up over.
  state.SeasonFilePath.clear();
  state.DataSaved = false;
  LeagueSetupScreen(state, ui);
}

void LeagueSetupScreen(AppState& state, Ui& ui) {
  if (state.season.TeamCount < MinNewLeagueTeams) return;
  SetupScreen(state, ui).run();
}

}  // namespace kelvaro
