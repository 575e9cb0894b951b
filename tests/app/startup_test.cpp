#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/deferred_icon_style.h"
#include "app/folders.h"
#include "league/files.h"
#include "league/version.h"
#include "support/test_app.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// The menu bar's extension button gets its icons only when it is drawn, and
// then they are the style's own; every other icon comes from the style as
// before.
TEST(StartUp, MenuBarExtensionIconsAreTheStylesOwnOnceDrawn) {
  DeferredIconStyle style;
  for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
    const QIcon icon = style.standardIcon(which);
    const QIcon own = style.baseStyle()->standardIcon(which);
    ASSERT_FALSE(icon.isNull()) << which;
    EXPECT_EQ(icon.availableSizes(), own.availableSizes()) << which;
    EXPECT_EQ(icon.pixmap(16).toImage(), own.pixmap(16).toImage()) << which;
  }
}

TEST(StartUp, LoadsTheNewestFirstDivisionSeason) {
  struct Case {
    std::vector<std::string> files;
    int year;
    std::string expectedTitle;
  };
  const Case cases[] = {
      {{"1_14_15.DAT", "1_15_16.DAT"}, 2026, "1. Bundesliga 15/16"},
      {{"1_99_00.DAT", "1_05_06.DAT"}, 2026, "1. Bundesliga 05/06"},
      {{"1_19_20.DAT", "1_25_26.DAT", "2_26_27.DAT"}, 2026, "1. Bundesliga 25/26"},
      {{"1_19_20.DAT", "1_26_27.DAT"}, 2026, "1. Bundesliga 26/27"},
      {{"1_26_27.DAT", "1_25_26.DAT"}, 2025, "1. Bundesliga 25/26"},
      {{"1_92_93.DAT"}, 2026, "1. Bundesliga 92/93"},
      {{"1_19_20.dat"}, 2026, "1. Bundesliga 19/20"},
      {{"1_91_92.dat"}, 2026, "1. Bundesliga 91/92"},
  };
  for (const Case& c : cases) {
    TestApp app;
    for (const std::string& f : c.files) app.store(f, MakeSeason(18));
    app.shell.startUp(c.year);
    EXPECT_EQ(app.ui.title(), c.expectedTitle);
    EXPECT_TRUE(app.platform.calls.empty());
    EXPECT_EQ(app.startScreenTitle(), std::string("Kelvaro V") + ProgramVersion);
    EXPECT_TRUE(app.state.Idle);
  }
}

TEST(StartUp, StartScreenShowsTheBallFrameAndNoLogoWithoutItsFile) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  app.shell.startUp(2026);
  EXPECT_FALSE(app.shell.startScreen().hasLogo());
  // Ball tiles at (197 + 21k, 42): row 1 of the ball is black in its middle bits.
  const QImage& img = app.canvas.image();
  EXPECT_EQ(img.pixelColor(197 + 8, 42 + 1), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(575 + 8, 60 + 18 * 15 + 1), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(18 + 5, 22 + 5), QColor(Qt::white));
  EXPECT_EQ(app.canvas.texts().size(), 2u);  // title and subtitle only
}

TEST(StartUp, TitleAndSubtitleStandCentredInTheBallFrame) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  app.shell.startUp(2026);
  // The frame runs from the left edge of the left ball column to the right
  // edge of the right one.
  const double frameCentre = (197 + 575 + app.shell.startScreen().ball().width()) / 2.0;
  struct Case {
    std::string text;
    int font, y;
  };
  for (const Case& c :
       {Case{std::string("Kelvaro V") + ProgramVersion, 20, 65}, Case{"(Statistik der deutschen Ligen)", 8, 93}}) {
    const auto& texts = app.canvas.texts();
    const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == c.text; });
    ASSERT_NE(drawn, texts.end()) << c.text;
    EXPECT_EQ(drawn->font, c.font) << c.text;
    EXPECT_EQ(drawn->y, c.y) << c.text;
    app.canvas.selectFont(c.font);
    const double textCentre = drawn->x + app.canvas.textWidth(c.text) / 2.0;
    EXPECT_LE(std::abs(textCentre - frameCentre), 0.5) << c.text << " at " << drawn->x;
  }
}

TEST(StartUp, LogoFromTheProgramFolderIsDrawnSixTimes) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(QColor(0, 0, 188));
  ASSERT_TRUE(logo.save(QString::fromStdString(app.state.ProgramFolder + "BL_Logo.jpg"), "JPG"));
  app.shell.startUp(2026);
  ASSERT_TRUE(app.shell.startScreen().hasLogo());
  for (int x : {18, 680})
    for (int y : {22, 147, 272}) EXPECT_LT(app.canvas.image().pixelColor(x + 20, y + 20).red(), 40) << x << "," << y;
}

