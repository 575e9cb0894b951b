// kelvaro: the main program. It takes no options but --version, which
// prints the version and ends before any window opens.
#include <QApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "app/deferred_icon_style.h"
#include "app/folders.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/shell.h"
#include "league/version.h"
#include "ui/qt_platform.h"
#ifdef KELVARO_STARTUP_PROBE
#include "app/startup_probe.h"
#endif

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kelvaro %s\n", kelvaro::ProgramVersion);
    return 0;
  }
  QApplication app(argc, argv);
  // Qt takes the desktop's locale for the C library too; the program's own
  // figures keep their decimal point under every locale.
  std::setlocale(LC_NUMERIC, "C");
  using namespace kelvaro;
  // The application owns the style; the menu bar's extension icons wait
  // until they are drawn.
  QApplication::setStyle(new DeferredIconStyle);
  // The desktop's own dialogs (files, printer) in German when Qt's German
  // texts are installed; otherwise they keep their English texts.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtTexts);

  AppState state;
  Canvas canvas;
  QtPlatform platform;
  Ui ui(canvas, platform);
  MainWindow window(ui, canvas);
  platform.setParent(&window);
  ui.setHost(&window);

  const Folders folders = FindFolders(QCoreApplication::applicationDirPath().toStdString());
  state.ProgramFolder = folders.program;
  state.DataFolder = folders.data;

  // The menu bar before the window shows, so that the window has its final
  // size; start-up checks the league.
  InstallMainMenu(state, ui);
#ifdef KELVARO_STARTUP_PROBE
  StartUpProbe probe;
  window.installEventFilter(&probe);
#endif
  window.placeOnScreen();
  window.show();
  if (!folders.error.empty()) platform.messageBox(MessageIcon::Warning, folders.error, 1, "&OK");

  Shell shell(state, ui);
  shell.startUp(QDate::currentDate().year());
  if (!state.Quit) shell.run();
  return 0;
}
