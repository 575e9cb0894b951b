#include "stats/views/forecast_view.h"

#include <gtest/gtest.h>

#include <QFile>

#include "league/codepage.h"
#include "support/pdf_pages.h"
#include "support/test_app.h"
#include "support/test_screen.h"
#include "tables/table_computation.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::TestApp;

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

// The 2025/26 Bundesliga as bundled (played up to matchday 31), its ratings
// from the bundled seasons, a few runs for speed.
void LoadBundled(AppState& state, int runs = 200) {
  state.DataFolder = Bundled;
  ASSERT_EQ(LoadSeasonFile(Bundled + "1_25_26.DAT", Bundled, state.season), LoadResult::Ok);
  state.ForecastRuns = runs;
}

// The table row of a team on the first page, or "".
std::string RowOf(const Canvas& canvas, const std::string& nameStart) {
  for (const DrawnText& text : canvas.texts())
    if (text.text.size() > 4 && text.text.compare(4, nameStart.size(), nameStart) == 0) return text.text;
  return "";
}

// The "Meister" column of a table row (see the header's columns).
std::string ChampionColumn(const std::string& row) { return row.size() < 52 ? "" : row.substr(43, 9); }

TEST(ForecastView, BundledSeasonShowsBayernAsSureChampionOnBothPagesAndANewSeedOnN) {
  TestApp app;
  LoadBundled(app.state);
  const std::string before = EncodeSeason(app.state.season);
  bool tableSeen = false, mapSeen = false, reseeded = false;
  app.ui.script([&] {
    tableSeen = true;
    const Canvas& c = app.canvas;
    EXPECT_EQ(c.textAt(8, 4), "Prognose 1. Bundesliga 25/26 nach dem 31. Spieltag");
    EXPECT_EQ(Cp850ToUtf8(c.textAt(8, 18)), "27 offene Spiele, 200 Läufe, Startwert 1");
    const std::string header = c.textAt(8, 40);
    EXPECT_EQ(header.substr(43, 9), "  Meister");
    EXPECT_NE(header.find("Platz 1-4"), std::string::npos);
    EXPECT_NE(header.find("Abstieg"), std::string::npos);
    const std::string bayern = RowOf(c, "Bayern");
    EXPECT_EQ(bayern.substr(0, 4), " 1. ");
    EXPECT_EQ(ChampionColumn(bayern), "  100.0 %");
    // Nobody else can catch them.
    int rows = 0;
    for (const DrawnText& text : c.texts())
      if (text.y >= 60 && text.y < 400 && text.text.size() > 52) {
        ++rows;
        if (text.text != bayern) EXPECT_EQ(ChampionColumn(text.text), "    0.0 %") << text.text;
      }
    EXPECT_EQ(rows, 18);
    EXPECT_TRUE(c.shows("X Ende"));
  });
  app.ui.scriptKeys("+");
  app.ui.script([&] {
    mapSeen = true;
    const Canvas& c = app.canvas;
    EXPECT_FALSE(c.shows("Meister"));
    EXPECT_TRUE(c.shows("Chance"));
    // Bayern's row is the first: its first cell holds all the runs.
    std::string firstRowNumbers;
    for (const DrawnText& text : c.texts())
      if (text.y == 50 + (18 - 12) / 2 && text.x > 136 && text.x < 676) firstRowNumbers += text.text + " ";
    EXPECT_EQ(firstRowNumbers, "100 ");
    EXPECT_EQ(c.textAt(8, 50 + 3).compare(0, 6, "Bayern"), 0);
    EXPECT_EQ(c.textAt(136 + 11, 36), "1");
    EXPECT_EQ(c.textAt(136 + 17 * 30 + 7, 36), "18");
  });
  app.ui.scriptKeys("N");
  app.ui.script([&] {
    reseeded = true;
    EXPECT_TRUE(app.canvas.shows("Startwert 2"));
    EXPECT_TRUE(app.canvas.shows("Chance"));  // the page stays
  });
  app.ui.scriptKeys("X");
  ShowForecast(app.state, app.ui);
  EXPECT_TRUE(tableSeen && mapSeen && reseeded);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_TRUE(app.canvas.texts().empty());
  EXPECT_EQ(EncodeSeason(app.state.season), before);
}

