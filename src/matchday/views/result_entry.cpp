#include "matchday/views/result_entry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/text_format.h"
#include "matchday/result_fields.h"
#include "matchday/views/matchday_view.h"
#include "ui/alert_box.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string DialogTitle = "Bitte Ergebnisse eingeben:";
const std::string GoalsAlert = "Tore: bitte eine Zahl von 0 bis 127 eingeben.";
const std::string HalfTimeAlert = "Halbzeit: nicht mehr Tore als am Ende.";
const std::string OneSideAlert = "Bitte beide Tore eingeben oder X für ein gewertetes Spiel.";

// The given ids keep apart up to 50 teams; a bigger league numbers its rows
// from 1000 on so that no two controls share an id.
constexpr int MaxTeamsWithGivenIds = 50;

int RowTop(int slot) { return 13 * slot + 33; }

// Thirteen games fit the main window's height; a league of more games lists
// them twelve to a page, the page's number beside the heading and a scroll
// bar beside the games.
constexpr int WholeRows = 13;
constexpr int RowsPerPage = 12;
RowPages GameRowsOf(const Season& season) {
  const int games = (season.TeamCount + 1) / 2;
  return {games, games <= WholeRows ? std::max(games, 1) : RowsPerPage};
}
// The top of the row of the game in `slot` on its page.
int PlacedRowTop(const Season& season, int slot) { return RowTop(2 * GameRowsOf(season).placeOf(slot / 2)); }

// As high as its games and buttons; it opens 60 pixels down, or higher
// where a league of more than 22 teams would reach below the main window.
constexpr int ButtonHeight = 28;
int ButtonsTop(const Season& season) {
  const RowPages rows = GameRowsOf(season);
  return RowTop(std::max(0, std::min(rows.Rows, rows.PerPage) - 1) * 2) + 2 + 36;
}
int DialogHeight(const Season& season) { return ButtonsTop(season) + ButtonHeight + 12; }
int DialogTop(const Season& season) { return std::clamp(Canvas::Height - DialogHeight(season), 0, 60); }

// A slot is a game to enter when both of its teams are set.
bool HasPairing(const Season& season, int md, int slot) {
  return slot + 1 < season.TeamCount && season.Fixture[md][slot] < season.TeamCount &&
         season.Fixture[md][slot + 1] < season.TeamCount;
}

std::string HeadingText(const Season& season, int md) {
  return str(md + 1) + ". Spieltag, " + DosToAnsi(season.MatchdayDate[md]);
}

void ShowRow(Dialog& dialog, const ResultRowIds& row, bool shown) {
  for (int id : {row.homeName, row.awayName, row.homeHalf, row.awayHalf, row.homeFull, row.awayFull}) {
    if (QWidget* control = dialog.control(id)) {
      control->setVisible(shown);
      control->setEnabled(shown);
    }
  }
}

// The four goal fields of a row, in the order of GameField.
std::array<int, 4> FieldIds(const ResultRowIds& row) {
  return {row.homeHalf, row.awayHalf, row.homeFull, row.awayFull};
}

// Courier 16 pixels high in cells 9 pixels wide, so a heading such as
// "31. Spieltag, 24.04.2026" fits its 220-pixel label.
QFont DialogFont() {
  QFont font("Courier");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(16);
  font.setKerning(false);
  const qreal natural = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
  font.setLetterSpacing(QFont::AbsoluteSpacing, 9 - natural);
  return font;
}

// The separators ":", "(" and ")" stand in labels narrower than one
// character; centred, their glyph shows inside the label.
int Separator(Dialog& dialog, int x, int y, int width, const char* text) {
  const int id = dialog.anonymousId();
  dialog.label(id, x, y, width, 24, text);
  if (auto* label = qobject_cast<QLabel*>(dialog.control(id))) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return id;
}

