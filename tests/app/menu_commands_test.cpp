#include "app/menu_commands.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <set>

#include "app/about_box.h"
#include "app/contact.h"
#include "league/files.h"
#include "league/leagues.h"
#include "league/version.h"
#include "matchday/views/league_setup.h"
#include "session/matchday_picker.h"
#include "session/team_picker.h"
#include "support/test_app.h"
#include "tables/views/table_range_dialog.h"
#include "ui/dialog.h"
#include "ui/menu_bar.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

// A program started on 1_19_20.DAT, with other leagues' files beside it.
struct League : TestApp {
  explicit League(const std::vector<std::string>& others = {"RN_19_20.DAT", "D3_19_20.DAT", "1_18_19.DAT"}) {
    store("1_19_20.DAT", MakeSeason(18));
    for (const std::string& name : others) store(name, MakeSeason(name[0] == 'D' ? 16 : 20));
    shell.startUp(2019);
  }
  std::vector<int> checkedItems() const {
    std::vector<int> checked;
    for (int item : MenuItemNumbers(MainMenu()))
      if (ui.menuChecked(item)) checked.push_back(item);
    return checked;
  }
};

// The window title marks unsaved changes with " *" as soon as the program
// waits again, inside a view too; the table view says what "S" and "L" did.
TEST(MenuCommands, TitleMarksUnsavedChangesAndTheTableViewSaysWhatSAndLDid) {
  League app;
  app.state.AutoSave = false;
  const std::string plain = "1. Bundesliga 19/20";
  EXPECT_EQ(app.ui.title(), plain);
  std::vector<std::string> titles;
  std::string saved, reloaded;
  app.ui.script([&] { app.ui.dialog()->click(RangeControl::Ok); });
  app.ui.script([&] { titles.push_back(app.ui.title()); });  // the tables computed, in the table view
  app.ui.scriptKeys("s");
  app.ui.script([&] {
    titles.push_back(app.ui.title());
    saved = app.canvas.textAt(68, 415);
    app.state.DataSaved = false;  // a change, as a view would make it
  });
  app.ui.scriptKeys("q");  // a key the view does nothing with: the program waits again
  app.ui.script([&] { titles.push_back(app.ui.title()); });
  app.ui.scriptKeys("l");
  app.ui.script([&] {
    titles.push_back(app.ui.title());
    reloaded = app.canvas.textAt(68, 415);
  });
  app.ui.scriptKeys("+");
  app.ui.script([&] { EXPECT_EQ(app.canvas.textAt(68, 415), std::string(72, ' ')) << "a page turned clears it"; });
  app.ui.scriptKeys("x");
  app.shell.menuEvent(32);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  const std::vector<std::string> expected = {plain + " *", plain, plain + " *", plain};
  EXPECT_EQ(titles, expected);
  EXPECT_EQ(saved, "Die Spielzeit wurde in 1_19_20.DAT gesichert." + std::string(27, ' '));
  EXPECT_EQ(reloaded, "Die Spielzeit wurde aus 1_19_20.DAT neu geladen." + std::string(24, ' '));
}

TEST(MenuCommands, CommandsNotBuiltYetAreGreyedAndDoNothing) {
  League app;
  EXPECT_EQ(app.ui.menu(), MainMenu());
  for (int item : {1, 12, 13, 60, 99, 103, 106, 143, 157, 200}) EXPECT_TRUE(app.ui.menuItemEnabled(item)) << item;
  for (int item : MenuItemNumbers(MainMenu())) {
    EXPECT_EQ(app.ui.menuItemEnabled(item), CommandBuilt(item)) << item;
    if (CommandBuilt(item)) continue;
    // A greyed item opens nothing, not even a placeholder.
    app.shell.menuEvent(item);
    EXPECT_TRUE(app.platform.calls.empty()) << item;
    EXPECT_EQ(app.canvas.texts().size(), 2u) << item;  // the StartScreen's title and subtitle
    EXPECT_EQ(app.state.season.LeagueCode, "1");
  }
  EXPECT_EQ(app.checkedItems(), std::vector<int>{103});
}

