#include "stats/views/form_table.h"

#include <algorithm>
#include <cctype>

#include "stats/form.h"
#include "stats/views/form_parameters_dialog.h"
#include "ui/paging.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// Font code 8 lays text out in cells of 8 × 12 pixels; columns and rows
// count from 1.
constexpr int CellWidth = 8;
constexpr int CellHeight = 12;

// The page hint under the key help, where the cross table has it.
constexpr int PageHintX = 560;
constexpr int PageHintY = 420;

constexpr int White = 15;
constexpr int Black = 0;

}  // namespace

void ShowFormTable(AppState& state, Ui& ui) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0) return;
  FormTableView(state, ui).run();
}

FormTableView::FormTableView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {
  m_view.Matchday = FormTableMatchday(state.season);
  m_view.Span = state.season.RecentSpan;
}

void FormTableView::run() {
  const Season& s = m_state.season;
  // Both flags may be left set by an earlier view or a cancelled dialog;
  // they must not end this view before it shows anything.
  m_state.LeaveView = false;
  m_state.DialogCancelled = false;
  m_ui.canvas().clearToWhite();
  m_ui.showVertical(1, std::max(s.MatchdayCount - 1, 1), 1, 1, m_view.Matchday);
  while (!m_done) {
    draw();
    m_redraw = false;
    while (!m_redraw && !m_done) handle(m_ui.waitEvent());
  }
  m_ui.hideScrollBars();
  m_state.LeaveView = false;
  m_state.DialogCancelled = false;
}

void FormTableView::draw() {
  const Season& s = m_state.season;
  const FormTable table = BuildFormTable(s, m_state.FormParameter, m_view.Matchday, m_view.Span, m_page);
  m_view.Span = table.Span;
  m_ui.setVerticalPosition(m_view.Matchday);
  // The window is cleared for every pass: a longer text of the pass before
  // (a team's form points of four digits, a surprise count of two) would
  // otherwise stay beside a shorter one.
  Canvas& c = m_ui.canvas();
  c.clearToWhite();
  c.selectFont(8);
  c.setTextColour(Black);
  c.setBackground(White);
  c.setOpaque(true);
  for (const FormScreenText& text : table.Texts)
    c.text(CellWidth * (text.Column - 1), CellHeight * (text.Row - 1), text.Text);
  DrawPageHint(c, PageHintX, PageHintY, "+/-", m_page, FormTablePages(s.TeamCount));
  m_ui.refresh();
}

void FormTableView::handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Close:
      m_done = true;
      break;
    case InputEvent::Kind::KeyDown:
      key(e.code);
      break;
    case InputEvent::Kind::Wheel:
      if (e.code > 0) showMatchday(m_view.Matchday - 1);
      if (e.code < 0) showMatchday(m_view.Matchday + 1);
      break;
    case InputEvent::Kind::VScroll:
      showMatchday(e.code);
      break;
    case InputEvent::Kind::MouseDown:
      if (e.code == MouseButton::Right) m_done = true;
      break;
    default:
      break;
  }
  if (m_state.Quit) m_done = true;
}

// Matchday 1 is the first with a form before it; the last matchday is the
// last with games to tip.
void FormTableView::showMatchday(int md) {
  const int last = m_state.season.MatchdayCount - 1;
  m_view.Matchday = std::min(std::max(md, 1), last);
  m_redraw = true;
}

void FormTableView::key(int virtualKey) {
  m_redraw = true;
  switch (virtualKey) {
    case Key::Right:
      m_view.Span = std::min(m_view.Span + 1, m_view.Matchday);
      break;
    case Key::Left:
      m_view.Span = std::max(m_view.Span - 1, 1);
      break;
    case Key::Down:
      showMatchday(m_view.Matchday + 1);
      break;
    case Key::Up:
      showMatchday(m_view.Matchday - 1);
      break;
    case Key::NumpadPlus:
    case Key::OemPlus:
    case Key::PageDown:
      m_page = NextPage(m_page, FormTablePages(m_state.season.TeamCount));
      break;
    case Key::NumpadMinus:
    case Key::OemMinus:
    case Key::PageUp:
      m_page = PreviousPage(m_page, FormTablePages(m_state.season.TeamCount));
      break;
    case Key::Home:
      m_page = 0;
      break;
    case Key::End:
      m_page = FormTablePages(m_state.season.TeamCount) - 1;
      break;
    case 'D':
      dropTyped(virtualKey);
      ScreenPrintCommand(m_ui);
      break;
    case 'K':
    case 'F':
      dropTyped(virtualKey);
      runFormCurve();
      break;
    case 'P':
      dropTyped(virtualKey);
      editParameters();
      break;
    case 'X':
    case Key::Escape:
      dropTyped(virtualKey);
      m_done = true;
      break;
    default:
      break;
  }
}

// The curve alone takes the keys and the wheel while it runs; the span it
// changes stays for the table.
void FormTableView::runFormCurve() {
  m_ui.hideScrollBars();
  ShowFormCurve(m_state, m_ui, m_view);
  const Season& s = m_state.season;
  m_ui.showVertical(1, std::max(s.MatchdayCount - 1, 1), 1, 1, m_view.Matchday);
  if (m_ui.closing()) m_done = true;
}

void FormTableView::editParameters() {
  EditFormParameters(m_state, m_ui);
  m_ui.waitMouseUp();
  if (m_ui.closing()) m_done = true;
}

void FormTableView::dropTyped(int virtualKey) {
  m_ui.discardPending(InputEvent::Kind::Char, virtualKey);
  m_ui.discardPending(InputEvent::Kind::Char, std::tolower(virtualKey));
}

}  // namespace kelvaro
