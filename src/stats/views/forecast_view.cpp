#include "stats/views/forecast_view.h"

#include <QImage>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "league/codepage.h"
#include "league/text_format.h"
#include "session/session.h"
#include "stats/views/chart.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"
#include "ui/dialog.h"
#include "ui/paging.h"
#include "ui/printing.h"

namespace kelvaro {
namespace {

using namespace ForecastRunsControl;

// How often the progress bar looks at the runs done, in milliseconds.
constexpr int PollMs = 40;

// The progress screen.
constexpr int BarLeft = 200;
constexpr int BarRight = 600;
constexpr int BarTop = 196;
constexpr int BarBottom = 214;

// The table page: one row per team from RowTop, RowStep apart while 20
// teams fit, closer for more.
constexpr int TableLeft = 8;
constexpr int HeaderY = 40;
constexpr int RowTop = 60;
constexpr int RowsBottom = 400;
constexpr int RowStep = 16;

// The heat map: names on the left, one column per final place.
constexpr int NamesX = 8;
constexpr int GridLeft = 136;
constexpr int GridTop = 50;
constexpr int GridWidth = 540;   // 30 pixels a place for 18 teams
constexpr int GridHeight = 324;  // 18 pixels a team for 18 teams
constexpr int MaxCellWidth = 30;
constexpr int MaxCellHeight = 18;
// A cell holds its whole percent while "100" fits in it.
constexpr int CellWidthForNumbers = 26;

// The colour scale beside the heat map, 100 % at its top.
constexpr int ScaleLeft = 712;
constexpr int ScaleRight = 731;
constexpr int ScaleTop = 70;
constexpr int ScaleBottom = 310;

constexpr int FootY = 420;
// "Seite 1/2" ends where it ended when the view had two pages.
constexpr int PageNumberRight = 776;

// ColourTable indices beside those of ui/bevel.h.
constexpr int Green = 2;
constexpr int Navy = 4;
constexpr int Red = 9;

// The darkest cell, as red, green and blue: a deep blue that keeps white
// digits readable.
constexpr int DarkestRed = 10, DarkestGreen = 30, DarkestBlue = 90;

const std::string FootLine = Utf8ToCp850("+/- Seite   L Läufe   N neu würfeln   D Drucken   X Ende");
const std::string StopHint = "ESC bricht ab";
const std::string RunsTitle = Utf8ToCp1252("Prognose: Zahl der Läufe");
const std::string RunsQuestion = Utf8ToCp1252("Läufe (1 bis 100000):");

// The shade of a chance, 0 (white) to 1 (darkest): the square root, so that
// the few percent of a middle place still show beside the sure places.
double Shade(double chance) { return std::sqrt(std::clamp(chance, 0.0, 1.0)); }

QRgb ShadeColour(double shade) {
  const auto mix = [shade](int dark) { return static_cast<int>(std::lround(255 + shade * (dark - 255))); };
  return qRgb(mix(DarkestRed), mix(DarkestGreen), mix(DarkestBlue));
}

// A number with one decimal, written with a point like the program's other
// figures and kelvaro-tool's forecast.
std::string OneDecimal(double value, bool sign = false) {
  std::string shown = Decimal(value, 0, 1);
  if (sign && shown[0] != '-') shown.insert(0, "+");
  // A value that rounds to zero shows no sign of its own.
  if (shown == "-0.0" || shown == "+0.0") shown = "0.0";
  return shown;
}

std::string RightIn(const std::string& text, int width) {
  return static_cast<int>(text.size()) >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string BandTitle(int first, int last) {
  return first == last ? "Platz " + str(first) : "Platz " + str(first) + "-" + str(last);
}

std::string TopTitle(const Forecast& f) { return BandTitle(1, std::max(1, f.Bands.TopPlaces)); }

// "Prognose 1. Bundesliga 25/26 nach dem 31. Spieltag" (DOS code page).
std::string Title(const Season& s) {
  return "Prognose " + s.LeagueTitle + " nach dem " + str(s.CurrentMatchday + 1) + ". Spieltag";
}

// "27 offene Spiele, 10000 Läufe, Startwert 1" (DOS code page).
std::string Figures(const Forecast& f) {
  return Utf8ToCp850(str(f.RemainingGames) + " offene Spiele, " + str(f.Runs) + " Läufe, Startwert " +
                     std::to_string(f.Seed));
}

// The table's header and rows, DOS code page, in the columns of the screen
// and of the printout alike.
std::string HeaderRow(const Forecast& f) {
  return Utf8ToCp850("Pl. Mannschaft      " + RightIn("Wert", 6) + RightIn("Punkte", 8) + RightIn("Tordiff", 9) +
                     RightIn("Meister", 9) + RightIn(TopTitle(f), 11) + RightIn("Abstieg", 8) +
                     RightIn("am ehesten", 12));
}

std::string TeamRow(const TeamForecast& row) {
  std::string name = row.Name;
  name.resize(15, ' ');
  // A place of three digits takes the blank after its point, so that the
  // columns stay under their heads.
  const std::string place =
      row.CurrentPlace + 1 < 100 ? right(row.CurrentPlace + 1, 2) + ". " : str(row.CurrentPlace + 1) + ".";
  return place + name + " " + right(std::lround(row.Rating), 6) + RightIn(OneDecimal(row.ExpectedPoints), 8) +
         RightIn(OneDecimal(row.ExpectedGoalDifference, true), 9) + RightIn(ForecastPercent(row.Champion), 9) +
         RightIn(ForecastPercent(row.Top), 11) + RightIn(ForecastPercent(row.Relegation), 8) +
         RightIn(str(row.MostLikelyPlace + 1) + ".", 10);
}

void Heading(Canvas& c, const Season& s, const Forecast& f) {
  c.selectFont(8);
  c.setOpaque(false);
  c.setTextColour(Black);
  c.text(TableLeft, 4, Title(s));
  c.text(TableLeft, 18, Figures(f));
}

void Frame(Canvas& c, int x1, int y1, int x2, int y2, int colour) {
  c.rect(x1, y1, x2, y2, colour);
  c.rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, colour);
}

// The colour scale: the shades from 100 % at the top down to 0 %, with
// the chances they stand for beside them.
void DrawScale(Canvas& c) {
  const int height = ScaleBottom - ScaleTop + 1;
  QImage scale(ScaleRight - ScaleLeft + 1, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const QRgb colour = ShadeColour(1.0 - static_cast<double>(y) / (height - 1));
    for (int x = 0; x < scale.width(); ++x) scale.setPixel(x, y, colour);
  }
  c.picture(ScaleLeft, ScaleTop, scale);
  c.rect(ScaleLeft - 1, ScaleTop - 1, ScaleRight + 1, ScaleBottom + 1, Black);
  c.setTextColour(Black);
  c.text(ScaleLeft - 14, ScaleTop - 22, "Chance");
  for (int percent : {100, 50, 25, 10, 5, 1, 0}) {
    const int y = ScaleBottom - static_cast<int>(std::lround(Shade(percent / 100.0) * (height - 1)));
    c.line(ScaleRight + 2, y, ScaleRight + 5, y, Black);
    c.text(ScaleRight + 8, y - 6, str(percent) + " %");
  }
}

// The progress screen: the runs done of all, as a number and a bar.
void DrawProgress(Ui& ui, const Season& s, int done, int runs) {
  Canvas& c = ui.canvas();
  c.clearToWhite();
  c.selectFont(8);
  c.setOpaque(false);
  c.setTextColour(Black);
  c.text(TableLeft, 4, Title(s));
  c.text(BarLeft, BarTop - 24, Utf8ToCp850("Prognose läuft ... " + str(done) + " von " + str(runs) + " Läufen"));
  c.rect(BarLeft, BarTop, BarRight, BarBottom, Black);
  const int filled = static_cast<int>(static_cast<long long>(BarRight - BarLeft - 2) * done / std::max(runs, 1));
  if (filled > 0) c.fillRect(BarLeft + 1, BarTop + 1, BarLeft + filled, BarBottom - 1, Navy);
  c.text(BarLeft, BarBottom + 12, StopHint);
  ui.refresh();
}

// Plays the forecast on a thread of its own while the bar counts the runs;
// ESC and closing the window stop it. Nothing when stopped.
std::optional<Forecast> RunForecast(AppState& state, Ui& ui, int runs, uint64_t seed) {
  const Season season = state.season;
  std::atomic<bool> cancel{false};
  std::atomic<int> done{0};
  std::atomic<bool> finished{false};
  ForecastOptions options;
  options.Runs = runs;
  options.Seed = seed;
  options.Cancel = &cancel;
  options.RunsDone = &done;
  Forecast result;
  ui.setBusy(true);
  std::thread worker([&] {
    result = ForecastFromFolder(season, state.DataFolder, options);
    finished = true;
  });
  int shown = -1;
  while (!finished) {
    const int now = done.load();
    if (now != shown) DrawProgress(ui, season, now, runs);
    shown = now;
    // The program waits in the event loop; a test script has no events to
    // wait for, only the thread.
    ui.pause(PollMs);
    if (ui.scripted()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    while (ui.pending() && !cancel) {
      const InputEvent e = ui.waitEvent();
      if (e.kind == InputEvent::Kind::Close || e.isChar(Typed::Escape)) cancel = true;
      if (e.isKey(Key::Escape)) {
        // The ESC typed after the key's press must not reach the next loop.
        ui.discardPending(InputEvent::Kind::Char, Typed::Escape);
        cancel = true;
      }
    }
    if (ui.closing()) cancel = true;
  }
  worker.join();
  ui.setBusy(false);
  if (result.Cancelled) return std::nullopt;
  return result;
}

// The runs dialog: true with the runs taken, false when cancelled. A wrong
// number is told and the dialog stays, the runs as they were.
bool AskRuns(Ui& ui, int& runs) {
  Dialog dialog(ui, ForecastRunsDialogNo, RunsTitle, 250, 150, 300, 120);
  dialog.label(dialog.anonymousId(), 16, 18, 170, 22, RunsQuestion);
  dialog.edit(Runs, 180, 16, 104, 24, str(runs), true);
  dialog.button(Ok, 40, 64, 100, 28, "&OK");
  dialog.button(Cancel, 160, 64, 100, 28, "&Abbruch");
  dialog.setDefaultButton(Ok);
  dialog.show();
  dialog.focus(Runs);
  for (;;) {
    const InputEvent e = ui.waitEvent();
    if (e.kind == InputEvent::Kind::Close) return false;
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != ForecastRunsDialogNo) continue;
    if (e.code == Cancel || e.code == Dialog::CloseBox) return false;
    if (e.code != Ok) continue;
    if (const std::optional<int> asked = ReadForecastRuns(dialog.text(Runs))) {
      runs = *asked;
      return true;
    }
    StandardAlert(
        ui, MessageIcon::Warning,
        "Die Zahl der Läufe muss eine ganze Zahl von 1 bis 100000 sein.\nEs bleibt bei " + str(runs) + " Läufen.", 1,
        "&OK");
    dialog.setText(Runs, str(runs));
    dialog.focus(Runs);
  }
}

class ForecastView {
 public:
  ForecastView(AppState& state, Ui& ui) : m_state(state), m_ui(ui) {}

