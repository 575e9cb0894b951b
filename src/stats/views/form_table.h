// The form table ("&Formbilanz", menu item 26): the teams ranked by their
// form points over the recent matchdays before a matchday, beside them the
// games of that matchday sorted by the difference of the two teams' form
// points, each with its tip, tendency and, once played against its tip, a
// surprise mark. Cursor up and down, the wheel and the scroll bar change the
// matchday; cursor right and left the span; "K" or "F" open the form curve,
// "P" the parameter dialog; "D" prints the screen; "X", ESC and the right
// mouse button leave. A league of more than 24 teams shows 24 places and 12
// games a page: "+"/"-" (both keyboards) and Page Down/Up turn the page,
// Home and End go to the first and the last.
#pragma once

#include "session/app_state.h"
#include "stats/views/form_curve.h"
#include "ui/ui.h"

namespace kelvaro {

// Menu item 26: runs the view until the user leaves it. CurrentMatchdayNo
// and RecentSpan only give the matchday and span it opens on.
void ShowFormTable(AppState& state, Ui& ui);

class FormTableView {
 public:
  FormTableView(AppState& state, Ui& ui);

  void run();
  // FormTableKey: one key down (a virtual key code); every key redraws.
  void key(int virtualKey);
  // One pass: the table, the tips and the surprise count of the view's
  // matchday and span, drawn from the same texts `kelvaro-tool form` prints.
  void draw();
  const FormViewState& view() const { return m_view; }

 private:
  void handle(const InputEvent& e);
  void showMatchday(int md);
  void runFormCurve();
  void editParameters();
  // The character a key down types follows it; the key has been acted on.
  void dropTyped(int virtualKey);

  AppState& m_state;
  Ui& m_ui;
  FormViewState m_view;
  int m_page = 0;
  bool m_redraw = false;
  bool m_done = false;
};

}  // namespace kelvaro
