#include "tables/views/cross_table_view.h"

#include <algorithm>

#include "league/codepage.h"
#include "league/text_format.h"
#include "stats/balance.h"
#include "stats/views/chart.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"
#include "ui/paging.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

// The grid: names on the left, the short names over the columns on two
// staggered lines so that five letters fit over columns narrower than them.
constexpr int NamesX = 4;
constexpr int TitleX = 8;
constexpr int GridLeft = 156;
constexpr int GridRight = 796;
constexpr int HeadY = 22;
constexpr int GridTop = 50;
constexpr int GridBottom = 396;
constexpr int MaxRowHeight = 20;
constexpr int InfoY = 404;
constexpr int FootY = 420;
constexpr int PageHintX = 560;
// The characters of a row's place and name left of the grid.
constexpr size_t NameCells = 18;

const std::string FootLine = Utf8ToCp850("Klick: Spiel   D Drucken   X Ende");

std::string Unpadded(const std::string& name) {
  const size_t end = name.find_last_not_of(". ");
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// The block of teams a page shows: rows and columns each in blocks of
// CrossTablePageTeams, the pages running along the columns first.
struct PageBlock {
  int firstRow = 0;
  int rows = 0;
  int firstColumn = 0;
  int columns = 0;
};

PageBlock BlockOf(int teams, int page) {
  const int blocks = PageCount(teams, CrossTablePageTeams);
  const RowPage rows = RowsOnPage(teams, page / blocks, CrossTablePageTeams);
  const RowPage columns = RowsOnPage(teams, page % blocks, CrossTablePageTeams);
  return {rows.First, rows.Count, columns.First, columns.Count};
}

int ColumnWidth(const PageBlock& b) { return (GridRight - GridLeft) / std::max(b.columns, 1); }
int RowHeight(const PageBlock& b) { return std::min(MaxRowHeight, (GridBottom - GridTop) / std::max(b.rows, 1)); }

std::string Title(const Season& s) { return "Kreuztabelle " + s.LeagueTitle; }

class CrossTableView {
 public:
  CrossTableView(AppState& state, Ui& ui) : m_state(state), m_ui(ui), m_table(BuildCrossTable(state.season)) {}

  void run() {
    if (m_table.size() < 2) {
      m_state.LeaveView = false;
      StandardAlert(m_ui, MessageIcon::Information, "Die Saison hat keine Mannschaften für eine Kreuztabelle.", 1,
                    "&OK");
      return;
    }
    RunChartKeyLoop(
        m_state, m_ui, [this] { draw(); }, [this](const ChartKey& key) { return act(key); });
  }

 private:
  ChartKeyResult act(const ChartKey& key) {
    const int vk = key.VirtualKey;
    const int pages = CrossTablePages(m_table.size());
    if (key.Text == "+" || vk == Key::Right || vk == Key::PageDown) {
      m_page = NextPage(m_page, pages);
      m_row = m_column = -1;
    } else if (key.Text == "-" || vk == Key::Left || vk == Key::PageUp) {
      m_page = PreviousPage(m_page, pages);
      m_row = m_column = -1;
    } else if (key.Text == "D") {
      if (PrintConfirm(m_ui, "Kreuztabelle ausdrucken")) print();
    } else if (key.Button == MouseButton::Left) {
      int row = -1;
      int column = -1;
      if (!CrossTableCellAt(m_table, m_page, key.X, key.Y, row, column)) return ChartKeyResult::Ignored;
      m_row = row;
      m_column = column;
    } else {
      return ChartKeyResult::Ignored;
    }
    return ChartKeyResult::Redraw;
  }

  void draw() {
    Canvas& c = m_ui.canvas();
    DrawCrossTable(c, m_state.season, m_table, m_page, m_row, m_column);
    c.selectFont(8);
    c.setOpaque(false);
    c.setTextColour(Black);
    c.text(NamesX, FootY, FootLine);
    DrawPageHint(c, PageHintX, FootY, "+/-", m_page, CrossTablePages(m_table.size()));
    m_ui.refresh();
  }

  // Every page as the screen shows it, one picture across the paper's width each.
  void print() {
    const Season& s = m_state.season;
    Printer printer(m_ui, PrintFileName("Kreuztabelle", Cp850ToUtf8(s.LeagueTitle)));
    if (!printer.prepare()) return;
    printer.startDocument("Kreuztabelle");
    printer.setFont("Courier New", 10);
    const int width = printer.pageWidth();
    const int h = printer.pageHeight() / 60;
    const int pictureHeight = width * Canvas::Height / Canvas::Width;
    double scale = static_cast<double>(width) / Canvas::Width;
    if (printer.dotsPerInch() > ScreenPrintDotsPerInch) scale = scale * ScreenPrintDotsPerInch / printer.dotsPerInch();
    const int pages = CrossTablePages(m_table.size());
    for (int page = 0; page < pages; ++page) {
      if (page > 0) printer.newPage();
      Canvas shown;
      DrawCrossTable(shown, s, m_table, page);
      printer.text(printer.columnWidth(), 2 * h, DosToAnsi(Title(s)));
      printer.picture(0, 4 * h, width, pictureHeight, shown.rendered(scale));
    }
    printer.endDocument();
  }

  AppState& m_state;
  Ui& m_ui;
  CrossTable m_table;
  int m_page = 0;
  int m_row = -1;
  int m_column = -1;
};

}  // namespace

