#include "session/matchday_picker.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/text_format.h"
#include "matchday/game_texts.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string Title = Utf8ToCp1252("Bitte Spieltag auswählen:");  // the dialog takes Windows-1252

using namespace MatchdayPickerControl;

constexpr int Width = 420;
constexpr int GameTextX = 4;
constexpr int GameTextWidth = 400;
constexpr int GameTextHeight = 22;
constexpr int HeaderWidth = 220;
constexpr int ButtonHeight = 26;
constexpr int BottomMargin = 12;

// The text of slot s sits 6 pixels per slot lower than the one before.
int GameTextY(int slot) { return 12 * (slot - 1) + 46; }

// Fourteen games fit the main window's height; a matchday of more games
// lists them twelve to a page, with a line that says which page is shown
// and a scroll bar beside the games.
constexpr int WholeGames = 14;
constexpr int GamesPerPage = 12;
constexpr int PageBarX = 404;
constexpr int PageBarWidth = 14;
RowPages GamePagesOf(int teams) {
  const int games = (teams + 1) / 2;
  return {games, games <= WholeGames ? std::max(games, 1) : GamesPerPage};
}

// Courier 16 pixels high, narrowed where the desktop's Courier is wider than
// the one the layout was made for, so that a whole game line and the header
// with its date fit their texts.
QFont PickerFont() {
  QFont courier("Courier");
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPixelSize(16);
  const QString longestGame(43, QLatin1Char('M'));  // two names, " : ", the two results
  const QString header(24, QLatin1Char('M'));       // "34. Spieltag, 02.05.2026"
  for (int stretch = 100; stretch > 50; stretch -= 2) {
    courier.setStretch(stretch);
    const QFontMetricsF metrics(courier);
    if (metrics.horizontalAdvance(longestGame) <= GameTextWidth - 4 &&
        metrics.horizontalAdvance(header) <= HeaderWidth - 4)
      break;
  }
  return courier;
}

class MatchdayPicker {
 public:
  MatchdayPicker(AppState& state, Ui& ui, int matchday)
      : m_state(state), m_ui(ui), m_season(state.season), m_matchday(matchday) {}

  int run() {
    const int teams = m_season.TeamCount;
    m_matchday = std::clamp(m_matchday, 0, m_season.MatchdayCount - 1);
    const bool paged = m_pages.count() > 1;
    // As high as its games and buttons: a window's frame is no part of it,
    // and a higher one would reach below the main window at 24 teams.
    int lastY = GameTextY(0);
    for (int slot = 0; slot < teams && slot / 2 < m_pages.PerPage; slot += 2) lastY = GameTextY(slot);
    const int pageY = lastY + GameTextHeight + 2;
    if (paged) lastY = pageY;
    const int buttonsY = lastY + 30;
    const int height = buttonsY + ButtonHeight + BottomMargin;
    // 60 pixels down, or higher where more than 24 teams would reach below the main window.
    Dialog dialog(m_ui, MatchdayPickerDialogNo, Title, 155, std::clamp(Canvas::Height - height, 0, 60), Width, height);
    dialog.setFont(PickerFont());
    m_dialog = &dialog;
    dialog.label(Header, 92, 10, HeaderWidth, 24, "");
    for (int slot = 0; slot < teams; slot += 2) {
      dialog.label(Game + slot, GameTextX, GameTextY(2 * m_pages.placeOf(slot / 2)), GameTextWidth, GameTextHeight, "");
      m_rowControls.push_back({Game + slot});
    }
    if (paged) {
      dialog.label(Page, GameTextX, pageY, GameTextWidth, GameTextHeight, "");
      dialog.scrollBar(PageBar, PageBarX, GameTextY(0), PageBarWidth,
                       GameTextY(2 * (GamesPerPage - 1)) + GameTextHeight - GameTextY(0), 0, m_pages.count() - 1, 0);
    }
    dialog.button(Minus, 72, 6, 20, 24, "-");
    dialog.button(Plus, 318, 6, 20, 24, "+");
    dialog.button(Ok, 88, buttonsY, 120, ButtonHeight, "&OK");
    dialog.button(Cancel, 209, buttonsY, 120, ButtonHeight, "&Abbruch");
    dialog.setDefaultButton(Ok);
    showMatchday();
    showPage(0);
    dialog.show();
    dialog.focus(Ok);

    m_done = false;
    while (!m_done) handle(m_ui.waitEvent());
    m_dialog = nullptr;
    Canvas& c = m_ui.canvas();
    c.setTextColour(0);
    c.setBackground(15);
    return m_matchday;
  }

