// The retrospectives of a matchday and of a pairing (menu items 16 and 17),
// and the scrolling list of season rows they share with the season history
// of one team: keys, wheel and scroll bar move the list, "+", "-" and the
// digits pick another game of the matchday, F1 lists the keys, "X", ESC or
// the right mouse button leave.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "league/season_list.h"
#include "session/app_state.h"
#include "stats/fixture_history.h"
#include "ui/ui.h"

namespace kelvaro {

// Menu item 16: picks a matchday and shows how its pairings met in every
// stored season of the league.
void ShowMatchdayRetro(AppState& state, Ui& ui);
// Menu item 17: picks two teams and shows how they met in every stored
// season; "N" in the list picks a new pairing.
void ShowPairingRetro(AppState& state, Ui& ui);

// The stored seasons of the loaded league, oldest first. The loaded
// season's LeagueCode stays as it is, also for a split season's N or S file.
SeasonList SeasonsOfLeague(const AppState& state);

// The list of season rows of one game at a time, drawn 29 rows from ListTop
// on in alternating backgrounds, and its input loop.
class RetroList {
 public:
  // How the loop ended.
  enum class Ending {
    Left,        // the right mouse button or the window's close
    Key,         // "X" or ESC
    NewPairing,  // "N", where a new pairing is offered
  };

  // `games` holds the lines of each game; every game has one line per
  // season after its title line.
  RetroList(AppState& state, Ui& ui, std::vector<RetroGame>& games, int seasonCount)
      : m_state(state), m_ui(ui), m_games(games), m_seasonCount(seasonCount) {}

  // The title shown over the games; ignored for the season history.
  void setTitle(const std::string& title) { m_title = title; }
  // The season history draws its own frame and has no games to pick: only
  // the rows are drawn.
  void setHistory(bool on) { m_history = on; }
  void offerNewPairing(bool on) { m_newPairing = on; }

  // Starts on the newest seasons and runs until the list is left.
  Ending run();

  // The whole view for SelectedGame (not for the season history).
  void showGame();
  // The rows from ListTop on.
  void drawRows();

  int listTop() const { return m_listTop; }
  // The last first row: the newest season is the list's last row.
  int lastTop() const { return std::max(1, m_seasonCount - 28); }

 private:
  void handle(const InputEvent& e);
  void typed(int c);
  void keyDown(int vk);
  void moveTo(int top);
  void selectGame(int game);
  void help();

  AppState& m_state;
  Ui& m_ui;
  std::vector<RetroGame>& m_games;
  int m_seasonCount = 0;
  std::string m_title;
  bool m_history = false;
  bool m_newPairing = false;
  int m_listTop = 1;
  bool m_done = false;
  Ending m_ending = Ending::Left;
};

}  // namespace kelvaro
