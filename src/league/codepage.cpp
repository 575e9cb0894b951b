#include "league/codepage.h"

namespace kelvaro {
namespace {

// Code page 850, bytes 0x80 to 0xFF.
constexpr char16_t Cp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Windows-1252, bytes 0x80 to 0x9F (0 where the byte is undefined).
constexpr char16_t Cp1252Ctrl[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::array<uint8_t, 256> buildDosToAnsi() {
  std::array<uint8_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = UnicodeToCp1252(Cp850ToUnicode(static_cast<uint8_t>(b)));
  return t;
}

std::array<uint8_t, 256> buildAnsiToDos() {
  std::array<uint8_t, 256> t{};
  for (int b = 0; b < 128; ++b) t[b] = static_cast<uint8_t>(b);
  for (int b = 128; b < 256; ++b) {
    const char32_t c = Cp1252ToUnicode(static_cast<uint8_t>(b));
    t[b] = '?';
    for (int d = 128; d < 256; ++d) {
      if (Cp850High[d - 128] == c) {
        t[b] = static_cast<uint8_t>(d);
        break;
      }
    }
  }
  t[static_cast<uint8_t>(',')] = '.';
  return t;
}

std::string mapBytes(const std::string& in, const std::array<uint8_t, 256>& table) {
  std::string out(in.size(), '\0');
  for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<char>(table[static_cast<uint8_t>(in[i])]);
  return out;
}

// Next code point of a UTF-8 text; invalid bytes count as U+FFFD.
char32_t nextUtf8(const std::string& s, size_t& i) {
  const uint8_t b = static_cast<uint8_t>(s[i++]);
  if (b < 0x80) return b;
  int extra = 0;
  char32_t c = 0;
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

char32_t Cp850ToUnicode(uint8_t b) { return b < 0x80 ? b : Cp850High[b - 0x80]; }

char32_t Cp1252ToUnicode(uint8_t b) {
  if (b >= 0x80 && b < 0xA0) return Cp1252Ctrl[b - 0x80] ? Cp1252Ctrl[b - 0x80] : b;
  return b;
}

uint8_t UnicodeToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<uint8_t>(c);
  for (int i = 0; i < 32; ++i)
    if (Cp1252Ctrl[i] == c && c != 0) return static_cast<uint8_t>(0x80 + i);
  return '?';
}

const std::array<uint8_t, 256> DosToAnsiTable = buildDosToAnsi();
const std::array<uint8_t, 256> AnsiToDosTable = buildAnsiToDos();

std::string DosToAnsi(const std::string& dos) { return mapBytes(dos, DosToAnsiTable); }
std::string AnsiToDos(const std::string& ansi) { return mapBytes(ansi, AnsiToDosTable); }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp850ToUtf8(const std::string& dos) {
  std::string out;
  out.reserve(dos.size() + 8);
  for (char ch : dos) AppendUtf8(out, Cp850ToUnicode(static_cast<uint8_t>(ch)));
  return out;
}

std::string Cp1252ToUtf8(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size() + 8);
  for (char ch : ansi) AppendUtf8(out, Cp1252ToUnicode(static_cast<uint8_t>(ch)));
  return out;
}

std::string Utf8ToCp1252(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) out += static_cast<char>(UnicodeToCp1252(nextUtf8(utf8, i)));
  return out;
}

std::string Utf8ToCp850(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = nextUtf8(utf8, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int d = 0; d < 128; ++d) {
      if (Cp850High[d] == c) {
        mapped = static_cast<char>(0x80 + d);
        break;
      }
    }
    out += mapped;
  }
  return out;
}

}  // namespace kelvaro
