#include "matchday/views/matchday_view.h"

#include <algorithm>
#include <cctype>

#include "league/codepage.h"
#include "league/text_format.h"
#include "matchday/game_texts.h"
#include "matchday/views/fixture_print.h"
#include "matchday/views/result_entry.h"
#include "session/session.h"
#include "ui/alert_box.h"
#include "ui/paging.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

const std::string HelpButton = "_OK";
const std::string SaveQuestion = "Ergebnisse speichern";

// Each key with what it does, as many result keys as matchdays are shown,
// in the DOS code page the box draws.
// A league whose matchdays have more games than the view has lines also
// names the keys that page through the games.
std::string HelpText(int shown, bool gamesPaged) {
  const std::string step = std::to_string(shown);
  const std::string results = shown == 2 ? "1 und 2" : "1 bis " + step;
  const std::string pages = gamesPaged ? "|Bild ab weitere Spiele   Bild auf vorige Spiele" : "";
  return Utf8ToCp850("Befehlstasten:|" + results + "  Ergebnisse eingeben|+ nächster Spieltag   - voriger Spieltag|F " +
                     step + " Spieltage vor   B " + step + " Spieltage zurück" + pages +
                     "|H erster Spieltag   Z letzter Spieltag|S sichern   D drucken   X, ESC Ende");
}

// The pop-up's commands (DOS code page), its result lines for the places
// of the matchdays shown.
std::string CommandMenu(int shown) {
  const std::string step = std::to_string(shown);
  std::string menu = "-SPIELTAG| _+ = Tag vor| _- = Tag zurück| _F = " + step + " vor| _B = " + step +
                     " zurück| _H = erster| _Z = letzter| _S = Sichern| _D = Drucken|-Ergebnisse";
  if (shown == 6)
    menu +=
        "| _1 = oben links| _2 = oben rechts| _3 = Mitte links| _4 = Mitte rechts| _5 = unten links| _6 = unten rechts";
  else if (shown == 4)
    menu += "| _1 = oben links| _2 = oben rechts| _3 = unten links| _4 = unten rechts";
  else
    menu += "| _1 = links| _2 = rechts";
  return Utf8ToCp850(menu);
}

// Lines of font code 8 stand 11 pixels apart: closer, the next line's
// background would cut the descenders of the line above.
constexpr int LineHeight = 11;

// The lines of a block: a matchday's heading and its games, at least the
// twelve of the 22-team league.
int BlockRowsOf(const Season& s) { return std::max(12, (s.TeamCount + 1) / 2 + 1); }

// The lines the canvas has below the title: a block of two matchdays starts
// on line 2 and ends on line 38, so one block holds the 36 games of a
// league of 72 teams whole.
constexpr int FirstBlockLine = 2;
constexpr int LinesOfCanvas = Canvas::Height / LineHeight;  // 39
constexpr int WholeGames = LinesOfCanvas - FirstBlockLine - 1;
// A bigger league shows the games of its matchdays a page at a time, the
// page hint on the canvas's last line below them.
constexpr int GamesPerPage = WholeGames - 1;
constexpr int HintX = 560;
constexpr int HintY = 420;

int GameLinesOf(const Season& s) { return (s.TeamCount + 1) / 2; }

RowPages GamePagesOf(const Season& s) {
  const int games = GameLinesOf(s);
  return {games, games <= WholeGames ? std::max(games, 1) : GamesPerPage};
}

constexpr int MenuTop = 24;
constexpr int MenuMaxLeft = 480;
constexpr int MenuClickBottom = 415;  // clicks below the fixture list open no menu

// Other matchdays shown start again at their first game.
void SetFirstShown(AppState& state, int md) {
  const int first = std::clamp(md, 0, LastFirstShownMd(state.season));
  if (first != state.FirstShownMd) state.FirstShownGame = 0;
  state.FirstShownMd = first;
}

