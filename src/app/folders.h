// Where the program keeps its seasons.
#pragma once

#include <string>

namespace kelvaro {

struct Folders {
  std::string program;  // holds DATEN/; ends with "/"
  std::string data;     // program + "DATEN/"
  std::string error;    // German message when the data folder could not be made
};

// DATEN/ beside the executable when that folder exists (portable use);
// otherwise ~/.local/share/kelvaro/DATEN/, created on first start and filled
// with the bundled seasons without overwriting any file already there.
Folders FindFolders(const std::string& executableFolder);

// Copies every file of `from` into `to` that `to` does not hold yet.
void FillDataFolder(const std::string& from, const std::string& to);

// The newest season file of the 1. Bundesliga in `dataFolder`: searched from
// the season that begins in `currentYear` down to 1992/93; "1_91_92.DAT" when
// there is none.
std::string NewestFirstDivisionSeason(const std::string& dataFolder, int currentYear);

}  // namespace kelvaro