// A league of 30 teams: the table and the heat map each in two pages of up
// to 24 teams, "+" turning through all four and round to the first; every
// heat map page holds all 30 places, numbered as far as they stand apart.
TEST(ForecastView, LeagueOfThirtyTeamsPagesTheTableAndTheHeatMap) {
  TestApp app;
  Season s = testing::MakeSeason(30);
  testing::PlayUpTo(s, 20);
  ASSERT_TRUE(ComputeTableStats(s));
  app.store("1_19_20.DAT", s);
  app.load("1_19_20.DAT");
  app.state.ForecastRuns = 50;
  // The texts in a band of y, left to right.
  const auto textsIn = [&app](int top, int bottom) {
    std::vector<std::string> found;
    for (const DrawnText& text : app.canvas.texts())
      if (text.y >= top && text.y < bottom && text.x < 700) found.push_back(text.text);
    return found;
  };
  const struct {
    const char* page;
    const char* firstRow;
    size_t rows;
  } pages[] = {
      {"Seite 1/4", " 1.", 24}, {"Seite 2/4", "25.", 6},  {"Seite 3/4", "", 24},
      {"Seite 4/4", "", 6},     {"Seite 1/4", " 1.", 24},
  };
  for (const auto& page : pages) {
    app.ui.script([&] {
      SCOPED_TRACE(page.page);
      EXPECT_TRUE(app.canvas.shows(page.page));
      if (*page.firstRow) {
        EXPECT_EQ(app.canvas.textAt(8, 60).substr(0, 3), page.firstRow);
        EXPECT_EQ(textsIn(60, 400).size(), page.rows);
        return;
      }
      size_t names = 0;
      for (const std::string& text : textsIn(50, 400)) names += text.compare(0, 5, "Team ") == 0;
      EXPECT_EQ(names, page.rows);
      // 30 places in 540 pixels leave 18 a column: 1, 2, 4 … 30 numbered.
      const std::vector<std::string> numbers = textsIn(36, 37);
      ASSERT_EQ(numbers.size(), 16u);
      EXPECT_EQ(numbers.front(), "1");
      EXPECT_EQ(numbers[1], "2");
      EXPECT_EQ(numbers.back(), "30");
    });
    app.ui.scriptKeys("+");
  }
  app.ui.scriptKeys("X");
  ShowForecast(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
}

// 60 teams: the table goes on over a second sheet under its header again,
// and each of the heat map's three pages is printed whole on a sheet.
TEST(ForecastView, PrintoutOfALargeLeagueGoesOnOverTheNextSheets) {
  testing::TestScreen screen;
  AppState state;
  state.DataFolder = testing::TempFolder();
  state.season = testing::MakeSeason(60);
  testing::PlayUpTo(state.season, 30);
  ASSERT_TRUE(ComputeTableStats(state.season));
  SetLeagueTitle(state.season);
  state.ForecastRuns = 20;
  screen.ui.scriptKeys("DJX");
  ShowForecast(state, screen.ui);
  ASSERT_EQ(screen.platform.printed.size(), 1u);
  const PrintJob& job = screen.platform.printed[0];
  int headers = 0, rows = 0, pictures = 0;
  for (const PrintPage& page : job.pages)
    for (const PrintItem& item : page.items) {
      EXPECT_LE(item.y + (item.kind == PrintItem::Kind::Picture ? item.y2 : 0), job.page.height);
      if (item.kind == PrintItem::Kind::Picture) ++pictures;
      if (item.text.rfind("Pl. Mannschaft", 0) == 0) ++headers;
      if (item.text.find(". Team ") != std::string::npos) ++rows;
    }
  EXPECT_EQ(rows, 60);
  EXPECT_EQ(headers, 2);
  EXPECT_EQ(pictures, 3);
  EXPECT_GE(job.pages.size(), 3u);
}

// ESC (as the key's press and the character it types) and closing the
// window stop the runs: nothing is shown, nothing asked, nothing changed.
TEST(ForecastView, EscOrCloseDuringTheRunsStopsThemAndShowsNothing) {
  const std::vector<std::vector<InputEvent>> stops = {
      {InputEvent::keyDown(Key::Escape), InputEvent::character(Typed::Escape)},
      {InputEvent::character(Typed::Escape)},
      {InputEvent::close()},
  };
  for (const std::vector<InputEvent>& stop : stops) {
    TestApp app;
    LoadBundled(app.state, MaxForecastRuns);
    const std::string before = EncodeSeason(app.state.season);
    for (const InputEvent& e : stop) app.ui.post(e);
    ShowForecast(app.state, app.ui);
    // Stopped while the bar was shown: no page came up to wait for a key.
    EXPECT_TRUE(app.canvas.shows("ESC bricht ab"));
    EXPECT_FALSE(app.ui.scriptUsedUp());
    EXPECT_FALSE(app.ui.pending()) << "the typed ESC is left for the next loop";
    EXPECT_FALSE(app.canvas.shows("Meister"));
    EXPECT_FALSE(app.canvas.shows("Chance"));
    EXPECT_TRUE(app.platform.calls.empty());
    EXPECT_EQ(EncodeSeason(app.state.season), before);
    EXPECT_EQ(app.state.ForecastRuns, MaxForecastRuns);
  }
}

// ESC during a new run ("L" with more runs, "N" with the next seed) stops
// that run; the forecast shown before stays, with its runs and seed.
TEST(ForecastView, EscDuringANewRunKeepsTheForecastShownBefore) {
  using namespace ForecastRunsControl;
  const InputEvent esc = InputEvent::character(Typed::Escape);
  for (const char key : {'L', 'N'}) {
    SCOPED_TRACE(key);
    TestApp app;
    LoadBundled(app.state, key == 'L' ? 200 : MaxForecastRuns);
    const std::string shownBefore =
        "27 offene Spiele, " + std::string(key == 'L' ? "200" : "100000") + " Läufe, Startwert 1";
    if (key == 'L') {
      app.ui.scriptKeys("L");
      // OK and ESC both wait when the runs start: ESC stops them.
      app.ui.script([&] {
        app.ui.dialog()->setText(Runs, "100000");
        app.ui.dialog()->click(Ok);
        app.ui.post(esc);
      });
    } else {
      app.ui.script([&] {
        app.ui.post(InputEvent::character('N'));
        app.ui.post(esc);
      });
    }
    bool kept = false;
    app.ui.script([&] { kept = Cp850ToUtf8(app.canvas.textAt(8, 18)) == shownBefore && app.canvas.shows("X Ende"); });
    app.ui.scriptKeys("X");
    ShowForecast(app.state, app.ui);
    EXPECT_TRUE(kept) << "the forecast before is shown again";
    EXPECT_FALSE(app.ui.scriptUsedUp()) << "the view stayed until X";
    EXPECT_EQ(app.state.ForecastRuns, key == 'L' ? 200 : MaxForecastRuns);
  }
}

TEST(ForecastView, RunsFieldTakesOnlyWholeNumbersFromOneTo100000) {
  const struct {
    const char* text;
    std::optional<int> runs;
  } cases[] = {
      {"500", 500},         {" 1 ", 1},           {"100000", 100000},
      {"0", std::nullopt},  {"-5", std::nullopt}, {"abc", {}},
      {"12a", {}},          {"100001", {}},       {"", {}},
      {"1.5", {}},          {"1e3", {}},          {"99999999999", {}},
      {"+7", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadForecastRuns(c.text), c.runs) << c.text;
}

// A wrong number is told and changes nothing; a right one plays again.
TEST(ForecastView, RunsDialogRefusesBadInputAndPlaysAgainWithAGoodOne) {
  TestApp app;
  LoadBundled(app.state);
  using namespace ForecastRunsControl;
  const auto enter = [&app](const std::string& text) {
    app.ui.script([&app, text] {
      Dialog* d = app.ui.dialog();
      ASSERT_NE(d, nullptr);
      ASSERT_EQ(d->number(), ForecastRunsDialogNo);
      d->setText(Runs, text);
      d->click(Ok);
    });
  };
  app.ui.scriptKeys("L");
  for (const char* bad : {"abc", "0", "-5", "100001"}) enter(bad);
  app.ui.script([&] {
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].title,
              "Die Zahl der Läufe muss eine ganze Zahl von 1 bis 100000 sein.\nEs bleibt bei 200 Läufen.");
    EXPECT_EQ(app.ui.dialog()->text(Runs), "200");
    EXPECT_EQ(app.state.ForecastRuns, 200);
    app.ui.dialog()->click(Cancel);
  });
  app.ui.script([&] { EXPECT_TRUE(app.canvas.shows("200 L")); });
  app.ui.scriptKeys("L");
  enter("300");
  app.ui.script([&] {
    EXPECT_EQ(app.ui.dialog(), nullptr);
    EXPECT_EQ(Cp850ToUtf8(app.canvas.textAt(8, 18)), "27 offene Spiele, 300 Läufe, Startwert 1");
  });
  app.ui.scriptKeys("X");
  ShowForecast(app.state, app.ui);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.state.ForecastRuns, 300);
}

