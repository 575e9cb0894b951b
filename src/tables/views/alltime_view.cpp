#include "tables/views/alltime_view.h"

#include <QDate>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "league/codepage.h"
#include "session/session.h"
#include "tables/alltime_table.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

constexpr int RowsShown = 20;
constexpr int PageUpLines = 10;
constexpr int PageDownLines = 18;

const std::array<std::string, AllTimeViews> PrintedViewNames = {"Gesamtbilanz", "Heimbilanz",
                                                                Utf8ToCp1252("Auswärtsbilanz")};

// Text cells of the working font: column c and row r (from 1) start at
// x = 8 (c − 1), y = 12 (r − 1).
int CellX(int column) { return 8 * (column - 1); }
int CellY(int row) { return 12 * (row - 1); }

void Tell(Ui& ui, const std::string& text) { ui.platform().messageBox(MessageIcon::Warning, text, 1, "&OK"); }

void ShowWaitScreen(Ui& ui, const std::string& fileName) {
  Canvas& c = ui.canvas();
  c.text(CellX(26), CellY(10), "B I T T E   W A R T E N !");
  c.text(CellX(24), CellY(12), "EWIGE TABELLE WIRD BERECHNET !");
  c.text(CellX(22), CellY(14), fileName + " wird gerade geladen !");
  ui.refresh();
}

void WriteAllTimeFileTelling(AppState& state, Ui& ui) {
  std::string error;
  if (!WriteAllTimeFile(state.DataFolder, state.AllTime, error))
    Tell(ui, "Die Datei " + AllTimeFileName(state.AllTime.LeagueCode) + " konnte nicht gespeichert werden.\n" + error);
}

}  // namespace

void ComputeAllTimeTable(AppState& state, Ui& ui) { ComputeAllTimeTable(state, ui, QDate::currentDate().year()); }

void ComputeAllTimeTable(AppState& state, Ui& ui, int currentYear) {
  Canvas& c = ui.canvas();
  c.clearToWhite();
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  ui.refresh();
  // A new computation counts the points the view showed last.
  const AllTimePoints points = state.AllTime.Points;
  std::vector<std::string> notCounted;
  const AllTimeResult result = ComputeAllTimeTable(
      state.DataFolder, state.season.LeagueCode, currentYear, state.AllTime,
      [&](const std::string& fileName) { ShowWaitScreen(ui, fileName); }, &notCounted);
  TellNotCounted(ui, notCounted);
  if (result == AllTimeResult::NoSeasons) return;
  if (result == AllTimeResult::TooManyClubs) {
    // The wait screen stays behind the alert and names the season that overflowed.
    Tell(ui, TooManyClubsMessage);
    return;
  }
  state.AllTime.Points = points;
  WriteAllTimeFileTelling(state, ui);
  AllTimeView(state, ui).run();
}

void ShowAllTimeTable(AppState& state, Ui& ui) {
  // A table computed for another league gives way to this league's file.
  const std::string code = AllTimeLeagueCode(state.season.LeagueCode);
  if (state.AllTime.LeagueCode != code) {
    const std::string name = AllTimeFileName(code);
    switch (ReadAllTimeFile(state.DataFolder, code, state.AllTime)) {
      case AllTimeFileResult::Ok:
        break;
      case AllTimeFileResult::Missing:
        return;
      case AllTimeFileResult::Invalid:
        Tell(ui, InvalidAllTimeFileMessage(name));
        return;
      case AllTimeFileResult::Unreadable:
        Tell(ui, "Die Datei " + name + " konnte nicht gelesen werden.");
        return;
    }
  }
  AllTimeView(state, ui).run();
}

void PrintAllTimeTables(AppState& state, Ui& ui) {
  AllTimeTable& table = state.AllTime;
  const std::string& title = state.season.LeagueTitle;
  Printer printer(ui, PrintFileName("Ewige Tabelle", Cp850ToUtf8(title)));
  if (!printer.prepare()) return;
  printer.startDocument("Ewige Tabelle");
  printer.setFont("Courier New", 10);
  const int height = printer.pageHeight();
  const int w = printer.columnWidth();
  const int h = height / 60;
  int y = 2 * h;
  for (int view = 0; view < AllTimeViews; ++view) {
    // A view starts on a new page when its rows (at most 57 of them) do not fit below.
    if (height - (std::min(table.RowCount - 1, 56) + 2) * h < y) {
      printer.newPage();
      y = 2 * h;
    }
    SortAllTime(table, view);
    printer.text(w, y, "Ewige Tabelle der " + DosToAnsi(title) + "  " + PrintedViewNames[view]);
    printer.text(w, y + h, DosToAnsi(AllTimePointsTitle(table.Points)));
    y += 2 * h;
    printer.text(w, y, "  " + AllTimeHeader);
    y += h;
    printer.line(2 * w, y, 79 * w, y);
    printer.line(2 * w, y + 1, 79 * w, y + 1);
    y += static_cast<int>(std::lround(h / 3.0));
    for (int rank = 0; rank < table.RowCount; ++rank) {
      printer.text(w, y, DosToAnsi(AllTimeRow(table, view, rank)));
      y += h;
      if (y > height - h) {
        printer.newPage();
        y = 2 * h;
      }
    }
    y += h;
  }
  printer.endDocument();
}