 private:
  void handle(const InputEvent& e) {
    switch (e.kind) {
      case InputEvent::Kind::Close:
        finish(true);
        break;
      case InputEvent::Kind::KeyDown:
        if (e.code == Key::NumpadPlus || e.code == Key::OemPlus) step(+1);
        if (e.code == Key::NumpadMinus || e.code == Key::OemMinus) step(-1);
        if (e.code == Key::PageDown) showPage(m_page + 1);
        if (e.code == Key::PageUp) showPage(m_page - 1);
        break;
      case InputEvent::Kind::DialogCommand:
        if (e.dialog == MatchdayPickerDialogNo) command(e.code);
        break;
      default:
        break;
    }
  }

  void command(int id) {
    switch (id) {
      case Minus:
        step(-1);
        break;
      case Plus:
        step(+1);
        break;
      case PageBar:
        showPage(m_dialog->value(PageBar));
        break;
      case Ok:
        finish(false);
        break;
      case Cancel:
      case Dialog::CloseBox:
        finish(true);
        break;
      default:
        break;
    }
  }

  void step(int direction) {
    m_matchday = std::clamp(m_matchday + direction, 0, m_season.MatchdayCount - 1);
    showMatchday();
  }

  void showPage(int page) {
    if (m_pages.count() <= 1) return;
    m_page = m_pages.clamp(page);
    ShowDialogPage(*m_dialog, m_rowControls, m_pages, m_page, Page, PageBar);
  }

  void finish(bool leave) {
    m_state.LeaveView = leave;
    m_done = true;
  }

  void showMatchday() {
    const int md = m_matchday;
    m_dialog->setText(Header, right(md + 1, 2) + ". Spieltag, " + DosToAnsi(m_season.MatchdayDate[md]));
    for (int slot = 0; slot < m_season.TeamCount; slot += 2) m_dialog->setText(Game + slot, gameLine(md, slot));
  }

  // Empty unless both slots hold a team of the season: a slot the fixture
  // builder left empty holds 255, and a stray byte from a file must not be
  // read as a team.
  std::string gameLine(int md, int slot) const {
    if (slot + 1 >= m_season.TeamCount) return "";
    const int home = m_season.Fixture[md][slot];
    const int away = m_season.Fixture[md][slot + 1];
    if (home >= m_season.TeamCount || away >= m_season.TeamCount) return "";
    const GameText game = GameTexts(m_season, md, slot);
    return DosToAnsi(game.homeName + " : " + game.awayName + " " + game.halfTime + game.fullTime);
  }

  AppState& m_state;
  Ui& m_ui;
  const Season& m_season;
  int m_matchday;
  RowPages m_pages = GamePagesOf(m_season.TeamCount);
  std::vector<std::vector<int>> m_rowControls;  // the game line of each row
  int m_page = 0;
  Dialog* m_dialog = nullptr;
  bool m_done = false;
};

}  // namespace

void PickMatchday(AppState& state, Ui& ui, int& matchday) {
  if (state.season.MatchdayCount == 0) {
    state.LeaveView = true;
    return;
  }
  matchday = MatchdayPicker(state, ui, matchday).run();
}

}  // namespace kelvaro
