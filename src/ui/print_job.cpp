#include "ui/print_job.h"

namespace kelvaro {

std::vector<std::string> PrintJob::textsOf(size_t pageIndex) const {
  std::vector<std::string> out;
  if (pageIndex >= pages.size()) return out;
  for (const PrintItem& item : pages[pageIndex].items)
    if (item.kind == PrintItem::Kind::Text)
      out.push_back(std::to_string(item.x) + "," + std::to_string(item.y) + ":" + item.text);
  return out;
}

}  // namespace kelvaro
