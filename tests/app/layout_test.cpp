// Every view, opened through its menu command as the user opens it, on
// seasons of 2, 18, 20 and 24 teams: no two texts lie on each other, no text
// is cut by later drawing and every text stands inside the canvas; the
// dialogs the views ask with keep their controls inside and apart.
// KELVARO_LAYOUT_SHOTS=FOLDER keeps a picture of each moment checked there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "matchday/views/league_setup.h"
#include "matchday/views/matchday_dates_dialog.h"
#include "matchday/views/result_entry.h"
#include "matchday/views/team_names_dialog.h"
#include "session/matchday_picker.h"
#include "session/team_picker.h"
#include "stats/balance.h"
#include "stats/form.h"
#include "stats/views/balance_view.h"
#include "stats/views/forecast_view.h"
#include "stats/views/runs_view.h"
#include "support/layout_check.h"
#include "support/test_app.h"
#include "tables/table_computation.h"
#include "tables/views/cross_table_view.h"
#include "tables/views/table_view.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// A season of `teams` clubs two thirds played (at most 40 matchdays, so that
// no counter of a big league's table passes the 255 a season file holds),
// its last matchday played won 5:0 by every home team (the most wins and
// goals a matchday can have in the charts), one team far ahead with 100
// goals and more, its tables computed, twelve scorers, and the season before
// it stored beside it (the views over several seasons need a second one).
void StoreSeasons(TestApp& app, int teams) {
  for (const char* text : {"18_19", "19_20"}) {
    Season s = testing::MakeSeason(teams, "1", text);
    const int last = std::min(40, std::max(0, 2 * s.MatchdayCount / 3 - 1));
    testing::PlayUpTo(s, last);
    for (int g = 0; g < s.GamesPerMatchday; ++g) testing::SetResult(s, last, g, 5, 0, 2, 0);
    // The first team wins every game before that 5:0: goals of 100 and more
    // in every league of 14 teams and more, which widen the tables' columns
    // (and stay below the 256 a season's counters hold).
    for (int md = 0; md < last; ++md)
      for (int g = 0; g < s.GamesPerMatchday; ++g) {
        if (s.Fixture[md][2 * g] == 0) testing::SetResult(s, md, g, 5, 0, 2, 0);
        if (s.Fixture[md][2 * g + 1] == 0) testing::SetResult(s, md, g, 0, 5, 0, 2);
      }
    std::string problem;
    ASSERT_TRUE(ComputeTableStats(s, &problem)) << problem;
    for (int i = 0; i < 12; ++i) testing::AddScorer(s, i, "Spieler " + std::to_string(i + 1), i % teams, 30 - 2 * i);
    s.ScorerCount = 12;
    app.store(std::string("1_") + text + ".DAT", s);
  }
  app.load("1_19_20.DAT");
}

// Where a check found faults, under the name of the view and the moment.
struct Findings {
  std::vector<std::string> faults;
  int checks = 0;

  void add(const std::string& where, const std::vector<std::string>& found) {
    ++checks;
    for (const std::string& fault : found) faults.push_back(where + ": " + fault);
  }
};

// The open dialog inside the main window's drawing area (where it is
// placed relative to it), its controls inside it and apart from each other.
std::vector<std::string> DialogFaults(const Dialog& dialog) {
  std::vector<std::string> faults;
  const QRect inside(QPoint(0, 0), dialog.widget()->size());
  if (!QRect(0, 0, Canvas::Width, Canvas::Height).contains(QRect(dialog.widget()->pos(), inside.size())))
    faults.push_back("the dialog reaches beyond the window");
  std::vector<const QWidget*> controls;
  for (const QWidget* control : dialog.widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->objectName().isEmpty() || control->isHidden()) continue;
    const std::string name = "control " + control->objectName().toStdString();
    if (!inside.contains(control->geometry())) faults.push_back(name + " reaches beyond its dialog");
    for (const QWidget* other : controls)
      if (other->geometry().intersects(control->geometry()))
        faults.push_back(name + " lies on control " + other->objectName().toStdString());
    controls.push_back(control);
  }
  return faults;
}

struct LayoutApp : TestApp {
  Findings findings;
  std::string view;
  std::vector<std::string> shown;  // the texts of the screens checked