  void run() {
    m_state.LeaveView = false;
    m_state.DialogCancelled = false;
    const Season& s = m_state.season;
    if (s.TeamCount == 0) {
      tell("Die Saison hat keine Mannschaften: es gibt nichts vorherzusagen.");
      return;
    }
    if (!play()) return;
    if (m_forecast.RemainingGames == 0) {
      tell("In der Saison " + Cp850ToUtf8(s.LeagueTitle) +
           " ist kein Spiel mehr offen: die Tabelle ist schon die Abschlusstabelle.");
      return;
    }
    RunChartKeyLoop(
        m_state, m_ui, [this] { draw(); }, [this](const ChartKey& key) { return act(key); });
  }

 private:
  void tell(const std::string& text) { StandardAlert(m_ui, MessageIcon::Information, text, 1, "&OK"); }

  // A new forecast with the runs and seed of the view; false when stopped.
  bool play() {
    std::optional<Forecast> f = RunForecast(m_state, m_ui, m_state.ForecastRuns, m_seed);
    if (!f) return false;
    // A season whose table does not fit the season file's counters has no
    // forecast to show.
    if (!f->Problem.empty()) {
      StandardAlert(m_ui, MessageIcon::Warning, f->Problem, 1, "&OK");
      return false;
    }
    m_forecast = std::move(*f);
    TellNotCounted(m_ui, m_forecast.NotCounted);
    return true;
  }