TEST(StartUp, EmptyDataFolderExplainsThenOffersTheLoadDialogAndTheExitQuestion) {
  TestApp app;
  app.platform.buttonAnswers = {1, 1};  // OK, then JA to "Das Programm beenden?"
  app.shell.startUp(2026);
  const auto& calls = app.platform.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NE(calls[0].title.find("keine Saison der 1. Bundesliga"), std::string::npos);
  EXPECT_EQ(calls[1].what, "open");
  EXPECT_EQ(calls[1].title, "Liga laden");
  EXPECT_EQ(calls[1].filter, "*.DAT");
  EXPECT_EQ(calls[1].proposed, "1_91_92.DAT");
  EXPECT_EQ(calls[2].title, "Das Programm beenden?");
  EXPECT_TRUE(app.state.Quit);
}

TEST(StartUp, ExitQuestionWithoutUnsavedChangesOnlyAsksWhetherToEnd) {
  TestApp app;
  app.platform.buttonAnswers = {2, 1};
  EXPECT_FALSE(AskExit(app.state, app.ui));
  EXPECT_FALSE(app.state.Quit);
  EXPECT_TRUE(AskExit(app.state, app.ui));
  EXPECT_TRUE(app.state.Quit);
  ASSERT_EQ(app.platform.calls.size(), 2u);
  EXPECT_EQ(app.platform.calls[0].title, "Das Programm beenden?");
  EXPECT_EQ(app.platform.calls[0].buttons, "&JA|&NEIN");
  EXPECT_EQ(app.platform.calls[0].defaultButton, 1);
}

// With a result typed and not saved the exit question offers to save it:
// JA writes it into the season's file and ends, NEIN ends without it,
// Abbruch (also ESC, the box's last button) and a save that fails keep the
// program running with the result in memory.
TEST(StartUp, ExitQuestionWithUnsavedChangesOffersToSaveThem) {
  struct Case {
    const char* what;
    int answer;
    bool writeProtected;
    bool ends;
    bool fileHoldsResult;
  };
  const Case cases[] = {
      {"JA", 1, false, true, true},
      {"NEIN", 2, false, true, false},
      {"Abbruch", 3, false, false, false},
      {"JA, file write-protected", 1, true, false, false},
  };
  for (const Case& c : cases) {
    TestApp app;
    app.store("1_19_20.DAT", MakeSeason(18));
    app.shell.startUp(2026);
    testing::SetResult(app.state.season, 0, 0, 7, 5, 3, 2);
    app.state.DataSaved = false;
    const std::string file = app.state.DataFolder + "1_19_20.DAT";
    if (c.writeProtected) chmod(file.c_str(), 0444);
    app.platform.buttonAnswers = {c.answer};
    EXPECT_EQ(AskExit(app.state, app.ui), c.ends) << c.what;
    EXPECT_EQ(app.state.Quit, c.ends) << c.what;
    const auto& calls = app.platform.callsOf("message");
    ASSERT_FALSE(calls.empty()) << c.what;
    EXPECT_EQ(calls[0].title,
              "Die Änderungen an 1. Bundesliga 19/20 sind nicht gespeichert. Vor dem Beenden speichern?");
    EXPECT_EQ(calls[0].buttons, "&JA|&NEIN|&Abbruch");
    EXPECT_EQ(calls[0].defaultButton, 1);
    // A failed save says why.
    EXPECT_EQ(calls.size(), c.writeProtected ? 2u : 1u) << c.what;
    if (c.writeProtected) EXPECT_EQ(calls[1].title, "Die Datei 1_19_20.DAT ist schreibgeschützt.");
    Season stored;
    ASSERT_EQ(LoadSeasonFile(file, app.state.DataFolder, stored), LoadResult::Ok);
    EXPECT_EQ(stored.Goals[0][stored.Fixture[0][0]] == 7, c.fileHoldsResult) << c.what;
    EXPECT_EQ(app.state.season.Goals[0][app.state.season.Fixture[0][0]], 7) << c.what;
    EXPECT_EQ(app.state.DataSaved, c.fileHoldsResult) << c.what;
  }
}

