#include "ui/menu_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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

class Builder {
 public:
  Builder(const std::vector<std::string>& definition, Ui& ui) : m_def(definition), m_ui(ui) {}

  std::map<int, QAction*> build(QMenuBar* bar) {
    bar->clear();
    while (m_pos < m_def.size()) {
      const std::string& entry = m_def[m_pos++];
      if (entry.empty()) break;
      if (entry.find(':') != std::string::npos) {
        addItem(bar, entry);
        ++m_pos;  // the entry after a command on the bar is dropped
      } else {
        popup(bar->addMenu(QString::fromStdString(entry)));
      }
    }
    return m_items;
  }

 private:
  void popup(QMenu* menu) {
    while (m_pos < m_def.size()) {
      const std::string& entry = m_def[m_pos++];
      if (entry.empty()) return;
      if (entry == "-")
        menu->addSeparator();
      else if (entry[0] == '>')
        popup(menu->addMenu(QString::fromStdString(entry.substr(1))));
      else
        addItem(menu, entry);
    }
  }

  void addItem(QWidget* parent, const std::string& entry) {
    std::string label;
    const int id = SplitItem(entry, label);
    auto* action = new QAction(QString::fromStdString(label), parent);
    parent->addAction(action);
    Ui* ui = &m_ui;
    QObject::connect(action, &QAction::triggered, [ui, id] { ui->post(InputEvent::menu(id)); });
    if (id) m_items[id] = action;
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
  auto* bar = new QMenuBar(window);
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
