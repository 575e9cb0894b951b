#include "scorers/views/club_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "scorers/scorer_list.h"
#include "scorers/views/scorer_view.h"
#include "session/team_picker.h"

namespace kelvaro {
namespace {

// The summary row of a page stands one row below the last scorer shown; the
// area is blanked down to the lowest place a summary can take.
constexpr int LowestSummaryRow = ClubPageRows + 1;

class ClubView {
 public:
  ClubView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run() {
    while (!m_done) {
      PickTeam(m_state, m_ui, 110, 80);
      if (m_state.DialogCancelled) break;
      showClub(m_state.SelectedTeam);
    }
    // The scorer view's list ends one row above the lowest summary.
    Canvas& c = m_ui.canvas();
    c.selectFont(8);
    c.text(0, ListRowY(LowestSummaryRow), std::string(ScorerMarkColumn, ' '));
    m_ui.refresh();
  }

 private:
  // Every page of the club, each until the next key or click; ends the
  // view when that is ESC, "X" or the right button.
  void showClub(int team) {
    int pages = 1;
    for (int page = 0; page < pages && !m_done; ++page) {
      pages = DrawClubPage(m_state.season, m_ui.canvas(), team, page);
      m_ui.refresh();
      waitForNext();
    }
  }

  void waitForNext() {
    m_ui.waitMouseUp();
    for (;;) {
      const InputEvent e = m_ui.waitEvent();
      switch (e.kind) {
        case InputEvent::Kind::Close:
          m_done = true;
          return;
        case InputEvent::Kind::MouseDown:
          if (e.code == MouseButton::Right) m_done = true;
          return;
        case InputEvent::Kind::Char:
          if (e.code == Typed::Escape || e.code == 'x' || e.code == 'X') m_done = true;
          return;
        case InputEvent::Kind::KeyDown:
          // Keys that type a character come again as Char; the others
          // (cursor keys, page keys) go on here.
          if (e.code >= Key::PageUp && e.code <= Key::Down) return;
          break;
        default:
          break;
      }
    }
  }

  AppState& m_state;
  Ui& m_ui;
  bool m_done = false;
};

}  // namespace

int DrawClubPage(const Season& s, Canvas& c, int team, int page) {
  const std::vector<int> entries = ClubScorers(s, team);
  const int scorers = static_cast<int>(entries.size());
  const int pages = std::max(1, (scorers + ClubPageRows - 1) / ClubPageRows);
  const int first = page * ClubPageRows;
  const int shown = std::clamp(scorers - first, 0, ClubPageRows);
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  for (int k = 0; k < shown; ++k) c.text(0, ListRowY(k), ScorerRow(s, entries[static_cast<size_t>(first + k)]));
  const std::string blankRow(ScorerMarkColumn, ' ');
  for (int k = shown; k <= LowestSummaryRow; ++k) c.text(0, ListRowY(k), blankRow);
  std::string summary = ClubSummary(scorers, ClubGoals(s, entries));
  if (pages > 1) summary += "   Seite " + std::to_string(page + 1) + "/" + std::to_string(pages);
  c.text(0, ListRowY(std::max(shown, 1) + 1), summary);
  return pages;
}

void ShowClubScorers(AppState& state, Ui& ui) {
  if (state.season.ScorerCount > 0) ClubView(state, ui).run();
  ui.waitMouseUp();
}

}  // namespace kelvaro
