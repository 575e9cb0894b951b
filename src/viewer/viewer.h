// The manual viewer's window and its input: the manual a page at a time,
// moved by the arrow keys, Page Up and Down, Home, End, the wheel and the
// scroll bar; "D" or "&Drucken" prints it, "&Ende", the right mouse button
// or closing the window ends the viewer.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

namespace kelvaro {

// The part of the canvas the viewer window shows: 80 columns and 24 rows of
// the page with a margin of 2 pixels.
constexpr int ViewerWidth = 644;
constexpr int ViewerHeight = 388;

// The menu bar: two commands directly on the bar.
namespace ViewerItem {
constexpr int Print = 1;
constexpr int End = 2;
}  // namespace ViewerItem
const std::vector<std::string>& ViewerMenu();

class ManualViewer {
 public:
  // `folder` is where the manual is looked for, ending with "/".
  ManualViewer(Ui& ui, std::string argument, std::string folder);

  // LoadManual; false when the manual is missing (the user was told).
  bool load();
  // Title, menu bar, scroll bar and the first page.
  void open();
  // The input loop until the viewer ends.
  void run();

  int topLine() const { return m_top; }
  const std::vector<std::string>& lines() const { return m_lines; }

 private:
  void show(int top);
  void askToPrint();

  Ui& m_ui;
  std::string m_argument;
  std::string m_folder;
  std::vector<std::string> m_lines;
  int m_top = 0;
};

// The whole viewer: load, open and run; false when the manual is missing.
bool RunViewer(Ui& ui, const std::string& argument, const std::string& folder);

}  // namespace kelvaro
