#include "stats/site.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "league/codepage.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

// Four teams, two matchdays played; one name with characters of markup.
Season SmallSeason() {
  Season s = testing::MakeSeason(4, "1", "19_20");
  s.TeamName[0] = PadTeamName(Utf8ToCp850("Köln & <Co>"));
  s.LeagueTitle = "1. Bundesliga 19/20";
  testing::PlayUpTo(s, 1);
  return s;
}

std::set<std::string> Links(const std::string& html) {
  std::set<std::string> links;
  static const std::regex href("href=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it)
    links.insert((*it)[1]);
  return links;
}

TEST(Site, EveryPageIsSelfContainedAndLinksToEveryOther) {
  const std::vector<SiteFile> files = BuildSite(SmallSeason());
  std::set<std::string> pages;
  for (const SiteFile& f : files)
    if (f.Name != "stil.css") pages.insert(f.Name);
  EXPECT_EQ(pages,
            (std::set<std::string>{"index.html", "spieltag-01.html", "spieltag-02.html", "spieltag-03.html",
                                   "spieltag-04.html", "spieltag-05.html", "spieltag-06.html", "kreuztabelle.html",
                                   "serien.html", "form.html", "torschuetzen.html", "verlauf.html"}));
  for (const SiteFile& f : files) {
    if (f.Name == "stil.css") continue;
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(f.Bytes.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
    EXPECT_NE(f.Bytes.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(f.Bytes.find("name=\"viewport\""), std::string::npos);
    std::set<std::string> links = Links(f.Bytes);
    EXPECT_EQ(links.count("stil.css"), 1u);
    links.erase("stil.css");
    EXPECT_EQ(links, pages);
    EXPECT_EQ(f.Bytes.find("<script"), std::string::npos);
    EXPECT_EQ(f.Bytes.find(" src="), std::string::npos);
    EXPECT_EQ(f.Bytes.find("Köln & <Co>"), std::string::npos);
  }
  EXPECT_NE(files[1].Bytes.find("Köln &amp; &lt;Co&gt;"), std::string::npos);
}

TEST(Site, PagesHoldTheSeasonsFigures) {
  Season s = SmallSeason();
  std::map<std::string, std::string> page;
  for (const SiteFile& f : BuildSite(s)) page[f.Name] = f.Bytes;
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"index.html", "<h1>1. Bundesliga 2019/20</h1>"},
      {"index.html", "Tabelle nach dem 2. Spieltag"},
      {"index.html", "Letzter Spieltag: <a href=\"spieltag-02.html\">2. Spieltag</a> am 02.08.2019"},
      {"index.html", "Nächster Spieltag: <a href=\"spieltag-03.html\">3. Spieltag</a>"},
      {"spieltag-01.html", "Tabelle nach dem 1. Spieltag"},
      {"spieltag-03.html", "Die Tabelle folgt, wenn der Spieltag gespielt ist."},
      {"spieltag-03.html", "<td class=\"mitte\">-:-</td>"},
      {"kreuztabelle.html", "<td class=\"selbst\"></td>"},
      {"serien.html", "Je Mannschaft die längste Serie bis zum 2. Spieltag"},
      {"form.html", "Formtabelle vor dem 3. Spieltag"},
      {"torschuetzen.html", "Die Liste ist noch leer."},
      {"verlauf.html", "<svg xmlns=\"http://www.w3.org/2000/svg\""},
  };
  for (const auto& c : cases) EXPECT_NE(page[c.file].find(c.text), std::string::npos) << c.file << ": " << c.text;
  // The first matchday: results as stored, game by game.
  const int home = s.Fixture[0][0];
  const int away = s.Fixture[0][1];
  EXPECT_NE(page["spieltag-01.html"].find(std::to_string(s.Goals[0][home]) + ":" + std::to_string(s.Goals[0][away])),
            std::string::npos);
}

// The form table's heading names a span of one matchday in the singular.
TEST(Site, FormPageNamesASpanOfOneMatchdayInTheSingular) {
  Season s = SmallSeason();
  s.RecentSpan = 1;
  for (const SiteFile& f : BuildSite(s))
    if (f.Name == "form.html") EXPECT_NE(f.Bytes.find("Spieltag, aus dem letzten Spieltag</h2>"), std::string::npos);
}

TEST(Site, RewritingReplacesItsFilesAndRemovesOnlyPagesOfMatchdaysGone) {
  const std::string folder = testing::TempFolder() + "web/";
  SiteWritten written;
  std::string error;
  Season big = testing::MakeSeason(6);
  ASSERT_TRUE(WriteSite(big, folder, written, error)) << error;
  EXPECT_EQ(written.Files, 1 + 1 + 10 + 5);
  EXPECT_EQ(written.RemovedPages, 0);
  testing::WriteBytes(folder + "notizen.txt", "meins");
  testing::WriteBytes(folder + "spieltag-07.html.bak", "meins");
  testing::WriteBytes(folder + "spieltag-x.html", "meins");

  ASSERT_TRUE(WriteSite(SmallSeason(), folder, written, error)) << error;
  EXPECT_EQ(written.Files, 12);  // the stylesheet stands as it was
  EXPECT_EQ(written.RemovedPages, 4);
  for (const char* gone : {"spieltag-07.html", "spieltag-10.html"})
    EXPECT_FALSE(std::filesystem::exists(folder + gone)) << gone;
  for (const char* kept : {"notizen.txt", "spieltag-07.html.bak", "spieltag-x.html", "spieltag-06.html", "index.html"})
    EXPECT_TRUE(std::filesystem::exists(folder + kept)) << kept;
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(folder + "notizen.txt", bytes));
  EXPECT_EQ(bytes, "meins");
  ASSERT_TRUE(testing::ReadTestFile(folder + "index.html", bytes));
  EXPECT_NE(bytes.find("Köln &amp;"), std::string::npos);

  // The same season again: every file already stands as it would be written.
  ASSERT_TRUE(WriteSite(SmallSeason(), folder, written, error)) << error;
  EXPECT_EQ(written.Files, 0);
  EXPECT_EQ(written.Unchanged, 13);
  EXPECT_EQ(written.RemovedPages, 0);
}

TEST(Site, RefusesWhatItCannotWriteAndSaysWhy) {
  const std::string folder = testing::TempFolder();
  testing::WriteBytes(folder + "eine-datei", "x");
  Season empty;
  const std::string protectedFolder = folder + "geschuetzt/";
  std::filesystem::create_directories(protectedFolder);
  testing::WriteBytes(protectedFolder + "index.html", "alt");
  chmod((protectedFolder + "index.html").c_str(), 0444);
  const struct {
    const char* what;
    Season season;
    std::string folder;
    const char* message;
  } cases[] = {
      {"a file where the folder should be", SmallSeason(), folder + "eine-datei", "ist kein Ordner."},
      {"a season without fixtures", empty, folder + "leer/", "keinen Spielplan"},
      {"a write-protected page", SmallSeason(), protectedFolder, "index.html"},
  };
  for (const auto& c : cases) {
    SiteWritten written;
    std::string error;
    EXPECT_FALSE(WriteSite(c.season, c.folder, written, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "leer"));
  std::string bytes;
  ASSERT_TRUE(testing::ReadTestFile(protectedFolder + "index.html", bytes));
  EXPECT_EQ(bytes, "alt");
  // The protected page stopped the write before any other file was written.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(protectedFolder), {}), 1);
}

}  // namespace
}  // namespace kelvaro
