#include "app/shell.h"

#include "app/folders.h"
#include "app/menu_commands.h"
#include "league/files.h"

namespace kelvaro {

void Shell::startUp(int currentYear) {
  Canvas& canvas = m_ui.canvas();
  canvas.clearToWhite();
  canvas.selectFont(8);
  m_startScreen.prepare(canvas, m_state.ProgramFolder);

  const std::string newest = NewestFirstDivisionSeason(m_state.DataFolder, currentYear);
  if (!FileExists(newest)) {
    m_ui.platform().messageBox(MessageIcon::Warning,
                               "Im Datenordner " + m_state.DataFolder +
                                   " liegt keine Saison der 1. Bundesliga. Bitte eine Saisondatei wählen.",
                               1, "&OK");
  }
  LoadSeason(m_state, m_ui, newest);
  if (m_ui.menu().empty())
    InstallMainMenu(m_state, m_ui);
  else
    UpdateLeagueChecks(m_state, m_ui);
  drawStartScreen();
  m_state.Idle = true;
}

void Shell::drawStartScreen() {
  m_startScreen.draw(m_ui.canvas());
  m_ui.refresh();
}

void Shell::run() {
  while (!m_state.Quit) {
    const InputEvent e = m_ui.waitEvent();
    if (e.kind == InputEvent::Kind::Close) {
      if (m_ui.scriptUsedUp()) return;
      m_ui.cancelClose();
      AskExit(m_state, m_ui);
    } else if (e.kind == InputEvent::Kind::Menu) {
      m_ui.setMenuEnabled(false);
      menuEvent(e.code);
      m_ui.setMenuEnabled(true);
      // A close requested while the command ran is asked about now.
      if (m_ui.closing() && !m_state.Quit) {
        if (m_ui.scriptUsedUp()) return;
        m_ui.cancelClose();
        AskExit(m_state, m_ui);
      }
    }
    // With no view running, keys, wheel turns and clicks do nothing.
  }
}

}  // namespace kelvaro
