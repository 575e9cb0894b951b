#include "tables/views/deduction_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;
using namespace DeductionControl;

void Prepare(TestApp& app, int teams = 18) {
  app.state.season = testing::MakeSeason(teams, "RW", "19_20");
  app.state.season.TeamName[3] = Utf8ToCp850("Fortuna Köln..");
  if (teams > 5) app.state.season.PointDeduction[5] = 2;
}

void Click(TestApp& app, int id) {
  app.ui.script([&app, id] { app.ui.dialog()->click(id); });
}

void Type(TestApp& app, int team, const std::string& text) {
  app.ui.script([&app, team, text] { app.ui.dialog()->setText(Field + team, text); });
}

std::string StoredDeductions(TestApp& app) {
  std::string bytes;
  testing::ReadTestFile(app.state.DataFolder + "RW_19_20.HDC", bytes);
  return bytes;
}

TEST(DeductionDialog, TwoTeamsPerRowWithTheirDeductions) {
  TestApp app;
  Prepare(app);
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->widget()->windowTitle().toStdString(), "Einstellung der Punktabzüge:");
    EXPECT_EQ(d->widget()->width(), 414);
    EXPECT_EQ(d->widget()->height(), 13 * 17 + 90);
    EXPECT_EQ(d->control(Bar)->geometry(), QRect(200, 4, 2, 13 * 17 + 14));
    // Team 17 on the right of row 8, team 16 on its left.
    EXPECT_EQ(d->control(Field + 17)->geometry(), QRect(366, 26 * 8 + 6, 20, 22));
    EXPECT_EQ(d->control(Field + 16)->geometry(), QRect(160, 26 * 8 + 6, 20, 22));
    EXPECT_EQ(d->text(Field + 5), "2");
    EXPECT_EQ(d->text(Field + 0), "0");
    EXPECT_EQ(d->control(Ok)->geometry(), QRect(10, 26 * 8 + 6 + 34, 120, 24));
    EXPECT_EQ(d->text(Save), "&Sichern");
    EXPECT_EQ(d->control(Cancel)->geometry().x(), 274);
  });
  Click(app, Cancel);
  EditPointDeductions(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// Three digits show in full in the 20-pixel field, as tall as the team names.
TEST(DeductionDialog, FieldsShowThreeDigitsAsTallAsTheNames) {
  TestApp app;
  Prepare(app);
  QImage cursorAtEnd, cursorAtStart;
  int digitHeight = 0, nameDigitHeight = 0;
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    auto* field = qobject_cast<QLineEdit*>(d->control(Field + 17));  // a field without the focus: no cursor drawn
    ASSERT_NE(field, nullptr);
    field->setText("888");
    // A text wider than its field scrolls to keep the cursor in sight, so
    // the field would look different with the cursor at its end and start.
    field->setCursorPosition(3);
    cursorAtEnd = field->grab().toImage();
    field->setCursorPosition(0);
    cursorAtStart = field->grab().toImage();
    digitHeight = QFontMetrics(field->font()).tightBoundingRect("888").height();
    for (QLabel* label : d->widget()->findChildren<QLabel*>())
      if (label->text() == QString::fromUtf8("Fortuna Köln.."))
        nameDigitHeight = QFontMetrics(label->font()).tightBoundingRect("888").height();
  });
  Click(app, Cancel);
  EditPointDeductions(app.state, app.ui);
  ASSERT_FALSE(cursorAtEnd.isNull());
  EXPECT_TRUE(cursorAtEnd == cursorAtStart) << "the digits scroll in their field: they do not fit";
  EXPECT_GT(nameDigitHeight, 0);
  EXPECT_EQ(digitHeight, nameDigitHeight);
}

TEST(DeductionDialog, OkTakesTheFieldsWithoutWritingTheFile) {
  TestApp app;
  Prepare(app);
  Type(app, 0, "3");
  Type(app, 5, "");
  Type(app, 7, "abc");
  Type(app, 9, "2,5");
  Click(app, Ok);
  EditPointDeductions(app.state, app.ui);
  const auto& d = app.state.season.PointDeduction;
  EXPECT_EQ(d[0], 3);
  EXPECT_EQ(d[5], 0);
  EXPECT_EQ(d[7], 0);
  EXPECT_EQ(d[9], 2);
  EXPECT_FALSE(FileExists(app.state.DataFolder + "RW_19_20.HDC"));
}

