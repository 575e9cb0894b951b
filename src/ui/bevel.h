// The drawing primitives of the alert box and the pop-up command menu: a
// grey three-dimensional look made of silver faces with white and dark grey
// edges, etched lines, embossed text and labels with a dark-red hot key.
// All positions are canvas pixels; texts are DOS code page with "_" before
// the hot key.
#pragma once

#include <string>

#include "ui/canvas.h"

namespace kelvaro {

constexpr int Black = 0;
constexpr int DarkRed = 1;
constexpr int Silver = 7;
constexpr int DarkGrey = 8;
constexpr int White = 15;

// A label split at its hot-key mark: the shown text and the hot key's index
// in it. Without "_" the hot key is the first character.
struct HotKeyText {
  std::string shown;
  size_t hotIndex = 0;
  char hotKey() const { return shown.empty() ? ' ' : shown[hotIndex]; }
};
HotKeyText SplitHotKey(const std::string& label);

// Raised: white top and left edges, dark grey bottom and right edges, width + 1
// lines each; pressed: the colours swapped and width lines each. The face is silver.
void Bevel(Canvas& c, bool pressed, int width, int x1, int y1, int x2, int y2);
// A white rectangle one pixel right and down, then a dark grey one.
void EtchedRect(Canvas& c, int x1, int y1, int x2, int y2);
// A white line one pixel right and down, then a dark grey line over it.
void EtchedRule(Canvas& c, int x1, int y1, int x2, int y2);
// The text in white one pixel right and down, then in `colour`, transparent,
// with its top-left corner at (x, y); the working font is selected afterwards.
void EmbossedText(Canvas& c, int font, int colour, int x, int y, const std::string& dos);
// The label without its "_", black on silver, the hot-key letter in dark red
// (one pixel further left when it is the first letter or an "O" or "J").
void HotKeyLabel(Canvas& c, int x, int y, const std::string& label);
// A push button: a 2-pixel frame around a face of 8B + 20 by 27 pixels with
// its top-left corner at (x, y), raised or pressed, with the label centred
// (pressed: one pixel right and down).
void Button(Canvas& c, bool pressed, int x, int y, int longestLabel, const std::string& label);
// The selection bar of a pop-up menu line from x1 to x2, 19 pixels high from
// y: the pressed look when on, silver when off.
void HighlightBar(Canvas& c, bool on, int x1, int y, int x2);

}  // namespace kelvaro
