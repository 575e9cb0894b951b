#include "tables/views/table_view.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "session/session.h"
#include "tables/table_export.h"
#include "tables/views/table_export_command.h"
#include "tables/views/table_printing.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// In the DOS code page the canvas draws.
// What follows the overall table's header in the Gesamt-Tabelle.
const std::string TotalBalanceHeader = "    g/u/v  Tore  Pkte   g/u/v  Tore  Pkte ";
// The column (from x = 12) where the right-hand table's header begins.
constexpr size_t RightHeaderColumn = 51;
constexpr int KeysLineY = 399;
constexpr int FirstRowY = 58;  // rank p stands at FirstRowY + (p + 1) * RowHeight (rowY)
constexpr int LineOfText = 11;
// The room of the rows between the header and the key line.
constexpr int RowsRoom = KeysLineY - 1 - LineOfText - FirstRowY;
// A league too big for one screen shows its ranks in parts at the row
// distance of the 22- and 24-team leagues.
constexpr int PartRowHeight = 13;
// The page hint stands at the end of the key line.
constexpr int PageHintX = 628;
const std::string TotalTitle = Utf8ToCp850("Gesamt-Tabelle für den");
const std::string HomeAwayHeading = Utf8ToCp850("zu Hause            auswärts");

// The line under the keys that says what "S" and "L" did; it is as wide as
// its longest text, so a shorter one covers a longer one.
constexpr int StatusX = 68;
constexpr int StatusY = 415;
constexpr size_t StatusColumns = 72;

std::string SeasonFileText(const AppState& state) { return Utf8ToCp850(FileNameOf(state.SeasonFilePath)); }

}  // namespace

int TableRowHeight(int teams) {
  if (TableRowPages(teams).paged()) return PartRowHeight;
  if (teams == 12) return 21;
  if (teams >= 14 && teams <= 18) return 17;
  if (teams == 20) return 15;
  // From 26 teams on 13 pixels would put the last rows on the key line
  // (y = 399); the rows close up to the 11 pixels of a line of text.
  const int fitting = (KeysLineY - 1 - LineOfText - FirstRowY) / std::max(teams, 1);
  return std::max(LineOfText, std::min(13, fitting));
}

RowPages TableRowPages(int teams) {
  // Up to 29 teams the rows close up to the 11 pixels of a line of text and
  // every rank stays on one screen.
  if (teams <= RowsRoom / LineOfText) return RowPages{teams, std::max(teams, 1)};
  return EvenRowPages(teams, RowsRoom / PartRowHeight);
}

void OpenTableView(AppState& state, Ui& ui) {
  if (state.season.TeamCount == 0 || state.season.MatchdayCount == 0) return;
  TableView(state, ui).run();
}

void TableView::run() {
  m_ui.canvas().clearToWhite();
  m_state.TableViewOn = true;
  m_state.TotalTableShown = false;
  m_state.LeftKind = 0;
  m_rowPage = 0;
  setRows();
  m_ui.canvas().selectFont(8);
  m_state.LeaveView = false;
  drawTablePage();
  while (!m_state.LeaveView) handle(m_ui.waitEvent());
  m_ui.hideScrollBars();
  m_state.TableViewOn = false;
  m_state.TotalTableShown = false;
}

void TableView::handle(const InputEvent& e) {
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
      wheel(e.code);
      break;
    case InputEvent::Kind::VScroll:
      scroll(e.code);
      break;
    case InputEvent::Kind::MouseDown:
      if (e.code == MouseButton::Right) m_state.LeaveView = true;
      break;
    default:
      break;
  }
  if (m_state.Quit) m_state.LeaveView = true;
}

// The row distance, the parts of the ranks and the scroll bar (one step a
// screen) for the season's team count; a reload may bring another.
void TableView::setRows() {
  const int teams = m_state.season.TeamCount;
  m_state.RowHeight = TableRowHeight(teams);
  m_rows = TableRowPages(teams);
  m_rowPage = m_rows.clamp(m_rowPage);
  m_ui.showVertical(0, lastScreen(), 1, 1, screen());
}

