#include "import/text_lines.h"

#include "league/files.h"

namespace kelvaro {
namespace {

constexpr size_t MaxQuotedChars = 80;

bool IsContinuation(std::string_view text, size_t pos) {
  return pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80;
}

// "16 MiB", "1 MiB" or "512 kB": the largest size of a kind of file, as the user reads it.
std::string SizeText(size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string((bytes + 1023) / 1024) + " kB";
}

}  // namespace

bool ReadTextFile(const std::string& path, size_t maxBytes, const std::string& kind, std::string& text,
                  std::string& error) {
  switch (ReadWholeFile(path, text, maxBytes)) {
    case ReadResult::Ok:
      return true;
    case ReadResult::Missing:
      error = "Die Datei " + path + " gibt es nicht.";
      return false;
    case ReadResult::NotRegular:
      error = path + " ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.";
      return false;
    case ReadResult::TooLarge:
      error = "Die Datei " + path + " ist größer als " + SizeText(maxBytes) + " und damit keine " + kind +
              " oder beschädigt.";
      return false;
    case ReadResult::Unreadable:
      break;
  }
  error = "Die Datei " + path + " lässt sich nicht lesen (keine Leseberechtigung oder ein Lesefehler).";
  return false;
}

std::string_view NextLine(std::string_view text, size_t& pos) {
  const size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    const std::string_view line = text.substr(pos);
    pos = text.size();
    return line;
  }
  const std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  return line;
}

size_t Utf8CharLength(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte, narrowed where a form would be overlong or a surrogate
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < low || second > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (!IsContinuation(text, pos + k)) return 0;
  return length;
}

std::string QuotedText(std::string_view text) {
  std::string quoted;
  size_t chars = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (chars == MaxQuotedChars) return quoted + "…";
    const char c = text[pos];
    const size_t length = Utf8CharLength(text, pos);
    if (c == '\t') {
      quoted += ' ';
    } else if (length == 0 || (length == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F))) {
      quoted += '?';
    } else if (length == 2 && static_cast<unsigned char>(c) == 0xC2 &&
               static_cast<unsigned char>(text[pos + 1]) < 0xA0) {
      quoted += '?';  // a control character of the range U+0080 … U+009F
    } else {
      quoted.append(text.substr(pos, length));
    }
    pos += length == 0 ? 1 : length;
    ++chars;
  }
  return quoted;
}

}  // namespace kelvaro
