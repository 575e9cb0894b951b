// kelvaro: the main program. It takes no options.
#include <QApplication>
#include <QDate>
#include <QMenuBar>

#include "app/folders.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  using namespace kelvaro;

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

  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Kelvaro V6.4"));
  QObject::connect(menu->addAction(QStringLiteral("&Beenden")), &QAction::triggered,
                   [&ui] { ui.post(InputEvent::menu(99)); });

  window.placeOnScreen();
  window.show();
  if (!folders.error.empty()) platform.messageBox(MessageIcon::Warning, folders.error, 1, "&OK");

  Shell shell(state, ui);
  shell.startUp(QDate::currentDate().year());
  if (!state.Quit) shell.run();
  return 0;
}
