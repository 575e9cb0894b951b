#include <benchmark/benchmark.h>

#include <cstdio>

#include "import/club_aliases.h"
#include "import/football_txt.h"
#include "league/files.h"

namespace kelvaro {
namespace {

// One full 18-team season: the real 2019/20 Bundesliga when the shared data
// lies beside the source tree, otherwise 306 games written the same way.
std::string SeasonText() {
  std::string text;
  if (ReadWholeFile(std::string(KELVARO_SOURCE_DIR) + "/../shared/data/openfootball/2019-20/1-bundesliga.txt", text,
                    MaxFootballTxtBytes) == ReadResult::Ok)
    return text;
  text = "= Deutsche Bundesliga 2019/20\n\n";
  const int teams = 18;
  char line[160];
  for (int md = 0; md < 2 * (teams - 1); ++md) {
    std::snprintf(line, sizeof line, "\n» Matchday %d\n  Sat Sep/%d 2019\n", md + 1, 1 + md % 28);
    text += line;
    for (int g = 0; g < teams / 2; ++g) {
      const int round = md % (teams - 1);
      int a = g == 0 ? teams - 1 : (round + g) % (teams - 1);
      int b = (round + teams - 1 - g) % (teams - 1);
      if (md >= teams - 1) std::swap(a, b);
      std::snprintf(line, sizeof line,
                    "    15.30  Verein %02d               v Verein %02d               %d-%d (%d-0)\n", a + 1, b + 1,
                    (md + g) % 4, g % 3, (md + g) % 2);
      text += line;
    }
  }
  return text;
}

void BM_ImportSeason(benchmark::State& state) {
  const std::string text = SeasonText();
  ClubAliases aliases;
  std::vector<std::string> errors;
  LoadBuiltInClubAliases(aliases, errors);
  FootballTxtOptions options;
  options.Aliases = &aliases;
  for (auto _ : state) {
    Season season;
    FootballTxtReport report;
    const bool ok = ImportFootballTxt(text, "1-bundesliga.txt", options, season, report);
    if (!ok) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(season);
  }
}
BENCHMARK(BM_ImportSeason)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro
