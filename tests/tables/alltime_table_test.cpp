#include "tables/alltime_table.h"

#include <gtest/gtest.h>

#include "league/season_file.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::ReadTestFile;
using testing::SetResult;
using testing::TempFolder;
using testing::WriteBytes;

// A season of `names.size()` teams whose every team has the given overall,
// home and away counters and one result letter of each kind it lists.
struct SeasonSpec {
  std::vector<std::string> names;
  int goalsFor = 0, goalsAgainst = 0, pointsPlus = 0, pointsMinus = 0;
  std::string letters;  // one matchday each, the same for every team
};

Season Build(const SeasonSpec& spec) {
  Season s = MakeSeason(static_cast<int>(spec.names.size()));
  for (int team = 0; team < s.TeamCount; ++team) {
    s.TeamName[team] = PadTeamName(spec.names[team]);
    for (int kind : {Overall, Home, Away}) {
      // The views differ so that a wrong kind shows: home = 1×, away = 2×, overall = 3×.
      const int factor = kind == Overall ? 3 : kind == Home ? 1 : 2;
      s.Stats[kind][team] = {
          static_cast<uint8_t>(factor * spec.goalsFor), static_cast<uint8_t>(factor * spec.goalsAgainst),
          static_cast<uint8_t>(factor * spec.pointsPlus), static_cast<uint8_t>(factor * spec.pointsMinus)};
    }
    for (size_t md = 0; md < spec.letters.size(); ++md) s.Outcome[static_cast<int>(md)][team] = spec.letters[md];
  }
  return s;
}

void Store(const std::string& folder, const std::string& name, const Season& s) {
  WriteBytes(folder + name, EncodeSeason(s));
}

int ClubIndex(const AllTimeTable& t, const std::string& name) {
  for (int club = 0; club < t.RowCount; ++club)
    if (t.ClubName[club] == PadTeamName(name)) return club;
  return -1;
}

TEST(AllTimeTable, ARenamedClubIsListedOnceUnderItsNewName) {
  const std::string folder = TempFolder();
  Store(folder, "1_94_95.DAT", Build({{"Bayer Uerdingen", "Hamburger SV"}, 2, 1, 3, 0, "sN"}));
  Store(folder, "1_95_96.DAT", Build({{"Hamburger SV", "KFC Uerdingen", "VfL Bochum"}, 1, 1, 1, 1, "uUx"}));
  std::vector<std::string> read;
  AllTimeTable t;
  const std::string code = "1";
  ASSERT_EQ(ComputeAllTimeTable(folder, code, 2019, t, [&](const std::string& name) { read.push_back(name); }),
            AllTimeResult::Ok);
  EXPECT_EQ(read, (std::vector<std::string>{"1_94_95.DAT", "1_95_96.DAT"}));
  ASSERT_EQ(t.RowCount, 3);
  EXPECT_EQ(t.ClubName[0], "KFC Uerdingen..");
  EXPECT_EQ(t.ClubName[1], "Hamburger SV...");
  EXPECT_EQ(t.ClubName[2], "VfL Bochum.....");
  EXPECT_EQ(t.LeagueCode, "1");
  const int uerdingen = ClubIndex(t, "KFC Uerdingen");
  // Counters of both seasons, each view from its own table kind.
  EXPECT_EQ(t.Stats[0][uerdingen].GoalsFor, 3 * 2 + 3 * 1);
  EXPECT_EQ(t.Stats[1][uerdingen].PointsPlus, 3 + 1);
  EXPECT_EQ(t.Stats[2][uerdingen].PointsMinus, 0 + 2);
  // Letters: s, N from the first season, u, U from the second; the awarded "x" counts no game.
  const AllTimeRecord overall = RecordOf(t, 0, uerdingen);
  EXPECT_EQ(overall.Wins, 1);
  EXPECT_EQ(overall.Draws, 2);
  EXPECT_EQ(overall.Losses, 1);
  EXPECT_EQ(overall.Games, 4);
  EXPECT_EQ(RecordOf(t, 0, 2).Games, 2);
}

