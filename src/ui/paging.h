// A list that is shown a page of rows at a time (the tables, the balances
// and the set-up screen of a league too big for one screen): which rows a
// page holds, and the hint that names the page shown and the keys that turn
// it, in the look of every paged view ("+/- Seite   Seite 2/5").
#pragma once

#include <algorithm>
#include <string>

namespace kelvaro {

struct RowPages {
  int rows = 0;     // rows of the whole list
  int perPage = 1;  // rows one page holds

  int pages() const { return std::max(1, (rows + std::max(perPage, 1) - 1) / std::max(perPage, 1)); }
  bool paged() const { return pages() > 1; }
  int clamp(int page) const { return std::clamp(page, 0, pages() - 1); }
  // The first row of a page and the row after its last (pages from 0).
  int first(int page) const { return clamp(page) * std::max(perPage, 1); }
  int end(int page) const { return std::min(rows, first(page) + std::max(perPage, 1)); }
};

// The rows of a list of `rows` rows on pages of at most `perPage` rows,
// spread evenly: 26 rows on pages of 25 give pages of 13 and 13 rather than
// 25 and a lone last row.
inline RowPages EvenRowPages(int rows, int perPage) {
  const RowPages most{rows, std::max(perPage, 1)};
  const int pages = most.pages();
  return RowPages{rows, (rows + pages - 1) / pages};
}

// "+/- Seite   Seite 2/5" for page 1 (from 0) of 5; `keys` names the keys
// that turn the pages where they are others than "+" and "-".
inline std::string PageHint(int page, int pages, const std::string& keys = "+/-") {
  return keys + " Seite   Seite " + std::to_string(page + 1) + "/" + std::to_string(pages);
}

}  // namespace kelvaro
