// The number and text formats every table, list and file uses.
#pragma once

#include <string>

namespace kelvaro {

// Decimal, right-aligned with blanks in at least w characters; never cut.
std::string right(long v, int w);
// Decimal without added blanks.
std::string str(long v);
// The first w characters of t (all of t when shorter).
std::string left(const std::string& t, int w);

}  // namespace kelvaro