// Returns the ids of each game row's controls, its separators included.
std::vector<std::vector<int>> BuildDialog(const Season& season, Dialog& dialog) {
  dialog.setFont(DialogFont());
  // Creation order is the Tab order: the two matchday buttons, then the
  // fields game by game, then OK and Abbruch.
  dialog.label(ResultControl::Heading, 54, 10, 220, 24, "");
  dialog.button(ResultControl::Previous, 34, 6, 20, 24, "-");
  dialog.button(ResultControl::Next, 280, 6, 20, 24, "+");
  std::vector<std::vector<int>> rowControls;
  for (int slot = 0; slot < season.TeamCount; slot += 2) {
    const int y = PlacedRowTop(season, slot);
    const ResultRowIds row = ResultRow(season.TeamCount, slot);
    std::vector<int> ids = {row.homeName, row.awayName, row.homeHalf, row.awayHalf, row.homeFull, row.awayFull};
    const auto separator = [&](int x, int width, const char* text) {
      ids.push_back(Separator(dialog, x, y + 2, width, text));
    };
    dialog.label(row.homeName, 4, y + 2, 154, 24, "");
    separator(177, 4, ":");
    dialog.label(row.awayName, 188, y + 2, 154, 24, "");
    separator(343, 8, "(");
    dialog.edit(row.homeHalf, 352, y, 30, 22, "", true);
    separator(385, 4, ":");
    dialog.edit(row.awayHalf, 389, y, 30, 22, "", true);
    separator(420, 8, ")");
    dialog.edit(row.homeFull, 440, y, 30, 22, "", true);
    separator(473, 4, ":");
    dialog.edit(row.awayFull, 477, y, 30, 22, "", true);
    rowControls.push_back(ids);
  }
  const RowPages rows = GameRowsOf(season);
  if (rows.count() > 1) {
    dialog.label(ResultControl::Page, 310, 10, 216, 22, "");
    const int barTop = RowTop(0) + 2;
    dialog.scrollBar(ResultControl::PageBar, 512, barTop, 14, RowTop(2 * (RowsPerPage - 1)) + 24 - barTop, 0,
                     rows.count() - 1, 0);
  }
  const int buttonsTop = ButtonsTop(season);
  dialog.button(ResultControl::Ok, 133, buttonsTop, 120, ButtonHeight, "&OK");
  dialog.button(ResultControl::Cancel, 273, buttonsTop, 120, ButtonHeight, "&Abbruch");
  // Enter in a goal field stores the matchday, as OK does; Tab still moves
  // from field to field.
  dialog.setDefaultButton(ResultControl::Ok);
  return rowControls;
}

// The Tab key press after opening and after "+"/"-": from the matchday
// buttons it moves the focus onto the first field of the first game.
void SendTab(Dialog& dialog) {
  dialog.focus(ResultControl::Next);
  dialog.focusNext();
}

// Dlg_0 with its own loop: "+" and "-" store and step, OK stores and
// closes, Abbruch and the close box close without storing.
class ResultEntry {
 public:
  ResultEntry(AppState& state, Ui& ui)
      : m_state(state),
        m_ui(ui),
        m_dialog(ui, ResultDialogNo, DialogTitle, 100, DialogTop(state.season), 530, DialogHeight(state.season)),
        m_rows(GameRowsOf(state.season)) {
    m_rowControls = BuildDialog(state.season, m_dialog);
    FillDialog(state, m_dialog);
    // The page that holds the first game the matchday view shows.
    showPage(m_rows.pageOf(state.FirstShownGame));
  }

  void run() {
    m_dialog.show();
    SendTab(m_dialog);
    m_state.DialogCancelled = true;
    while (!m_done) handle(m_ui.waitEvent());
  }

 private:
  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) {
      m_done = true;
      return;
    }
    if (e.kind == InputEvent::Kind::KeyDown && (e.code == Key::PageDown || e.code == Key::PageUp)) {
      turnTo(m_page + (e.code == Key::PageDown ? 1 : -1));
      return;
    }
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != ResultDialogNo) return;
    switch (e.code) {
      case ResultControl::PageBar:
        turnTo(m_dialog.value(ResultControl::PageBar));
        break;
      case ResultControl::Next:
        step(+1);
        break;
      case ResultControl::Previous:
        step(-1);
        break;
      case ResultControl::Ok:
        if (!StoreResults(m_state, m_ui, m_dialog, showSlot())) break;
        m_state.DialogCancelled = false;
        m_done = true;
        break;
      case ResultControl::Cancel:
      case Dialog::CloseBox:
        m_done = true;
        break;
      default:
        break;
    }
  }

  // Stores the matchday shown, then shows the one before or after it within the season.
  void step(int direction) {
    if (!StoreResults(m_state, m_ui, m_dialog, showSlot())) return;
    Season& season = m_state.season;
    season.CurrentMatchday =
        static_cast<uint8_t>(std::clamp(season.CurrentMatchday + direction, 0, season.MatchdayCount - 1));
    FillDialog(m_state, m_dialog);
    showPage(m_page);
    SendTab(m_dialog);
  }

  // Only the games of one page are shown and take the Tab key; the fields of
  // the other pages keep what was typed into them until the matchday is stored.
  void showPage(int page) {
    if (m_rows.count() <= 1) return;
    m_page = m_rows.clamp(page);
    ShowDialogPage(m_dialog, m_rowControls, m_rows, m_page, ResultControl::Page, ResultControl::PageBar);
    const Season& season = m_state.season;
    for (int slot = 0; slot < season.TeamCount; slot += 2)
      if (m_rows.pageOf(slot / 2) == m_page && !HasPairing(season, season.CurrentMatchday, slot))
        ShowRow(m_dialog, ResultRow(season.TeamCount, slot), false);
  }

  void turnTo(int page) {
    if (m_rows.count() <= 1) return;
    showPage(page);
    SendTab(m_dialog);
  }

  std::function<void(int)> showSlot() {
    return [this](int slot) { showPage(m_rows.pageOf(slot / 2)); };
  }

  AppState& m_state;
  Ui& m_ui;
  Dialog m_dialog;
  RowPages m_rows;
  std::vector<std::vector<int>> m_rowControls;
  int m_page = 0;
  bool m_done = false;
};

}  // namespace

