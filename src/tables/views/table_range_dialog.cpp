#include "tables/views/table_range_dialog.h"

#include <QLineEdit>
#include <algorithm>

#include "league/codepage.h"
#include "league/text_format.h"
#include "tables/views/deduction_dialog.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using namespace RangeControl;

class RangeDialog {
 public:
  RangeDialog(AppState& state, Ui& ui) : m_state(state), m_ui(ui), m_season(state.season) {}

  void run() {
    const uint8_t matchday = m_season.CurrentMatchday;
    const uint8_t span = m_season.RecentSpan;
    const bool autoSave = m_state.AutoSave;
    const uint8_t threePoints = m_season.ThreePointRule;

    Dialog d(m_ui, TableRangeDialogNo, "Tabelle berechnen", 180, 50, 330, 262);
    m_dialog = &d;
    d.frame(Fr1, 8, 6, 314, 66, "Tabelle bis zum");
    d.button(Cmd2, 20, 30, 28, 26, "<");
    d.edit(Ed1, 52, 30, 44, 26, "", true);
    d.button(Cmd3, 100, 30, 28, 26, ">");
    d.label(Lbl10, 138, 35, 180, 20, "");
    d.frame(Fr2, 8, 78, 314, 60, "Tabelle der letzten Spieltage");
    d.label(Lbl11, 20, 105, 64, 20, "Anzahl:");
    d.button(Cmd7, 86, 100, 28, 26, "-");
    d.edit(Ed2, 118, 100, 36, 26, "", true);
    d.button(Cmd8, 158, 100, 28, 26, "+");
    d.label(Lbl12, 196, 105, 120, 20, "Spieltage");
    d.frame(Fr3, 8, 144, 150, 72, "Automatisch sichern");
    d.option(Opt1, 20, 166, 130, 20, "&ein", autoSave, 1);
    d.option(Opt2, 20, 188, 130, 20, "a&us", !autoSave, 1);
    d.frame(Fr4, 172, 144, 150, 72, "Punkteregel");
    d.checkBox(Chk1, 184, 166, 134, 20, "&3 Punkte je Sieg", m_season.threePoints());
    d.checkBox(Chk2, 184, 188, 134, 20, "&2 Punkte je Sieg", !m_season.threePoints());
    d.button(Cmd4, 8, 226, 96, 28, "&OK");
    d.button(Cmd5, 117, 226, 96, 28, "&Punktabzug");
    d.button(Cmd6, 226, 226, 96, 28, "&Abbruch");
    // The two number fields only show the values the buttons set.
    for (int id : {Ed1, Ed2})
      if (auto* field = qobject_cast<QLineEdit*>(d.control(id))) field->setReadOnly(true);
    showMatchday();
    showSpan();
    d.show();
    d.focus(Cmd4);

    m_state.DialogDone = false;
    while (!m_state.DialogDone) handle(m_ui.waitEvent());
    if (m_state.DialogCancelled) {
      m_season.CurrentMatchday = matchday;
      m_season.RecentSpan = span;
      m_state.AutoSave = autoSave;
      m_season.ThreePointRule = threePoints;
    }
    m_dialog = nullptr;
  }

 private:
  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) {
      cancel();
      return;
    }
    if (e.kind != InputEvent::Kind::DialogCommand || e.dialog != TableRangeDialogNo) return;
    Season& s = m_season;
    switch (e.code) {
      case Cmd2:
        if (s.CurrentMatchday > 0) --s.CurrentMatchday;
        showMatchday();
        break;
      case Cmd3:
        if (s.CurrentMatchday + 1 < s.MatchdayCount) ++s.CurrentMatchday;
        showMatchday();
        break;
      case Cmd7:
        if (s.RecentSpan > 0) --s.RecentSpan;
        showSpan();
        break;
      case Cmd8:
        // Up to the current matchday's number. Lowering the matchday leaves a
        // larger span as it is; this button then brings it back to that number.
        s.RecentSpan = static_cast<uint8_t>(std::min(s.RecentSpan + 1, s.CurrentMatchday + 1));
        showSpan();
        break;
      case Chk1:
      case Chk2:
        s.ThreePointRule = s.threePoints() ? 0 : 255;
        m_dialog->setChecked(Chk1, s.threePoints());
        m_dialog->setChecked(Chk2, !s.threePoints());
        break;
      case Cmd4:
        m_state.DialogCancelled = false;
        m_state.AutoSave = m_dialog->checked(Opt1);
        s.ThreePointRule = m_dialog->checked(Chk1) ? 255 : 0;
        m_state.DialogDone = true;
        break;
      case Cmd5:
        EditPointDeductions(m_state, m_ui);
        m_state.DialogDone = false;
        break;
      case Cmd6:
      case Dialog::CloseBox:
        // The close box cancels like the cancel button.
        cancel();
        break;
      default:
        break;
    }
  }

  void cancel() {
    m_state.DialogCancelled = true;
    m_state.DialogDone = true;
  }

  void showMatchday() {
    const int md = m_season.CurrentMatchday;
    m_dialog->setText(Ed1, str(md + 1) + ".");
    m_dialog->setText(Lbl10, "Spieltag, den " + DosToAnsi(m_season.MatchdayDate[md]));
  }

  void showSpan() { m_dialog->setText(Ed2, right(m_season.RecentSpan, 2)); }

  AppState& m_state;
  Ui& m_ui;
  Season& m_season;
  Dialog* m_dialog = nullptr;
};

}  // namespace

void TableRangeDialog(AppState& state, Ui& ui) {
  state.DialogCancelled = true;
  if (state.season.TeamCount == 0 || state.season.MatchdayCount == 0) return;
  RangeDialog(state, ui).run();
}

}  // namespace kelvaro
