#include "ui/paging.h"

#include <algorithm>

#include "league/codepage.h"
#include "ui/bevel.h"

namespace kelvaro {

int PageCount(int rows, int perPage) {
  const int per = std::max(perPage, 1);
  return std::max(1, (rows + per - 1) / per);
}

RowPage RowsOnPage(int rows, int page, int perPage) {
  const int per = std::max(perPage, 1);
  RowPage shown;
  shown.First = std::max(page, 0) * per;
  shown.Count = std::clamp(rows - shown.First, 0, per);
  return shown;
}

int NextPage(int page, int pages) { return pages <= 1 ? 0 : (page + 1) % pages; }

int PreviousPage(int page, int pages) { return pages <= 1 ? 0 : (page + pages - 1) % pages; }

std::string PageHint(const std::string& keys, int page, int pages) {
  return keys + " Seite   Seite " + std::to_string(page + 1) + "/" + std::to_string(pages);
}

void DrawPageHint(Canvas& canvas, int x, int y, const std::string& keys, int page, int pages) {
  if (pages <= 1) return;
  canvas.selectFont(8);
  canvas.setOpaque(false);
  canvas.setTextColour(Black);
  canvas.text(x, y, Utf8ToCp850(PageHint(keys, page, pages)));
}

}  // namespace kelvaro
