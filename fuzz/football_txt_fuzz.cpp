// The football.txt importer: a season it takes saves and reloads to the same
// season, and a text it refuses leaves the season in memory as it was.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "import/club_aliases.h"
#include "import/football_txt.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

namespace {

void ImportOnce(const std::string& text, const FootballTxtOptions& options) {
  Season season = BundledSeason();
  const std::string before = Fingerprint(season);
  FootballTxtReport report;
  if (!ImportFootballTxt(text, "fuzz.txt", options, season, report)) {
    Require(!report.Errors.empty(), "a refused text says why");
    Require(Fingerprint(season) == before, "a refused text leaves the season unchanged");
    return;
  }
  Require(season.LeagueCode == BundledSeason().LeagueCode && season.SeasonText == BundledSeason().SeasonText &&
              season.LeagueTitle == BundledSeason().LeagueTitle,
          "the import keeps the season's identity");
  Require(season.TeamCount > 0 && season.TeamName.size() == season.TeamCount, "a season has its teams");
  const std::string saved = EncodeSeason(season);
  Season reloaded;
  Require(DecodeSeason(saved, reloaded), "an imported season decodes from its file");
  Require(EncodeSeason(reloaded) == saved, "an imported season saves and reloads to the same season");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ClubAliases aliases = [] {
    ClubAliases table;
    std::vector<std::string> errors;
    Require(LoadBuiltInClubAliases(table, errors), "the built-in name table loads");
    return table;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  FootballTxtOptions options;
  ImportOnce(text, options);
  options.Aliases = &aliases;
  options.Awarded = AwardedGames::Code;
  ImportOnce(text, options);
  return 0;
}