// What a command opened: its dialog, its view's heading, its first call of
// the desktop, or else the league loaded.
std::string Opened(League& app) {
  if (const Dialog* dialog = app.ui.dialog()) return "dialog " + std::to_string(dialog->number());
  for (const std::string& heading :
       {app.canvas.textAt(240, 4), app.canvas.textAt(208, 6), app.canvas.textAt(230, 8),
        Cp850ToUtf8(app.canvas.textAt(140, 4)), app.canvas.textAt(8, 12), Cp850ToUtf8(app.canvas.textAt(1, 4)),
        app.canvas.textAt(302, 4), app.canvas.textAt(8, 4)})
    if (!heading.empty()) return heading;
  if (!app.platform.calls.empty()) return app.platform.calls[0].what + " " + FileNameOf(app.platform.calls[0].title);
  return "league " + app.state.season.LeagueCode;
}

// Each built command runs from its one row of the menu table: the command
// it names, then the StartScreen or the window left as it was.
TEST(MenuCommands, EveryBuiltCommandRunsFromItsRow) {
  struct Case {
    int item;
    std::string opened;
    bool startScreenAfter;
  };
  const Case cases[] = {
      {1, "dialog " + std::to_string(AboutDialogNo), false},
      {9, "dialog " + std::to_string(TeamCountDialogNo), true},
      {10, "Anzeigen der Ligadaten", true},
      {12, "open Liga laden", true},
      {13, "save Liga sichern", true},
      // The source (an empty folder here) has neither the season being played
      // nor 19/20; the message names 19/20, and Opened() keeps what follows its "/".
      {14, "message 20 nicht.", true},
      {15, "save Website schreiben", true},
      {16, "dialog " + std::to_string(MatchdayPickerDialogNo), true},
      {17, "dialog " + std::to_string(TeamPickerDialogNo), true},
      {19, "dialog " + std::to_string(TeamPickerDialogNo), true},
      {20, "text Gesamtplan.txt", true},
      {22, "Spielplan der 1. Bundesliga 19/20", true},
      {24, "dialog " + std::to_string(TeamPickerDialogNo), true},
      {25, "dialog " + std::to_string(MatchdayPickerDialogNo), true},
      {26, "Formbilanz des letzten Spieltages: ", true},
      {28, "Spieltag-Bilanz der 1. Bundesliga 19/20", true},
      {29, "Serien 1. Bundesliga 19/20 bis zum 1. Spieltag", true},
      {32, "dialog " + std::to_string(TableRangeDialogNo), true},
      {33, "Tabellen der 1. Bundesliga 19/20", true},
      {35, "Ewige Tabelle der 1. Bundesliga 19/20", true},
      {36, "league 1", true},  // no all-time file yet: nothing is shown
      {38, "Fieberkurve für den  2. Spieltag der 1. Bundesliga 19/20", true},
      {39, "Prognose 1. Bundesliga 19/20 nach dem 1. Spieltag", true},
      {40, "Kreuztabelle 1. Bundesliga 19/20", true},
      {41, " Torschützenliste der 1. Bundesliga 19/20     1.Spieltag", true},
      {43, "Tor-Statistik der 1. Bundesliga 19/20", true},
      {60, "start pellow", false},
      {99, "message Das Programm beenden?", true},
      {106, "league RN", false},
      {143, "league D3", false},
  };
  std::set<int> covered;
  for (const Case& c : cases) {
    covered.insert(c.item);
    League app;
    app.platform.buttonAnswers = {2};  // NEIN to the exit question
    testing::WriteBytes(app.state.DataFolder + "Einstellungen.txt",
                        "quelle = file://" + testing::TempFolder() + "keine-quelle/\n");
    app.canvas.clearToWhite();
    app.canvas.text(8, 400, "Ansicht");
    std::string opened;
    // A command with a loop of its own is seen while it runs and ends on the close that follows.
    app.ui.script([&] { opened = Opened(app); });
    app.shell.menuEvent(c.item);
    if (opened.empty()) opened = Opened(app);
    EXPECT_EQ(opened, c.opened) << c.item;
    EXPECT_EQ(app.startScreenTitle() == std::string("Kelvaro V") + ProgramVersion, c.startScreenAfter) << c.item;
    EXPECT_EQ(app.canvas.textAt(8, 400) == "Ansicht", !c.startScreenAfter) << c.item;
    EXPECT_TRUE(app.state.Idle) << c.item;
  }
  for (int item : MenuItemNumbers(MainMenu()))
    if (CommandBuilt(item) && LeagueCodeOfItem(item).empty()) EXPECT_EQ(covered.count(item), 1u) << item;
}