TEST(AllTimeTable, TheSplitSeasonReadsBothGroupsUnderLeagueTwo) {
  const std::string folder = TempFolder();
  Store(folder, "2_90_91.DAT", Build({{"Nord A", "Sued A"}, 1, 0, 2, 0, "s"}));
  Store(folder, "N_91_92.DAT", Build({{"Nord A", "Nord B"}, 1, 0, 2, 0, "s"}));
  Store(folder, "s_91_92.dat", Build({{"Sued A", "Sued B"}, 1, 0, 2, 0, "s"}));
  Store(folder, "2_92_93.DAT", Build({{"Nord B", "Sued B"}, 1, 0, 2, 0, "s"}));
  for (const std::string code : {"N", "S", "2"}) {
    AllTimeTable t;
    std::vector<std::string> read;
    ASSERT_EQ(ComputeAllTimeTable(folder, code, 2019, t, [&](const std::string& name) { read.push_back(name); }),
              AllTimeResult::Ok);
    EXPECT_EQ(read, (std::vector<std::string>{"2_90_91.DAT", "N_91_92.DAT", "s_91_92.dat", "2_92_93.DAT"})) << code;
    EXPECT_EQ(t.RowCount, 4) << code;
    EXPECT_EQ(t.Stats[0][ClubIndex(t, "Sued B")].PointsPlus, 12) << code;
    EXPECT_EQ(t.LeagueCode, "2") << code;
    EXPECT_EQ(AllTimeFileName(code), "2_LIGA.EWG");
  }
}

TEST(AllTimeTable, MissingDamagedAndAbsentSeasons) {
  const std::string folder = TempFolder();
  AllTimeTable t;
  t.RowCount = 5;
  EXPECT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::NoSeasons);
  EXPECT_EQ(t.RowCount, 0);
  // A truncated season contributes nothing; the one beside it counts.
  Store(folder, "1_10_11.DAT", Build({{"A", "B"}, 1, 0, 2, 0, "s"}));
  WriteBytes(folder + "1_11_12.DAT", EncodeSeason(Build({{"C", "D"}, 1, 0, 2, 0, "s"})).substr(0, 60));
  ASSERT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::Ok);
  EXPECT_EQ(t.RowCount, 2);
  // A season of another league and one after the current year are not listed.
  Store(folder, "3_12_13.DAT", Build({{"E", "F"}, 1, 0, 2, 0, "s"}));
  Store(folder, "1_20_21.DAT", Build({{"G", "H"}, 1, 0, 2, 0, "s"}));
  ASSERT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::Ok);
  EXPECT_EQ(t.RowCount, 2);
}

// The club count is one byte of the file: 255 clubs fit (and are written
// and read back whole), the 256th is refused.
TEST(AllTimeTable, The256thClubIsRefusedAndLeavesTheTableEmpty) {
  const std::string folder = TempFolder();
  auto names = [](int from, int count) {
    std::vector<std::string> list;
    for (int i = from; i < from + count; ++i) list.push_back("Club " + std::to_string(i));
    return list;
  };
  Store(folder, "1_09_10.DAT", Build({names(0, 100), 1, 0, 2, 0, "s"}));
  Store(folder, "1_10_11.DAT", Build({names(100, 100), 1, 0, 2, 0, "s"}));
  Store(folder, "1_11_12.DAT", Build({names(190, 65), 1, 0, 2, 0, "s"}));  // 255 in all
  AllTimeTable t;
  ASSERT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::Ok);
  ASSERT_EQ(t.RowCount, 255);
  const std::string bytes = EncodeAllTimeFile(t);
  EXPECT_EQ(bytes.size(), 28u * 255 + 30u * 255 + 2);
  AllTimeTable back;
  ASSERT_TRUE(DecodeAllTimeFile(bytes, back));
  EXPECT_EQ(EncodeAllTimeFile(back), bytes);
  EXPECT_EQ(back.ClubName[254], t.ClubName[254]);
  EXPECT_EQ(back.Stats[0][254].PointsPlus, t.Stats[0][254].PointsPlus);
  EXPECT_FALSE(DecodeAllTimeFile(bytes.substr(0, bytes.size() - 1), back)) << "a byte short";
  Store(folder, "1_12_13.DAT", Build({names(253, 4), 1, 0, 2, 0, "s"}));  // 255, 256: one too many
  EXPECT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::TooManyClubs);
  EXPECT_EQ(t.RowCount, 0);
  EXPECT_EQ(TooManyClubsMessage, "Zu viele Vereine für die ewige Tabelle (höchstens 255).");
}

