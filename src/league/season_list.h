// The stored seasons of one league, oldest first, as the views over several
// seasons list them.
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

constexpr int SeasonListCapacity = 100;

struct SeasonList {
  std::vector<std::string> names;  // file names without folder, as stored in the data folder

  int count() const { return static_cast<int>(names.size()); }
};

// The season files of `leagueCode` in `dataFolder`, from the league's first
// season up to the one that begins in `currentYear`. The 2. Bundesliga's
// codes "2", "S" and "N" are one league: `leagueCode` becomes "2", and its
// season 1991/92 is stored as N_91_92.DAT. Names are found whatever their
// letter case.
SeasonList ListSeasons(std::string& leagueCode, const std::string& dataFolder, int currentYear);

}  // namespace kelvaro
