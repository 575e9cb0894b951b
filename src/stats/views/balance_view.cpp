#include "stats/views/balance_view.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "league/codepage.h"
#include "league/text_format.h"
#include "session/matchday_picker.h"
#include "session/team_picker.h"
#include "stats/balance.h"
#include "ui/paging.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// In the DOS code page the canvas draws.
const std::string TeamBalanceTitle = Utf8ToCp850("Heim- und Auswärts-Bilanz von:");

constexpr int HomeColumnX = 4;
constexpr int AwayColumnX = 381;
constexpr int TitleMatchdayX = 204;  // the matchday number within the pairing balance's title
// Where each view's figures begin, below its title line.
constexpr int TeamBalanceTop = 18;
constexpr int PairBalanceTop = 16;

// Where one balance puts its parts; the two views differ by a few pixels.
struct BalanceLayout {
  int firstLine;     // line counter before the first line of a column
  int lowestFirstY;  // the first line never stands higher (clear of the heading)
  int homeHeaderX;
  int headerY;
  int homeSummaryX;
};
constexpr BalanceLayout TeamLayout{2, 42, 80, 380, 8};
constexpr BalanceLayout PairLayout{3, 60, 83, 382, 11};

void PrepareText(Canvas& c) {
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
}

// The page hint of a balance whose games do not fit one screen, under the
// summary rows at the right edge.
constexpr int PageHintY = 420;
constexpr int PageHintRight = 796;
constexpr int LineOfText = 11;

// Where the rows stand close (more than 20 teams), the first line of the
// pairing balance would lie on its heading: the columns start below it.
int FirstLineY(int rowHeight, const BalanceLayout& layout) {
  return std::max(rowHeight * (layout.firstLine + 1), layout.lowestFirstY);
}

// The game lines each page of a column shows: all of them where they fit
// above the summary header (up to 30 teams), otherwise pages of equal size.
RowPages ColumnPages(int lines, int rowHeight, const BalanceLayout& layout) {
  const int perPage = (layout.headerY - LineOfText - FirstLineY(rowHeight, layout)) / rowHeight + 1;
  if (lines <= perPage) return RowPages{lines, std::max(lines, 1)};
  return EvenRowPages(lines, perPage);
}

void DrawColumn(Canvas& c, const BalanceColumn& column, const RowPages& pages, int page, int x, int firstY,
                int rowHeight) {
  int y = firstY;
  for (int i = pages.first(page); i < std::min(pages.end(page), static_cast<int>(column.Lines.size())); ++i) {
    const BalanceLine& line = column.Lines[static_cast<size_t>(i)];
    c.setTextColour(line.Colour);
    c.text(x, y, line.Text);
    y += rowHeight;
  }
}

// Both columns and their summary rows: the home games of `home` on the left,
// the away games of `away` on the right; of a league too big for one screen
// the games of `page` (clamped to the pages there are) and the page hint,
// which names the keys that turn the pages. Returns the pages.
RowPages DrawColumns(const Season& s, Canvas& c, int rowHeight, int home, int away, const BalanceLayout& layout,
                     int page, const std::string& pageKeys) {
  const BalanceColumn homeGames = HomeGames(s, home);
  const BalanceColumn awayGames = AwayGames(s, away);
  const int lines = static_cast<int>(std::max(homeGames.Lines.size(), awayGames.Lines.size()));
  const RowPages pages = ColumnPages(lines, rowHeight, layout);
  page = pages.clamp(page);
  const int firstY = FirstLineY(rowHeight, layout);
  DrawColumn(c, homeGames, pages, page, HomeColumnX, firstY, rowHeight);
  DrawColumn(c, awayGames, pages, page, AwayColumnX, firstY, rowHeight);
  c.setTextColour(0);
  c.text(layout.homeHeaderX, layout.headerY, BalanceSummaryHeader);
  c.text(460, layout.headerY, BalanceSummaryHeader);
  c.text(layout.homeSummaryX, 396, SummaryRow(s, home, homeGames.Tally, Home));
  c.text(388, 396, SummaryRow(s, away, awayGames.Tally, Away));
  if (pages.paged()) {
    const std::string hint = PageHint(pageKeys, page, pages.count());
    c.text(PageHintRight - 8 * static_cast<int>(hint.size()), PageHintY, hint);
  }
  return pages;
}

