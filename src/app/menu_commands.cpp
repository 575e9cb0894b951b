#include "app/shell.h"

namespace kelvaro {

void Shell::menuEvent(int item) {
  m_state.RowHeight = 14;
  m_state.Idle = false;
  switch (item) {
    case 99:
      AskExit(m_state, m_ui);
      break;
    default:
      break;
  }
  m_ui.waitMouseUp();
  if (!m_state.Quit) drawStartScreen();
  m_state.Idle = true;
}

}  // namespace kelvaro
