// The deduction file and the table exports are the user's files too: one
// that is write-protected is left as it is, and the user is told.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "league/files.h"
#include "support/test_app.h"
#include "tables/views/deduction_dialog.h"
#include "tables/views/table_export_command.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

TEST(ProtectedFiles, WriteProtectedDeductionAndExportFilesAreLeftAlone) {
  TestApp app;
  app.state.season = testing::MakeSeason(4, "RW", "19_20");
  const std::string deductions = app.state.DataFolder + "rw_19_20.hdc";
  const std::string exported = app.state.ProgramFolder + "tabelle.txt";
  testing::WriteBytes(deductions, std::string(4, '\x01'));
  testing::WriteBytes(exported, "old table");
  ASSERT_EQ(chmod(deductions.c_str(), 0444), 0);
  ASSERT_EQ(chmod(exported.c_str(), 0444), 0);

  app.platform.buttonAnswers = {1};  // JA to "Strafpunkte abspeichern?"
  app.ui.script([&] { app.ui.dialog()->setText(DeductionControl::Field + 1, "7"); });
  app.ui.script([&] { app.ui.dialog()->click(DeductionControl::Save); });
  app.ui.script([&] { app.ui.dialog()->click(DeductionControl::Cancel); });
  EditPointDeductions(app.state, app.ui);
  app.platform.fileAnswers = {exported};
  ExportTableFile(app.state, app.ui, TableExport::TablesAscii);

  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1].title, "Die Datei rw_19_20.hdc ist schreibgeschützt.");
  EXPECT_EQ(messages[2].title, "Die Datei tabelle.txt ist schreibgeschützt.");
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(deductions, bytes));
  EXPECT_EQ(bytes, std::string(4, '\x01'));
  ASSERT_TRUE(testing::ReadTestFile(exported, bytes));
  EXPECT_EQ(bytes, "old table");
  EXPECT_TRUE(app.platform.callsOf("text").empty()) << "no editor opens on a file that was not written";
}

}  // namespace
}  // namespace kelvaro