// A page key of a balance: the page it turns to, or -1 for none.
int TurnedPage(int vk, int page, int pages) {
  switch (vk) {
    case Key::PageDown:
    case Key::Down:
      return std::min(page + 1, pages - 1);
    case Key::PageUp:
    case Key::Up:
      return std::max(page - 1, 0);
    case Key::Home:
      return 0;
    case Key::End:
      return pages - 1;
    default:
      return -1;
  }
}

class TeamBalanceView {
 public:
  TeamBalanceView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run() {
    const Season& s = m_state.season;
    m_state.LeaveView = false;
    m_state.DialogCancelled = false;
    m_state.RowHeight = BalanceRowHeight(s.TeamCount);
    Canvas& c = m_ui.canvas();
    c.clearToWhite();
    PrepareText(c);
    c.text(4, 6, TeamBalanceTitle);
    m_ui.refresh();
    // Each pass asks for a team and draws its balance over the one before.
    while (!m_state.DialogCancelled) {
      PickTeam(m_state, m_ui, 188, 70);
      if (m_state.DialogCancelled) break;
      drawTeam(m_state.SelectedTeam);
      m_next = false;
      while (!m_next && !m_state.DialogCancelled) handle(m_ui.waitEvent());
    }
    m_state.DialogCancelled = false;
  }

 private:
  void drawTeam(int team) {
    m_page = 0;
    m_pages = DrawTeamBalance(m_state.season, m_ui.canvas(), m_state.RowHeight, team, m_page).count();
    m_ui.refresh();
  }

  // The games of another page of a balance too big for one screen.
  void turnTo(int page) {
    if (page < 0 || page == m_page) return;
    m_page = page;
    DrawTeamBalance(m_state.season, m_ui.canvas(), m_state.RowHeight, m_state.SelectedTeam, m_page);
    m_ui.refresh();
  }

  // A typed key asks for the next team ("D" prints the screen, ESC ends);
  // a left click asks for the next team, a right click ends. Where the
  // games take more than one page, "+" and "-", Page Up and Down, the
  // cursor keys up and down, Home, End and the wheel turn the pages.
  void handle(const InputEvent& e) {
    const bool paged = m_pages > 1;
    switch (e.kind) {
      case InputEvent::Kind::Close:
        m_state.DialogCancelled = true;
        break;
      case InputEvent::Kind::Char:
        if (e.code == Typed::Escape)
          m_state.DialogCancelled = true;
        else if (std::toupper(e.code) == 'D')
          ScreenPrintCommand(m_ui);
        else if (paged && e.code == '+')
          turnTo(std::min(m_page + 1, m_pages - 1));
        else if (paged && e.code == '-')
          turnTo(std::max(m_page - 1, 0));
        else
          m_next = true;
        break;
      case InputEvent::Kind::KeyDown:
        if (paged) turnTo(TurnedPage(e.code, m_page, m_pages));
        break;
      case InputEvent::Kind::Wheel:
        if (paged && e.code != 0) turnTo(std::clamp(m_page + (e.code > 0 ? -1 : 1), 0, m_pages - 1));
        break;
      case InputEvent::Kind::MouseDown:
        if (e.code == MouseButton::Right)
          m_state.DialogCancelled = true;
        else
          m_next = true;
        break;
      default:
        break;
    }
    if (m_state.Quit) m_state.DialogCancelled = true;
  }

  AppState& m_state;
  Ui& m_ui;
  bool m_next = false;
  int m_page = 0;
  int m_pages = 1;
};

// A matchday whose first pairing slot holds no team of the season has no
// fixtures yet.
bool HasFixtures(const Season& s, int md) { return s.Fixture[md][0] < s.TeamCount; }

std::string PairBalanceTitle(int md) { return "Bilanz einer Paarung vom " + right(md + 1, 2) + ". Spieltag:"; }

}  // namespace