void AllTimeView::run() {
  m_state.AllTimeViewOn = true;
  m_state.LeaveView = false;
  m_page = 0;
  m_listTop = 1;
  m_ui.showVertical(0, std::max(0, m_state.AllTime.RowCount - 3), PageDownLines, 1, 0);
  m_ui.showHorizontal(0, AllTimeViews - 1, 1, 1, 0);
  draw();
  while (!m_state.LeaveView) handle(m_ui.waitEvent());
  m_ui.hideScrollBars();
  m_ui.canvas().clearToWhite();
  m_ui.refresh();
  m_state.AllTimeViewOn = false;
}

void AllTimeView::handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Close:
      m_state.LeaveView = true;
      break;
    case InputEvent::Kind::Char:
      key(e.code);
      break;
    case InputEvent::Kind::KeyDown:
      navigationKey(e.code);
      break;
    case InputEvent::Kind::Wheel:
      if (e.code > 0) moveTo(m_listTop - 1);
      if (e.code < 0) moveTo(m_listTop + 1);
      break;
    case InputEvent::Kind::VScroll:
      moveTo(e.code + 1);
      break;
    case InputEvent::Kind::HScroll:
      turnTo(std::clamp(e.code, 0, AllTimeViews - 1));
      break;
    default:
      break;
  }
  if (m_state.Quit) m_state.LeaveView = true;
}

void AllTimeView::key(int character) {
  switch (std::toupper(character & 0xFF)) {
    case '+':
      turnTo((m_page + 1) % AllTimeViews);
      break;
    case '-':
      turnTo((m_page + AllTimeViews - 1) % AllTimeViews);
      break;
    case 'P':
      switchPoints();
      break;
    case 'D':
      if (PrintConfirm(m_ui, "Ewige Tabellen ausdrucken")) PrintAllTimeTables(m_state, m_ui);
      // Printing sorted every view; the page shown is sorted and drawn again.
      draw();
      break;
    case 'X':
    case Typed::Escape:
      m_state.LeaveView = true;
      break;
    default:
      break;
  }
}

void AllTimeView::navigationKey(int vk) {
  switch (vk) {
    case Key::PageUp:
      moveTo(m_listTop - PageUpLines);
      break;
    case Key::PageDown:
      moveTo(m_listTop + PageDownLines);
      break;
    case Key::End:
      moveTo(lastTop());
      break;
    case Key::Home:
      moveTo(1);
      break;
    case Key::Up:
      moveTo(m_listTop - 1);
      break;
    case Key::Down:
      moveTo(m_listTop + 1);
      break;
    case Key::Right:
      turnTo(std::min(AllTimeViews - 1, m_page + 1));
      break;
    case Key::Left:
      turnTo(std::max(0, m_page - 1));
      break;
    default:
      break;
  }
}

// The last ListTop shows the last club in the bottom row; a table of up to
// 20 clubs never moves.
int AllTimeView::lastTop() const { return std::max(1, m_state.AllTime.RowCount - (RowsShown - 1)); }

void AllTimeView::moveTo(int listTop) {
  m_listTop = std::clamp(listTop, 1, lastTop());
  draw();
}

// Between the points as played and three points a win in every season; the
// all-time file follows, so that showing it again shows the same.
void AllTimeView::switchPoints() {
  AllTimeTable& table = m_state.AllTime;
  if (!table.TwoPointWinsKnown) {
    Tell(m_ui, "Die Datei " + AllTimeFileName(table.LeagueCode) +
                   " kennt die Siege der Zwei-Punkte-Jahre nicht. Bitte die ewige Tabelle neu berechnen.");
    draw();
    return;
  }
  table.Points = table.Points == AllTimePoints::AsPlayed ? AllTimePoints::ThreeForAll : AllTimePoints::AsPlayed;
  WriteAllTimeFileTelling(m_state, m_ui);
  draw();
}

void AllTimeView::turnTo(int page) {
  m_page = page;
  draw();
}

void AllTimeView::draw() {
  AllTimeTable& table = m_state.AllTime;
  Canvas& c = m_ui.canvas();
  // The whole picture anew: a shorter page leaves no rows of the one before.
  c.clearToWhite();
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  c.text(CellX(2), CellY(2), "Ewige Tabelle der " + m_state.season.LeagueTitle);
  c.text(CellX(2), CellY(3), AllTimePointsTitle(table.Points));
  c.text(CellX(78), CellY(32), "Weiter mit +/-/P/D/X");
  c.text(16, 37, AllTimeHeader);
  c.line(8, 52, 570, 52, 0);
  m_ui.setVerticalPosition(m_listTop - 1);
  m_ui.setHorizontalPosition(m_page);
  SortAllTime(table, m_page);
  c.text(CellX(58), CellY(2), AllTimeViewNames[m_page]);
  for (int row = 0; row < RowsShown; ++row) {
    const int rank = m_listTop - 1 + row;
    if (rank >= table.RowCount) break;
    c.text(0, 56 + 16 * row, AllTimeRow(table, m_page, rank));
  }
  // More clubs than rows: which ranks are shown, and the keys that move them.
  if (table.RowCount > RowsShown)
    c.text(CellX(2), CellY(32),
           Utf8ToCp850("Bild auf/ab  Plätze " + std::to_string(m_listTop) + "-" +
                       std::to_string(std::min<int>(m_listTop + RowsShown - 1, table.RowCount)) + " von " +
                       std::to_string(table.RowCount)));
  m_ui.refresh();
}

}  // namespace kelvaro
