// kelvaro-tool import: one season in the football.txt format becomes the
// season file CODE_yy_yy.DAT.
#include <unistd.h>

#include <cstdio>

#include "import/club_aliases.h"
#include "import/football_txt.h"
#include "league/files.h"
#include "league/season_file.h"
#include "tool/commands.h"

namespace kelvaro::tool {
namespace {

const char* const AliasFile = "data/aliases.txt";

// The folder of the running executable, ending with "/".
std::string ProgramFolder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return std::string();
  return FolderOf(std::string(path, static_cast<size_t>(n)));
}

// data/aliases.txt of the source tree the program was built in: the build
// folders lie inside it, so look in the program's folder and above it.
std::string DefaultAliasPath() {
  std::string folder = ProgramFolder();
  for (int up = 0; up < 4 && !folder.empty(); ++up) {
    if (FileExists(folder + AliasFile)) return folder + AliasFile;
    folder = FolderOf(folder.substr(0, folder.size() - 1));
  }
  return FileExists(AliasFile) ? AliasFile : std::string();
}

bool IsLeagueCode(const std::string& code) {
  if (code.empty() || code.size() > 8) return false;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// "19_20" (or "19/20") as the season text; empty when it is not of that form.
std::string SeasonTextOf(const std::string& text) {
  if (text.size() != 5 || (text[2] != '_' && text[2] != '/')) return std::string();
  for (int i : {0, 1, 3, 4})
    if (text[i] < '0' || text[i] > '9') return std::string();
  return text.substr(0, 2) + "_" + text.substr(3);
}

int FailAll(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) std::fprintf(stderr, "kelvaro-tool: %s\n", m.c_str());
  return Fail("Keine Datei geschrieben.");
}

}  // namespace

int Import(const std::vector<std::string>& args) {
  std::string input;
  std::string league;
  std::string season;
  std::string outFolder = ".";
  std::string awarded = "score";
  std::string aliasPath;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    const bool option = name.compare(0, 2, "--") == 0;
    if (option) {
      const size_t equals = name.find('=');
      if (equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Fail("Zu " + name + " fehlt der Wert.");
      }
    }
    if (!option) {
      if (!input.empty()) return Fail("import erwartet genau eine Datei.");
      input = name;
    } else if (name == "--league") {
      league = value;
    } else if (name == "--season") {
      season = value;
    } else if (name == "--out") {
      outFolder = value;
    } else if (name == "--awarded") {
      awarded = value;
    } else if (name == "--aliases") {
      aliasPath = value;
    } else {
      return Fail("Unbekannte Angabe " + name + ".");
    }
  }
  if (input.empty() || league.empty()) return Fail("import erwartet eine Datei und --league CODE.");
  if (!IsLeagueCode(league))
    return Fail("Das Ligak\xC3\xBCrzel " + league + " ist ung\xC3\xBCltig (nur Buchstaben und Ziffern).");
  league = Upper(league);
  if (!season.empty() && SeasonTextOf(season).empty()) return Fail("--season erwartet die Form yy_yy, z. B. 19_20.");
  season = SeasonTextOf(season);
  if (awarded != "score" && awarded != "code") return Fail("--awarded erwartet score oder code.");

  if (aliasPath.empty()) aliasPath = DefaultAliasPath();
  if (aliasPath.empty())
    return Fail("Die Namenstabelle data/aliases.txt ist nicht zu finden; bitte --aliases angeben.");
  ClubAliases aliases;
  std::vector<std::string> errors;
  if (!LoadClubAliases(aliasPath, aliases, errors)) return FailAll(errors);

  std::string text;
  if (ReadWholeFile(input, text, MaxFootballTxtBytes) != ReadResult::Ok)
    return Fail("Die Datei " + input + " l\xC3\xA4sst sich nicht lesen.");

  FootballTxtOptions options;
  options.Awarded = awarded == "code" ? AwardedGames::Code : AwardedGames::Score;
  options.Aliases = &aliases;
  if (!season.empty()) {
    const int start = std::stoi(season.substr(0, 2));
    options.SeasonStartYear = start >= 70 ? 1900 + start : 2000 + start;
  }
  Season s;
  FootballTxtReport report;
  const bool ok = ImportFootballTxt(text, input, options, s, report);
  for (const std::string& w : report.Warnings) std::fprintf(stderr, "kelvaro-tool: %s\n", w.c_str());
  if (!ok) return FailAll(report.Errors);
  if (season.empty()) season = report.TitleSeason;
  if (season.empty())
    return Fail(input + ": die Titelzeile nennt keine Saison; bitte --season yy_yy angeben. Keine Datei geschrieben.");

  s.LeagueCode = league;
  s.SeasonText = season;
  if (outFolder.empty()) outFolder = ".";
  if (outFolder.back() != '/') outFolder += '/';
  const std::string path = outFolder + SeasonFileName(league, season);
  std::string error;
  if (!SaveSeasonFile(path, s, error)) return Fail("Die Datei " + path + " konnte nicht gespeichert werden: " + error);
  std::printf("%s: %d Mannschaften, %d Spieltage, gespielt bis zum %d. Spieltag\n", path.c_str(), s.TeamCount,
              s.MatchdayCount, s.CurrentMatchdayNo);
  return 0;
}

}  // namespace kelvaro::tool
