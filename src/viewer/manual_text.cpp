#include "viewer/manual_text.h"

namespace kelvaro {

std::vector<std::string> ManualLines(std::string bytes) {
  std::vector<std::string> lines;
  // A DOS editor may end the text with the end-of-file mark Ctrl-Z.
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.pop_back();
  size_t start = 0;
  while (start < bytes.size() && lines.size() < MaxManualLines) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    size_t length = end - start;
    if (length > 0 && bytes[end - 1] == '\r') --length;
    lines.push_back(bytes.substr(start, length));
    start = end + 1;
  }
  while (lines.size() < MinManualLines) lines.push_back(" ");
  return lines;
}

}  // namespace kelvaro
