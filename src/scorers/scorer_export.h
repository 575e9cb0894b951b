// The scorer list as a file of its own: the ASCII file and the HTML file
// (Windows-1252, lines ending in "\r\n" like the table files), built as the
// bytes that are written. The scorer view asks for the path and writes.
#pragma once

#include <string>

#include "league/season.h"

namespace kelvaro {

enum class ScorerExport { Ascii, Html };

// The default file name ("TOR_" + LeagueCode + ".ASC" / ".HTM"), the save
// dialog's title (UTF-8) and its mask.
std::string ScorerExportDefaultName(ScorerExport which, const std::string& leagueCode);
std::string ScorerExportDialogTitle(ScorerExport which);
std::string ScorerExportMask(ScorerExport which);

// The whole file. Both rank the own-goal section first (its places are shown
// in the file) and change nothing else: the scorers keep the places of their
// last ranking, as the view shows them.
std::string ScorerListAscii(Season& s);
std::string ScorerListHtml(Season& s);

// Builds the file and writes it atomically to `path`; false with the reason
// (German, UTF-8) in `error`, and the old file stays.
bool ExportScorers(Season& s, ScorerExport which, const std::string& path, std::string& error);

// One text line (Windows-1252) as a line of the HTML file, without the line
// end: umlauts, "ß", "é", "è" as named entities, "&", "<", ">" escaped, every
// blank as "&nbsp;" so the columns survive in a browser, then "<br>".
std::string HtmlLine(const std::string& text);

}  // namespace kelvaro