// A league set up anew has no file yet: JA saves it under its standard name.
TEST(StartUp, ExitQuestionSavesANewLeagueUnderItsStandardName) {
  TestApp app;
  app.state.season = MakeSeason(18, "RW", "19_20");
  app.state.season.LeagueTitle = "Regional WEST 19/20";
  app.state.SeasonFilePath.clear();
  app.state.DataSaved = false;
  app.platform.buttonAnswers = {1};
  EXPECT_TRUE(AskExit(app.state, app.ui));
  EXPECT_TRUE(FileExists(app.state.DataFolder + "RW_19_20.DAT"));
  EXPECT_EQ(app.platform.callsOf("message")[0].title,
            "Die Änderungen an Regional WEST 19/20 sind nicht gespeichert. Vor dem Beenden speichern?");
}

TEST(StartUp, CloseBoxWhileIdleAsksAndNeinKeepsTheProgramRunning) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  app.shell.startUp(2026);
  app.platform.buttonAnswers = {2, 1};
  app.ui.script(InputEvent::close());
  app.ui.script([&] { EXPECT_FALSE(app.state.Quit); });
  app.ui.script(InputEvent::close());
  app.shell.run();
  EXPECT_TRUE(app.state.Quit);
  EXPECT_EQ(app.platform.callsOf("message").size(), 2u);
}

TEST(StartUp, DamagedSeasonFileGivesAnAlertAndKeepsTheSeason) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  app.load("1_19_20.DAT");
  testing::WriteBytes(app.state.DataFolder + "RW_19_20.DAT", std::string("\x12\x00\x01", 3));
  EXPECT_FALSE(LoadSeason(app.state, app.ui, app.state.DataFolder + "RW_19_20.DAT"));
  ASSERT_EQ(app.platform.calls.size(), 1u);
  EXPECT_EQ(app.platform.calls[0].title, "Die Datei RW_19_20.DAT ist keine gültige Saisondatei.");
  EXPECT_EQ(app.state.season.LeagueCode, "1");
  EXPECT_EQ(app.state.season.TeamCount, 18);
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT");
  EXPECT_EQ(app.ui.title(), "1. Bundesliga 19/20");
}

TEST(StartUp, FailedSaveTellsWhyAndKeepsDataSavedCleared) {
  TestApp app;
  app.store("1_19_20.DAT", MakeSeason(18));
  app.load("1_19_20.DAT");
  app.state.DataSaved = false;
  app.state.SeasonFilePath = app.state.ProgramFolder + "missing-folder/1_19_20.DAT";
  EXPECT_FALSE(SaveSeason(app.state, app.ui));
  EXPECT_FALSE(app.state.DataSaved);
  ASSERT_EQ(app.platform.calls.size(), 1u);
  EXPECT_EQ(app.platform.calls[0].title.rfind("Die Datei 1_19_20.DAT konnte nicht gespeichert werden.", 0), 0u);
}

TEST(StartUp, DataFolderBesideTheProgramWinsElseTheUserFolderIsFilled) {
  TestApp app;
  const std::string exe = app.state.ProgramFolder;
  Folders f = FindFolders(exe);
  EXPECT_EQ(f.program, exe);
  EXPECT_EQ(f.data, exe + "DATEN/");

  const std::string home = testing::TempFolder();
  const std::string bare = testing::TempFolder();
  mkdir((bare + "bin").c_str(), 0700);
  mkdir((bare + "data").c_str(), 0700);
  mkdir((bare + "data/DATEN").c_str(), 0700);
  testing::WriteBytes(bare + "data/DATEN/1_19_20.DAT", "bundled");
  mkdir((home + ".local").c_str(), 0700);
  mkdir((home + ".local/share").c_str(), 0700);
  mkdir((home + ".local/share/kelvaro").c_str(), 0700);
  mkdir((home + ".local/share/kelvaro/DATEN").c_str(), 0700);
  testing::WriteBytes(home + ".local/share/kelvaro/DATEN/1_19_20.dat", "user's own");
  const std::string oldHome = getenv("HOME");
  setenv("HOME", home.c_str(), 1);
  f = FindFolders(bare + "bin");
  setenv("HOME", oldHome.c_str(), 1);
  EXPECT_EQ(f.data, home + ".local/share/kelvaro/DATEN/");
  std::string bytes;
  testing::ReadTestFile(f.data + "1_19_20.dat", bytes);
  EXPECT_EQ(bytes, "user's own");
  EXPECT_FALSE(FileExists(f.data + "1_19_20.DAT"));
}