RowPages DrawTeamBalance(const Season& s, Canvas& c, int rowHeight, int team, int page) {
  // The team before may have had more games or longer figures: everything
  // under the view's title goes before the next team is drawn.
  c.fillRect(0, TeamBalanceTop, Canvas::Width - 1, Canvas::Height - 1, 15);
  PrepareText(c);
  c.text(280, 8, s.TeamName[team]);
  c.text(36, 30, BalanceHeading(s, team, team));
  return DrawColumns(s, c, rowHeight, team, team, TeamLayout, page, "+/-");
}

int TeamBalancePages(const Season& s, int team) {
  const size_t lines = std::max(HomeGames(s, team).Lines.size(), AwayGames(s, team).Lines.size());
  return ColumnPages(static_cast<int>(lines), BalanceRowHeight(s.TeamCount), TeamLayout).count();
}

int PairBalancePages(const Season& s, int home, int away) {
  const size_t lines = std::max(HomeGames(s, home).Lines.size(), AwayGames(s, away).Lines.size());
  return ColumnPages(static_cast<int>(lines), BalanceRowHeight(s.TeamCount), PairLayout).count();
}

void ShowTeamBalance(AppState& state, Ui& ui) {
  if (state.season.TeamCount == 0) return;
  TeamBalanceView(state, ui).run();
}

void ShowPairBalance(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount < 2 || s.MatchdayCount == 0 || s.GamesPerMatchday == 0) return;
  PairBalanceView(state, ui).run();
}

void PairBalanceView::run() {
  Season& s = m_state.season;
  m_state.LeaveView = false;
  m_state.DialogCancelled = false;
  s.PairMatchday = static_cast<uint8_t>(std::min<int>(s.PairMatchday, s.MatchdayCount - 1));
  if (HasFixtures(s, s.PairMatchday)) {
    m_state.RowHeight = BalanceRowHeight(s.TeamCount);
    m_state.SelectedGame = std::min<int>(s.GameCursor, s.GamesPerMatchday - 1);
    int matchday = s.PairMatchday;
    PickMatchday(m_state, m_ui, matchday);
    s.PairMatchday = static_cast<uint8_t>(matchday);
    m_ui.showVertical(0, s.GamesPerMatchday - 1, 1, 1, 0);
    Canvas& c = m_ui.canvas();
    c.clearToWhite();
    if (!m_state.LeaveView) {
      PrepareText(c);
      c.text(4, 4, PairBalanceTitle(s.PairMatchday));
      m_done = false;
      while (!m_done && !m_state.DialogCancelled) {
        drawPairing();
        m_redraw = false;
        while (!m_redraw && !m_done && !m_state.DialogCancelled) handle(m_ui.waitEvent());
      }
    }
  }
  m_ui.canvas().clearToWhite();
  m_ui.hideScrollBars();
  m_ui.refresh();
  m_state.DialogCancelled = false;
}

void PairBalanceView::drawPairing() {
  const Season& s = m_state.season;
  Canvas& c = m_ui.canvas();
  const int game = m_state.SelectedGame;
  m_ui.setVerticalPosition(game);
  m_state.SelectedTeam = 2 * game;
  const int md = s.PairMatchday;
  const int home = s.Fixture[md][2 * game];
  const int away = 2 * game + 1 < s.TeamCount ? s.Fixture[md][2 * game + 1] : NoTeam;
  // A pairing the fixture builder left empty has no teams to read: the view
  // keeps its title and shows the game's number without names or games.
  if (home >= s.TeamCount || away >= s.TeamCount) {
    c.clearToWhite();
    PrepareText(c);
    c.text(4, 4, PairBalanceTitle(md));
    c.text(200, 30, "Spiel " + str(game + 1) + ":");
    m_ui.refresh();
    return;
  }
  // Another pairing may have had more games or longer figures.
  c.fillRect(0, PairBalanceTop, Canvas::Width - 1, Canvas::Height - 1, 15);
  PrepareText(c);
  c.text(200, 30, "Spiel " + str(game + 1) + ": " + s.TeamName[home] + " : " + s.TeamName[away] + " ");
  c.text(80, 48, BalanceHeading(s, home, away));
  m_pages = DrawColumns(s, c, m_state.RowHeight, home, away, PairLayout, m_page, "Pfeil auf/ab").count();
  m_page = std::min(m_page, m_pages - 1);
  m_ui.refresh();
}