// Team 01 wins 2-0 away and 1-0 at home under the given points rule, tables computed.
Season TwoWinsOfTeamOne(bool threePoints) {
  Season s = MakeSeason(2);
  s.ThreePointRule = threePoints ? 255 : 0;
  s.CurrentMatchday = 1;
  SetResult(s, 0, 0, 0, 2);
  SetResult(s, 1, 0, 1, 0);
  ComputeTableStats(s);
  return s;
}

// Each season is summed as played; counting three points a win in every
// season adds one point for every win of a two-point season, in the view of
// its home or away game and overall.
TEST(AllTimeTable, ThreePointsForAllAddAPointForEveryWinOfTheTwoPointYears) {
  const std::string folder = TempFolder();
  Store(folder, "1_94_95.DAT", TwoWinsOfTeamOne(false));
  Store(folder, "1_95_96.DAT", TwoWinsOfTeamOne(true));
  AllTimeTable t;
  ASSERT_EQ(ComputeAllTimeTable(folder, "1", 2019, t), AllTimeResult::Ok);
  const int one = ClubIndex(t, "Team 01");
  EXPECT_EQ(t.Points, AllTimePoints::AsPlayed);
  EXPECT_EQ(t.TwoPointWins[0][one], 2);
  EXPECT_EQ(t.TwoPointWins[1][one] + t.TwoPointWins[2][one], 2);
  EXPECT_EQ(RecordOf(t, 0, one).PointsPlus, 2 * 2 + 2 * 3);
  t.Points = AllTimePoints::ThreeForAll;
  EXPECT_EQ(RecordOf(t, 0, one).PointsPlus, 4 * 3);
  EXPECT_EQ(RecordOf(t, 0, one).Wins, 4);
  EXPECT_EQ(RecordOf(t, 0, ClubIndex(t, "Team 02")).PointsPlus, 0);
  EXPECT_EQ(AllTimePointsTitle(AllTimePoints::AsPlayed), "Punkte wie gespielt");
  EXPECT_EQ(Cp850ToUtf8(AllTimePointsTitle(AllTimePoints::ThreeForAll)), "Drei-Punkte-Regel für alle Spielzeiten");
}

// The ranking follows the points shown; the file keeps them with its rule and
// the two-point wins, so the table reads back whichever rule it shows.
TEST(AllTimeTable, RankingAndFileFollowThePointsShown) {
  const std::string folder = TempFolder();
  AllTimeTable t;
  t.LeagueCode = "1";
  t.RowCount = 2;
  t.ClubName[0] = PadTeamName("Draws");
  t.ClubName[1] = PadTeamName("Wins");
  t.Stats[0][0] = {50, 40, 20, 10};
  t.Stats[0][1] = {50, 40, 19, 11};
  t.TwoPointWins[0][1] = 5;
  SortAllTime(t, 0);
  EXPECT_EQ(t.Ranking[0], 0);
  t.Points = AllTimePoints::ThreeForAll;
  SortAllTime(t, 0);
  EXPECT_EQ(t.Ranking[0], 1);
  EXPECT_EQ(AllTimeRow(t, 0, 0).substr(57), "     24 : 11  ");

  std::string error;
  ASSERT_TRUE(WriteAllTimeFile(folder, t, error)) << error;
  std::string bytes;
  ASSERT_TRUE(ReadTestFile(folder + "1_LIGA.EWG", bytes));
  ASSERT_EQ(bytes.size(), AllTimeFileBytes(2));
  const size_t pointsPlus = 1 + 28 * 2 + 2 * 726;
  EXPECT_EQ(bytes.substr(pointsPlus + 2, 2), std::string("\x18\x00", 2)) << "the file's points are those shown";
  EXPECT_EQ(bytes[AllTimeFileBytesWithoutRule(2)], 1);
  AllTimeTable back;
  ASSERT_EQ(ReadAllTimeFile(folder, "1", back), AllTimeFileResult::Ok);
  EXPECT_EQ(back.Points, AllTimePoints::ThreeForAll);
  EXPECT_EQ(back.Stats[0][1].PointsPlus, 19);
  EXPECT_EQ(RecordOf(back, 0, 1).PointsPlus, 24);
  back.Points = AllTimePoints::AsPlayed;
  EXPECT_EQ(RecordOf(back, 0, 1).PointsPlus, 19);

  // A file written before the rule was kept holds the points as played and
  // knows no two-point wins; it is written back as it was.
  const std::string older = bytes.substr(0, AllTimeFileBytesWithoutRule(2));
  ASSERT_TRUE(DecodeAllTimeFile(older, back));
  EXPECT_FALSE(back.TwoPointWinsKnown);
  EXPECT_EQ(back.Points, AllTimePoints::AsPlayed);
  EXPECT_EQ(RecordOf(back, 0, 1).PointsPlus, 24);
  EXPECT_EQ(EncodeAllTimeFile(back), older);
}

