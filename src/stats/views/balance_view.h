// The team balance ("Teambilanz") and the pairing balance ("Paarbilanz"):
// a team's home games on the left and its away games on the right, each
// line in the colour of its outcome, closed by the team's line of the home
// and of the away table. The team balance asks for one team after another;
// the pairing balance lists the home games of a pairing's home team and the
// away games of its away team and steps through the pairings of a matchday
// by keys, wheel and scroll bar. In a league of more than 30 teams the games
// are shown a page at a time, with a page hint under the summary rows.
#pragma once

#include "session/app_state.h"
#include "ui/paging.h"
#include "ui/ui.h"

namespace kelvaro {

// Menu item 24: runs the team balance until the user leaves it.
void ShowTeamBalance(AppState& state, Ui& ui);
// Menu item 25: runs the pairing balance until the user leaves it.
void ShowPairBalance(AppState& state, Ui& ui);

// The team balance of `team` as a pick draws it over the view's title: the
// team's name, the heading, both columns (the games of `page`, where they
// take more than one) and their summary rows. Returns the pages of games.
RowPages DrawTeamBalance(const Season& s, Canvas& c, int rowHeight, int team, int page = 0);

// The pages of games of the team balance of `team` and of the pairing
// balance of `home` and `away`: 1 up to 30 teams.
int TeamBalancePages(const Season& s, int team);
int PairBalancePages(const Season& s, int home, int away);

class PairBalanceView {
 public:
  PairBalanceView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run();
  // One key down (a virtual key code): changes the game, the matchday or
  // the page of games, prints the screen or ends the view, and asks for a
  // redraw.
  void key(int vk);
  // The pairing of SelectedGame on PairMatchday, drawn over the view.
  void drawPairing();
  bool redrawWanted() const { return m_redraw; }

 private:
  void handle(const InputEvent& e);
  void selectGame(int game);

  AppState& m_state;
  Ui& m_ui;
  bool m_redraw = false;
  bool m_done = false;
  int m_page = 0;   // the page of the pairing's games shown
  int m_pages = 1;  // its pages, as drawn last
};

}  // namespace kelvaro
