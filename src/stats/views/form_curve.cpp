#include "stats/views/form_curve.h"

#include <algorithm>

#include "league/codepage.h"
#include "league/text_format.h"
#include "session/matchday_picker.h"
#include "stats/form.h"
#include "stats/views/chart.h"
#include "stats/views/rank_chart.h"

namespace kelvaro {
namespace {

// In the DOS code page the canvas draws.
const std::string TitleStart = Utf8ToCp850("Formkurve für den ");

constexpr int Black = 0;

// The title line (text row 2) and the pairing's line (text row 4) above the
// plot area, at the text cells of font code 8.
constexpr int TitleX = 8;
constexpr int TitleY = 12;
constexpr int MatchdayNumberX = 152;  // the tipped matchday's number inside the title
constexpr int SpanX = 464;
constexpr int PairX = 40;
constexpr int PairY = 36;
constexpr int FormPointsX = 432;
constexpr int CellWidth = 8;
// Blanks over the pairing's line, up to the right rank scale.
constexpr int PairLineCells = 90;

class FormCurve {
 public:
  FormCurve(AppState& state, Ui& ui, FormViewState& view) : m_state(state), m_ui(ui), m_view(view) {}

  void run() {
    drawFrame();
    while (!m_done) {
      drawPass();
      handle(WaitRankChartKey(m_state, m_ui));
    }
    m_ui.waitMouseUp();
    m_ui.canvas().clearToWhite();
    // The key or click that ended the curve must not end the form table too.
    m_state.LeaveView = false;
    m_state.DialogCancelled = false;
  }

  // The title, the chart and the form places of every team before each
  // matchday up to the form table's; the first game.
  void drawFrame() {
    const Season& s = season();
    m_next = std::clamp<int>(s.NextMatchday, 0, s.MatchdayCount - 1);
    m_state.SelectedGame = 0;
    canvas().clearToSilver();
    say(TitleX, TitleY, Black, TitleStart + right(m_next + 1, 2) + ". Spieltag der " + s.LeagueTitle);
    DrawRankChartFrame(canvas(), s);
    buildHistory();
  }

  // The game SelectedGame of the tipped matchday: its teams, their curves,
  // form points and outcome letters. A game whose slots do not both hold a
  // team draws no curves.
  void drawPass() {
    const Season& s = season();
    const int game = m_state.SelectedGame;
    const int home = s.Fixture[m_next][2 * game];
    const int away = s.Fixture[m_next][2 * game + 1];
    say(MatchdayNumberX, TitleY, Black, right(m_next + 1, 2));
    // Both texts are as long, so one covers the other.
    say(SpanX, TitleY, Black,
        "(" + right(m_view.Span, 2) + (m_view.Span == 1 ? " letzter Spieltag)" : " letzte Spieltage)"));
    say(PairX, PairY, Black, std::string(PairLineCells, ' '));
    if (home >= s.TeamCount || away >= s.TeamCount) return;

    int x = PairX;
    x = sayOn(x, Black, "  Spiel" + right(game + 1, 2) + ":  ");
    x = sayOn(x, HomeCurveColour, s.TeamName[home]);
    x = sayOn(x, Black, " : ");
    sayOn(x, AwayCurveColour, s.TeamName[away]);

    const FormResult form = ComputeForm(s, m_state.FormParameter, m_next, m_view.Span);
    // One point more than the matchdays computed: the form before the
    // matchday after the form table's.
    const int shown = m_view.Matchday + 1;
    PlotRankCurve(canvas(), s, HomeCurveColour, home, m_history, shown);
    x = sayOn(FormPointsX, Black, "Formpunkte: ");
    x = sayOn(x, HomeCurveColour, right(form.pointsOf(home), 3));
    x = sayOn(x, Black, " :");
    sayOn(x, AwayCurveColour, right(form.pointsOf(away), 3));
    PlotRankCurve(canvas(), s, AwayCurveColour, away, m_history, shown);
    DrawOutcomeRows(canvas(), s, home, away, shown);
  }

 private:
  Canvas& canvas() { return m_ui.canvas(); }
  const Season& season() const { return m_state.season; }

  void say(int x, int y, int colour, const std::string& dos) { RankChartText(canvas(), x, y, colour, dos); }
  // Text on the pairing's line; returns where the next text starts.
  int sayOn(int x, int colour, const std::string& dos) {
    say(x, PairY, colour, dos);
    return x + CellWidth * static_cast<int>(dos.size());
  }

  void buildHistory() {
    m_history = BuildFormRankHistory(season(), m_state.FormParameter, m_view.Matchday, m_view.Span);
  }

  void handle(const ChartKey& key) {
    if (key.leaves() || m_state.DialogCancelled) {
      m_done = true;
      return;
    }
    ClearPlotArea(canvas(), season());
    navigationKey(key.VirtualKey);
    typedKey(key.Text);
    if (m_state.SelectedGame > season().GamesPerMatchday - 1) m_state.SelectedGame = 0;
  }

  // Keys by their virtual key code.
  void navigationKey(int virtualKey) {
    const Season& s = season();
    switch (virtualKey) {
      case Key::Right:
        m_view.Span = std::min(m_view.Span + 1, m_view.Matchday);
        buildHistory();
        break;
      case Key::Left:
        m_view.Span = std::max(m_view.Span - 1, 1);
        buildHistory();
        break;
      case Key::Up:
        m_next = std::min(m_next + 1, s.MatchdayCount - 1);
        break;
      case Key::Down:
        m_next = std::max(m_next - 1, std::min(1, s.MatchdayCount - 1));
        break;
      default:
        break;
    }
  }

  // Keys by the character they type (upper case; a number-pad digit as its
  // digit).
  void typedKey(const std::string& typed) {
    if (typed.size() != 1) return;
    const char c = typed[0];
    switch (c) {
      case '+':
        // Past the last game the pass starts again at the first.
        ++m_state.SelectedGame;
        break;
      case '-':
        if (--m_state.SelectedGame < 0) m_state.SelectedGame = season().GamesPerMatchday - 1;
        break;
      case '0':
        m_state.SelectedGame = 9;
        break;
      case '/':
        m_state.SelectedGame = 10;
        break;
      case '*':
        m_state.SelectedGame = 11;
        break;
      case 'T':
        pickMatchday();
        break;
      default:
        if (c >= '1' && c <= '9') m_state.SelectedGame = c - '1';
        break;
    }
  }

  // "T": the games of another matchday. The picker leaves the matchday it
  // showed last, whichever way it was closed; its LeaveView only closes it.
  void pickMatchday() {
    PickMatchday(m_state, m_ui, m_next);
    m_next = std::clamp(m_next, 0, season().MatchdayCount - 1);
    m_state.LeaveView = false;
    ClearPlotArea(canvas(), season());
  }

  AppState& m_state;
  Ui& m_ui;
  FormViewState& m_view;
  int m_next = 0;      // the matchday whose games are tipped (0-based)
  ByteGrid m_history;  // FormRankHistory: [team][matchday] = place in the form order
  bool m_done = false;
};

}  // namespace

void ShowFormCurve(AppState& state, Ui& ui, FormViewState& view) {
  const Season& s = state.season;
  if (s.TeamCount == 0 || s.MatchdayCount == 0 || s.GamesPerMatchday == 0) return;
  FormCurve(state, ui, view).run();
}

void DrawFormCurve(AppState& state, Ui& ui, FormViewState& view) {
  FormCurve curve(state, ui, view);
  curve.drawFrame();
  curve.drawPass();
}

}  // namespace kelvaro