// A table of clubs with the given overall points plus, points minus, goals for and against.
AllTimeTable Clubs(const std::vector<std::array<int, 4>>& rows) {
  AllTimeTable t;
  t.RowCount = static_cast<int>(rows.size());
  for (int club = 0; club < t.RowCount; ++club) {
    t.ClubName[club] = PadTeamName("Club " + std::to_string(club));
    t.Stats[0][club] = {static_cast<int16_t>(rows[club][2]), static_cast<int16_t>(rows[club][3]),
                        static_cast<int16_t>(rows[club][0]), static_cast<int16_t>(rows[club][1])};
  }
  return t;
}

TEST(AllTimeTable, SortOrder) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> clubs;  // points plus, points minus, goals for, goals against
    std::vector<int> order;
  };
  const Case cases[] = {
      {"points plus first, goals scored play no part", {{10, 0, 1, 0}, {20, 5, 0, 9}, {15, 0, 90, 0}}, {1, 2, 0}},
      {"fewer points minus", {{10, 4, 50, 0}, {10, 2, 0, 0}}, {1, 0}},
      {"then goal difference", {{10, 2, 30, 20}, {10, 2, 12, 0}, {10, 2, 5, 5}}, {1, 0, 2}},
      {"then the club appended later first", {{10, 2, 5, 3}, {10, 2, 7, 5}, {10, 2, 2, 0}}, {2, 1, 0}},
      {"a deeper club climbs over several", {{10, 1, 0, 0}, {10, 4, 0, 0}, {10, 5, 0, 0}}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    AllTimeTable t = Clubs(c.clubs);
    SortAllTime(t, 0);
    EXPECT_EQ(std::vector<int>(t.Ranking.begin(), t.Ranking.begin() + t.RowCount), c.order) << c.what;
  }
}

TEST(AllTimeTable, RowTextsOfEachView) {
  AllTimeTable t = Clubs({{1234, 567, 2345, 1987}});
  t.ClubName[0] = "KFC Uerdingen..";
  t.HomeWins[0] = 300;
  t.AwayWins[0] = 150;
  t.HomeDraws[0] = 90;
  t.AwayDraws[0] = 110;
  t.HomeLosses[0] = 40;
  t.AwayLosses[0] = 70;
  t.Stats[1][0] = {1400, 600, 990, 170};
  t.Stats[2][0] = {945, 1387, 5, 12345};
  SortAllTime(t, 0);
  EXPECT_EQ(AllTimeRow(t, 0, 0), "   1. KFC Uerdingen..   760   450  200  110   2345 : 1987   1234 : 567 ");
  // Home games only: the games column is home wins + home draws + home losses.
  EXPECT_EQ(AllTimeRow(t, 1, 0), "   1. KFC Uerdingen..   430   300   90   40   1400 : 600     990 : 170 ");
  // A number wider than four is cut.
  EXPECT_EQ(AllTimeRow(t, 2, 0), "   1. KFC Uerdingen..   330   150  110   70    945 : 1387      5 : 1234");
}