  // Checks the canvas (and the dialog, when one is open) at this point of the script.
  void check(const std::string& moment) {
    ui.script([this, moment] {
      const std::string where = view + " (" + moment + ")";
      findings.add(where, testing::LayoutFaults(canvas));
      for (const Canvas::ShownText& text : canvas.shownTexts()) shown.push_back(text.text.text);
      for (const Dialog* dialog : ui.dialogs())
        findings.add(where + " dialog " + std::to_string(dialog->number()), DialogFaults(*dialog));
      if (const char* folder = std::getenv("KELVARO_LAYOUT_SHOTS")) {
        std::string name = where;
        for (char& ch : name)
          if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
        canvas.image().save(QString::fromStdString(std::string(folder) + "/" + std::to_string(season().TeamCount) +
                                                   "-" + name + ".png"));
      }
    });
  }
  const Season& season() const { return state.season; }
  void click(int id) {
    ui.script([this, id] {
      if (Dialog* dialog = ui.dialog()) dialog->click(id);
    });
  }
  // A button of one of several dialogs open at once.
  void click(int dialogNumber, int id) {
    ui.script([this, dialogNumber, id] {
      for (Dialog* dialog : ui.dialogs())
        if (dialog->number() == dialogNumber) dialog->click(id);
    });
  }
  // The screen or an open dialog shows `text`: a check after a page key is
  // one of the page it turned to ("Seite 2/3"), not of the page before.
  void expectShown(const std::string& text) {
    ui.script([this, text] {
      bool found = canvas.shows(Utf8ToCp850(text));
      for (const Dialog* dialog : ui.dialogs())
        for (const QLabel* label : dialog->widget()->findChildren<QLabel*>())
          found = found || label->text().toStdString().find(text) != std::string::npos;
      if (!found) findings.faults.push_back(view + ": \"" + text + "\" is not shown");
    });
  }
  void expectPage(int page, int pages) { expectShown("Seite " + std::to_string(page) + "/" + std::to_string(pages)); }
  // Every team's name stood on one of the screens checked since the last
  // `forgetShown`: a list that pages shows each team on some page.
  void forgetShown() {
    ui.script([this] { shown.clear(); });
  }
  void checkEveryTeamShown() {
    ui.script([this] {
      checkShown(std::vector<std::string>(season().TeamName.begin(), season().TeamName.begin() + season().TeamCount));
    });
  }
  // Each of `texts` (DOS code page) within some text of the screens checked.
  void checkShown(const std::vector<std::string>& texts) {
    for (const std::string& part : texts)
      if (std::none_of(shown.begin(), shown.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; }))
        findings.faults.push_back(view + ": \"" + Cp850ToUtf8(part) + "\" stood on no screen checked");
  }
  void type(int character) { ui.script(InputEvent::character(character)); }
  void keyDown(int vk) { ui.script(InputEvent::keyDown(vk)); }
  void rightClick() { ui.script(InputEvent::mouseDown(MouseButton::Right, 300, 200)); }
};

// The pages of a list of `rows` shown whole up to `whole` rows and `perPage`
// to a page beyond: a view that pages is checked on every page.
int PagesOf(int rows, int whole, int perPage) { return rows <= whole ? 1 : (rows + perPage - 1) / perPage; }
// The lines of the home games of `home` and the away games of `away`.
std::vector<std::string> GameLines(const Season& s, int home, int away) {
  std::vector<std::string> lines;
  for (const BalanceColumn& column : {HomeGames(s, home), AwayGames(s, away)})
    for (const BalanceLine& line : column.Lines) lines.push_back(line.Text);
  return lines;
}

// The all-time table, computed or shown: every club of the two seasons, the
// next ranks by Page Down.
void AllTimeTablePages(LayoutApp& app) {
  app.forgetShown();
  app.check("Tabelle");
  const int clubs = app.season().TeamCount;
  for (int page = 2; page <= 1 + (std::max(0, clubs - 20) + 17) / 18; ++page) {
    app.keyDown(Key::PageDown);
    app.check("Tabelle Seite " + std::to_string(page));
  }
  app.checkEveryTeamShown();
  app.type('x');
}

// One view: its menu item and the input that shows its screens, checked at
// each of them, and leaves it.
struct View {
  int item;
  const char* name;
  std::function<void(LayoutApp&)> script;
};