TEST(ForecastView, SeasonWithoutOpenGamesOrTeamsIsToldAndShowsNothing) {
  TestApp app;
  LoadBundled(app.state);
  Season finished;
  ASSERT_EQ(LoadSeasonFile(Bundled + "1_24_25.DAT", Bundled, finished), LoadResult::Ok);
  for (const Season& s : {finished, Season{}}) {
    app.state.season = s;
    app.platform.calls.clear();
    ShowForecast(app.state, app.ui);
    const auto messages = app.platform.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].title.find(s.TeamCount ? "kein Spiel mehr offen" : "keine Mannschaften"), std::string::npos)
        << messages[0].title;
    EXPECT_FALSE(app.canvas.shows("Meister"));
  }
}

// "D" and JA print the table and the heat map below it into a PDF file.
TEST(ForecastView, PrintoutHoldsTheTableAndTheHeatMapInAPdf) {
  if (!testing::HasTool("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  const std::string pdf = testing::TempFolder() + "prognose.pdf";
  testing::ScreenOn<testing::PdfPlatform> screen(pdf);
  AppState state;
  LoadBundled(state);
  screen.ui.scriptKeys("DJX");
  ShowForecast(state, screen.ui);
  ASSERT_EQ(screen.platform.printed.size(), 1u);
  const PrintJob& job = screen.platform.printed[0];
  ASSERT_EQ(job.pages.size(), 1u);
  int pictures = 0;
  for (const PrintItem& item : job.pages[0].items) pictures += item.kind == PrintItem::Kind::Picture;
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(screen.platform.callsOf("printer")[0].proposed, "Prognose 1. Bundesliga 25-26.pdf");

  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  std::string text;
  for (const testing::PdfLine& line : testing::PdfLines(pdf))
    for (const testing::PdfWord& word : line.words) text += word.text + " ";
  for (const char* word : {"Prognose", "Bayern", "Meister", "Abstieg", "100.0", "Startwert"})
    EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace kelvaro
