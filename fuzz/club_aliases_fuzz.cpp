// The club name table: every short name it keeps fits the 15 DOS bytes of a
// team name, and the table written back as text reads the same.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "import/club_aliases.h"
#include "league/codepage.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ClubAliases aliases;
  std::vector<std::string> errors;
  const bool good =
      ParseClubAliases(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", aliases, errors);
  Require(good == errors.empty(), "the table is good exactly when no line is wrong");
  // Written back with a byte order mark, which the reader skips: so a
  // spelling that itself begins with those bytes is not taken for one.
  std::string written = "\xEF\xBB\xBF";
  for (const auto& [spelling, shortName] : aliases.ShortName) {
    Require(!spelling.empty() && !shortName.empty(), "no empty names");
    Require(Utf8ToCp850(shortName).size() <= MaxShortNameLength, "a short name fits 15 DOS bytes");
    Require(aliases.ShortNames.count(shortName) == 1, "every short name is listed");
    Require(aliases.lookup(spelling) == shortName, "a spelling finds its short name");
    written += spelling + "\t" + shortName + "\n";
  }
  Require(aliases.ShortNames.size() <= aliases.ShortName.size(), "no short name without a spelling");
  ClubAliases reread;
  errors.clear();
  Require(ParseClubAliases(written, "fuzz.txt", reread, errors), "the table written back is good");
  Require(reread.ShortName == aliases.ShortName && reread.ShortNames == aliases.ShortNames,
          "the table written back reads the same");
  return 0;
}
