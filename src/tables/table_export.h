// The table files: the tables and the Gesamt-Tabelle, each as ASCII and as
// HTML, built as the bytes that are written. Each file starts with the
// results of the current matchday. Lines end with "\r\n": the files are read
// in Windows-style text editors and in web browsers alike.
#pragma once

#include <string>

#include "league/season.h"

namespace kelvaro {

inline const std::string ExportLineEnd = "\r\n";

enum class TableExport { TablesAscii, TablesHtml, TotalAscii, TotalHtml };

// The default file name ("TAB_" / "GES_" + LeagueCode + ".ASC" / ".HTM"),
// the save dialog's title (Windows-1252) and its mask.
std::string ExportDefaultName(TableExport which, const std::string& leagueCode);
std::string ExportDialogTitle(TableExport which);
std::string ExportMask(TableExport which);
bool IsAsciiExport(TableExport which);

// The whole file.
std::string ExportTables(const Season& s, TableExport which, bool sevenBit = true);

// The pieces, for the tests.
// German letters of the DOS code page become 7-bit substitutes ("ä" -> "{",
// "Ü" -> "]", "ß" -> "~" ...) while `sevenBit` is set; every other
// byte, Windows-1252 letters included, passes unchanged.
std::string SevenBitFilter(const std::string& text, bool sevenBit = true);
std::string ResultsBlock(const Season& s);
std::string HtmlResultsBlock(const Season& s);
std::string HtmlRow(const Season& s, int kind, int p);

}  // namespace kelvaro
