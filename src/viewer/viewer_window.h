// The viewer's window: the page part of the canvas beside a vertical scroll
// bar, under a menu bar of two commands. Keys, the right mouse button, the
// wheel, the scroll bar, the menu and the close box become InputEvents.
#pragma once

#include <QMainWindow>
#include <map>

#include "ui/ui.h"

class QAction;
class QScrollBar;

namespace kelvaro {

class PageWidget;

class ViewerWindow : public QMainWindow, public UiHost {
 public:
  ViewerWindow(Ui& ui, Canvas& canvas);

  // Centred on the screen.
  void placeOnScreen();

  // UiHost
  void showCanvas() override;
  void setTitle(const std::string& utf8) override;
  void setScrollBars(const ScrollBar& vertical, const ScrollBar& horizontal) override;
  void setMenuEnabled(bool enabled) override;
  void setBusy(bool busy) override;
  QWidget* window() override { return this; }
  void buildMenu(const std::vector<std::string>& definition) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui& m_ui;
  PageWidget* m_page = nullptr;
  QScrollBar* m_vertical = nullptr;
  std::map<int, QAction*> m_menuItems;
  bool m_updatingBar = false;
  bool m_busy = false;
};

}  // namespace kelvaro
