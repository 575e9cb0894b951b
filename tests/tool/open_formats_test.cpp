// The open formats of kelvaro-tool read back as a spreadsheet and a web page
// would read them: CSV by RFC 4180, JSON by Qt's parser.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "league/codepage.h"
#include "league/season_file.h"
#include "support/run_tool.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

using Records = std::vector<std::vector<std::string>>;

// RFC 4180: fields split at commas, lines at CR LF; a quoted field may hold
// commas, doubled quotes and line ends.
Records ParseCsv(const std::string& text) {
  Records records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    std::string& field = records.back().back();
    if (quoted) {
      if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (ch == '"') {
        quoted = false;
      } else {
        field += ch;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      records.back().emplace_back();
    } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.emplace_back(1);
      ++i;
    } else {
      field += ch;
    }
  }
  EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "the text ends with CR LF";
  records.pop_back();
  return records;
}

QJsonObject ParseJson(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return doc.object();
}

// A 6-team season with what a spreadsheet must survive: a name with a comma
// and quotes, an umlaut, an awarded game, a game typed on one side only, an
// unplayed matchday and an unknown date.
struct Stored {
  std::string path = testing::TempFolder() + "RW_19_20.DAT";
  Season season = testing::MakeSeason(6, "RW", "19_20");

  Stored() {
    season.TeamName[0] = PadTeamName(Utf8ToCp850("Köln, \"FC\""));
    testing::PlayUpTo(season, 2);
    season.Goals[1][season.Fixture[1][2]] = Awarded;
    season.Goals[1][season.Fixture[1][3]] = 0;
    season.Goals[2][season.Fixture[2][4]] = 3;
    season.Goals[2][season.Fixture[2][5]] = NotPlayed;
    season.MatchdayDate[3] = "xx.xx.2019";
    testing::WriteBytes(path, EncodeSeason(season));
  }

  std::string name(int team) const {
    const std::string stored = Cp850ToUtf8(season.TeamName[team]);
    return stored.substr(0, stored.find_last_not_of(". ") + 1);
  }
};

TEST(OpenFormats, ResultsReadBackAsTheSeasonHoldsThem) {
  const Stored stored;
  const Season& s = stored.season;
  const testing::ToolRun csv = testing::RunTool("results " + stored.path);
  const testing::ToolRun json = testing::RunTool("results " + stored.path + " --format json");
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const Records rows = ParseCsv(csv.out);
  const QJsonArray games = ParseJson(json.out)["spiele"].toArray();
  ASSERT_EQ(rows.size(), 1u + 30u);
  ASSERT_EQ(games.size(), 30);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"spieltag", "datum", "heim", "gast", "tore_heim", "tore_gast",
                                               "halbzeit_heim", "halbzeit_gast", "gewertet_fuer"}));
  const auto goals = [](uint8_t g) { return g == NotPlayed || g == Awarded ? std::string() : std::to_string(g); };
  for (int md = 0, i = 0; md < s.MatchdayCount; ++md) {
    for (int slot = 0; slot < 6; slot += 2, ++i) {
      const int home = s.Fixture[md][slot], away = s.Fixture[md][slot + 1];
      const std::vector<std::string>& row = rows[static_cast<size_t>(i) + 1];
      const QJsonObject game = games[i].toObject();
      const std::string date = md == 3 ? "" : "2019-08-" + s.MatchdayDate[md].substr(0, 2);
      const std::string awarded = s.Goals[md][home] == Awarded ? "heim" : "";
      EXPECT_EQ(row,
                (std::vector<std::string>{std::to_string(md + 1), date, stored.name(home), stored.name(away),
                                          goals(s.Goals[md][home]), goals(s.Goals[md][away]),
                                          goals(s.HalfTimeGoals[md][home]), goals(s.HalfTimeGoals[md][away]), awarded}))
          << "game " << i;
      // JSON has numbers for numbers and null where the CSV field is empty.
      EXPECT_EQ(game["spieltag"].toInt(), md + 1);
      EXPECT_EQ(game["heim"].toString().toStdString(), stored.name(home));
      EXPECT_EQ(game["datum"].isNull(), date.empty()) << "game " << i;
      EXPECT_EQ(game["tore_heim"].isNull(), row[4].empty()) << "game " << i;
      EXPECT_EQ(game["tore_gast"].isNull(), row[5].empty()) << "game " << i;
      if (!row[5].empty()) EXPECT_EQ(game["tore_gast"].toInt(), std::stoi(row[5]));
      EXPECT_EQ(game["gewertet_fuer"].toString().toStdString(), awarded);
    }
  }
  // The title comes from the file name, as the program shows it.
  EXPECT_EQ(ParseJson(json.out)["liga"].toString().toStdString(), "Regional WEST 19/20");
}

TEST(OpenFormats, EveryTableReadsBackInItsOrderWithItsFigures) {
  const Stored stored;
  Season s;
  ASSERT_EQ(LoadSeasonFile(stored.path, testing::TempFolder(), s), LoadResult::Ok);
  DeriveMatchdayValues(s);
  ComputeTableStats(s);
  const testing::ToolRun csv = testing::RunTool("table " + stored.path + " --format csv");
  const testing::ToolRun json = testing::RunTool("table " + stored.path + " --format json");
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const Records rows = ParseCsv(csv.out);
  const QJsonObject doc = ParseJson(json.out);
  const QJsonArray tables = doc["tabellen"].toArray();
  ASSERT_EQ(rows.size(), 1u + 6u * 6u);
  ASSERT_EQ(tables.size(), 36);
  EXPECT_EQ(doc["spieltag"].toInt(), 3);
  const std::vector<std::string> columns = rows[0];
  for (int kind = 0; kind < TableKinds; ++kind) {
    for (int p = 0; p < 6; ++p) {
      const size_t i = static_cast<size_t>(kind * 6 + p);
      const int team = s.TableOrder[kind][p];
      const TableStats& t = s.Stats[kind][team];
      const QJsonObject row = tables[static_cast<int>(i)].toObject();
      for (size_t c = 0; c < columns.size(); ++c) {
        const QJsonValue v = row[QString::fromStdString(columns[c])];
        EXPECT_EQ(v.isString() ? v.toString().toStdString() : std::to_string(v.toInt()), rows[i + 1][c])
            << columns[c] << " of row " << i;
      }
      EXPECT_EQ(rows[i + 1][1], std::to_string(p + 1));
      EXPECT_EQ(rows[i + 1][2], stored.name(team));
      EXPECT_EQ(row["tore"].toInt(), t.GoalsFor);
      EXPECT_EQ(row["differenz"].toInt(), t.GoalsFor - t.GoalsAgainst);
      EXPECT_EQ(row["punkte"].toInt(), t.PointsPlus);
      EXPECT_EQ(row["minuspunkte"].toInt(), t.PointsMinus);
    }
  }
}

TEST(OpenFormats, AnUnknownFormatIsACallingError) {
  const Stored stored;
  for (const std::string& call : {"results " + stored.path + " --format xml", "table " + stored.path + " --format xls"})
    EXPECT_EQ(testing::RunTool(call).status, 2) << call;
}

}  // namespace
}  // namespace kelvaro
