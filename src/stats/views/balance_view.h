// The team balance ("Teambilanz") and the pairing balance ("Paarbilanz"):
// a team's home games on the left and its away games on the right, each
// line in the colour of its outcome, closed by the team's line of the home
// and of the away table. The team balance asks for one team after another;
// the pairing balance lists the home games of a pairing's home team and the
// away games of its away team and steps through the pairings of a matchday
// by keys, wheel and scroll bar.
#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

// Menu item 24: runs the team balance until the user leaves it.
void ShowTeamBalance(AppState& state, Ui& ui);
// Menu item 25: runs the pairing balance until the user leaves it.
void ShowPairBalance(AppState& state, Ui& ui);

// The team balance of `team` as a pick draws it over the view's title: the
// team's name, the heading, both columns and their summary rows.
void DrawTeamBalance(const Season& s, Canvas& c, int rowHeight, int team);

class PairBalanceView {
 public:
  PairBalanceView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run();
  // One key down (a virtual key code): changes the game or the matchday,
  // prints the screen or ends the view, and asks for a redraw.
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
};

}  // namespace kelvaro