// Page Down shows the next page of the games of the matchdays shown, and
// after their last page the next matchdays; Page Up goes back alike, onto
// the last page of the matchdays before. Where every game fits, both page
// through the season by the matchdays shown.
void StepPage(AppState& state, int direction) {
  const RowPages pages = GamePagesOf(state.season);
  const int shown = ShownMatchdays(state.season);
  const int page = pages.pageOf(state.FirstShownGame) + direction;
  if (page >= 0 && page < pages.count()) {
    state.FirstShownGame = pages.first(page);
    return;
  }
  const int before = state.FirstShownMd;
  SetFirstShown(state, before + direction * shown);
  if (direction < 0 && state.FirstShownMd != before) state.FirstShownGame = pages.first(pages.count() - 1);
}

void ShowHelp(const Season& s, Ui& ui) {
  AlertBox(ui, HelpButton, 1, HelpText(ShownMatchdays(s), GamePagesOf(s).count() > 1), 0, 0, true);
  ui.pause(1000);
  ui.waitMouseUp();
}

// A chosen line acts as its hot key; Left, Right, a click outside and
// cancel choose no command here.
void ShowCommandMenu(AppState& state, Ui& ui, int x) {
  ui.waitMouseUp();
  const int left = std::clamp(x - 50, 0, MenuMaxLeft);
  const int line = PopupMenu(ui, CommandMenu(ShownMatchdays(state.season)), MenuTop, left, state.PopupKeys);
  switch (line) {
    case PopupResult::Left:
    case PopupResult::Right:
    case PopupResult::Outside:
    case PopupResult::Cancelled:
      return;
    default:
      break;
  }
  const char key = state.PopupKeys[static_cast<size_t>(line)];
  if (key == ' ') return;  // a title
  MatchdayKey(state, ui, static_cast<uint8_t>(key));
}

// A key going down: Page Up to Down page through the season (and through
// the games of a matchday that has more than the view has lines), F1 shows the
// command keys; every key draws the view again.
void NavigationKey(AppState& state, Ui& ui, int vk) {
  const int first = state.FirstShownMd;
  switch (vk) {
    case Key::PageUp:
      StepPage(state, -1);
      break;
    case Key::PageDown:
      StepPage(state, +1);
      break;
    case Key::Home:
      SetFirstShown(state, 0);
      break;
    case Key::End:
      SetFirstShown(state, LastFirstShownMd(state.season));
      break;
    case Key::Left:
    case Key::Up:
      SetFirstShown(state, first - 1);
      break;
    case Key::Right:
    case Key::Down:
      SetFirstShown(state, first + 1);
      break;
    case Key::F1:
      ShowHelp(state.season, ui);
      break;
    default:
      break;
  }
  DrawMatchdayView(state, ui);
}

void HandleEvent(AppState& state, Ui& ui, const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Char:
      MatchdayKey(state, ui, e.code);
      if (!state.LeaveView) DrawMatchdayView(state, ui);
      break;
    case InputEvent::Kind::KeyDown:
      NavigationKey(state, ui, e.code);
      break;
    case InputEvent::Kind::Wheel:
      if (e.code == 0) break;
      MatchdayKey(state, ui, e.code > 0 ? '-' : '+');
      DrawMatchdayView(state, ui);
      break;
    case InputEvent::Kind::VScroll:
      SetFirstShown(state, e.code);
      DrawMatchdayView(state, ui);
      break;
    case InputEvent::Kind::MouseDown:
      // A double click opens the menu once: its second press goes to the
      // menu the first one opened, and opens none when that one has closed.
      if (e.code >= MouseButton::Right) {
        state.LeaveView = true;
      } else if (e.code == MouseButton::Left && !e.doubleClick && e.y >= 0 && e.y <= MenuClickBottom) {
        ShowCommandMenu(state, ui, e.x);
        if (!state.LeaveView) DrawMatchdayView(state, ui);
      }
      break;
    case InputEvent::Kind::Close:
      state.LeaveView = true;
      break;
    default:
      break;
  }
}

}  // namespace

