// The memory check's loop: the program's shell on a copy of the bundled
// seasons opens and leaves every view through its menu command and writes
// the season's website, round after round, as a user would with the mouse
// and the keys (scripted input), and reads its own resident size after each
// round. A view that keeps something
// it does not need any more shows as growth.
//   memory_loop [ROUNDS] [TOLERANCE_KB]
// Prints the resident size after the warm-up round and after the last, and
// fails when it grew by more than TOLERANCE_KB (default 2048) or when a view
// did not leave through the keys scripted for it.
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "league/files.h"
#include "session/matchday_picker.h"
#include "session/team_picker.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

// The resident size in kB, from /proc/self/statm (pages).
long ResidentKb() {
  long size = 0;
  long resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One view: its menu item, the input that picks what it asks for, and the
// input that leaves it.
struct View {
  int item;
  const char* name;
  std::function<void(testing::TestApp&)> open;
  std::function<void(testing::TestApp&)> leave;
};

void Click(testing::TestApp& app, int id) {
  app.ui.script([&app, id] {
    if (Dialog* dialog = app.ui.dialog()) dialog->click(id);
  });
}
void Key(testing::TestApp& app, int c) { app.ui.script(InputEvent::character(c)); }
void KeyDown(testing::TestApp& app, int vk) { app.ui.script(InputEvent::keyDown(vk)); }
void RightClick(testing::TestApp& app) { app.ui.script(InputEvent::mouseDown(MouseButton::Right, 300, 200)); }

// Every menu command that opens a view, with what it asks for first and
// the input that leaves it. A view added later is one more row.
const std::vector<View>& Views() {
  using App = testing::TestApp;
  static const std::vector<View> views = {
      {22, "Spielplan", [](App&) {}, [](App& app) { Key(app, 'x'); }},
      {24, "Teambilanz", [](App& app) { Click(app, TeamPickerControl::Team + 0); }, RightClick},
      {25, "Paarbilanz", [](App& app) { Click(app, MatchdayPickerControl::Ok); },
       [](App& app) { KeyDown(app, Key::Escape); }},
      // "K" opens the form curve from the form table; each is left by a right click.
      {26, "Formbilanz und Formkurve", [](App& app) { KeyDown(app, 'K'); },
       [](App& app) {
         RightClick(app);
         RightClick(app);
       }},
      {28, "Spieltag-Statistik", [](App&) {}, [](App& app) { Key(app, 27); }},
      {33, "Tabellen", [](App&) {}, [](App& app) { Key(app, 27); }},
      {35, "Ewige Tabelle berechnen", [](App&) {}, [](App& app) { Key(app, 'x'); }},
      {36, "Ewige Tabelle anzeigen", [](App&) {}, [](App& app) { Key(app, 'x'); }},
      {38, "Fieberkurve", [](App&) {}, [](App& app) { Key(app, 27); }},
      {41, "Torschützen", [](App&) {}, [](App& app) { Key(app, 27); }},
      {43, "Tor-Statistik", [](App&) {}, [](App& app) { Key(app, 27); }},
      {16, "Rückblick Spieltag", [](App& app) { Click(app, MatchdayPickerControl::Ok); },
       [](App& app) { Key(app, 'x'); }},
      {17, "Rückblick Begegnung",
       [](App& app) {
         Click(app, TeamPickerControl::Team + 0);
         Click(app, TeamPickerControl::Team + 1);
       },
       [](App& app) { Key(app, 'x'); }},
      {19, "Jahresbilanz", [](App& app) { Click(app, TeamPickerControl::Team + 0); }, RightClick},
      {39, "Prognose", [](App&) {}, [](App& app) { Key(app, 'x'); }},
      {40, "Kreuztabelle", [](App&) {}, [](App& app) { Key(app, 'x'); }},
      {29, "Serien", [](App&) {}, [](App& app) { Key(app, 27); }},
  };
  return views;
}

// Copies the bundled season files into the program's data folder.
void CopyBundledSeasons(const std::string& from, const std::string& to) {
  DIR* dir = opendir(from.c_str());
  if (!dir) {
    std::fprintf(stderr, "memory loop: no folder %s\n", from.c_str());
    std::exit(2);
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".DAT") != 0) continue;
    std::string bytes;
    if (ReadWholeFile(from + name, bytes, 1 << 20) == ReadResult::Ok) testing::WriteBytes(to + name, bytes);
  }
  closedir(dir);
}

// The season's website written into `folder` through its menu command, the
// browser declined. False when it was not written or asked something else.
bool WriteWebsite(testing::TestApp& app, const std::string& folder) {
  app.platform.fileAnswers = {folder + "index.html"};
  app.platform.buttonAnswers = {2};  // "Im Browser ansehen?" NEIN
  app.shell.menuEvent(15);
  const bool written = FileExists(folder + "index.html") && FileExists(folder + "spieltag-01.html") &&
                       app.platform.fileAnswers.empty() && app.platform.buttonAnswers.empty();
  // The recording platform notes every call; the program keeps none.
  app.platform.calls.clear();
  if (!written) std::fprintf(stderr, "memory loop: 15 Website schreiben: not written\n");
  return written;
}

// One round: every view opened by its menu item and left, and the website
// written. False when a view did not show, did not end on its scripted input
// or left some of it unread, or the website was not written.
bool Round(testing::TestApp& app, const std::string& siteFolder) {
  for (const View& view : Views()) {
    bool shown = false;
    view.open(app);
    app.ui.script([&] { shown = app.startScreenTitle().empty() && app.ui.dialog() == nullptr; });
    view.leave(app);
    app.shell.menuEvent(view.item);
    // The view took all of its input: the next wait runs the marker first.
    bool allRead = false;
    app.ui.script([&] { allRead = !app.ui.pending(); });
    app.ui.script(InputEvent::mouseMove(1, 1));
    const bool ended = !app.ui.scriptUsedUp() && !app.ui.closing();
    const InputEvent next = app.ui.waitEvent();
    if (!shown || !ended || !allRead || next.kind != InputEvent::Kind::MouseMove) {
      std::fprintf(stderr, "memory loop: %d %s: %s\n", view.item, view.name,
                   !shown   ? "not shown"
                   : !ended ? "did not end on its keys"
                            : "left input unread");
      return false;
    }
    app.shell.drawStartScreen();
    // Scripted input runs no event loop; the program's own loop would have
    // delivered what the window system queued while the view's dialogs showed.
    QCoreApplication::processEvents();
  }
  return WriteWebsite(app, siteFolder);
}

int Run(int rounds, long toleranceKb) {
  testing::TestApp app;
  CopyBundledSeasons(std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/", app.state.DataFolder);
  app.shell.startUp(2025);
  const std::string siteFolder = testing::TempFolder();
  std::printf("start screen: %ld kB\n", ResidentKb());
  // The warm-up round fills what the views keep for the whole run: fonts,
  // pictures, the all-time table, the caches of Qt.
  if (!Round(app, siteFolder)) return 1;
  const long warm = ResidentKb();
  std::printf("after the warm-up round: %ld kB\n", warm);
  for (int round = 1; round < rounds; ++round)
    if (!Round(app, siteFolder)) return 1;
  const long last = ResidentKb();
  std::printf("after %d rounds of %zu views: %ld kB, growth %ld kB (tolerance %ld kB)\n", rounds, Views().size(), last,
              last - warm, toleranceKb);
  return last - warm > toleranceKb ? 1 : 0;
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
  const long tolerance = argc > 2 ? std::atol(argv[2]) : 2048;
  return kelvaro::Run(rounds < 1 ? 1 : rounds, tolerance);
}