TEST(StartUp, TheManualIsFoundBesideTheProgramInTheInstallationOrTheWorkingFolder) {
  struct Case {
    std::vector<const char*> manuals;  // where KELVARO.DOC lies below the prefix
    const char* folder;                // what ManualFolder gives below the prefix
  };
  const Case cases[] = {
      {{"data/KELVARO.DOC"}, "bin/../data/"},
      {{"share/kelvaro/KELVARO.DOC"}, "bin/../share/kelvaro/"},
      {{"bin/kelvaro.doc"}, "bin/"},
      {{"work/KELVARO.DOC"}, "work/"},
      {{"work/KELVARO.DOC", "share/kelvaro/KELVARO.DOC", "bin/KELVARO.DOC"}, "bin/"},
      {{"work/KELVARO.DOC", "share/kelvaro/KELVARO.DOC"}, "bin/../share/kelvaro/"},
      {{}, "bin/"},
  };
  for (const Case& c : cases) {
    const std::string prefix = testing::TempFolder();
    for (const char* folder : {"bin", "data", "share", "share/kelvaro", "work"}) mkdir((prefix + folder).c_str(), 0700);
    for (const char* manual : c.manuals) testing::WriteBytes(prefix + manual, "Anleitung\r\n");
    EXPECT_EQ(ManualFolder(prefix + "bin", prefix + "work"), prefix + c.folder) << c.folder;
  }
}

TEST(StartUp, BundledSeasonsAreOfferedOnceSoADeletedSeasonStaysDeleted) {
  const std::string bundled = testing::TempFolder();
  const std::string data = testing::TempFolder();
  testing::WriteBytes(bundled + "1_18_19.DAT", "bundled 18");
  testing::WriteBytes(bundled + "1_19_20.DAT", "bundled 19");
  chmod((bundled + "1_18_19.DAT").c_str(), 0444);  // as installed: read-only for everyone
  testing::WriteBytes(data + "1_19_20.dat", "user's own");
  // Only regular files are seasons, also behind a link; hidden files and folders are not.
  const std::string elsewhere = testing::TempFolder();
  testing::WriteBytes(elsewhere + "linked", "bundled 17");
  ASSERT_EQ(symlink((elsewhere + "linked").c_str(), (bundled + "1_17_18.DAT").c_str()), 0);
  ASSERT_EQ(symlink((elsewhere + "missing").c_str(), (bundled + "1_16_17.DAT").c_str()), 0);
  ASSERT_EQ(mkdir((bundled + "2_19_20.DAT").c_str(), 0700), 0);
  testing::WriteBytes(bundled + ".1_15_16.DAT", "hidden");

  FillDataFolder(bundled, data);
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(data + "1_17_18.DAT", bytes));
  EXPECT_EQ(bytes, "bundled 17");
  for (const char* name : {"1_16_17.DAT", "2_19_20.DAT", ".1_15_16.DAT"}) EXPECT_FALSE(PathExists(data + name)) << name;
  ASSERT_TRUE(testing::ReadTestFile(data + "1_18_19.DAT", bytes));
  EXPECT_EQ(bytes, "bundled 18");
  EXPECT_FALSE(IsWriteProtected(data + "1_18_19.DAT")) << "the user's copy can be saved";
  ASSERT_TRUE(testing::ReadTestFile(data + "1_19_20.dat", bytes));
  EXPECT_EQ(bytes, "user's own");
  EXPECT_FALSE(FileExists(data + "1_19_20.DAT"));

  // The user deletes a season; a newer version brings one more.
  ASSERT_EQ(unlink((data + "1_18_19.DAT").c_str()), 0);
  ASSERT_EQ(unlink((data + "1_19_20.dat").c_str()), 0);
  testing::WriteBytes(bundled + "1_20_21.DAT", "bundled 20");
  FillDataFolder(bundled, data);
  FillDataFolder(bundled, data);
  EXPECT_FALSE(PathExists(data + "1_18_19.DAT"));
  EXPECT_FALSE(PathExists(data + "1_19_20.DAT"));
  ASSERT_TRUE(testing::ReadTestFile(data + "1_20_21.DAT", bytes));
  EXPECT_EQ(bytes, "bundled 20");
}

}  // namespace
}  // namespace kelvaro

namespace kelvaro {
namespace {

TEST(StartUp, CloseRequestEndsEveryRunningViewAndDialog) {
  TestApp app;
  app.ui.script(InputEvent::close());
  EXPECT_EQ(app.ui.waitEvent().kind, InputEvent::Kind::Close);
  EXPECT_TRUE(app.state.LeaveView);
  EXPECT_TRUE(app.state.DialogCancelled);
  app.state.LeaveView = false;  // a view that starts afterwards ends at its first wait
  EXPECT_EQ(app.ui.waitEvent().kind, InputEvent::Kind::Close);
  EXPECT_TRUE(app.state.LeaveView);
}

}  // namespace
}  // namespace kelvaro
