// Views whose lists outgrow the canvas show them a page at a time: the
// rows of a page, the turning of pages and the hint that tells the page
// shown and the keys that turn it ("+/- Seite   Seite 2/4").
#pragma once

#include <string>

#include "ui/canvas.h"

namespace kelvaro {

// The rows a page of a paged view holds: 24, the teams of the largest real
// league, so that every real league stays on one page.
constexpr int PageRows = 24;

// The rows of one page: First … First + Count - 1 of the whole list.
struct RowPage {
  int First = 0;
  int Count = 0;

  bool holds(int row) const { return row >= First && row < First + Count; }
};

// The pages a list of `rows` rows needs, `perPage` to a page; at least one,
// also for an empty list.
int PageCount(int rows, int perPage = PageRows);

// The rows on page `page` (0-based); none on a page beyond the last.
RowPage RowsOnPage(int rows, int page, int perPage = PageRows);

// The page after and the page before, past the last back to the first and
// before the first to the last.
int NextPage(int page, int pages);
int PreviousPage(int page, int pages);

// The hint under a paged view: the keys that turn the page, then the page
// shown, "+/- Seite   Seite 2/4" (UTF-8).
std::string PageHint(const std::string& keys, int page, int pages);

// Draws PageHint at (x, y) in font code 8, black on the canvas's ground;
// nothing while everything fits one page.
void DrawPageHint(Canvas& canvas, int x, int y, const std::string& keys, int page, int pages);

}  // namespace kelvaro