// The league switch with a result unsaved offers what the exit question
// offers: JA saves it into the season's file and switches, NEIN switches
// without it, Abbruch (and ESC, the box's last button) stays.
TEST(MenuCommands, UnsavedDataGuardOnTheLeagueSwitch) {
  struct Case {
    const char* what;
    int answer;
    bool switched;
    bool saved;
  };
  const Case cases[] = {
      {"JA", 1, true, true},
      {"NEIN", 2, true, false},
      {"Abbruch", 3, false, false},
  };
  for (const Case& c : cases) {
    League app;
    app.state.DataSaved = false;
    app.state.season.Goals[0][0] = 3;  // the unsaved change
    app.canvas.text(8, 400, "Ansicht");
    app.platform.buttonAnswers = {c.answer};
    app.shell.menuEvent(106);
    EXPECT_TRUE(app.state.Idle);
    const auto& calls = app.platform.callsOf("message");
    ASSERT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(calls[0].title,
              "Die Änderungen an 1. Bundesliga 19/20 sind nicht gespeichert. Vor dem Wechsel der Liga speichern?");
    EXPECT_EQ(calls[0].buttons, "&JA|&NEIN|&Abbruch");
    EXPECT_EQ(calls[0].defaultButton, 1);
    Season stored;
    ASSERT_EQ(LoadSeasonFile(app.state.DataFolder + "1_19_20.DAT", app.state.DataFolder, stored), LoadResult::Ok);
    EXPECT_EQ(stored.Goals[0][0] == 3, c.saved) << c.what;
    if (c.switched) {
      EXPECT_EQ(app.state.season.LeagueCode, "RN") << c.what;
      EXPECT_EQ(app.state.season.TeamCount, 20) << c.what;
      EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "RN_19_20.DAT");
      EXPECT_EQ(app.ui.title(), "Regional NORD 19/20");
      EXPECT_TRUE(app.state.DataSaved);
      EXPECT_EQ(app.checkedItems(), std::vector<int>{106});
    } else {
      EXPECT_EQ(app.state.season.LeagueCode, "1") << c.what;
      EXPECT_EQ(app.state.season.Goals[0][0], 3) << c.what;
      EXPECT_FALSE(app.state.DataSaved) << c.what;
      EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT");
      EXPECT_EQ(app.checkedItems(), std::vector<int>{103});
      EXPECT_EQ(app.canvas.textAt(8, 400), "Ansicht") << c.what;
    }
  }
}

TEST(MenuCommands, LeagueSwitchKeepsTheSeasonAndMovesTheCheckMark) {
  League app;
  app.shell.menuEvent(143);  // "&D" > "Gruppe &3"
  EXPECT_EQ(app.state.season.LeagueCode, "D3");
  EXPECT_EQ(app.state.season.SeasonText, "19_20");
  EXPECT_EQ(app.state.season.TeamCount, 16);
  EXPECT_EQ(app.checkedItems(), std::vector<int>{143});
  app.shell.menuEvent(103);
  EXPECT_EQ(app.state.season.LeagueCode, "1");
  EXPECT_EQ(app.checkedItems(), std::vector<int>{103});
  EXPECT_TRUE(app.platform.calls.empty());

  // A season of the earlier northern group checks the 2. Bundesliga.
  app.store("N_91_92.DAT", MakeSeason(20));
  ASSERT_TRUE(LoadSeason(app.state, app.ui, app.state.DataFolder + "N_91_92.DAT"));
  UpdateLeagueChecks(app.state, app.ui);
  EXPECT_EQ(app.checkedItems(), std::vector<int>{104});
}

TEST(MenuCommands, LeagueWithoutFileSaysSoAndACancelledDialogKeepsTheSeason) {
  League app;
  app.state.season.Goals[0][0] = 3;
  app.shell.menuEvent(107);  // no RW_19_20.DAT; the "Liga laden" dialog is cancelled
  const auto calls = app.platform.calls;
  ASSERT_EQ(calls.size(), 2u) << "no exit question: a reflexive Enter must not end the program";
  EXPECT_EQ(calls[0].title, "Für Regional WEST 19/20 gibt es keine Saisondatei RW_19_20.DAT.");
  EXPECT_EQ(calls[1].title, "Liga laden");
  EXPECT_EQ(calls[1].proposed, "RW_19_20.DAT");
  EXPECT_FALSE(app.state.Quit);
  EXPECT_EQ(app.state.season.LeagueCode, "1");
  EXPECT_EQ(app.state.season.SeasonText, "19_20");
  EXPECT_EQ(app.state.season.Goals[0][0], 3);
  EXPECT_EQ(app.ui.title(), "1. Bundesliga 19/20");
  EXPECT_EQ(app.checkedItems(), std::vector<int>{103});
  // A save afterwards writes the season where it came from, never as RW_19_20.DAT.
  ASSERT_TRUE(SaveSeason(app.state, app.ui));
  EXPECT_FALSE(FileExists(app.state.DataFolder + "RW_19_20.DAT"));
  Season reread;
  ASSERT_EQ(LoadSeasonFile(app.state.DataFolder + "1_19_20.DAT", app.state.DataFolder, reread), LoadResult::Ok);
  EXPECT_EQ(reread.Goals[0][0], 3);
}

