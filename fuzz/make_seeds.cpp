// Writes the seeds that no bundled file gives as it is: the all-time files of
// the bundled leagues, computed from their seasons, and a few deduction and
// settings files.
//   make_seeds DATA_FOLDER OUT_FOLDER
// writes OUT_FOLDER/alltime_file/, deduction_file/ and settings/.
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tables/alltime_table.h"

using namespace kelvaro;
using namespace kelvaro::fuzz;

namespace {

void Put(const std::string& folder, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::string error;
  Require(WriteFileAtomic(folder + "/" + name, bytes, error), "the seed folder takes a file");
}

}  // namespace

int main(int argc, char** argv) {
  Require(argc == 3, "usage: make_seeds DATA_FOLDER OUT_FOLDER");
  const std::string dataFolder = std::string(argv[1]) + "/";
  const std::string out = argv[2];
  for (const char* league : {"1", "2", "3"}) {
    AllTimeTable table;
    ComputeAllTimeTable(dataFolder, league, 2025, table);
    if (table.RowCount > 0) Put(out + "/alltime_file", AllTimeFileName(league), EncodeAllTimeFile(table));
  }
  Put(out + "/alltime_file", "empty", EncodeAllTimeFile(AllTimeTable()));
  Put(out + "/deduction_file", "none", "");
  Put(out + "/deduction_file", "two", std::string("\0\3", 2));
  Put(out + "/deduction_file", "all", std::string(18, '\1'));
  Put(out + "/settings", "Einstellungen.txt",
      "# Woher \"Ergebnisse holen\" die Ergebnisse nimmt\r\n"
      "quelle = https://raw.githubusercontent.com/openfootball/deutschland/master\r\n");
  Put(out + "/settings", "local", "Quelle=file:///srv/fussball/\n");
  return 0;
}
