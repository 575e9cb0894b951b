// The all-time file: what decodes saves and reloads to the same table, and a
// refused file leaves the table in memory as it was.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tables/alltime_table.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

namespace {

// A table in memory before the file is read: two clubs with some counters.
AllTimeTable TableInMemory() {
  AllTimeTable table;
  table.RowCount = 2;
  table.LeagueCode = "1";
  table.ClubName[0] =
      "Bayern M"
      "\x81"
      "nchen";
  table.ClubName[0].resize(15, '.');
  table.ClubName[1] = "Hamburger SV...";
  table.Stats[0][0].GoalsFor = 77;
  table.Stats[2][1].PointsMinus = 12;
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  AllTimeTable table = TableInMemory();
  const std::string before = EncodeAllTimeFile(table);
  const bool good = DecodeAllTimeFile(bytes, table);
  if (!good) {
    Require(EncodeAllTimeFile(table) == before && table.LeagueCode == "1", "a refused file leaves the table unchanged");
  } else {
    Require(table.LeagueCode == "1", "the table keeps its league");
    Require(table.RowCount >= 0 && table.RowCount <= AllTimeCapacity, "at most 255 clubs");
    const std::string saved = EncodeAllTimeFile(table);
    AllTimeTable reloaded;
    Require(DecodeAllTimeFile(saved, reloaded), "a saved table decodes again");
    Require(EncodeAllTimeFile(reloaded) == saved, "a saved table reloads to the same table");
  }

  // Through the file, as the program reads it.
  WriteScratch(AllTimeFileName("1"), bytes);
  AllTimeTable read = TableInMemory();
  const AllTimeFileResult result = ReadAllTimeFile(ScratchFolder(), "1", read);
  Require((result == AllTimeFileResult::Ok) == good, "the file reader takes what decodes");
  if (!good) Require(EncodeAllTimeFile(read) == before, "a refused file leaves the table unchanged");
  return 0;
}
