#include "league/text_format.h"

namespace kelvaro {

std::string str(long v) { return std::to_string(v); }

std::string right(long v, int w) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < w) s.insert(0, w - s.size(), ' ');
  return s;
}

std::string left(const std::string& t, int w) {
  if (w <= 0) return std::string();
  return t.substr(0, static_cast<size_t>(w));
}

}  // namespace kelvaro
