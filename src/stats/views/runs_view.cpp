#include "stats/views/runs_view.h"

#include <algorithm>
#include <numeric>

#include "league/codepage.h"
#include "league/text_format.h"
#include "stats/views/chart.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

constexpr int Left = 8;
constexpr int LeadersY = 20;
constexpr int LeaderColumnX = 404;
constexpr int ChoiceY = 58;
constexpr int HeaderY = 76;
constexpr int RowTop = 106;
constexpr int RowsBottom = 410;
constexpr int MaxRowStep = 16;
constexpr int FootY = 420;
// Where each kind's column begins in the rows of RunsTeamRow, in characters.
constexpr int FirstColumn = 20;
constexpr int ColumnChars = 13;

const std::string FootKeys = Utf8ToCp850("+/- Serie wählen   J längste/laufende   F1 Tasten   X Ende");
const std::string Legend = "(jz) laufende Serie";
// Where the legend stands after the keys of the foot line; where the table
// runs over more than one page, the page hint takes its place there and the
// legend moves up beside the line of the chosen run.
constexpr int LegendX = Left + 8 * 60;
constexpr int PageHintX = 560;

const char KindKeys[RunKinds] = {'S', 'U', 'O', 'N', 'T', 'G'};

std::string HelpText() {
  std::string text = "Sortieren nach der Serie:\n";
  for (int kind = 0; kind < RunKinds; ++kind)
    text += std::string(1, KindKeys[kind]) + "  " + RunKindTitles()[kind] + "\n";
  text +=
      "J  längste oder laufende Serie\n"
      "+ / -  nächste oder vorige Serie\n"
      "Bild ab / Bild auf  nächste oder vorige Seite\n"
      "Pos1 / Ende  erste oder letzte Seite\n"
      "X oder ESC  Ende";
  return text;
}

// The leader of a kind's longest runs in half the width of the page:
// "ungeschlagen: Bayern München, 20 (15.-34.)" (DOS code page).
std::string LeaderText(const Season& s, const SeasonRuns& runs, int kind) {
  const std::string title = Utf8ToCp850(RunKindNames()[kind]) + ": ";
  const int leader = RunLeader(runs, kind, false);
  if (leader < 0) return title + "-";
  const TeamRuns& t = runs.Teams[leader];
  const Run& run = t.Longest[kind];
  const std::string& name = s.TeamName[t.Team];
  const size_t end = name.find_last_not_of(". ");
  const std::string days = run.FirstMatchday == run.LastMatchday
                               ? str(run.FirstMatchday + 1) + "."
                               : str(run.FirstMatchday + 1) + ".-" + str(run.LastMatchday + 1) + ".";
  return title + name.substr(0, end == std::string::npos ? 0 : end + 1) + ", " + str(run.Games) + " (" + days + ")";
}

// "sortiert nach: längste Serie ohne Niederlage" (DOS code page).
std::string ChoiceLine(int choice) {
  const bool current = choice >= RunKinds;
  return Utf8ToCp850(std::string("sortiert nach: ") + (current ? "laufende Serie: " : "längste Serie: ") +
                     RunKindTitles()[choice % RunKinds]);
}

class RunsView {
 public:
  RunsView(AppState& state, Ui& ui) : m_state(state), m_ui(ui), m_runs(ComputeRuns(state.season)) {}

  void run() {
    if (m_runs.Teams.empty()) {
      m_state.LeaveView = false;
      StandardAlert(m_ui, MessageIcon::Information, "Die Saison hat keine Mannschaften: es gibt keine Serien.", 1,
                    "&OK");
      return;
    }
    RunChartKeyLoop(
        m_state, m_ui, [this] { draw(); }, [this](const ChartKey& key) { return act(key); });
  }

 private:
  // A new order starts on the first page, where its leaders stand.
  ChartKeyResult act(const ChartKey& key) {
    const int vk = key.VirtualKey;
    const int pages = RunsPages(static_cast<int>(m_runs.Teams.size()));
    if (vk == Key::PageDown) {
      m_page = NextPage(m_page, pages);
      return ChartKeyResult::Redraw;
    }
    if (vk == Key::PageUp) {
      m_page = PreviousPage(m_page, pages);
      return ChartKeyResult::Redraw;
    }
    if (vk == Key::Home || vk == Key::End) {
      m_page = vk == Key::Home ? 0 : pages - 1;
      return ChartKeyResult::Redraw;
    }
    if (key.Text == "+" || vk == Key::Right || vk == Key::Down) {
      m_choice = (m_choice + 1) % RunChoices;
    } else if (key.Text == "-" || vk == Key::Left || vk == Key::Up) {
      m_choice = (m_choice + RunChoices - 1) % RunChoices;
    } else if (key.Text == "J") {
      m_choice = (m_choice + RunKinds) % RunChoices;
    } else if (vk == Key::F1 || key.Text == "H") {
      StandardAlert(m_ui, MessageIcon::Information, HelpText(), 1, "&OK");
      return ChartKeyResult::Redraw;
    } else {
      const char* found = key.Text.size() == 1 ? std::find(KindKeys, KindKeys + RunKinds, key.Text[0]) : nullptr;
      if (!found || found == KindKeys + RunKinds) return ChartKeyResult::Ignored;
      m_choice = static_cast<int>(found - KindKeys) + (m_choice >= RunKinds ? RunKinds : 0);
    }
    m_page = 0;
    return ChartKeyResult::Redraw;
  }

