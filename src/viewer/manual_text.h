// The manual's text split into lines, apart from the viewer's window so that
// it runs without Qt (the fuzz target of the manual reads through it).
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

// At most this many lines are read; a shorter manual is padded with lines
// of one blank up to MinManualLines, so that a page is always full.
constexpr size_t MaxManualLines = 100001;
constexpr size_t MinManualLines = 25;

// The lines of a DOS text (CR LF or LF line ends, an end-of-file mark Ctrl-Z
// at its end dropped), at most MaxManualLines, padded up to MinManualLines
// lines of " ".
std::vector<std::string> ManualLines(std::string bytes);

}  // namespace kelvaro