ResultRowIds ResultRow(int teamCount, int slot) {
  if (teamCount <= MaxTeamsWithGivenIds)
    return {220 + slot, 245 + slot, 120 + slot, 145 + slot, 170 + slot, 195 + slot};
  const int base = 1000 + 3 * slot;  // six ids per row of two slots
  return {base, base + 1, base + 2, base + 3, base + 4, base + 5};
}

void FillDialog(const AppState& state, Dialog& dialog) {
  const Season& season = state.season;
  const int md = season.CurrentMatchday;
  dialog.setText(ResultControl::Heading, HeadingText(season, md));
  for (int slot = 0; slot < season.TeamCount; slot += 2) {
    const ResultRowIds row = ResultRow(season.TeamCount, slot);
    // A row without a pairing on this matchday shows nothing that could be
    // taken for another matchday's game.
    const bool game = HasPairing(season, md, slot);
    ShowRow(dialog, row, game);
    if (!game) continue;
    const int home = season.Fixture[md][slot];
    const int away = season.Fixture[md][slot + 1];
    dialog.setText(row.homeName, DosToAnsi(season.TeamName[home]));
    dialog.setText(row.awayName, DosToAnsi(season.TeamName[away]));
    dialog.setText(row.homeHalf, ResultFieldText(season.HalfTimeGoals[md][home]));
    dialog.setText(row.awayHalf, ResultFieldText(season.HalfTimeGoals[md][away]));
    dialog.setText(row.homeFull, ResultFieldText(season.Goals[md][home]));
    dialog.setText(row.awayFull, ResultFieldText(season.Goals[md][away]));
  }
}

bool StoreResults(AppState& state, Ui& ui, Dialog& dialog, const std::function<void(int slot)>& showSlot) {
  Season& season = state.season;
  const int md = season.CurrentMatchday;
  auto textsOf = [&dialog](const ResultRowIds& row) {
    GameFieldTexts texts;
    const std::array<int, 4> ids = FieldIds(row);
    for (int field = HomeHalf; field <= AwayFull; ++field) texts[field] = dialog.text(ids[field]);
    return texts;
  };
  // Every field is checked before anything is written, so a matchday is
  // stored whole or not at all.
  for (int slot = 0; slot < season.TeamCount; slot += 2) {
    if (!HasPairing(season, md, slot)) continue;
    const ResultRowIds row = ResultRow(season.TeamCount, slot);
    const GameFieldCheck check = CheckGameFields(textsOf(row));
    if (check.problem == GameFieldCheck::Problem::None) continue;
    const std::string& alert = check.problem == GameFieldCheck::Problem::HalfTimeAbove ? HalfTimeAlert
                               : check.problem == GameFieldCheck::Problem::OneSideOnly ? OneSideAlert
                                                                                       : GoalsAlert;
    if (showSlot) showSlot(slot);
    StandardAlert(ui, MessageIcon::Warning, alert, 1, "&OK");
    dialog.focus(FieldIds(row)[check.field]);
    return false;
  }
  bool changed = false;
  auto store = [&changed](uint8_t& stored, uint8_t code) {
    changed = changed || stored != code;
    stored = code;
  };
  for (int slot = 0; slot < season.TeamCount; slot += 2) {
    if (!HasPairing(season, md, slot)) continue;
    const int home = season.Fixture[md][slot];
    const int away = season.Fixture[md][slot + 1];
    const std::array<uint8_t, 4> codes = GameCodes(textsOf(ResultRow(season.TeamCount, slot)));
    store(season.HalfTimeGoals[md][home], codes[HomeHalf]);
    store(season.HalfTimeGoals[md][away], codes[AwayHalf]);
    store(season.Goals[md][home], codes[HomeFull]);
    store(season.Goals[md][away], codes[AwayFull]);
  }
  // Paging through unchanged matchdays leaves a saved season saved.
  if (changed) state.DataSaved = false;
  return true;
}

void EnterResults(AppState& state, Ui& ui, int position) {
  Season& season = state.season;
  const int md = state.FirstShownMd + position - 1;
  if (position < 1 || position > ShownMatchdays(season) || md >= season.MatchdayCount) return;
  DrawMatchdayView(state, ui);
  season.CurrentMatchday = static_cast<uint8_t>(md);
  ResultEntry(state, ui).run();
  DrawMatchdayView(state, ui);
}

}  // namespace kelvaro
