#include "ui/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "ui/ui.h"

namespace kelvaro {
namespace {

// The item number before the ":" (0 when there is none) and the label after it.
int SplitItem(const std::string& entry, std::string& label) {
  const size_t colon = entry.find(':');
  if (colon == std::string::npos) {
    label = entry;
    return 0;
  }
  label = entry.substr(colon + 1);
  int number = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (entry[i] < '0' || entry[i] > '9') return 0;
    number = number * 10 + (entry[i] - '0');
  }
  return number;
}

// One entry of a pop-up, read from the definition list before the pop-up
// is first opened: its command items exist from the start (their number,
// check mark and state are set before anyone sees them), the pop-up takes
// them, its separators and its sub-menus only when it opens.
struct Entry {
  enum class Kind { Item, Separator, SubMenu };
  Kind kind = Kind::Item;
  QAction* action = nullptr;   // Item
  QString title;               // SubMenu
  std::vector<Entry> entries;  // SubMenu
};

// Fills `menu` with its entries the first time it opens, by the mouse, by
// its access letter or from its parent pop-up: the menu bar shows only the
// titles in the first frame, so the start builds no pop-up it does not show.
void FillWhenOpened(QMenu* menu, std::vector<Entry> entries) {
  QObject::connect(
      menu, &QMenu::aboutToShow, menu,
      [menu, entries = std::move(entries)] {
        for (const Entry& entry : entries) {
          switch (entry.kind) {
            case Entry::Kind::Item:
              menu->addAction(entry.action);
              break;
            case Entry::Kind::Separator:
              menu->addSeparator();
              break;
            case Entry::Kind::SubMenu:
              FillWhenOpened(menu->addMenu(entry.title), entry.entries);
              break;
          }
        }
      },
      Qt::SingleShotConnection);
}

// A window's menu bar. Qt lays out the bar's titles, measuring every one,
// when the bar is resized and again when it is shown; when a window first
// shows, the two come one right after the other at one width, and the
// second would only repeat the first.
class WindowMenuBar : public QMenuBar {
 public:
  using QMenuBar::QMenuBar;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show && m_laidOutWidth == width()) {
      m_laidOutWidth = -1;
      return QWidget::event(e);
    }
    const bool handled = QMenuBar::event(e);
    // Only a resize is sure to lay the titles out anew, at the bar's width.
    m_laidOutWidth = e->type() == QEvent::Resize ? width() : -1;
    return handled;
  }

 private:
  int m_laidOutWidth = -1;  // the width of the layout the last event made, if the last event was a resize
};

class Builder {
 public:
  Builder(const std::vector<std::string>& definition, Ui& ui) : m_def(definition), m_ui(ui) {}

  std::map<int, QAction*> build(QMenuBar* bar) {
    bar->clear();
    while (m_pos < m_def.size()) {
      const std::string& entry = m_def[m_pos++];
      if (entry.empty()) break;
      if (entry.find(':') != std::string::npos) {
        bar->addAction(makeItem(bar, entry));
        ++m_pos;  // the entry after a command on the bar is dropped
      } else {
        QMenu* menu = bar->addMenu(QString::fromStdString(entry));
        FillWhenOpened(menu, popup(menu));
      }
    }
    return m_items;
  }

 private:
  // The entries of a pop-up up to its end; its items and those of its
  // sub-menus belong to `owner`, the pop-up on the bar.
  std::vector<Entry> popup(QMenu* owner) {
    std::vector<Entry> entries;
    while (m_pos < m_def.size()) {
      const std::string& entry = m_def[m_pos++];
      if (entry.empty()) break;
      Entry e;
      if (entry == "-") {
        e.kind = Entry::Kind::Separator;
      } else if (entry[0] == '>') {
        e.kind = Entry::Kind::SubMenu;
        e.title = QString::fromStdString(entry.substr(1));
        e.entries = popup(owner);
      } else {
        e.action = makeItem(owner, entry);
      }
      entries.push_back(std::move(e));
    }
    return entries;
  }

  QAction* makeItem(QObject* owner, const std::string& entry) {
    std::string label;
    const int id = SplitItem(entry, label);
    auto* action = new QAction(QString::fromStdString(label), owner);
    Ui* ui = &m_ui;
    QObject::connect(action, &QAction::triggered, [ui, id] { ui->post(InputEvent::menu(id)); });
    if (id) m_items[id] = action;
    return action;
  }

  const std::vector<std::string>& m_def;
  Ui& m_ui;
  size_t m_pos = 0;
  std::map<int, QAction*> m_items;
};

}  // namespace

std::map<int, QAction*> BuildMenuBar(const std::vector<std::string>& definition, QMenuBar* bar, Ui& ui) {
  return Builder(definition, ui).build(bar);
}

std::map<int, QAction*> BuildMenuBar(const std::vector<std::string>& definition, QMainWindow* window, Ui& ui) {
  auto* bar = new WindowMenuBar(window);
  std::map<int, QAction*> items = BuildMenuBar(definition, bar, ui);
  window->setMenuBar(bar);
  return items;
}

std::vector<int> MenuItemNumbers(const std::vector<std::string>& definition) {
  std::vector<int> numbers;
  std::string label;
  for (const std::string& entry : definition)
    if (const int id = SplitItem(entry, label)) numbers.push_back(id);
  return numbers;
}

}  // namespace kelvaro
