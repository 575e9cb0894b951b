// A file downloaded by "Ergebnisse holen": read as the source's season and
// merged into the bundled season. A merge never touches the fixtures, a plan
// that cannot be merged changes nothing, and the merged season saves and
// reloads to the same season.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "import/season_update.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Season& stored = BundledSeason();
  Season fetched;
  std::string error;
  if (!ReadSourceSeason(text, "fuzz.txt", stored.LeagueCode, stored.SeasonText, fetched, error)) {
    Require(!error.empty(), "a refused file says why");
    return 0;
  }
  const UpdatePlan plan = PlanUpdate(stored, fetched);
  for (const bool takeDiffering : {false, true}) {
    Season merged = stored;
    ApplyUpdate(merged, fetched, takeDiffering);
    if (!plan.mergeable()) {
      Require(Fingerprint(merged) == Fingerprint(stored), "an unmergeable plan changes nothing");
      continue;
    }
    Require(merged.TeamCount == stored.TeamCount && merged.TeamName == stored.TeamName, "a merge keeps the clubs");
    Require(merged.Fixture.cells == stored.Fixture.cells, "a merge never changes the fixtures");
    if (!plan.changesSomething(takeDiffering))
      Require(merged.Goals.cells == stored.Goals.cells && merged.HalfTimeGoals.cells == stored.HalfTimeGoals.cells,
              "a plan without changes leaves the results");
    const std::string saved = EncodeSeason(merged);
    Season reloaded;
    Require(DecodeSeason(saved, reloaded), "a merged season decodes from its file");
    Require(EncodeSeason(reloaded) == saved, "a merged season saves and reloads to the same season");
  }
  return 0;
}
