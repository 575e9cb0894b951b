#include <cstdio>

#include "league/codepage.h"
#include "league/files.h"
#include "league/season_file.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

// The data folder whose deduction files belong to a season file: its own folder.
std::string DeductionFolderOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  return folder.empty() ? std::string("./") : folder;
}

bool LoadOrFail(const std::string& path, Season& season, int& status) {
  switch (LoadSeasonFile(path, DeductionFolderOf(path), season)) {
    case LoadResult::Ok:
      return true;
    case LoadResult::Missing:
      status = Fail("Die Datei " + path + " gibt es nicht.");
      return false;
    case LoadResult::NotRegular:
    case LoadResult::Unreadable:
      status = Fail("Die Datei " + path + " konnte nicht gelesen werden.");
      return false;
    case LoadResult::Invalid:
      status = Fail("Die Datei " + path + " ist keine g\xc3\xbcltige Saisondatei.");
      return false;
  }
  return false;
}

}  // namespace

int Info(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("info erwartet genau eine Datei.");
  Season s;
  int status = 0;
  if (!LoadOrFail(args[0], s, status)) return status;
  std::printf("Liga:            %s\n", s.LeagueCode.c_str());
  std::printf("Saison:          %s\n", s.SeasonText.c_str());
  std::printf("Titel:           %s\n", Cp850ToUtf8(s.LeagueTitle).c_str());
  std::printf("Mannschaften:    %d\n", s.TeamCount);
  std::printf("Spieltage:       %d\n", s.MatchdayCount);
  std::printf("Akt. Spieltag:   %d\n", s.CurrentMatchdayNo);
  std::printf("Punkteregel:     %s\n", s.threePoints() ? "3-Punkte" : "2-Punkte");
  std::printf("Torsch\xc3\xbctzen:     %d\n", s.ScorerCount);
  std::printf("Eigentore:       %d\n", s.OwnGoalCount);
  for (int t = 0; t < s.TeamCount; ++t) std::printf("%3d  %s\n", t + 1, Cp850ToUtf8(s.TeamName[t]).c_str());
  return 0;
}

int Resave(const std::vector<std::string>& args) {
  if (args.size() != 2) return Fail("resave erwartet zwei Dateien.");
  Season s;
  int status = 0;
  if (!LoadOrFail(args[0], s, status)) return status;
  std::string error;
  if (!SaveSeasonFile(args[1], s, error))
    return Fail("Die Datei " + args[1] + " konnte nicht gespeichert werden: " + error);
  return 0;
}

}  // namespace kelvaro::tool