const std::vector<View>& Views() {
  using App = LayoutApp;
  static const std::vector<View> views = {
      {22, "Spielplan",
       [](App& app) {
         // Beyond 72 teams the games of a matchday take two pages.
         const bool gamesPaged = app.season().TeamCount > 72;
         app.check("erster Spieltag");
         app.keyDown(Key::PageDown);
         if (gamesPaged) app.expectPage(2, 2);
         app.check("nächste Seite");
         app.keyDown(Key::End);
         app.check("letzter Spieltag");
         app.keyDown(Key::PageDown);
         if (gamesPaged) app.expectPage(2, 2);
         app.check("letzter Spieltag, nächste Seite");
         app.type('x');
       }},
      {22, "Ergebniseingabe",
       [](App& app) {
         app.type('1');
         app.check("Dialog");
         for (int page = 2, pages = PagesOf((app.season().TeamCount + 1) / 2, 13, 12); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Dialog Seite " + std::to_string(page));
         }
         app.click(ResultControl::Cancel);
         app.type('x');
       }},
      {24, "Teambilanz",
       [](App& app) {
         // Every page of games of the first and of the last team, the next by Page Down.
         const auto pages = [&app](const std::string& moment, int team) {
           app.forgetShown();
           app.check(moment);
           for (int page = 2; page <= TeamBalancePages(app.season(), team); ++page) {
             app.keyDown(Key::PageDown);
             app.check(moment + " Seite " + std::to_string(page));
           }
           app.ui.script([&app, team] { app.checkShown(GameLines(app.season(), team, team)); });
         };
         app.click(TeamPickerControl::Team + 0);
         pages("erstes Team", 0);
         app.type(' ');
         app.check("Teamwahl");
         const int last = app.season().TeamCount - 1;
         app.click(TeamPickerControl::Team + last);
         pages("letztes Team", last);
         app.rightClick();
       }},
      {25, "Paarbilanz",
       [](App& app) {
         // Every page of games of the first and of the last pairing, the next by cursor down.
         const Season& s = app.season();
         const int md = s.PairMatchday;
         const auto pages = [&app, &s, md](const std::string& moment, int game) {
           app.forgetShown();
           app.check(moment);
           const int home = s.Fixture[static_cast<size_t>(md)][static_cast<size_t>(2 * game)];
           const int away = s.Fixture[static_cast<size_t>(md)][static_cast<size_t>(2 * game + 1)];
           for (int page = 2; page <= PairBalancePages(s, home, away); ++page) {
             app.keyDown(Key::Down);
             app.check(moment + " Seite " + std::to_string(page));
           }
           app.ui.script([&app, home, away] { app.checkShown(GameLines(app.season(), home, away)); });
         };
         app.check("Spieltagwahl");
         app.click(MatchdayPickerControl::Ok);
         pages("erstes Spiel", std::min<int>(s.GameCursor, s.GamesPerMatchday - 1));
         app.keyDown(Key::End);
         pages("letztes Spiel", s.GamesPerMatchday - 1);
         app.keyDown(Key::Escape);
       }},
      {26, "Formbilanz",
       [](App& app) {
         const int pages = FormTablePages(app.season().TeamCount);
         for (int page = 1; page <= pages; ++page) {
           app.check("Tabelle, Seite " + std::to_string(page));
           app.keyDown(Key::PageDown);
         }
         app.keyDown('K');
         app.check("Formkurve");
         app.rightClick();
         app.rightClick();
       }},
      {28, "Spieltag-Statistik",
       [](App& app) {
         app.check("Diagramm");
         for (int page = 2, pages = PagesOf(app.season().MatchdayCount, 46, 38); page <= pages; ++page) {
           app.type('+');
           app.expectPage(page, pages);
           app.check("Diagramm Seite " + std::to_string(page));
         }
         app.type(27);
       }},
      {33, "Tabellen",
       [](App& app) {
         // Each page and every part of its ranks, the next part by Page Down.
         const int parts = TableRowPages(app.season().TeamCount).count();
         for (const char page : {'1', '2', '3', '4'}) {
           app.forgetShown();
           app.type(page);
           app.check(std::string("Seite ") + page);
           for (int part = 2; part <= parts; ++part) {
             app.keyDown(Key::PageDown);
             app.check(std::string("Seite ") + page + " Teil " + std::to_string(part));
           }
           app.checkEveryTeamShown();
         }
         app.type(27);
       }},
      {35, "Ewige Tabelle berechnen", AllTimeTablePages},
      {36, "Ewige Tabelle anzeigen", AllTimeTablePages},
      {38, "Fieberkurve",
       [](App& app) {
         app.check("Diagramm");
         app.type(27);
       }},
      {41, "Torschützen",
       [](App& app) {
         app.check("Liste");
         app.type('V');
         app.check("Vereinswahl");
         for (int page = 2, pages = PagesOf(app.season().TeamCount, 64, 64); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Vereinswahl Seite " + std::to_string(page));
         }
         app.click(TeamPickerControl::Close);
         app.type(27);
       }},
      {43, "Tor-Statistik",
       [](App& app) {
         app.check("Diagramm");
         for (int page = 2, pages = PagesOf(app.season().MatchdayCount, 46, 38); page <= pages; ++page) {
           app.type('+');
           app.expectPage(page, pages);
           app.check("Diagramm Seite " + std::to_string(page));
         }
         app.type(27);
       }},
      {16, "Rückblick Spieltag",
       [](App& app) {
         app.check("Spieltagwahl");
         for (int page = 2, pages = PagesOf((app.season().TeamCount + 1) / 2, 14, 12); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Spieltagwahl Seite " + std::to_string(page));
         }
         app.click(MatchdayPickerControl::Ok);
         app.check("Spiel");
         app.type('x');
       }},
      {17, "Rückblick Begegnung",
       [](App& app) {
         app.click(TeamPickerControl::Team + 0);
         app.click(TeamPickerControl::Team + 1);
         app.check("Begegnung");
         // The list of seasons at its other end.
         app.keyDown(Key::Home);
         app.check("Begegnung Anfang");
         app.type('x');
       }},
      {19, "Jahresbilanz",
       [](App& app) {
         app.click(TeamPickerControl::Team + 0);
         app.check("Team");
         // The list of seasons at its other end.
         app.keyDown(Key::Home);
         app.check("Team Anfang");
         app.rightClick();
       }},
      {39, "Prognose",
       [](App& app) {
         // The table's pages, then the heat map's.
         const int pages = ForecastPages(app.season().TeamCount) / 2;
         for (const char* part : {"Tabelle", "Verteilung"})
           for (int page = 1; page <= pages; ++page) {
             app.check(std::string(part) + ", Seite " + std::to_string(page));
             app.type('+');
           }
         app.type('x');
       }},
      {40, "Kreuztabelle",
       [](App& app) {
         const int pages = CrossTablePages(app.season().TeamCount);
         for (int page = 1; page <= pages; ++page) {
           app.check("Seite " + std::to_string(page));
           app.type('+');
         }
         app.type(27);
       }},
      {29, "Serien",
       [](App& app) {
         const int pages = RunsPages(app.season().TeamCount);
         for (int page = 1; page <= pages; ++page) {
           app.check("längste Serien, Seite " + std::to_string(page));
           app.keyDown(Key::PageDown);
         }
         app.type('J');
         app.check("laufende Serien");
         app.keyDown(Key::End);
         app.check("laufende Serien, letzte Seite");
         app.type(27);
       }},
      {10, "Ligadaten",
       [](App& app) {
         // Every page of teams and dates, the next by Page Down.
         app.forgetShown();
         app.check("Anzeige");
         for (int page = 2; page <= SetupScreenPages(app.season().TeamCount); ++page) {
           app.keyDown(Key::PageDown);
           app.check("Anzeige Seite " + std::to_string(page));
         }
         app.checkEveryTeamShown();
         app.keyDown(Key::Home);
         app.type('2');
         app.check("Teamnamen");
         for (int page = 2, pages = PagesOf(app.season().TeamCount, 26, 26); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Teamnamen Seite " + std::to_string(page));
         }
         app.click(TeamNamesDialogNo, TeamNamesControl::Cancel);
         app.type('3');
         app.check("Termine");
         for (int page = 2, pages = PagesOf(app.season().MatchdayCount, 48, 48); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Termine Seite " + std::to_string(page));
         }
         app.click(MatchdayDatesDialogNo, MatchdayDatesControl::Cancel);
         app.type('5');
       }},
      {10, "Baukasten",
       [](App& app) {
         app.type('4');
         app.check("erster Spieltag");
         for (int page = 2, pages = PagesOf(app.season().TeamCount, 24, 24); page <= pages; ++page) {
           app.keyDown(Key::PageDown);
           app.expectPage(page, pages);
           app.check("Teamliste Seite " + std::to_string(page));
         }
         for (int page = 2; page <= PagesOf((app.season().TeamCount + 1) / 2, 20, 20); ++page) {
           app.keyDown(Key::Down);
           app.expectShown("Spiele " + std::to_string(20 * page - 19) + "-");
           app.check("Spiele Seite " + std::to_string(page));
         }
         app.type('x');
       }},
  };
  return views;
}

