#include "league/team_identity.h"

namespace kelvaro {
namespace {

// One club that changed its name, both names in the stored 15-byte form, and
// the end year of its first season under the new name.
struct Renaming {
  const char* OldName;
  const char* NewName;
  int FirstEndYear;
};

constexpr Renaming Renamings[] = {
    {"Bayer Uerdingen", "KFC Uerdingen..", 1996},  // from 1995/96 on
    {"Meidericher SV.", "MSV Duisburg...", 1967},  // from 1966/67 on
};

// Two-digit years from 63 on belong to the 1900s: the first season any
// league of the program keeps is 1963/64, so 00 … 62 can only be the 2000s.
constexpr int CenturyWindowStart = 63;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The four-digit end year of a season "yy_yy"; -1 when its last two
// characters are not digits.
int SeasonEndYear(const std::string& seasonText) {
  const size_t size = seasonText.size();
  if (size < 2 || !IsDigit(seasonText[size - 2]) || !IsDigit(seasonText[size - 1])) return -1;
  const int twoDigits = (seasonText[size - 2] - '0') * 10 + (seasonText[size - 1] - '0');
  return twoDigits >= CenturyWindowStart ? 1900 + twoDigits : 2000 + twoDigits;
}

}  // namespace

std::string CanonicalTeamName(const std::string& name) {
  for (const Renaming& renaming : Renamings)
    if (name == renaming.OldName) return renaming.NewName;
  return name;
}

std::string TeamNameForSeason(const std::string& name, const std::string& seasonText) {
  const int endYear = SeasonEndYear(seasonText);
  if (endYear < 0) return name;
  for (const Renaming& renaming : Renamings) {
    const bool newNameInForce = endYear >= renaming.FirstEndYear;
    if (newNameInForce && name == renaming.OldName) return renaming.NewName;
    if (!newNameInForce && name == renaming.NewName) return renaming.OldName;
  }
  return name;
}

}  // namespace kelvaro