void TableView::drawTablePage() {
  const Season& s = m_state.season;
  Canvas& c = m_ui.canvas();
  const int k = m_state.LeftKind;
  m_ui.setVerticalPosition(screen());
  if (m_state.TotalTableShown) {
    c.clearToWhite();
    m_state.TotalTableShown = false;
    m_totalRowPage = -1;
  }
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  c.text(68, KeysLineY, TableKeysLine);
  drawPageHint();
  clearStatus();
  c.text(208, 6, "Tabellen der " + s.LeagueTitle);
  c.text(4, 33, s.TableTitle[k] + std::string(14, ' ') + s.TableTitle[k + 1]);
  const FigureWidths left = FigureWidthsOf(s, k);
  const FigureWidths right = FigureWidthsOf(s, k + 1);
  std::string header = k == 0 ? PlacesHeader(left) : PlainHeader(left);
  header.resize(std::max<size_t>(header.size() + 1, RightHeaderColumn), ' ');
  c.text(12, 55, header + PlainHeader(right));
  // Page 0's left rows are longer (previous place), and wide figures
  // lengthen a table: the underlines and rows of the page before go first.
  c.line(0, 69, Canvas::Width - 1, 69, 15);
  // Page 0's left rows hold the previous place as wide as the place.
  c.line(8, 69, (k == 0 ? 346 + 8 * (left.Place - 2) : 306) + 8 * left.extra(), 69, 0);
  c.line(413, 69, 713 + 8 * right.extra(), 69, 0);
  c.fillRect(0, rowY(0), Canvas::Width - 1, rowY(m_rows.PerPage - 1) + 11, 15);
  // The ranks before the part shown still decide a shared place at its top.
  const int first = m_rows.first(m_rowPage);
  ClearTieCarries(m_tieCarry);
  for (int p = 0; p < first; ++p) {
    ScreenRow(s, k, p, m_tieCarry[k], left);
    ScreenRow(s, k + 1, p, m_tieCarry[k + 1], right);
  }
  for (int p = first; p < m_rows.end(m_rowPage); ++p) {
    const int y = rowY(p - first);
    drawRow(k, p, 4, y, left);
    drawRow(k + 1, p, 412, y, right);
  }
  m_ui.refresh();
}

// The part of the ranks shown, where a page has more than one.
void TableView::drawPageHint() {
  if (!m_rows.paged()) return;
  m_ui.canvas().text(PageHintX, KeysLineY, PageHint("+/-", m_rowPage, m_rows.count()));
}

void TableView::drawRow(int kind, int p, int x, int y, const FigureWidths& widths) {
  m_ui.canvas().text(x, y, ScreenRow(m_state.season, kind, p, m_tieCarry[kind], widths));
}

void TableView::showTotalTable() {
  const Season& s = m_state.season;
  Canvas& c = m_ui.canvas();
  m_ui.setVerticalPosition(screen());
  c.clearToWhite();
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  // Wide figures of the overall table move the balance to the right.
  const FigureWidths widths = FigureWidthsOf(s, Overall);
  const int shift = 8 * (widths.extra() + widths.Place - 2);
  c.text(208, 6, "Tabellen der " + s.LeagueTitle);
  c.text(457 + shift, 25, "Bilanz");
  c.text(12, 33, TotalTitle + s.MatchdayHeading);
  c.text(411 + shift, 40, HomeAwayHeading);
  c.text(12, 55, PlacesHeader(widths) + TotalBalanceHeader);
  c.text(68, KeysLineY, TableKeysLine);
  drawPageHint();
  m_state.TotalTableShown = true;
  m_totalRowPage = m_rowPage;
  m_statusShown = false;  // cleared with the page
  c.line(8, 69, 676 + shift, 69, 0);
  ClearTieCarries(m_tieCarry);
  // The pieces without their trailing blanks (the page is drawn on white),
  // so that none covers the figures of the next; a piece moves right where
  // a record of the piece before it (home wins, draws and losses of ten and
  // more) would come closer than a blank to its figures.
  std::vector<std::array<std::string, 3>> pieces;
  for (int p = 0; p < s.TeamCount; ++p) {
    auto balance = TotalBalanceTexts(s, p);
    for (std::string& piece : balance) piece.erase(piece.find_last_not_of(' ') + 1);
    pieces.push_back(balance);
  }
  std::array<int, 3> x = {347 + shift, 421 + shift, 580 + shift};
  for (size_t piece = 1; piece < 3; ++piece)
    for (const auto& balance : pieces) {
      const int leading = static_cast<int>(std::min(balance[piece].find_first_not_of(' '), balance[piece].size()));
      const int reach = x[piece - 1] + 8 * static_cast<int>(balance[piece - 1].size()) + 8;
      x[piece] = std::max(x[piece], reach - 8 * leading);
    }
  // The columns are placed by every rank, so that they stand still from
  // one part to the next. From right to left, so that a piece's last figure
  // lies over the leading blank of the next piece where they share a pixel.
  const int first = m_rows.first(m_rowPage);
  const int end = m_rows.end(m_rowPage);
  for (int p = first; p < end; ++p)
    for (size_t piece = 3; piece-- > 0;) c.text(x[piece], rowY(p - first), pieces[static_cast<size_t>(p)][piece]);
  for (int p = 0; p < first; ++p) ScreenRow(s, Overall, p, m_tieCarry[Overall], widths);
  for (int p = first; p < end; ++p) drawRow(Overall, p, 4, rowY(p - first), widths);
  m_state.LeftKind = 6;
  m_ui.refresh();
}