class EveryView : public ::testing::TestWithParam<int> {};

TEST_P(EveryView, TextsStandApartAndInsideTheCanvas) {
  const int teams = GetParam();
  LayoutApp app;
  StoreSeasons(app, teams);
  for (const View& view : Views()) {
    app.view = view.name;
    const int checksBefore = app.findings.checks;
    view.script(app);
    app.shell.menuEvent(view.item);
    app.shell.drawStartScreen();
    QCoreApplication::processEvents();
    ASSERT_FALSE(app.ui.scriptUsedUp() || app.ui.closing()) << view.name << " did not leave on its keys";
    EXPECT_FALSE(app.ui.pending()) << view.name << " left input unread";
    EXPECT_GT(app.findings.checks, checksBefore) << view.name << " was never checked";
  }
  for (const std::string& fault : app.findings.faults) ADD_FAILURE() << teams << " Teams, " << fault;
}

std::string TeamCountName(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Teams"; }

INSTANTIATE_TEST_SUITE_P(TeamCounts, EveryView, ::testing::Values(2, 18, 20, 24), TeamCountName);

// Leagues beyond every real one, up to the 128 teams a season file holds:
// the views page or scroll rather than overlap.
INSTANTIATE_TEST_SUITE_P(BigLeagues, EveryView, ::testing::Values(25, 28, 32, 64, 128), TeamCountName);

}  // namespace
}  // namespace kelvaro
