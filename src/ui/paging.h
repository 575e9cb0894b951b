// Lists longer than a view or dialog has room for are shown a page at a
// time: which rows a page holds, the turning of pages, and the page hint
// line the views draw at their foot ("+/- Seite   Seite 2/4", "Bild auf/ab
// Seite   Seite 2/3"), so that every paged list reads and steps alike.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace kelvaro {

class Dialog;

// The rows a page of a paged table holds: 24, the teams of the largest real
// league, so that every real league stays on one page.
constexpr int PageRows = 24;

// A list of `Rows` rows shown `PerPage` to a page.
struct RowPages {
  int Rows = 0;     // rows of the whole list
  int PerPage = 1;  // rows a page has room for

  int count() const { return std::max(1, (Rows + std::max(PerPage, 1) - 1) / std::max(PerPage, 1)); }
  bool paged() const { return count() > 1; }
  // A page number kept within the list.
  int clamp(int page) const { return std::clamp(page, 0, count() - 1); }
  int first(int page) const { return clamp(page) * PerPage; }
  // One past the last row of the page.
  int end(int page) const { return std::min(Rows, first(page) + PerPage); }
  int pageOf(int row) const { return clamp(row / std::max(PerPage, 1)); }
  // The place of a row on its page, counted from the page's top.
  int placeOf(int row) const { return row % std::max(PerPage, 1); }
};

// The rows of a list of `rows` rows on pages of at most `perPage` rows,
// spread evenly: 26 rows on pages of 25 give pages of 13 and 13 rather than
// 25 and a lone last row.
inline RowPages EvenRowPages(int rows, int perPage) {
  const RowPages most{rows, std::max(perPage, 1)};
  const int pages = most.count();
  return RowPages{rows, (rows + pages - 1) / pages};
}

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

// The hint line of a list of more than one page: the keys that step it and
// where the page shown stands, in the DOS code page the canvas draws;
// `keysUtf8` as the view's other hints name them ("+/-", "Bild auf/ab").
// Empty for a list of one page.
std::string PageHint(const std::string& keysUtf8, int page, int pages);

// Draws PageHint at (x, y) in font code 8, black on the canvas's ground;
// nothing while everything fits one page.
void DrawPageHint(Canvas& canvas, int x, int y, const std::string& keysUtf8, int page, int pages);

// Shows the controls of the rows on `page` and hides those of every other
// row, so that a dialog lists a page of its rows in the places the rows of
// the first page take; `rowControls` holds each row's control ids. A hidden
// control keeps its text and takes neither a click nor the Tab key. The
// label `pageLabel` says where the page stands ("Bild auf/ab: Seite 2/3")
// and the scroll bar `pageBar` moves onto it.
void ShowDialogPage(Dialog& dialog, const std::vector<std::vector<int>>& rowControls, const RowPages& pages, int page,
                    int pageLabel, int pageBar);

}  // namespace kelvaro
