#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_commands.h"
#include "league/leagues.h"
#include "league/version.h"
#include "support/test_screen.h"

namespace kelvaro {
namespace {

// Opens a pop-up as the menu bar does and closes it again.
void Open(QMenu* menu) {
  menu->popup(QPoint(0, 0));
  menu->hide();
}

// A menu written out, each pop-up opened first: "id label" for items, "-" for
// separators, ">title[...]" for sub-menus, entries separated by ", ".
std::string Dump(const QList<QAction*>& actions, const std::map<int, QAction*>& items) {
  std::string out;
  for (QAction* a : actions) {
    if (!out.empty()) out += ", ";
    if (a->isSeparator()) {
      out += "-";
    } else if (a->menu()) {
      Open(a->menu());
      out += ">" + a->text().toStdString() + "[" + Dump(a->menu()->actions(), items) + "]";
    } else {
      int id = 0;
      for (const auto& [number, action] : items)
        if (action == a) id = number;
      out += std::to_string(id) + " " + a->text().toStdString();
    }
  }
  return out;
}

std::vector<std::string> Menus(QMenuBar& bar, const std::map<int, QAction*>& items) {
  std::vector<std::string> menus;
  for (QAction* top : bar.actions()) {
    if (top->menu()) Open(top->menu());
    menus.push_back(top->menu() ? top->text().toStdString() + ": " + Dump(top->menu()->actions(), items)
                                : Dump({top}, items));
  }
  return menus;
}

std::string Groups(int letter) {
  std::string out = ">&" + std::string(1, static_cast<char>('A' + letter)) + "[";
  for (int n = 1; n <= 7; ++n)
    out += (n > 1 ? ", " : "") + std::to_string(111 + 10 * letter + n - 1) + " Gruppe &" + std::to_string(n);
  return out + "]";
}

TEST(MenuBar, MainMenuHasEveryItemWithItsNumberLabelAndAccessLetter) {
  testing::TestScreen s;
  QMenuBar bar;
  const auto items = BuildMenuBar(MainMenu(), &bar, s.ui);
  const std::vector<std::string> expected = {
      std::string("&Kelvaro V") + ProgramVersion +
          ": 103 &1.Bundesliga, 104 &2.Bundesliga, 105 &3.Liga, "
          ">&Regionalliga[106 &NORD, 107 &WEST, 108 &SÜD], >&Amateurliga[" +
          Groups(0) + ", " + Groups(1) + ", " + Groups(2) + ", " + Groups(3) + ", " + Groups(4) +
          "], 200 &Frauenbundesliga, -, 99 &Beenden",
      "&Ligadaten: 9 &Neu anlegen, 10 &Verändern, -, 12 Liga &laden, 13 Liga &sichern, -, 14 Ergebnisse &holen, "
      "15 &Website schreiben",
      "&Rückblick: 16 &Spieltag, 17 &Begegnung, -, 19 &Jahresbilanz, -, 20 &Gesamtplan",
      "&Spiele: 22 &Spielplan, -, 24 &Teambilanz, 25 &Paarbilanz, 26 &Formbilanz, -, 28 &Diagramm, 29 S&erien",
      "&Tabelle: >aktuelle[32 &berechnen, 33 &anzeigen], >ewige[35 b&erechnen, 36 a&nzeigen], -, 38 &Diagramm, 39 "
      "&Prognose, 40 &Kreuztabelle",
      "T&ore: 41 &Torschützen, -, 43 &Diagramm",
      "&Hilfe: 60 &Anleitung, -, 1 über &Kelvaro...",
  };
  EXPECT_EQ(Menus(bar, items), expected);
  EXPECT_EQ(items.size(), 70u);
}

// The start draws only the bar: a pop-up takes its entries when it first
// opens, once, while its items and their states exist from the start.
TEST(MenuBar, PopUpsTakeTheirEntriesWhenFirstOpened) {
  testing::TestScreen s;
  QMenuBar bar;
  const auto items = BuildMenuBar(MainMenu(), &bar, s.ui);
  ASSERT_EQ(bar.actions().size(), 7);
  QMenu* table = bar.actions().at(4)->menu();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->actions().isEmpty());
  items.at(33)->setEnabled(false);
  items.at(33)->trigger();
  EXPECT_FALSE(s.ui.pending());
  items.at(38)->trigger();
  ASSERT_TRUE(s.ui.pending());
  EXPECT_EQ(s.ui.waitEvent().code, 38);

