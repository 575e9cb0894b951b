#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>
#include <string>
#include <vector>

#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::RunTool;

const std::string Bundled = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// One line per team in the current table's order: name, expected points,
// expected goal difference and 18 place chances with one decimal.
TEST(ForecastTool, TabSeparatedLinesFollowTheCurrentTableAndRepeatForTheSameSeed) {
  const std::string call =
      "forecast " + Bundled + "1_25_26.DAT --data " + Bundled + " --runs 2000 --seed 5 --format tsv";
  const auto run = RunTool(call);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 18u);
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Split(line, '\t');
    ASSERT_EQ(fields.size(), 21u) << line;
    EXPECT_NE(fields[0].back(), '.') << "padding dots in " << fields[0];
    double sum = 0;
    for (size_t i = 3; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i].size() - fields[i].find('.'), 2u) << fields[i];
      sum += std::stod(fields[i]);
    }
    EXPECT_NEAR(sum, 100.0, 1.0) << line;
  }
  const std::vector<std::string> first = Split(lines[0], '\t');
  EXPECT_EQ(first[0], "Bayern München");
  EXPECT_EQ(first[3], "100.0");
  EXPECT_EQ(first[4], "0.0");
  EXPECT_EQ(RunTool(call).out, run.out);
}

TEST(ForecastTool, JsonCarriesTheSameFiguresAndTheTextNamesTheBands) {
  const auto json = RunTool("forecast " + Bundled + "1_25_26.DAT --data " + Bundled + " --runs 500 --format json");
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(doc["durchlaeufe"].toInt(), 500);
  const QJsonArray teams = doc["mannschaften"].toArray();
  ASSERT_EQ(teams.size(), 18);
  EXPECT_EQ(teams[0].toObject()["name"].toString(), QString::fromUtf8("Bayern München"));
  EXPECT_EQ(teams[0].toObject()["meister"].toDouble(), 100.0);
  EXPECT_EQ(teams[0].toObject()["plaetze"].toArray().size(), 18);

  const auto text = RunTool("forecast " + Bundled + "1_25_26.DAT --data " + Bundled + " --runs 500");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Meister"), std::string::npos);
  EXPECT_NE(text.out.find("Platz 1-4"), std::string::npos);
  EXPECT_NE(text.out.find("Abstieg"), std::string::npos);
}

// The forecast as it stood after matchday 17 of 2024/25: a copy of the
// season whose later results are all different gives the same figures, and
// the matchday is the one asked for.
TEST(ForecastTool, MatchdayOptionReplaysTheForecastWithoutLaterResults) {
  const std::string folder = testing::TempFolder();
  Season s;
  ASSERT_EQ(LoadSeasonFile(Bundled + "1_24_25.DAT", Bundled, s), LoadResult::Ok);
  for (int md = 17; md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) testing::SetResult(s, md, g, (md + g) % 5, (md * g) % 3);
  testing::WriteBytes(folder + "1_24_25.DAT", EncodeSeason(s));

  const std::string options = " --matchday 17 --data " + Bundled + " --runs 1000 --format json";
  const auto bundled = RunTool("forecast " + Bundled + "1_24_25.DAT" + options);
  const auto changed = RunTool("forecast " + folder + "1_24_25.DAT" + options);
  ASSERT_EQ(bundled.status, 0) << bundled.err;
  ASSERT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(changed.out, bundled.out);
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(bundled.out)).object();
  EXPECT_EQ(doc["spieltag"].toInt(), 17);
  EXPECT_EQ(doc["offene_spiele"].toInt(), 17 * 9);
  // Without the option the whole stored season counts: nothing is left open.
  const auto whole = RunTool("forecast " + Bundled + "1_24_25.DAT --data " + Bundled + " --runs 100 --format json");
  ASSERT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(whole.out)).object()["offene_spiele"].toInt(), 0);
}

TEST(ForecastTool, RatingsListTheClubsOfOneLeagueStrongestFirst) {
  const auto run = RunTool("ratings --data " + Bundled + " --league 1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0].substr(0, 4), "  1.");
  EXPECT_NE(lines[0].find("Bayern"), std::string::npos);
}

TEST(ForecastTool, WrongCallsAreToldApart) {
  const std::string file = Bundled + "1_25_26.DAT";
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"forecast", 2},
      {"forecast " + file + " " + file, 2},
      {"forecast " + file + " --runs 0", 2},
      {"forecast " + file + " --runs 12x", 2},
      {"forecast " + file + " --runs 1000001", 2},
      {"forecast " + file + " --seed -1", 2},
      {"forecast " + file + " --format xml", 2},
      {"forecast " + file + " --colour red", 2},
      {"forecast " + file + " --matchday elf", 2},
      {"forecast " + file + " --matchday 0", 2},
      {"forecast " + file + " --matchday 35", 2},
      {"forecast " + file + " --matchday", 2},
      {"forecast /nowhere/1_25_26.DAT --data " + Bundled, 1},
      {"forecast " + file + " --data /nowhere/", 1},
      {"ratings " + file, 2},
      {"ratings --league XY", 2},
      {"ratings --data /nowhere/", 1},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.all();
    EXPECT_TRUE(run.out.empty()) << c.args;
    EXPECT_FALSE(run.err.empty()) << c.args;
  }
}

}  // namespace
}  // namespace kelvaro
