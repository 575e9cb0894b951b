// The settings file Einstellungen.txt: the source address it names always
// ends with "/", and written back as its own line it is read the same.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "import/season_update.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source = UpdateSourceOf(std::string(reinterpret_cast<const char*>(data), size));
  Require(!source.empty() && source.back() == '/', "the source address ends with /");
  Require(source.find('\n') == std::string::npos, "the source address is one line");
  Require(UpdateSourceOf("quelle = " + source + "\n") == source, "the address written back reads the same");
  return 0;
}