  Open(table);
  Open(table);
  ASSERT_EQ(table->actions().size(), 6);
  QMenu* current = table->actions().at(0)->menu();
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->actions().isEmpty());
  Open(current);
  ASSERT_EQ(current->actions().size(), 2);
  EXPECT_EQ(current->actions().at(1), items.at(33));
  EXPECT_FALSE(current->actions().at(1)->isEnabled());
}

TEST(MenuBar, CommandsOnTheBarDropTheEntryAfterThemAndItemsPostTheirNumber) {
  testing::TestScreen s;
  QMainWindow window;
  window.menuBar()->addMenu("Alt");
  const std::vector<std::string> viewer = {"&Datei",  "5:&Drucken", "-", ">&Mehr",  ">&Tief",  "7:&Sieben",
                                           "",        "",           "",  "9:&Ende", "dropped", "&Hilfe",
                                           "8:&Info", "",           "",  "&Nie"};
  const auto items = BuildMenuBar(viewer, &window, s.ui);
  EXPECT_EQ(
      Menus(*window.menuBar(), items),
      (std::vector<std::string>{"&Datei: 5 &Drucken, -, >&Mehr[>&Tief[7 &Sieben]]", "9 &Ende", "&Hilfe: 8 &Info"}));
  items.at(7)->trigger();
  items.at(9)->trigger();
  ASSERT_TRUE(s.ui.pending());
  EXPECT_EQ(s.ui.waitEvent().code, 7);
  const InputEvent e = s.ui.waitEvent();
  EXPECT_EQ(e.kind, InputEvent::Kind::Menu);
  EXPECT_EQ(e.code, 9);
}

// A window's bar skips Qt's second layout of the titles when it first shows;
// at every width it shows at or is resized to, its titles must stand where
// a plain bar puts them, those that do not fit behind the extension button.
TEST(MenuBar, TitlesStandWhereAPlainBarPutsThemAtEveryWidth) {
  testing::TestScreen s;
  QMainWindow window, plainWindow;
  BuildMenuBar(MainMenu(), &window, s.ui);
  auto* plain = new QMenuBar;
  BuildMenuBar(MainMenu(), plain, s.ui);
  plainWindow.setMenuBar(plain);
  const auto places = [](QMenuBar* bar) {
    std::vector<QRect> rects;
    for (QAction* title : bar->actions()) rects.push_back(bar->actionGeometry(title));
    const auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    rects.push_back(extension && extension->isVisible() ? extension->geometry() : QRect());
    return rects;
  };
  for (QMainWindow* w : {&window, &plainWindow}) w->resize(300, 200);
  window.show();
  plainWindow.show();
  ASSERT_NE(window.menuBar(), plain);
  EXPECT_FALSE(places(plain).back().isNull()) << "at 300 pixels some titles wait behind the extension button";
  EXPECT_EQ(places(window.menuBar()), places(plain));
  for (int width : {900, 250, 900}) {
    window.resize(width, 200);
    plainWindow.resize(width, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(window.menuBar()), places(plain)) << width;
  }
  EXPECT_TRUE(places(plain).back().isNull()) << "at 900 pixels every title fits";
}

TEST(MenuBar, LeagueItemsAndTheirCodes) {
  struct Case {
    int item;
    std::string code;
  };
  const Case cases[] = {{103, "1"},  {104, "2"},  {105, "3"},  {106, "RN"}, {107, "RW"}, {108, "RS"},
                        {109, "RO"}, {111, "A1"}, {127, "B7"}, {143, "D3"}, {157, "E7"}, {200, "F1"},
                        {110, ""},   {118, ""},   {158, ""},   {199, ""},   {99, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueCodeOfItem(c.item), c.code) << c.item;
    if (!c.code.empty()) EXPECT_EQ(LeagueItemOf(c.code), c.item) << c.code;
  }
  // Earlier two-group seasons of the second division check the 2. Bundesliga.
  EXPECT_EQ(LeagueItemOf("N"), 104);
  EXPECT_EQ(LeagueItemOf("S"), 104);
  EXPECT_EQ(LeagueItemOf("X"), 0);
  EXPECT_EQ(LeagueItemOf("R"), 0);
  EXPECT_EQ(LeagueItemOf(""), 0);
}

}  // namespace
}  // namespace kelvaro