  // Leave when the window is to close during a new run. A new run stopped
  // with ESC keeps the forecast shown before, with its runs and seed.
  ChartKeyResult act(const ChartKey& key) {
    const int vk = key.VirtualKey;
    const int pages = ForecastPages(static_cast<int>(m_forecast.Teams.size()));
    if (key.Text == "+" || vk == Key::Right || vk == Key::PageDown) {
      m_page = NextPage(m_page, pages);
    } else if (key.Text == "-" || vk == Key::Left || vk == Key::PageUp) {
      m_page = PreviousPage(m_page, pages);
    } else if (key.Text == "L") {
      int runs = m_state.ForecastRuns;
      if (AskRuns(m_ui, runs)) {
        const int previousRuns = m_state.ForecastRuns;
        m_state.ForecastRuns = runs;
        if (!play()) m_state.ForecastRuns = previousRuns;
      }
    } else if (key.Text == "N") {
      ++m_seed;
      if (!play()) --m_seed;
    } else if (key.Text == "D") {
      if (PrintConfirm(m_ui, "Prognose ausdrucken")) PrintForecast(m_state, m_ui, m_forecast);
    } else {
      return ChartKeyResult::Ignored;
    }
    return m_ui.closing() ? ChartKeyResult::Leave : ChartKeyResult::Redraw;
  }