// The names in a folder that spell `name` in any letter case, and any
// temporary file a save left behind.
std::vector<std::string> SpellingsOf(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (strcasecmp(e->d_name, name.c_str()) == 0 || std::string(e->d_name).rfind(".kelvaro-", 0) == 0)
        names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

TEST(MenuCommands, LowerCaseSeasonKeepsItsResultsThroughTheAutomaticSaveAndALeagueSwitch) {
  League app({"1_18_19.DAT"});
  Season lower = MakeSeason(18);
  app.store("rw_19_20.dat", lower);
  app.shell.menuEvent(107);
  ASSERT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "rw_19_20.dat");
  EXPECT_EQ(app.state.season.LeagueCode, "RW");
  EXPECT_EQ(app.ui.title(), "Regional WEST 19/20");
  EXPECT_EQ(app.checkedItems(), std::vector<int>{107});

  testing::SetResult(app.state.season, 0, 0, 4, 1);  // the result entered
  app.state.DataSaved = false;
  app.ui.script([&] { app.ui.dialog()->click(RangeControl::Ok); });
  app.ui.scriptKeys("x");  // leaves the table view
  app.shell.menuEvent(32);
  EXPECT_TRUE(app.state.DataSaved) << "the automatic save wrote the season";
  app.shell.menuEvent(103);
  app.shell.menuEvent(107);

  const Season& s = app.state.season;
  EXPECT_EQ(s.Goals[0][s.Fixture[0][0]], 4);
  EXPECT_EQ(s.Goals[0][s.Fixture[0][1]], 1);
  EXPECT_EQ(SpellingsOf(app.state.DataFolder, "RW_19_20.DAT"), std::vector<std::string>{"rw_19_20.dat"})
      << "one file, no second spelling";
  EXPECT_TRUE(app.platform.calls.empty()) << "nothing was asked: the season's own file was saved";
}

TEST(MenuCommands, LoadLeagueRefusesWrongNamesAndFilesThatAreNoFiles) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"Sicherung.DAT", "Der Name muss die Form Liga_JJ_JJ.DAT haben, zum Beispiel 1_25_26.DAT."},
      {"1_18_19.DAT",
       "Die Datei 1_18_19.DAT ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät."},  // a FIFO:
                                                                                                             // never
                                                                                                             // waited
                                                                                                             // on
      {"RW_19_20.DAT",
       "Die Datei RW_19_20.DAT ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät."},  // a
                                                                                                              // folder
      {"RS_99_00.DAT", "Die Datei RS_99_00.DAT ist keine gültige Saisondatei."},
  };
  const std::string elsewhere = testing::TempFolder();
  testing::WriteBytes(elsewhere + "Sicherung.DAT", EncodeSeason(MakeSeason(12)));
  ASSERT_EQ(mkfifo((elsewhere + "1_18_19.DAT").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((elsewhere + "RW_19_20.DAT").c_str(), 0700), 0);
  testing::WriteBytes(elsewhere + "RS_99_00.DAT", std::string(MaxSeasonFileBytes + 1, '\x12'));
  for (const Case& c : cases) {
    League app;
    app.platform.fileAnswers = {elsewhere + c.name};
    app.shell.menuEvent(12);
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].title, c.message);
    EXPECT_EQ(app.state.season.LeagueCode, "1") << c.name;
    EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT") << c.name;
    EXPECT_EQ(app.ui.title(), "1. Bundesliga 19/20") << c.name;
  }
}

