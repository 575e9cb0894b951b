// The menu bar of a window, built at run time from a menu definition list,
// one text per entry, read in order:
//   "id:label"  a command item; the number before the ":" is its item number,
//               "&" in the label marks the access letter
//   "-"         a separator line
//   ">label"    a sub-menu titled label; its entries follow, ended by ""
//   ""          ends the current pop-up or sub-menu; at the top level, the bar
// At the top level an entry without ":" is the title of a pop-up whose
// entries follow, ended by ""; a top-level "id:label" is a command on the bar
// itself, and the entry after it is read and dropped. Labels are UTF-8.
// Choosing an item posts InputEvent::menu(id) to the Ui.
#pragma once

#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenuBar;

namespace kelvaro {

class Ui;

// Fills `bar` (emptied first); returns the command items by number. The
// titles go on the bar at once; each pop-up takes its entries when it is
// first opened (the items themselves exist from the start).
std::map<int, QAction*> BuildMenuBar(const std::vector<std::string>& definition, QMenuBar* bar, Ui& ui);
// Builds a new menu bar and installs it on `window`, which destroys the one it had.
std::map<int, QAction*> BuildMenuBar(const std::vector<std::string>& definition, QMainWindow* window, Ui& ui);

// The item numbers of every command item of a definition list, in order.
std::vector<int> MenuItemNumbers(const std::vector<std::string>& definition);

}  // namespace kelvaro
