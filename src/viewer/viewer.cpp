#include "viewer/viewer.h"

#include <algorithm>
#include <utility>

#include "ui/alert_box.h"
#include "viewer/manual.h"

namespace kelvaro {

namespace {
// Lines one turn of the wheel moves.
constexpr int WheelLines = 3;
constexpr int WheelNotch = 120;
}  // namespace

const std::vector<std::string>& ViewerMenu() {
  static const std::vector<std::string> menu = {"1:&Drucken", "", "2:&Ende", "", ""};
  return menu;
}

ManualViewer::ManualViewer(Ui& ui, std::string argument, std::string folder)
    : m_ui(ui), m_argument(std::move(argument)), m_folder(std::move(folder)) {}

bool ManualViewer::load() { return LoadManual(m_ui, m_folder, ManualFileOf(m_argument), m_lines); }

void ManualViewer::open() {
  m_ui.setTitle(ViewerTitle(m_argument));
  m_ui.setMenu(ViewerMenu());
  // A page of 22 lines: the bar reaches L - 22 at its end, as End does.
  m_ui.showVertical(0, LastTopLine(m_lines.size()) + PageStep - 1, PageStep, 1, 0);
  show(0);
}

void ManualViewer::show(int top) {
  m_top = std::clamp(top, 0, LastTopLine(m_lines.size()));
  m_ui.setVerticalPosition(m_top);
  DrawPage(m_ui.canvas(), m_lines, m_top);
  m_ui.refresh();
}

void ManualViewer::askToPrint() {
  constexpr int Ja = 1;
  if (StandardAlert(m_ui, MessageIcon::Question, "Soll die Anleitung ausgedruckt werden?", 2, "&JA|&NEIN") == Ja)
    PrintManual(m_ui, m_lines);
}

void ManualViewer::run() {
  const int last = LastTopLine(m_lines.size());
  for (;;) {
    const InputEvent e = m_ui.waitEvent();
    switch (e.kind) {
      case InputEvent::Kind::Close:
        return;
      case InputEvent::Kind::KeyDown:
        if (e.code == Key::Up)
          show(m_top - 1);
        else if (e.code == Key::Down)
          show(std::min(last, m_top + 1));
        else if (e.code == Key::PageUp)
          show(m_top - PageStep);
        else if (e.code == Key::PageDown)
          show(std::min(last, m_top + PageStep));
        else if (e.code == Key::Home)
          show(0);
        else if (e.code == Key::End)
          show(last);
        break;
      case InputEvent::Kind::VScroll:
        show(e.code);
        break;
      case InputEvent::Kind::Wheel: {
        // A touchpad reports small steps; each moves at least one line.
        int lines = e.code * WheelLines / WheelNotch;
        if (lines == 0) lines = e.code > 0 ? 1 : -1;
        show(std::min(last, m_top - lines));
        break;
      }
      case InputEvent::Kind::Char:
        if (e.code == 'D' || e.code == 'd') askToPrint();
        break;
      case InputEvent::Kind::Menu:
        if (e.code == ViewerItem::Print) askToPrint();
        if (e.code == ViewerItem::End) return;
        break;
      case InputEvent::Kind::MouseDown:
        if (e.code == MouseButton::Right) return;
        break;
      default:
        break;
    }
  }
}

bool RunViewer(Ui& ui, const std::string& argument, const std::string& folder) {
  ManualViewer viewer(ui, argument, folder);
  if (!viewer.load()) return false;
  viewer.open();
  viewer.run();
  return true;
}

}  // namespace kelvaro
