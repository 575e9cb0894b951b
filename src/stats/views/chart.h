// What the charts over the matchdays share: the matchday axis below them
// and the wait for a key or click that keeps a chart on the screen.
#pragma once

#include <functional>
#include <string>

#include "league/season.h"
#include "session/app_state.h"
#include "stats/chart_geometry.h"
#include "ui/ui.h"

namespace kelvaro {

// The baseline under the chart, a tick at each column edge and the matchday
// numbers 1 … MatchdayCount under the columns, in font code 8 and black.
void DrawMatchdayAxis(Canvas& canvas, const Season& s);
// The same under the columns of `g`, numbered from matchday firstMatchday
// (0-based) on: a page of a long season's matchdays.
void DrawMatchdayAxis(Canvas& canvas, const ChartGeometry& g, int firstMatchday);

// What ended a chart's wait.
struct ChartKey {
  // The key typed, in upper case ("V", "+", "\x1b" for ESC); a number-pad
  // digit gives its digit. Empty after a click and for keys that type
  // nothing (cursor keys, F1, Home …).
  std::string Text;
  // The virtual key code of the key pressed, 0 when a key was only typed
  // (as test scripts do) or after a click.
  int VirtualKey = 0;
  // The mouse button whose press ended the wait (MouseButton::…), 0 for a key.
  int Button = 0;
  // Where the mouse button went down, in canvas pixels.
  int X = 0;
  int Y = 0;
  // The main window is to close.
  bool Closed = false;

  bool click() const { return Button != 0; }
  // "X", ESC, a right or middle click or closing the window: leave the chart.
  bool leaves() const {
    return Closed || Text == "X" || Text == "\x1b" || Button == MouseButton::Right || Button == MouseButton::Middle;
  }
};

// Waits until a key is pressed or typed, a mouse button goes down or the
// window is to close. A key press arrives as a key-down followed by the
// character typed; the wait takes both as one key, so the character never
// reaches the next wait. A number-pad digit counts as its digit, and only
// letters and digits are read from a key-down's code, so that the number
// pad's minus reads as "-", never as "M". Clears LeaveView as it returns.
ChartKey WaitChartKey(AppState& state, Ui& ui);

// What a view that waits with WaitChartKey did with a key.
enum class ChartKeyResult {
  Ignored,  // nothing changed: the view waits for the next key
  Redraw,   // the view changed: it is drawn again
  Leave,    // the view ends
};

// The loop of such a view: draws it, hands every key that does not leave
// (see ChartKey::leaves) to `act` and draws again when `act` changed the
// view, until a key leaves or `act` ends the view; then clears the canvas
// to white.
void RunChartKeyLoop(AppState& state, Ui& ui, const std::function<void()>& draw,
                     const std::function<ChartKeyResult(const ChartKey&)>& act);

}  // namespace kelvaro