  void draw() {
    Canvas& c = m_ui.canvas();
    DrawRuns(c, m_state.season, m_runs, m_choice, m_page);
    c.selectFont(8);
    c.setOpaque(false);
    c.setTextColour(Black);
    c.text(Left, FootY, FootKeys);
    const int pages = RunsPages(static_cast<int>(m_runs.Teams.size()));
    if (pages == 1) c.text(LegendX, FootY, Legend);
    DrawPageHint(c, PageHintX, FootY, "Bild ab/auf", m_page, pages);
    m_ui.refresh();
  }

  AppState& m_state;
  Ui& m_ui;
  SeasonRuns m_runs;
  int m_choice = UnbeatenRun;
  int m_page = 0;
};

const Run& ChosenRun(const TeamRuns& t, int choice) {
  return choice >= RunKinds ? t.Current[choice - RunKinds] : t.Longest[choice];
}

}  // namespace

std::vector<int> RunsSortOrder(const SeasonRuns& runs, int choice) {
  std::vector<int> order(runs.Teams.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ChosenRun(runs.Teams[a], choice).Games > ChosenRun(runs.Teams[b], choice).Games;
  });
  return order;
}

int RunsPages(int teams) { return PageCount(teams); }

void DrawRuns(Canvas& c, const Season& s, const SeasonRuns& runs, int choice, int page) {
  c.clearToWhite();
  c.selectFont(8);
  c.setOpaque(false);
  c.setTextColour(Black);
  c.text(Left, 4, "Serien " + s.LeagueTitle + " bis zum " + str(runs.LastMatchday + 1) + ". Spieltag");
  for (int kind = 0; kind < RunKinds; ++kind)
    c.text(Left + (kind % 2) * LeaderColumnX, LeadersY + (kind / 2) * 12, LeaderText(s, runs, kind));

  // The chosen column on a light ground, its head in red.
  const int kind = choice % RunKinds;
  const int columnX = Left + 8 * (FirstColumn + kind * ColumnChars);
  const int teams = static_cast<int>(runs.Teams.size());
  const int pages = RunsPages(teams);
  const RowPage shown = RowsOnPage(teams, std::clamp(page, 0, pages - 1), pages == 1 ? teams : PageRows);
  const int step = std::min(MaxRowStep, (RowsBottom - RowTop) / std::max(pages == 1 ? teams : PageRows, 1));
  c.fillRect(columnX + 4, HeaderY - 2, columnX + 8 * ColumnChars + 2, RowTop + shown.Count * step - 2, Silver);
  // The chosen head is drawn once, in red; the black heading leaves its place blank.
  const std::vector<std::string> header = RunsHeaderRows();
  const size_t chosenAt = static_cast<size_t>(FirstColumn + kind * ColumnChars + 1);
  const std::string chosenHead = header[0].substr(chosenAt, ColumnChars - 1);
  std::string otherHeads = header[0];
  otherHeads.replace(chosenAt, chosenHead.size(), std::string(chosenHead.size(), ' '));
  c.text(Left, HeaderY, otherHeads);
  c.text(Left, HeaderY + 12, header[1]);
  c.setTextColour(DarkRed);
  c.text(columnX + 8, HeaderY, chosenHead);
  c.setTextColour(Black);
  c.line(Left, HeaderY + 26, Left + 8 * static_cast<int>(header[1].size()), HeaderY + 26, Black);
  c.text(Left, ChoiceY, ChoiceLine(choice));
  if (pages > 1) c.text(LegendX, ChoiceY, Legend);

  const std::vector<int> order = RunsSortOrder(runs, choice);
  for (int i = 0; i < shown.Count; ++i) {
    const int place = shown.First + i;
    c.text(Left, RowTop + i * step, RunsTeamRow(s, runs.Teams[order[place]], place));
  }
}

void ShowRuns(AppState& state, Ui& ui) { RunsView(state, ui).run(); }

}  // namespace kelvaro