// Pages 0 to 3 from their first ranks.
void TableView::showPage(int page) { showScreen(page * m_rows.count()); }

// The Gesamt-Tabelle is drawn anew only when it does not show that part already.
void TableView::showScreen(int screen) {
  screen = std::clamp(screen, 0, lastScreen());
  m_state.LeftKind = 2 * (screen / m_rows.count());
  m_rowPage = screen % m_rows.count();
  if (m_state.LeftKind < 6)
    drawTablePage();
  else if (!m_state.TotalTableShown || m_totalRowPage != m_rowPage)
    showTotalTable();
}

void TableView::key(int character) {
  const int c = std::toupper(character & 0xFF);
  switch (c) {
    case Typed::Escape:
    case 'X':
      m_state.LeaveView = true;
      break;
    case '+':
      showScreen(screen() + 1);
      break;
    case '-':
      // On the first screen "-" draws it again.
      showScreen(screen() - 1);
      break;
    case ' ':
    case '0':
    case '4':
      showPage(3);
      break;
    case '1':
    case '2':
    case '3':
      showPage(c - '1');
      break;
    case 'D':
      if (m_state.TotalTableShown)
        PrintTotalTable(m_state, m_ui);
      else if (PrintConfirm(m_ui, "Tabellen ausdrucken"))
        PrintTables(m_state, m_ui);
      break;
    case 'A':
      ExportTableFile(m_state, m_ui, m_state.TotalTableShown ? TableExport::TotalAscii : TableExport::TablesAscii);
      break;
    case 'H':
      ExportTableFile(m_state, m_ui, m_state.TotalTableShown ? TableExport::TotalHtml : TableExport::TablesHtml);
      break;
    case 'S': {
      m_ui.setBusy(true);
      const bool saved = SaveSeason(m_state, m_ui);
      m_ui.setBusy(false);
      // A failed save has told why in its own message.
      showStatus(saved ? "Die Spielzeit wurde in " + SeasonFileText(m_state) + " gesichert."
                       : std::string("Die Spielzeit wurde nicht gesichert."));
      break;
    }
    case 'L': {
      // A file that has gone leads to "Liga laden"; cancelling it keeps the
      // season shown, as a league switch does. A season read is shown at once.
      m_ui.setBusy(true);
      const bool loaded = LoadSeason(m_state, m_ui, m_state.SeasonFilePath, CancelledLoad::KeepSeason);
      m_ui.setBusy(false);
      if (loaded) {
        setRows();
        if (m_state.TotalTableShown)
          showTotalTable();
        else
          drawTablePage();
      }
      showStatus(loaded ? "Die Spielzeit wurde aus " + SeasonFileText(m_state) + " neu geladen."
                        : std::string("Die Spielzeit wurde nicht neu geladen."));
      break;
    }
    default:
      break;
  }
}

void TableView::showStatus(const std::string& dos) {
  Canvas& c = m_ui.canvas();
  c.selectFont(8);
  c.setTextColour(0);
  c.setBackground(15);
  c.setOpaque(true);
  std::string line = dos;
  if (line.size() < StatusColumns) line.resize(StatusColumns, ' ');
  c.text(StatusX, StatusY, line);
  m_statusShown = true;
  m_ui.refresh();
}

// A page turned leaves what "S" or "L" said behind.
void TableView::clearStatus() {
  if (!m_statusShown) return;
  m_ui.canvas().text(StatusX, StatusY, std::string(StatusColumns, ' '));
  m_statusShown = false;
}

void TableView::navigationKey(int vk) {
  switch (vk) {
    case Key::PageUp:
    case Key::Left:
    case Key::Up:
      showScreen(screen() - 1);
      break;
    case Key::PageDown:
    case Key::Right:
    case Key::Down:
      showScreen(screen() + 1);
      break;
    case Key::Home:
      showScreen(0);
      break;
    case Key::End:
      showScreen(lastScreen());
      break;
    default:
      break;
  }
}

void TableView::wheel(int delta) {
  if (delta > 0)
    showScreen(screen() - 1);
  else if (delta < 0)
    showScreen(screen() + 1);
}

void TableView::scroll(int position) { showScreen(position); }

}  // namespace kelvaro
