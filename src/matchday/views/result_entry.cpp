#include "matchday/views/result_entry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "league/codepage.h"
#include "league/text_format.h"
#include "matchday/result_fields.h"
#include "matchday/views/matchday_view.h"
#include "ui/alert_box.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

const std::string DialogTitle = "Bitte Ergebnisse eingeben:";
const std::string GoalsRangeAlert = "Tore: bitte eine Zahl von 0 bis 127 eingeben.";

// The given ids keep apart up to 50 teams; a bigger league numbers its rows
// from 1000 on so that no two controls share an id.
constexpr int MaxTeamsWithGivenIds = 50;

int RowTop(int slot) { return 13 * slot + 33; }

// A slot is a game to enter when both of its teams are set.
bool HasPairing(const Season& s, int md, int slot) {
  return slot + 1 < s.TeamCount && s.Fixture[md][slot] < s.TeamCount && s.Fixture[md][slot + 1] < s.TeamCount;
}

std::string HeadingText(const Season& s, int md) {
  return str(md + 1) + ". Spieltag, " + DosToAnsi(s.MatchdayDate[md]);
}

void ShowRow(Dialog& d, const ResultRowIds& r, bool shown) {
  for (int id : {r.homeName, r.awayName, r.homeHalf, r.awayHalf, r.homeFull, r.awayFull}) {
    if (QWidget* w = d.control(id)) {
      w->setVisible(shown);
      w->setEnabled(shown);
    }
  }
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
void Separator(Dialog& d, int x, int y, int width, const char* text) {
  const int id = d.anonymousId();
  d.label(id, x, y, width, 24, text);
  if (auto* l = qobject_cast<QLabel*>(d.control(id))) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void BuildDialog(const Season& s, Dialog& d) {
  d.setFont(DialogFont());
  // Creation order is the Tab order: the two matchday buttons, then the
  // fields game by game, then OK and Abbruch.
  d.label(ResultIds::Heading, 54, 10, 220, 24, "");
  d.button(ResultIds::Previous, 34, 6, 20, 24, "-");
  d.button(ResultIds::Next, 280, 6, 20, 24, "+");
  int lastLabelTop = RowTop(0) + 2;
  for (int slot = 0; slot < s.TeamCount; slot += 2) {
    const int y = RowTop(slot);
    const ResultRowIds r = ResultRow(s.TeamCount, slot);
    d.label(r.homeName, 4, y + 2, 154, 24, "");
    Separator(d, 177, y + 2, 4, ":");
    d.label(r.awayName, 188, y + 2, 154, 24, "");
    Separator(d, 343, y + 2, 8, "(");
    d.edit(r.homeHalf, 352, y, 30, 22, "", true);
    Separator(d, 385, y + 2, 4, ":");
    d.edit(r.awayHalf, 389, y, 30, 22, "", true);
    Separator(d, 420, y + 2, 8, ")");
    d.edit(r.homeFull, 440, y, 30, 22, "", true);
    Separator(d, 473, y + 2, 4, ":");
    d.edit(r.awayFull, 477, y, 30, 22, "", true);
    lastLabelTop = y + 2;
  }
  const int buttonsTop = lastLabelTop + 36;
  d.button(ResultIds::Ok, 133, buttonsTop, 120, 28, "&OK");
  d.button(ResultIds::Cancel, 273, buttonsTop, 120, 28, "&Abbruch");
}

// The Tab key press after opening and after "+"/"-": from the matchday
// buttons it moves the focus onto the first field of the first game.
void SendTab(Dialog& d) {
  d.focus(ResultIds::Next);
  d.focusNext();
}

}  // namespace

ResultRowIds ResultRow(int teamCount, int slot) {
  if (teamCount <= MaxTeamsWithGivenIds)
    return {220 + slot, 245 + slot, 120 + slot, 145 + slot, 170 + slot, 195 + slot};
  const int base = 1000 + 3 * slot;  // six ids per row of two slots
  return {base, base + 1, base + 2, base + 3, base + 4, base + 5};
}

void FillDialog(const AppState& state, Dialog& d) {
  const Season& s = state.season;
  const int md = s.CurrentMatchday;
  d.setText(ResultIds::Heading, HeadingText(s, md));
  for (int slot = 0; slot < s.TeamCount; slot += 2) {
    const ResultRowIds r = ResultRow(s.TeamCount, slot);
    // A row without a pairing on this matchday shows nothing that could be
    // taken for another matchday's game.
    const bool game = HasPairing(s, md, slot);
    ShowRow(d, r, game);
    if (!game) continue;
    const int home = s.Fixture[md][slot];
    const int away = s.Fixture[md][slot + 1];
    d.setText(r.homeName, DosToAnsi(s.TeamName[home]));
    d.setText(r.awayName, DosToAnsi(s.TeamName[away]));
    d.setText(r.homeHalf, ResultFieldText(s.HalfTimeGoals[md][home]));
    d.setText(r.awayHalf, ResultFieldText(s.HalfTimeGoals[md][away]));
    d.setText(r.homeFull, ResultFieldText(s.Goals[md][home]));
    d.setText(r.awayFull, ResultFieldText(s.Goals[md][away]));
  }
}

bool StoreResults(AppState& state, Ui& ui, Dialog& d) {
  Season& s = state.season;
  const int md = s.CurrentMatchday;
  // Every field is checked before anything is written, so a matchday is
  // stored whole or not at all.
  for (int slot = 0; slot < s.TeamCount; slot += 2) {
    if (!HasPairing(s, md, slot)) continue;
    const ResultRowIds r = ResultRow(s.TeamCount, slot);
    for (int id : {r.homeHalf, r.awayHalf, r.homeFull, r.awayFull}) {
      if (GoalsInRange(ReadResultField(d.text(id)))) continue;
      StandardAlert(ui, MessageIcon::Warning, GoalsRangeAlert, 1, "&OK");
      d.focus(id);
      return false;
    }
  }
  auto code = [&](int id) { return ResultCode(ReadResultField(d.text(id))); };
  for (int slot = 0; slot < s.TeamCount; slot += 2) {
    if (!HasPairing(s, md, slot)) continue;
    const ResultRowIds r = ResultRow(s.TeamCount, slot);
    const int home = s.Fixture[md][slot];
    const int away = s.Fixture[md][slot + 1];
    uint8_t homeHalf = code(r.homeHalf), awayHalf = code(r.awayHalf);
    uint8_t homeFull = code(r.homeFull), awayFull = code(r.awayFull);
    ApplyAwardedRules(homeHalf, awayHalf);
    ApplyAwardedRules(homeFull, awayFull);
    s.HalfTimeGoals[md][home] = homeHalf;
    s.HalfTimeGoals[md][away] = awayHalf;
    s.Goals[md][home] = homeFull;
    s.Goals[md][away] = awayFull;
  }
  state.DataSaved = false;
  return true;
}

void EnterResults(AppState& state, Ui& ui, int position) {
  Season& s = state.season;
  const int md = state.FirstShownMd + position - 1;
  if (position < 1 || position > 6 || md >= s.MatchdayCount) return;
  DrawMatchdayView(state, ui);
  s.CurrentMatchday = static_cast<uint8_t>(md);

  const int height = 13 * (s.TeamCount - 1) + 126;
  {
    Dialog d(ui, ResultDialogNumber, DialogTitle, 100, 60, 530, height);
    BuildDialog(s, d);
    FillDialog(state, d);
    d.show();
    SendTab(d);
    state.DialogDone = false;
    state.DialogCancelled = true;
    while (!state.DialogDone) {
      const InputEvent e = ui.waitEvent();
      if (e.kind == InputEvent::Kind::Close) break;
      if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != ResultDialogNumber) continue;
      switch (e.code) {
        case ResultIds::Next:
        case ResultIds::Previous:
          if (!StoreResults(state, ui, d)) break;
          if (e.code == ResultIds::Next)
            s.CurrentMatchday = static_cast<uint8_t>(std::min(s.CurrentMatchday + 1, s.MatchdayCount - 1));
          else
            s.CurrentMatchday = static_cast<uint8_t>(std::max(s.CurrentMatchday - 1, 0));
          FillDialog(state, d);
          SendTab(d);
          break;
        case ResultIds::Ok:
          if (!StoreResults(state, ui, d)) break;
          state.DialogCancelled = false;
          state.DialogDone = true;
          break;
        case ResultIds::Cancel:
        case Dialog::CloseBox:
          state.DialogDone = true;
          break;
        default:
          break;
      }
    }
  }
  DrawMatchdayView(state, ui);
}

}  // namespace kelvaro