int CrossTablePages(int teams) {
  const int blocks = PageCount(teams, CrossTablePageTeams);
  return blocks * blocks;
}

bool CrossTableCellAt(const CrossTable& table, int page, int x, int y, int& row, int& column) {
  const PageBlock b = BlockOf(table.size(), page);
  const int width = ColumnWidth(b);
  const int height = RowHeight(b);
  if (x < GridLeft || y < GridTop) return false;
  const int r = (y - GridTop) / height;
  const int c = (x - GridLeft) / width;
  if (r >= b.rows || c >= b.columns) return false;
  row = b.firstRow + r;
  column = b.firstColumn + c;
  return true;
}

std::string CrossCellLine(const Season& s, const CrossTable& table, int row, int column) {
  const std::string pairing =
      Unpadded(s.TeamName[table.Teams[row]]) + " - " + Unpadded(s.TeamName[table.Teams[column]]);
  if (row == column) return pairing;
  const CrossCell& cell = table.cell(row, column);
  if (cell.Matchday < 0) return pairing + Utf8ToCp850(": kein Spiel im Spielplan");
  const std::string when = str(cell.Matchday + 1) + ". Spieltag am " + s.MatchdayDate[cell.Matchday];
  if (!cell.played()) return pairing + ", noch nicht gespielt, " + when;
  return pairing + " " + CrossResult(cell) + " " + CrossHalfTime(cell) + ", " + when;
}

void DrawCrossTable(Canvas& c, const Season& s, const CrossTable& table, int page, int selectedRow,
                    int selectedColumn) {
  c.clearToWhite();
  c.selectFont(8);
  c.setOpaque(false);
  c.setTextColour(Black);
  c.text(TitleX, 4, Title(s));
  const PageBlock b = BlockOf(table.size(), page);
  if (b.rows == 0 || b.columns == 0) return;
  const int width = ColumnWidth(b);
  const int height = RowHeight(b);
  const int gridRight = GridLeft + b.columns * width;
  const int bottom = GridTop + b.rows * height;
  const std::vector<std::string> shortNames = ShortTeamNames(s, table.Teams);

  // The short names over their columns, every other one a line lower.
  for (int col = 0; col < b.columns; ++col) {
    const std::string& name = shortNames[b.firstColumn + col];
    const int x = GridLeft + col * width + (width - c.textWidth(name)) / 2;
    c.text(x, HeadY + (col % 2) * 13, name);
  }
  for (int row = 0; row < b.rows; ++row) {
    const int team = b.firstRow + row;
    const int y = GridTop + row * height;
    // A place of three digits takes the name's last character (a padding
    // dot in all but the longest names), so that the name ends before the grid.
    const std::string number = right(team + 1, 2) + ".";
    std::string name = s.TeamName[table.Teams[team]];
    name.resize(NameCells - number.size(), ' ');
    c.setTextColour(Black);
    c.text(NamesX, y + (height - 12) / 2, number + name);
    for (int col = 0; col < b.columns; ++col) {
      const int opponent = b.firstColumn + col;
      const int x = GridLeft + col * width;
      if (team == opponent) {
        c.fillRect(x, y, x + width, y + height, Silver);
        continue;
      }
      const CrossCell& cell = table.cell(team, opponent);
      const std::string result = CrossResult(cell);
      if (result.empty()) continue;
      c.setTextColour(OutcomeColour(CrossOutcome(cell)));
      c.text(x + (width - c.textWidth(result)) / 2 + 1, y + (height - 12) / 2, result);
    }
  }
  for (int col = 0; col <= b.columns; ++col)
    c.line(GridLeft + col * width, GridTop, GridLeft + col * width, bottom, Silver);
  for (int row = 0; row <= b.rows; ++row)
    c.line(GridLeft, GridTop + row * height, gridRight, GridTop + row * height, Silver);
  c.rect(GridLeft, GridTop, gridRight, bottom, Black);

  const bool shown = selectedRow >= b.firstRow && selectedRow < b.firstRow + b.rows &&
                     selectedColumn >= b.firstColumn && selectedColumn < b.firstColumn + b.columns;
  if (!shown) return;
  const int x = GridLeft + (selectedColumn - b.firstColumn) * width;
  const int y = GridTop + (selectedRow - b.firstRow) * height;
  c.rect(x, y, x + width, y + height, Black);
  c.rect(x + 1, y + 1, x + width - 1, y + height - 1, Black);
  c.setTextColour(Black);
  c.text(NamesX, InfoY, CrossCellLine(s, table, selectedRow, selectedColumn));
}

void ShowCrossTable(AppState& state, Ui& ui) { CrossTableView(state, ui).run(); }

}  // namespace kelvaro