TEST(DeductionDialog, OutOfRangeIsRefusedWithTheFieldFocused) {
  TestApp app;
  Prepare(app);
  Type(app, 0, "4");
  Type(app, 6, "-2");
  Click(app, Ok);
  app.ui.script([&] {
    ASSERT_NE(app.ui.dialog(), nullptr) << "the dialog stays open";
    EXPECT_EQ(app.ui.dialog()->focused(), Field + 6);
    EXPECT_EQ(app.state.season.PointDeduction[0], 0) << "nothing is taken over";
  });
  Type(app, 6, "256");
  Click(app, Save);  // JA, then refused again: nothing written
  app.ui.script([&] { EXPECT_EQ(app.ui.dialog()->focused(), Field + 6); });
  Type(app, 6, "255");
  Click(app, Ok);
  app.platform.buttonAnswers = {1, 1, 1};
  EditPointDeductions(app.state, app.ui);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].title, "Punktabzug muss eine Zahl von 0 bis 255 sein.");
  EXPECT_EQ(messages[1].title, "Strafpunkte abspeichern?");
  EXPECT_EQ(messages[2].title, "Punktabzug muss eine Zahl von 0 bis 255 sein.");
  EXPECT_EQ(app.state.season.PointDeduction[6], 255);
  EXPECT_EQ(app.state.season.PointDeduction[0], 4);
  EXPECT_FALSE(FileExists(app.state.DataFolder + "RW_19_20.HDC"));
}

TEST(DeductionDialog, SaveAsksThenWritesTheFileAndStaysOpen) {
  TestApp app;
  Prepare(app, 4);
  app.platform.buttonAnswers = {2, 1};  // NEIN, then JA
  Type(app, 1, "7");
  Click(app, Save);
  app.ui.script([&] {
    EXPECT_FALSE(FileExists(app.state.DataFolder + "RW_19_20.HDC"));
    EXPECT_EQ(app.state.season.PointDeduction[1], 0);
  });
  Click(app, Save);
  app.ui.script([&] {
    ASSERT_NE(app.ui.dialog(), nullptr);
    EXPECT_EQ(StoredDeductions(app), std::string("\x00\x07\x00\x00", 4));
  });
  Type(app, 1, "9");
  Click(app, Cancel);
  EditPointDeductions(app.state, app.ui);
  EXPECT_EQ(app.state.season.PointDeduction[1], 7) << "cancel keeps what was saved, drops the new entry";
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].buttons, "&JA|&NEIN");
  EXPECT_EQ(messages[0].defaultButton, 1);
}

TEST(DeductionDialog, CloseBoxAndWindowCloseTakeNothing) {
  for (const InputEvent& e : {InputEvent::command(DeductionDialogNo, Dialog::CloseBox), InputEvent::close()}) {
    TestApp app;
    Prepare(app);
    Type(app, 2, "5");
    app.ui.script(e);
    EditPointDeductions(app.state, app.ui);
    EXPECT_EQ(app.state.season.PointDeduction[2], 0);
  }
}

TEST(DeductionDialog, WriteFailureNamesTheFile) {
  TestApp app;
  Prepare(app, 4);
  app.state.DataFolder = app.state.ProgramFolder + "gone/";
  app.platform.buttonAnswers = {1, 1};
  Click(app, Save);
  Click(app, Cancel);
  EditPointDeductions(app.state, app.ui);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].title.find("RW_19_20.HDC"), std::string::npos) << messages[1].title;
}

TEST(DeductionDialog, EmptySeasonOpensNothing) {
  TestApp app;
  EditPointDeductions(app.state, app.ui);
  EXPECT_TRUE(app.ui.scriptUsedUp() == false);
  EXPECT_TRUE(app.ui.dialogs().empty());
}

}  // namespace
}  // namespace kelvaro
