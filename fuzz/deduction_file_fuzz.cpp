// The deduction file (.HDC): one byte per team, missing bytes 0; what is read
// writes and reads back the same, and nothing but the deductions changes.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Season season = BundledSeason();
  const std::string fileName = DeductionFileName(season.LeagueCode, season.SeasonText);
  WriteScratch(fileName, bytes);
  const std::string seasonBefore = EncodeSeason(season);
  ReadDeductionFile(ScratchFolder(), season);
  Require(EncodeSeason(season) == seasonBefore, "the deduction file changes nothing but the deductions");
  Require(season.PointDeduction.size() == season.TeamCount, "one deduction per team");
  for (size_t team = 0; team < season.PointDeduction.size(); ++team) {
    const uint8_t expected = size <= MaxDeductionFileBytes && team < size ? data[team] : 0;
    Require(season.PointDeduction[team] == expected, "each team's deduction is its byte, or 0");
  }
  std::string error;
  Require(WriteDeductionFile(ScratchFolder(), season, error), "the deductions write");
  Season reloaded = BundledSeason();
  ReadDeductionFile(ScratchFolder(), reloaded);
  Require(reloaded.PointDeduction == season.PointDeduction, "the deductions write and read back the same");
  return 0;
}