void PairBalanceView::handle(const InputEvent& e) {
  const Season& s = m_state.season;
  switch (e.kind) {
    case InputEvent::Kind::Close:
      m_state.DialogCancelled = true;
      break;
    case InputEvent::Kind::KeyDown:
      key(e.code);
      break;
    case InputEvent::Kind::VScroll:
      selectGame(std::clamp(e.code, 0, s.GamesPerMatchday - 1));
      break;
    case InputEvent::Kind::Wheel:
      if (e.code > 0) selectGame(std::max(0, m_state.SelectedGame - 1));
      if (e.code < 0) selectGame(std::min(s.GamesPerMatchday - 1, m_state.SelectedGame + 1));
      break;
    case InputEvent::Kind::MouseDown:
      if (e.code == MouseButton::Right) m_done = true;
      break;
    default:
      break;
  }
  if (m_state.Quit) m_done = true;
}

void PairBalanceView::selectGame(int game) {
  if (game != m_state.SelectedGame) m_page = 0;
  m_state.SelectedGame = game;
  m_redraw = true;
}

void PairBalanceView::key(int vk) {
  Season& s = m_state.season;
  const int games = s.GamesPerMatchday;
  const int game = m_state.SelectedGame;
  const int matchday = s.PairMatchday;
  m_redraw = true;
  // Where a pairing's games take more than one page, the cursor keys up and
  // down turn its pages; "+", "-", "F" and "B" still step through the games.
  if (m_pages > 1 && (vk == Key::Down || vk == Key::Up)) {
    m_page = std::clamp(m_page + (vk == Key::Down ? 1 : -1), 0, m_pages - 1);
    return;
  }
  switch (vk) {
    case Key::NumpadPlus:
    case Key::OemPlus:
    case Key::Down:
    case 'F':
      m_state.SelectedGame = game + 1 < games ? game + 1 : 0;
      break;
    case Key::NumpadMinus:
    case Key::OemMinus:
    case Key::Up:
    case 'B':
      m_state.SelectedGame = game > 0 ? game - 1 : games - 1;
      break;
    case '0':
      if (games > 9) m_state.SelectedGame = 9;
      break;
    case Key::Numpad0:
      m_state.SelectedGame = std::min(9, games - 1);
      break;
    case Key::Home:
      m_state.SelectedGame = 0;
      break;
    case Key::End:
      m_state.SelectedGame = games - 1;
      break;
    case Key::PageDown:
    case Key::Right:
      s.PairMatchday = static_cast<uint8_t>(std::min(s.PairMatchday + 1, s.MatchdayCount - 1));
      break;
    case Key::PageUp:
    case Key::Left:
      s.PairMatchday = static_cast<uint8_t>(std::max(s.PairMatchday - 1, 0));
      break;
    case 'T': {
      int matchday = s.PairMatchday;
      PickMatchday(m_state, m_ui, matchday);
      s.PairMatchday = static_cast<uint8_t>(matchday);
      break;
    }
    case 'D':
      ScreenPrintCommand(m_ui);
      break;
    case 'X':
    case Key::Escape:
      m_state.DialogCancelled = true;
      break;
    default: {
      // A digit naming a game beyond the matchday's last leaves the game as it is.
      int digit = -1;
      if (vk >= '1' && vk <= '9') digit = vk - '0';
      if (vk > Key::Numpad0 && vk <= Key::Numpad9) digit = vk - Key::Numpad0;
      if (digit > 0 && digit <= games) m_state.SelectedGame = digit - 1;
      break;
    }
  }
  // Another pairing starts on its first page.
  if (m_state.SelectedGame != game || s.PairMatchday != matchday) m_page = 0;
  Canvas& c = m_ui.canvas();
  PrepareText(c);
  c.text(TitleMatchdayX, 4, right(s.PairMatchday + 1, 2));
  m_ui.refresh();
}

}  // namespace kelvaro
