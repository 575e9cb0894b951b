#include "stats/views/chart.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {
namespace {

constexpr int AxisY = 394;
constexpr int TickBottom = 400;
constexpr int LabelY = 398;
constexpr int NarrowestLabelledColumn = 19;  // two digits of 8 pixels, a pixel beside each tick

struct LabelOffsets {
  int oneDigit;
  int twoDigits;
  int twoDigitWidth;
};

// The narrower the columns, the closer the numbers sit to the ticks; more
// than 20 teams number every second column instead.
LabelOffsets LabelOffsetsFor(int teams) {
  if (teams <= 18) return {4, 0, 2};
  return {4, -1, 2};
}

// Keys that type no character: their key-down alone is the key.
bool TypesNothing(int virtualKey) {
  switch (virtualKey) {
    case Key::PageUp:
    case Key::PageDown:
    case Key::End:
    case Key::Home:
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
      return true;
    default:
      return virtualKey >= Key::F1 && virtualKey <= Key::F1 + 11;
  }
}

}  // namespace

void DrawMatchdayAxis(Canvas& canvas, const Season& s) { DrawMatchdayAxis(canvas, ChartGeometryOf(s), 0); }

void DrawMatchdayAxis(Canvas& canvas, const ChartGeometry& g, int firstMatchday) {
  canvas.line(g.Left, AxisY, g.right(), AxisY, 0);
  const LabelOffsets offsets = LabelOffsetsFor(g.Teams);
  canvas.selectFont(8);
  canvas.setTextColour(0);
  // Columns too narrow for two digits between their ticks (more than 38
  // matchdays) number every second matchday, or every third beyond 78,
  // each centred on its column and drawn over the ticks, so that neither a
  // tick nor the next number runs into a number. Matchdays from 100 on
  // have three digits and need the room of three; an axis of more than 99
  // matchdays numbers matchday 1 and every 5th, 10th or 20th, as many as
  // stand apart.
  const int lastNumber = firstMatchday + g.Matchdays;
  const int narrowest = lastNumber >= 100 ? NarrowestLabelledColumn + 8 : NarrowestLabelledColumn;
  if (g.Step < narrowest) {
    int every = (narrowest + g.Step - 1) / std::max(g.Step, 1);
    const bool manyMatchdays = g.Matchdays > 99;
    if (manyMatchdays)
      for (const int step : {5, 10, 20, 50}) {
        every = step;
        if (step * g.Step >= NarrowestLabelledColumn + 8) break;
      }
    for (int k = 0; k < g.Matchdays; ++k) canvas.line(g.columnLeft(k), AxisY, g.columnLeft(k), TickBottom, 0);
    canvas.line(g.right(), AxisY, g.right(), TickBottom, 0);
    int labelEnd = 0;
    for (int k = 0; k < g.Matchdays; ++k) {
      if (manyMatchdays ? k > 0 && (k + 1) % every != 0 : k % every != 0) continue;
      const std::string number = std::to_string(firstMatchday + k + 1);
      const int width = 8 * static_cast<int>(number.size());
      const int x = std::max(0, g.columnLeft(k) + (g.Step + 1 - width) / 2);
      if (k > 0 && x < labelEnd + 3) continue;
      canvas.text(x, LabelY, number);
      labelEnd = x + width;
    }
    return;
  }
  int labelX = g.Left + (g.Matchdays == 30 ? 6 : 4);
  for (int k = 0; k < g.Matchdays; ++k) {
    canvas.line(g.columnLeft(k), AxisY, g.columnLeft(k), TickBottom, 0);
    const std::string number = std::to_string(firstMatchday + k + 1);
    if (firstMatchday + k + 1 <= 9) {
      canvas.text(labelX + offsets.oneDigit, LabelY, number);
    } else {
      const std::string label =
          number.size() < static_cast<size_t>(offsets.twoDigitWidth)
              ? std::string(static_cast<size_t>(offsets.twoDigitWidth) - number.size(), ' ') + number
              : number;
      canvas.text(labelX + offsets.twoDigits, LabelY, label);
    }
    labelX += g.Step;
  }
  canvas.line(g.right(), AxisY, g.right(), TickBottom, 0);
}

ChartKey WaitChartKey(AppState& state, Ui& ui) {
  state.LeaveView = false;
  ChartKey key;
  bool done = false;
  while (!done) {
    const InputEvent e = ui.waitEvent();
    switch (e.kind) {
      case InputEvent::Kind::Close:
        key.Closed = true;
        done = true;
        break;
      case InputEvent::Kind::MouseDown:
        key.Button = e.code;
        key.X = e.x;
        key.Y = e.y;
        done = true;
        break;
      case InputEvent::Kind::KeyDown:
        key.VirtualKey = e.code;
        if (e.code >= Key::Numpad0 && e.code <= Key::Numpad9) {
          key.Text = std::string(1, static_cast<char>('0' + e.code - Key::Numpad0));
          ui.discardPending(InputEvent::Kind::Char, key.Text[0]);
          done = true;
        } else if (TypesNothing(e.code)) {
          done = true;
        }
        // Any other key-down is followed by the character it types, which
        // ends the wait; letters and digits are read from it as well.
        break;
      case InputEvent::Kind::Char:
        key.Text = std::string(1, static_cast<char>(std::toupper(e.code & 0xFF)));
        done = true;
        break;
      default:
        break;
    }
  }
  state.LeaveView = false;
  return key;
}

void RunChartKeyLoop(AppState& state, Ui& ui, const std::function<void()>& draw,
                     const std::function<ChartKeyResult(const ChartKey&)>& act) {
  state.LeaveView = false;
  draw();
  for (;;) {
    const ChartKey key = WaitChartKey(state, ui);
    if (key.leaves()) break;
    const ChartKeyResult result = act(key);
    if (result == ChartKeyResult::Leave) break;
    if (result == ChartKeyResult::Redraw) draw();
  }
  ui.canvas().clearToWhite();
  ui.refresh();
}

}  // namespace kelvaro
