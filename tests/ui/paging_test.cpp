#include "ui/paging.h"

#include <gtest/gtest.h>

#include "league/codepage.h"

namespace kelvaro {
namespace {

TEST(Paging, PagesHoldTheirRowsAndTurnAround) {
  const struct {
    const char* what;
    int rows, perPage, page;
    int pages, first, count;
  } cases[] = {
      {"an empty list is one empty page", 0, 24, 0, 1, 0, 0},
      {"the largest real league fits one page", 24, 24, 0, 1, 0, 24},
      {"one row more opens a second page", 25, 24, 1, 2, 24, 1},
      {"the last page of 128 teams holds the rest", 128, 24, 5, 6, 120, 8},
      {"a page beyond the last holds nothing", 30, 24, 2, 2, 48, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PageCount(c.rows, c.perPage), c.pages);
    const RowPage shown = RowsOnPage(c.rows, c.page, c.perPage);
    EXPECT_EQ(shown.First, c.first);
    EXPECT_EQ(shown.Count, c.count);
  }
  EXPECT_EQ(NextPage(5, 6), 0);
  EXPECT_EQ(PreviousPage(0, 6), 5);
  EXPECT_EQ(NextPage(0, 1), 0);
  EXPECT_EQ(PreviousPage(0, 1), 0);
}

TEST(Paging, HintTellsThePageAndIsLeftOutOnASinglePage) {
  EXPECT_EQ(PageHint("+/-", 1, 4), "+/- Seite   Seite 2/4");
  Canvas single;
  DrawPageHint(single, 560, 420, "+/-", 0, 1);
  EXPECT_TRUE(single.shownTexts().empty());
  Canvas paged;
  DrawPageHint(paged, 560, 420, "Bild ab/auf", 5, 6);
  EXPECT_EQ(paged.textAt(560, 420), "Bild ab/auf Seite   Seite 6/6");
}

}  // namespace
}  // namespace kelvaro
