#include "tables/views/table_export_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "league/files.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// The save dialog opens in the user's documents folder, later where the
// last table file went, never in the program's folder.
TEST(TableExportCommand, DialogStartsInTheDocumentsFolderThenWhereTheLastFileWent) {
  TestApp app;
  app.state.season = testing::MakeSeason(4, "RW", "19_20");
  const std::string documents = app.platform.documents;
  const std::string first = testing::TempFolder();
  const std::string second = testing::TempFolder();
  struct Step {
    const char* what;
    std::string answer;  // the path picked in the dialog; "" cancels it
    std::string startsIn;
  };
  const Step steps[] = {
      {"the first export", first + "tab.htm", documents},
      {"the next one after a written file", "", first},
      {"after a cancelled dialog", second + "missing/tab.htm", first},
      {"after a file that could not be written", second + "tab.htm", first},
      {"after a file written in another folder", "", second},
  };
  for (const Step& step : steps) {
    app.platform.fileAnswers = {step.answer};
    ExportTableFile(app.state, app.ui, TableExport::TablesHtml);
    const auto saves = app.platform.callsOf("save");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back().folder, step.startsIn) << step.what;
  }
  EXPECT_EQ(app.platform.callsOf("message").size(), 1u) << "the file that could not be written";

  // A folder that has gone since gives way to the documents folder.
  ASSERT_EQ(unlink((second + "tab.htm").c_str()), 0);
  ASSERT_EQ(rmdir(second.c_str()), 0);
  ExportTableFile(app.state, app.ui, TableExport::TotalAscii);
  EXPECT_EQ(app.platform.callsOf("save").back().folder, documents);
}

}  // namespace
}  // namespace kelvaro
