// Small seasons built in code for the tests: a double round robin by the
// circle method, team names "Team 01" ..., and helpers to set results.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "league/files.h"
#include "league/season.h"
#include "league/season_file.h"

namespace kelvaro::testing {

inline Season MakeSeason(int teams, const std::string& leagueCode = "1", const std::string& seasonText = "19_20") {
  Season s;
  s.LeagueCode = leagueCode;
  s.SeasonText = seasonText;
  s.TeamCount = static_cast<uint8_t>(teams);
  ResetSeason(s);
  for (int t = 0; t < teams; ++t) {
    char name[16];
    std::snprintf(name, sizeof name, "Team %02d", t + 1);
    s.TeamName[t] = PadTeamName(name);
  }
  const int half = teams - 1;
  for (int md = 0; md < half; ++md) {
    for (int g = 0; g < teams / 2; ++g) {
      int a = g == 0 ? teams - 1 : (md + g) % (teams - 1);
      int b = (md + teams - 1 - g) % (teams - 1);
      if (g == 0 && md % 2 == 1) std::swap(a, b);
      s.Fixture[md][2 * g] = static_cast<uint8_t>(a);
      s.Fixture[md][2 * g + 1] = static_cast<uint8_t>(b);
      s.Fixture[md + half][2 * g] = static_cast<uint8_t>(b);
      s.Fixture[md + half][2 * g + 1] = static_cast<uint8_t>(a);
    }
  }
  for (int md = 0; md < s.MatchdayCount; ++md) {
    // Four weeks to a month from August 2019 on; long seasons go on into
    // the next years, so every date is a real one.
    const int month = 7 + md / 28;
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", 1 + md % 28, 1 + month % 12, 2019 + month / 12);
    s.MatchdayDate[md] = date;
  }
  for (int k = 0; k < TableKinds; ++k)
    for (int r = 0; r < teams; ++r) s.TableOrder[k][r] = static_cast<uint8_t>(r);
  DeriveMatchdayValues(s);
  BuildTableTitles(s, 2);
  return s;
}

// Sets the result of game g of matchday md (full time and half time).
inline void SetResult(Season& s, int md, int g, int home, int away, int htHome = 0, int htAway = 0) {
  const int h = s.Fixture[md][2 * g];
  const int a = s.Fixture[md][2 * g + 1];
  s.Goals[md][h] = static_cast<uint8_t>(home);
  s.Goals[md][a] = static_cast<uint8_t>(away);
  s.HalfTimeGoals[md][h] = static_cast<uint8_t>(htHome);
  s.HalfTimeGoals[md][a] = static_cast<uint8_t>(htAway);
}

// Gives every game of matchdays 0..last a result derived from its teams.
inline void PlayUpTo(Season& s, int last) {
  for (int md = 0; md <= last; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) SetResult(s, md, g, (md + g) % 4, (md * 3 + g) % 3, 0, 0);
  s.CurrentMatchday = static_cast<uint8_t>(last);
}

inline void AddScorer(Season& s, int index, const std::string& name, int team, int goals) {
  ScorerEntry& e = s.Scorers[index];
  e.Name = name;
  e.NameLength = static_cast<uint8_t>(name.size());
  e.Team = static_cast<uint8_t>(team);
  e.Goals = static_cast<uint8_t>(goals);
}

// The bytes of a season file whose scorer blocks hold `scorers` and
// `ownGoals` entries, as older files may hold more than the list keeps:
// entry i is named "Spieler i", plays for team i % TeamCount and has i % 7 goals.
inline std::string SeasonFileWithScorers(Season s, int scorers, int ownGoals) {
  s.ScorerCount = 0;
  s.OwnGoalCount = 0;
  std::string bytes = EncodeSeason(s);
  bytes.resize(bytes.size() - 5);  // the two empty blocks and the rule byte between them
  auto block = [&s](int entries) {
    std::string out{static_cast<char>(entries >> 8), static_cast<char>(entries & 0xFF)};
    std::string names;
    for (int i = 0; i < entries; ++i) {
      const std::string name = "Spieler " + std::to_string(i);
      out += static_cast<char>(name.size());
      names += name;
    }
    out += names;
    for (int i = 0; i < entries; ++i) out += static_cast<char>(i % s.TeamCount);
    for (int i = 0; i < entries; ++i) out += static_cast<char>(i % 7);
    return out;
  };
  return bytes + block(scorers) + static_cast<char>(s.ThreePointRule) + block(ownGoals);
}

// The temporary folders a test run made; removed with everything in them
// when the test program ends.
class TempFolders {
 public:
  ~TempFolders() {
    std::error_code ec;
    for (const std::string& folder : m_folders) {
      // A test may have taken the write bits away; give them back so the folder can go.
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
      for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_directory(ec)) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
      std::filesystem::remove_all(folder, ec);
    }
  }
  void add(const std::string& folder) { m_folders.push_back(folder); }

 private:
  std::vector<std::string> m_folders;
};

// A fresh folder below the system's temporary folder, ending with "/".
inline std::string TempFolder() {
  static TempFolders made;
  char templ[] = "/tmp/kelvaro-test-XXXXXX";
  const std::string folder = std::string(mkdtemp(templ)) + "/";
  made.add(folder);
  return folder;
}

// Reads a whole file the test wrote or had written; false when it cannot.
inline bool ReadTestFile(const std::string& path, std::string& bytes) {
  return ReadWholeFile(path, bytes, size_t(1) << 30) == ReadResult::Ok;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace kelvaro::testing
