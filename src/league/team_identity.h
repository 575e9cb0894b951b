// The identity of a club across seasons. Season files carry no club
// identifier, so views that combine several seasons (the all-time table, the
// fixture history, the season history of one team) recognise a club by its
// 15-byte TeamName alone: two teams are the same club exactly when these
// bytes are equal (case, dots and blanks all count). Two clubs changed their
// names; the renamings below let their seasons meet under one name.
#pragma once

#include <string>

namespace kelvaro {

// The club's current name: the new name of a renamed club for its old name,
// any other name unchanged. The all-time table and the season history of one
// team count every season of a renamed club under this name.
std::string CanonicalTeamName(const std::string& name);

// The name a club read from another season's file bears in the loaded season
// `seasonText` ("yy_yy"): the new name where that season is at or after the
// renaming, the old one before it; any other name unchanged. The two-digit
// end year is read with a century window (63 … 99 are 19xx, 00 … 62 20xx);
// a season text that does not end in two digits leaves every name unchanged.
std::string TeamNameForSeason(const std::string& name, const std::string& seasonText);

}  // namespace kelvaro
