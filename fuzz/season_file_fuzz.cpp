// The season file (.DAT): whatever it decodes to saves and reloads to the same
// season, and a file the loader refuses leaves the season in memory as it was.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Season decoded;
  const bool good = DecodeSeason(bytes, decoded);
  if (good) {
    const std::string saved = EncodeSeason(decoded);
    Season reloaded;
    Require(DecodeSeason(saved, reloaded), "a saved season decodes again");
    Require(EncodeSeason(reloaded) == saved, "a saved season reloads to the same season");
  }

  WriteScratch("1_25_26.DAT", bytes);
  Season season = BundledSeason();
  const std::string before = Fingerprint(season);
  const LoadResult result = LoadSeasonFile(ScratchFolder() + "1_25_26.DAT", ScratchFolder(), season);
  if (result != LoadResult::Ok) {
    Require(!good || size > MaxSeasonFileBytes, "the loader takes what decodes");
    Require(Fingerprint(season) == before, "a refused file leaves the season unchanged");
    return 0;
  }
  Require(good, "the loader takes only what decodes");
  std::string error;
  Require(SaveSeasonFile(ScratchFolder() + "1_25_26.DAT", season, error), "the loaded season saves");
  Season reloaded = BundledSeason();
  Require(LoadSeasonFile(ScratchFolder() + "1_25_26.DAT", ScratchFolder(), reloaded) == LoadResult::Ok,
          "the saved season loads");
  Require(Fingerprint(reloaded) == Fingerprint(season), "a loaded season saves and reloads to the same season");
  return 0;
}