int ShownMatchdays(const Season& s) {
  const int blocks = (Canvas::Height / LineHeight - 2) / BlockRowsOf(s);
  return 2 * std::clamp(blocks, 1, 3);
}

int LastFirstShownMd(const Season& s) { return std::max(0, s.MatchdayCount - ShownMatchdays(s)); }

void ShowMatchdayView(AppState& state, Ui& ui) {
  Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  state.LeaveView = false;
  state.FirstShownMd = 0;
  state.FirstShownGame = 0;
  ui.canvas().clearToWhite();
  // The current matchday in the middle row when possible.
  if (s.CurrentMatchday > 2) SetFirstShown(state, std::min<int>(s.MatchdayCount - 6, s.CurrentMatchday - 2));
  state.RowHeight = LineHeight;
  state.BlockRows = BlockRowsOf(s);
  ui.showVertical(0, s.MatchdayCount - 2, 5, 1, state.FirstShownMd);
  DrawMatchdayView(state, ui);
  while (!state.LeaveView) HandleEvent(state, ui, ui.waitEvent());
  ui.hideScrollBars();
}

void DrawMatchdayView(AppState& state, Ui& ui) {
  const Season& s = state.season;
  Canvas& c = ui.canvas();
  // Every pass starts on white, so a slot left empty on the matchday now
  // shown keeps no game of the matchday shown before.
  c.clearToWhite();
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  c.text(240, 4, "Spielplan der " + s.LeagueTitle);
  c.text(700, 6, "F1: Hilfe");
  ui.setVerticalPosition(state.FirstShownMd);
  const int rowHeight = state.RowHeight;
  const RowPages pages = GamePagesOf(s);
  const int page = pages.pageOf(state.FirstShownGame);
  const int firstGame = pages.first(page);
  const int endGame = pages.end(page);
  int line = FirstBlockLine;
  for (int block = 0; block < ShownMatchdays(s) / 2; ++block) {
    for (int column = 0; column < 2; ++column) {
      const int md = state.FirstShownMd + 2 * block + column;
      if (md >= s.MatchdayCount) continue;
      c.text(column ? 442 : 56, line * rowHeight, str(md + 1) + ". Spieltag " + s.MatchdayDate[md] + " ");
      for (int game = firstGame; game < endGame; ++game) {
        const GameText g = GameTexts(s, md, 2 * game);
        if (g.isGame) c.text(column ? 390 : 4, (line + 1 + game - firstGame) * rowHeight, g.line());
      }
    }
    line += state.BlockRows;
  }
  if (pages.count() > 1) c.text(HintX, HintY, PageHint("Bild auf/ab", page, pages.count()));
  ui.refresh();
}

void MatchdayKey(AppState& state, Ui& ui, int key) {
  const int first = state.FirstShownMd;
  const int last = LastFirstShownMd(state.season);
  const int shown = ShownMatchdays(state.season);
  switch (std::toupper(key & 0xFF)) {
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
      // Only the places of the matchdays shown take results.
      if (key - '0' <= shown) EnterResults(state, ui, key - '0');
      break;
    case '+':
      SetFirstShown(state, first + 1);
      break;
    case '-':
      SetFirstShown(state, first - 1);
      break;
    case 'F':
      SetFirstShown(state, first + shown);
      break;
    case 'B':
      SetFirstShown(state, first - shown);
      break;
    case 'H':
      SetFirstShown(state, 0);
      break;
    case 'Z':
      SetFirstShown(state, last);
      break;
    case 'S':
      if (PrintConfirm(ui, SaveQuestion)) SaveSeason(state, ui);
      break;
    case 'D':
      PrintFixtureList(state, ui);
      break;
    case 'X':
    case Typed::Escape:
      state.LeaveView = true;
      break;
    default:
      break;
  }
}

}  // namespace kelvaro