TEST(MenuCommands, LoadLeagueThroughTheFileDialog) {
  League app;
  const std::string elsewhere = testing::TempFolder();
  testing::WriteBytes(elsewhere + "RS_99_00.DAT", EncodeSeason(MakeSeason(12)));
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));

  app.platform.fileAnswers = {"", elsewhere + "missing.DAT", elsewhere + "RS_99_00.DAT"};
  app.shell.menuEvent(12);  // cancelled
  app.shell.menuEvent(12);  // a name that does not exist
  EXPECT_EQ(app.state.season.LeagueCode, "1");
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT");
  app.shell.menuEvent(12);
  EXPECT_EQ(app.state.season.LeagueCode, "RS");
  EXPECT_EQ(app.state.season.TeamCount, 12);
  EXPECT_EQ(app.state.SeasonFilePath, elsewhere + "RS_99_00.DAT");
  EXPECT_EQ(app.ui.title(), "Regional SÜD 99/00");
  EXPECT_EQ(app.checkedItems(), std::vector<int>{108});

  const auto opens = app.platform.callsOf("open");
  ASSERT_EQ(opens.size(), 3u);
  EXPECT_EQ(opens[0].title, "Liga laden");
  EXPECT_EQ(opens[0].folder, app.state.DataFolder);
  EXPECT_EQ(opens[0].filter, "*.DAT");
  EXPECT_EQ(opens[0].proposed, "1_19_20.DAT");
  EXPECT_EQ(app.state.PrevSeasonFilePath, "1_19_20.DAT");
  EXPECT_EQ(app.platform.calls.size(), 3u);
  // The view of the command gives way to the StartScreen; the working folder stays.
  EXPECT_EQ(app.startScreenTitle(), std::string("Kelvaro V") + ProgramVersion);
  char after[4096];
  ASSERT_TRUE(getcwd(after, sizeof after));
  EXPECT_STREQ(cwd, after);
}

TEST(MenuCommands, SaveLeagueThroughTheFileDialog) {
  League app;
  const std::string elsewhere = testing::TempFolder();
  const std::string target = elsewhere + "1_19_20.DAT";
  app.state.DataSaved = false;
  app.platform.fileAnswers = {"", app.state.ProgramFolder + "no-such-folder/1_19_20.DAT", target};

  app.shell.menuEvent(13);  // cancelled: nothing written
  EXPECT_FALSE(app.state.DataSaved);
  EXPECT_FALSE(FileExists(target));

  app.shell.menuEvent(13);  // the write fails: told, and the season keeps its file
  EXPECT_FALSE(app.state.DataSaved);
  EXPECT_EQ(app.state.SeasonFilePath, app.state.DataFolder + "1_19_20.DAT");
  ASSERT_EQ(app.platform.callsOf("message").size(), 1u);
  EXPECT_EQ(app.platform.callsOf("message")[0].title.rfind("Die Datei 1_19_20.DAT konnte nicht gespeichert werden.", 0),
            0u);

  app.shell.menuEvent(13);
  EXPECT_TRUE(FileExists(target));
  EXPECT_TRUE(app.state.DataSaved);
  EXPECT_EQ(app.state.SeasonFilePath, target);
  const auto saves = app.platform.callsOf("save");
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_EQ(saves[0].title, "Liga sichern");
  EXPECT_EQ(saves[0].folder, app.state.DataFolder);
  EXPECT_EQ(saves[0].filter, "*.DAT");
  EXPECT_EQ(saves[0].proposed, "1_19_20.DAT");
}

TEST(MenuCommands, SaveLeagueAcceptsOnlyASeasonsNameAndWritesTheSpellingThatStands) {
  League app;
  const std::string elsewhere = testing::TempFolder();
  testing::WriteBytes(elsewhere + "1_19_20.DAT", "older copy");
  app.state.season.Goals[0][0] = 2;
  app.state.DataSaved = false;
  app.platform.fileAnswers = {elsewhere + "Sicherung.DAT", elsewhere + "1_19_20.dat"};
  app.shell.menuEvent(13);

  const auto& calls = app.platform.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].what, "save");
  EXPECT_EQ(calls[1].title, "Der Name muss die Form Liga_JJ_JJ.DAT haben, zum Beispiel 1_25_26.DAT.");
  EXPECT_EQ(calls[2].what, "save") << "asked again";
  EXPECT_EQ(calls[2].proposed, "1_19_20.DAT");
  EXPECT_FALSE(PathExists(elsewhere + "Sicherung.DAT"));
  EXPECT_FALSE(PathExists(elsewhere + "1_19_20.dat")) << "the upper-case file was written, not a second spelling";
  EXPECT_EQ(app.state.SeasonFilePath, elsewhere + "1_19_20.DAT");
  EXPECT_TRUE(app.state.DataSaved);
  Season reread;
  ASSERT_EQ(LoadSeasonFile(elsewhere + "1_19_20.DAT", app.state.DataFolder, reread), LoadResult::Ok);
  EXPECT_EQ(reread.Goals[0][0], 2);
}

