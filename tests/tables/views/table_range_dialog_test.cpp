#include "tables/views/table_range_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <vector>

#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using namespace RangeControl;

// The Tab key as the user presses it, on the control that has the focus.
void PressTab(Dialog& dialog) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(dialog.widget()->focusWidget(), &press);
}

TEST(TableRangeDialog, TabRunsThroughTheControlsInTheFormsOrderFromOk) {
  testing::TestApp app;
  app.state.season = testing::MakeSeason(18);
  std::vector<int> visited;
  app.ui.script([&] {
    Dialog& dialog = *app.ui.dialog();
    visited.push_back(dialog.focused());
    for (int press = 0; press < 13; ++press) {
      PressTab(dialog);
      visited.push_back(dialog.focused());
    }
    dialog.click(Cancel);
  });
  TableRangeDialog(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  // cmd4 cmd5 cmd6, lbl11, cmd7 cmd8, lbl12, ed2, then round to cmd2 cmd3 ed1,
  // lbl10, opt1 opt2 chk1 chk2 and back to cmd4; labels take no focus.
  const std::vector<int> expected = {
      Ok,           Deductions,    Cancel,     SpanMinus,   SpanPlus,    SpanField, PreviousMatchday,
      NextMatchday, MatchdayField, AutoSaveOn, AutoSaveOff, ThreePoints, TwoPoints, Ok};
  EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace kelvaro