  // The table's pages first, then the heat map's.
  void draw() {
    Canvas& c = m_ui.canvas();
    const int teams = static_cast<int>(m_forecast.Teams.size());
    const int tablePages = ForecastPages(teams) / 2;
    if (m_page < tablePages)
      DrawForecastTable(c, m_state.season, m_forecast, m_page);
    else
      DrawForecastHeatMap(c, m_state.season, m_forecast, m_page - tablePages);
    c.selectFont(8);
    c.setOpaque(false);
    c.setTextColour(Black);
    c.text(TableLeft, FootY, FootLine);
    const std::string page = "Seite " + str(m_page + 1) + "/" + str(ForecastPages(teams));
    c.text(PageNumberRight - c.textWidth(page), FootY, page);
    m_ui.refresh();
  }

  AppState& m_state;
  Ui& m_ui;
  Forecast m_forecast;
  uint64_t m_seed = 1;
  int m_page = 0;
};

}  // namespace

std::string ForecastPercent(double chance) { return OneDecimal(100.0 * chance) + " %"; }

std::optional<int> ReadForecastRuns(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(' ');
  long value = 0;
  for (size_t i = first; i <= last; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > MaxForecastRuns) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

int ForecastPages(int teams) { return 2 * PageCount(teams); }

void DrawForecastTable(Canvas& c, const Season& s, const Forecast& f, int page) {
  c.clearToWhite();
  Heading(c, s, f);
  c.text(TableLeft, HeaderY, HeaderRow(f));
  const int width = c.textWidth(HeaderRow(f));
  c.line(TableLeft, HeaderY + 14, TableLeft + width, HeaderY + 14, Black);
  const int teams = static_cast<int>(f.Teams.size());
  const int perPage = ForecastPages(teams) == 2 ? teams : PageRows;
  const RowPage shown = RowsOnPage(teams, page, perPage);
  const int step = std::min(RowStep, (RowsBottom - RowTop) / std::max(perPage, 1));
  for (int row = 0; row < shown.Count; ++row) {
    const int place = shown.First + row;
    const int y = RowTop + row * step;
    // The rows of the two bands on a light ground, as the table marks them.
    const bool banded = place < f.Bands.TopPlaces || place >= teams - f.Bands.RelegationPlaces;
    if (banded) c.fillRect(TableLeft - 2, y - 2, TableLeft + width + 1, y + step - 3, Silver);
    c.text(TableLeft, y, TeamRow(f.Teams[place]));
  }
}

void DrawForecastHeatMap(Canvas& c, const Season& s, const Forecast& f, int page) {
  c.clearToWhite();
  Heading(c, s, f);
  const int teams = static_cast<int>(f.Teams.size());
  if (teams == 0) return;
  // A page holds every final place across and its block of teams down.
  const int perPage = ForecastPages(teams) == 2 ? teams : PageRows;
  const RowPage shown = RowsOnPage(teams, page, perPage);
  const int cellWidth = std::max(1, std::min(MaxCellWidth, GridWidth / teams));
  const int cellHeight = std::min(MaxCellHeight, GridHeight / perPage);
  const int right = GridLeft + teams * cellWidth;
  const int bottom = GridTop + shown.Count * cellHeight;

  // The place numbers across the top, centred over their columns; where
  // the columns are too narrow for every number, the first place and every
  // 2nd, 5th, 10th … place, as many as stand apart.
  const int widest = 8 * static_cast<int>(str(teams).size()) + 4;
  int every = 1;
  for (const int step : {1, 2, 5, 10, 20, 50}) {
    every = step;
    if (step * cellWidth >= widest) break;
  }
  int labelEnd = 0;
  for (int place = 0; place < teams; ++place) {
    if (place > 0 && (place + 1) % every != 0) continue;
    const std::string number = str(place + 1);
    const int width = 8 * static_cast<int>(number.size());
    const int x = GridLeft + place * cellWidth + (cellWidth - width) / 2;
    if (place > 0 && x < labelEnd + 4) continue;
    c.text(x, GridTop - 14, number);
    labelEnd = x + width;
  }

  // The cells as one picture: a shade for every chance above nothing.
  QImage cells(teams * cellWidth, std::max(shown.Count * cellHeight, 1), QImage::Format_RGB32);
  cells.fill(Qt::white);
  for (int row = 0; row < shown.Count; ++row)
    for (int place = 0; place < teams; ++place) {
      const double chance = f.Teams[shown.First + row].PlaceChance[place];
      if (chance <= 0) continue;
      const QRgb colour = ShadeColour(Shade(chance));
      for (int y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cells.scanLine(y));
        std::fill(line + place * cellWidth, line + (place + 1) * cellWidth, colour);
      }
    }
  c.picture(GridLeft, GridTop, cells);

  const bool numbers = cellWidth >= CellWidthForNumbers;
  for (int row = 0; row < shown.Count; ++row) {
    const TeamForecast& team = f.Teams[shown.First + row];
    const int y = GridTop + row * cellHeight;
    std::string name = team.Name;
    name.resize(15, ' ');
    c.setTextColour(Black);
    c.text(NamesX, y + (cellHeight - 12) / 2, name);
    for (int place = 0; place < teams; ++place) {
      const double chance = team.PlaceChance[place];
      const int x = GridLeft + place * cellWidth;
      const double shade = Shade(chance);
      const long percent = std::lround(100.0 * chance);
      // A number stands inside the frame of the most likely place: "100"
      // does not fit a cell narrower than 28 pixels (20 teams), whose full
      // shade and frame then say it alone.
      const int width = 8 * static_cast<int>(str(percent).size());
      if (numbers && percent > 0 && width + 4 <= cellWidth) {
        const std::string shown = str(percent);
        c.setTextColour(shade > 0.55 ? White : Black);
        c.text(x + cellWidth - 2 - width, y + (cellHeight - 12) / 2, shown);
      }
    }
  }
  // The grid over the cells.
  for (int place = 0; place <= teams; ++place)
    c.line(GridLeft + place * cellWidth, GridTop, GridLeft + place * cellWidth, bottom, Silver);
  for (int row = 0; row <= shown.Count; ++row)
    c.line(GridLeft, GridTop + row * cellHeight, right, GridTop + row * cellHeight, Silver);
  c.rect(GridLeft, GridTop, right, bottom, Black);

  // The bands: a green line after the top places, a red one before the
  // relegation places, their names under the grid.
  c.setTextColour(Black);
  if (f.Bands.TopPlaces > 0 && f.Bands.TopPlaces < teams) {
    const int x = GridLeft + f.Bands.TopPlaces * cellWidth;
    c.fillRect(x - 1, GridTop - 2, x + 1, bottom + 2, Green);
    const std::string title = TopTitle(f);
    c.text(std::max(GridLeft, x - c.textWidth(title) - 4), bottom + 6, title);
  }
  if (f.Bands.RelegationPlaces > 0 && f.Bands.RelegationPlaces < teams) {
    const int x = GridLeft + (teams - f.Bands.RelegationPlaces) * cellWidth;
    c.fillRect(x - 1, GridTop - 2, x + 1, bottom + 2, DarkRed);
    c.text(std::min(x + 4, right - c.textWidth("Abstieg")), bottom + 6, "Abstieg");
  }
  // What the frames and digits mean.
  Frame(c, GridLeft, bottom + 22, GridLeft + 23, bottom + 37, Red);
  c.text(GridLeft + 32, bottom + 24, "wahrscheinlichster Endplatz    Zahlen: Chance in Prozent");

  // The most likely place of each team, framed.
  for (int row = 0; row < shown.Count; ++row) {
    const int x = GridLeft + f.Teams[shown.First + row].MostLikelyPlace * cellWidth;
    const int y = GridTop + row * cellHeight;
    Frame(c, x, y, x + cellWidth, y + cellHeight, Red);
  }
  DrawScale(c);
}

void PrintForecast(AppState& state, Ui& ui, const Forecast& f) {
  const Season& s = state.season;
  Printer printer(ui, PrintFileName("Prognose", Cp850ToUtf8(s.LeagueTitle)));
  if (!printer.prepare()) return;
  printer.startDocument("Prognose");
  printer.setFont("Courier New", 10);
  const int width = printer.pageWidth();
  const int height = printer.pageHeight();
  const int w = printer.columnWidth();
  const int h = height / 60;
  int y = 2 * h;
  printer.text(w, y, DosToAnsi(Title(s)));
  y += h;
  printer.text(w, y, DosToAnsi(Figures(f)));
  y += 2 * h;
  const int lineEnd = w + w * static_cast<int>(HeaderRow(f).size());
  const auto header = [&] {
    printer.text(w, y, DosToAnsi(HeaderRow(f)));
    y += h;
    printer.line(w, y, lineEnd, y);
    y += h / 3;
  };
  header();
  // A table longer than the sheet goes on over the next, under its header again.
  for (size_t place = 0; place < f.Teams.size(); ++place) {
    if (y > height - h) {
      printer.newPage();
      y = 2 * h;
      header();
    }
    printer.text(w, y, DosToAnsi(TeamRow(f.Teams[place])));
    y += h;
  }
  // The heat map as its pages show it, across the page's width, each below
  // the last or on a sheet of its own.
  const int pictureHeight = width * Canvas::Height / Canvas::Width;
  double scale = static_cast<double>(width) / Canvas::Width;
  if (printer.dotsPerInch() > ScreenPrintDotsPerInch) scale = scale * ScreenPrintDotsPerInch / printer.dotsPerInch();
  const int mapPages = ForecastPages(static_cast<int>(f.Teams.size())) / 2;
  for (int page = 0; page < mapPages; ++page) {
    Canvas map;
    DrawForecastHeatMap(map, s, f, page);
    y += 2 * h;
    if (y + pictureHeight > height) {
      printer.newPage();
      y = 2 * h;
    }
    printer.picture(0, y, width, pictureHeight, map.rendered(scale));
    y += pictureHeight;
  }
  printer.endDocument();
}

void ShowForecast(AppState& state, Ui& ui) { ForecastView(state, ui).run(); }

}  // namespace kelvaro