TEST(MenuCommands, EmptySeasonCommandsDoNothing) {
  TestApp app;
  app.platform.buttonAnswers = {1, 2};  // OK to "no season", then NEIN to the exit question of the start-up
  app.shell.startUp(2019);
  ASSERT_EQ(app.state.season.TeamCount, 0);
  app.platform.calls.clear();
  app.shell.menuEvent(13);
  EXPECT_TRUE(app.platform.calls.empty());
  app.shell.menuEvent(106);  // no RN_91_92.DAT: told, the load dialog, cancelled
  app.shell.menuEvent(12);
  EXPECT_EQ(app.state.season.TeamCount, 0);
  EXPECT_EQ(app.platform.callsOf("open").size(), 2u);
  const auto messages = app.platform.callsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Für Regional NORD 91/92 gibt es keine Saisondatei RN_91_92.DAT.");
  EXPECT_FALSE(app.state.Quit);
  EXPECT_TRUE(app.state.Idle);
}

TEST(MenuCommands, ManualViewerStartsBesideTheProgramOrIsExplained) {
  League app;
  app.shell.menuEvent(60);
  auto starts = app.platform.callsOf("start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(FileNameOf(starts[0].title), "pellow");
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"KELVARO"});
  EXPECT_TRUE(FileExists(starts[0].folder + "KELVARO.DOC")) << "the viewer reads the manual from its working folder";
  EXPECT_TRUE(app.platform.callsOf("message").empty());

  app.platform.startFails = true;
  app.shell.menuEvent(60);
  const auto alerts = app.platform.callsOf("message");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Die Anleitung konnte nicht geöffnet werden.");
  EXPECT_TRUE(app.state.Idle);
  EXPECT_FALSE(app.state.Quit);
}

TEST(MenuCommands, BeendenAsksTheExitQuestion) {
  League app;
  app.platform.buttonAnswers = {2, 1};
  app.shell.menuEvent(99);
  EXPECT_FALSE(app.state.Quit);
  app.shell.menuEvent(99);
  EXPECT_TRUE(app.state.Quit);
  EXPECT_EQ(app.platform.callsOf("message").size(), 2u);
}

TEST(MenuCommands, AboutBoxOpensTheMailAndWebAddressesAndCloses) {
  League app;
  app.ui.script([&] {
    Dialog* d = app.ui.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->number(), AboutDialogNo);
    EXPECT_EQ(d->widget()->pos(), QPoint(234, 20));
    EXPECT_EQ(d->text(AboutControl::MailLink), ContactMail);
    EXPECT_EQ(d->text(AboutControl::WebLink), ContactWeb);
    EXPECT_TRUE(d->has(AboutControl::Close) && d->has(AboutControl::LeftBall) && d->has(AboutControl::RightBall));
    for (int id = AboutControl::ProgramName; id <= AboutControl::Leagues; ++id) EXPECT_TRUE(d->has(id)) << id;
    // A click on the e-mail label, as the mouse gives it.
    QWidget* label = d->control(AboutControl::MailLink);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
  });
  app.ui.script(InputEvent::command(AboutDialogNo, AboutControl::WebLink));
  app.ui.script([&] { EXPECT_NE(app.ui.dialog(), nullptr); });
  app.ui.script(InputEvent::command(AboutDialogNo, AboutControl::Close));
  app.canvas.text(8, 400, "Ansicht");
  app.shell.menuEvent(1);
  EXPECT_FALSE(app.ui.scriptUsedUp());  // closed by cmd1
  EXPECT_EQ(app.ui.dialog(), nullptr);
  const auto urls = app.platform.callsOf("url");
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].title, "mailto:" + ContactMail + "?subject=Kelvaro " + ProgramVersion);
  EXPECT_EQ(urls[1].title, ContactWeb);
  // The view under the about box stays.
  EXPECT_EQ(app.canvas.textAt(8, 400), "Ansicht");
}

}  // namespace
}  // namespace kelvaro
