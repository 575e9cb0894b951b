// The text files of the importers as they are read: the file itself, checked
// before it is read; its lines, whatever their line ends; and a piece of a
// line as a message quotes it.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// Reads the text file at `path` of at most `maxBytes`. `kind` names what the
// file should be ("football.txt-Datei", "Namenstabelle"). False with a German
// message (UTF-8) in `error` that names the file and what is wrong with it.
bool ReadTextFile(const std::string& path, size_t maxBytes, const std::string& kind, std::string& text,
                  std::string& error);

// The line of `text` that starts at `pos`, without its end; a line ends with
// LF, CR LF or a lone CR. `pos` moves to the start of the next line.
std::string_view NextLine(std::string_view text, size_t& pos);

// The length of the UTF-8 character at `pos` of `text`; 0 when the bytes
// there are no valid UTF-8 (overlong forms and surrogates included).
size_t Utf8CharLength(std::string_view text, size_t pos);

// A piece of a line as a message quotes it: cut to 80 characters (then "…"),
// a tab as a blank, NUL and other control characters and every byte that is
// not valid UTF-8 as "?", so that one message stays one short readable line.
std::string QuotedText(std::string_view text);

}  // namespace kelvaro