TEST(AllTimeTable, FileLayoutAndRoundTrip) {
  const std::string folder = TempFolder();
  AllTimeTable t;
  t.LeagueCode = "1";
  t.RowCount = 50;
  for (int club = 0; club < 50; ++club) {
    t.ClubName[club] = PadTeamName("Club " + std::to_string(club));
    t.HomeWins[club] = static_cast<int16_t>(300 + club);
    t.AwayLosses[club] = static_cast<int16_t>(-2);
    for (int view = 0; view < AllTimeViews; ++view)
      t.Stats[view][club] = {static_cast<int16_t>(1000 * view + club), 7, 8, static_cast<int16_t>(9 + view)};
  }
  std::string error;
  ASSERT_TRUE(WriteAllTimeFile(folder, t, error)) << error;
  std::string bytes;
  ASSERT_TRUE(ReadTestFile(folder + "1_LIGA.EWG", bytes));
  // 4305 bytes up to the points minus, then the points rule and the two-point wins.
  ASSERT_EQ(bytes.size(), 4305u + 1 + 726);
  EXPECT_EQ(bytes[0], 50);
  EXPECT_EQ(bytes.substr(1, 4), std::string("\x2c\x01\x2d\x01", 4));  // home wins 300, 301 little-endian
  EXPECT_EQ(bytes.substr(1 + 5 * 100, 2), "\xfe\xff");                // away losses of club 0: -2
  EXPECT_EQ(bytes.substr(1 + 12 * 50, 15), "Club 0.........");
  EXPECT_EQ(bytes.substr(1 + 27 * 50, 50), std::string(50, '\0'));  // the ranking
  const size_t goalsFor = 1 + 28 * 50;
  EXPECT_EQ(bytes.substr(goalsFor + 2 * 121 + 2, 2), std::string("\xe9\x03", 2));            // view 1, club 1: 1001
  EXPECT_EQ(bytes.substr(goalsFor + 2 * 50, 2), std::string(2, '\0'));                       // beyond the clubs
  EXPECT_EQ(bytes.substr(goalsFor + 3 * 726 + 2 * 2 * 121, 2), std::string("\x0b\x00", 2));  // points minus, view 2

  AllTimeTable back;
  ASSERT_EQ(ReadAllTimeFile(folder, "1", back), AllTimeFileResult::Ok);
  EXPECT_EQ(back.RowCount, 50);
  EXPECT_EQ(back.LeagueCode, "1");
  EXPECT_EQ(EncodeAllTimeFile(back), bytes);
  EXPECT_EQ(ReadAllTimeFile(folder, "3", back), AllTimeFileResult::Missing);
}

TEST(AllTimeTable, ReadingRefusesWhatIsNoAllTimeFile) {
  AllTimeTable t;
  t.RowCount = 2;
  t.ClubName[0] = t.ClubName[1] = "Club...........";
  const std::string good = EncodeAllTimeFile(t);
  ASSERT_EQ(good.size(), AllTimeFileBytes(2));
  // 122 clubs with counter blocks of 121: the blocks cover every club of a bigger table.
  std::string tooMany = std::string(28 * 122 + 3632, '\0');
  tooMany[0] = static_cast<char>(122);
  const std::string cases[] = {good.substr(0, good.size() - 1), good + "x", std::string(), tooMany,
                               std::string(1, '\3') + good.substr(1)};
  for (const std::string& bytes : cases) {
    const std::string folder = TempFolder();
    WriteBytes(folder + "1_LIGA.EWG", bytes);
    AllTimeTable read = t;
    EXPECT_EQ(ReadAllTimeFile(folder, "1", read), AllTimeFileResult::Invalid) << bytes.size();
    EXPECT_EQ(read.RowCount, 2);
  }
  EXPECT_EQ(InvalidAllTimeFileMessage("1_LIGA.EWG"),
            "Die Datei 1_LIGA.EWG ist keine gültige Datei der ewigen Tabelle.");
}

}  // namespace
}  // namespace kelvaro
