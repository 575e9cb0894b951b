#include "ui/canvas.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// The rightmost column that holds a non-white pixel in rows y..y+h.
int RightmostInk(const QImage& img, int y, int h) {
  int right = -1;
  for (int row = y; row < y + h; ++row)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, row) != QColor(Qt::white)) right = std::max(right, x);
  return right;
}

TEST(Canvas, WorkingFontKeepsEightPixelCellsWithOpaqueBackground) {
  Canvas c;
  c.selectFont(8);
  c.setBackground(7);
  c.text(40, 20, "MMMMMMMMMM");
  EXPECT_EQ(c.textWidth("MMMMMMMMMM"), 80);
  EXPECT_EQ(RightmostInk(c.image(), 20, 12), 119) << "the silver cells end at 40 + 80 - 1";
  EXPECT_EQ(c.image().pixelColor(40, 20), QColor(192, 192, 192));
  EXPECT_EQ(c.image().pixelColor(40, 32), QColor(Qt::white)) << "a cell is 12 pixels high";
}

TEST(Canvas, TextLogFollowsWhatIsOnTheScreen) {
  Canvas c;
  c.text(56, 24, "1. Spieltag");
  c.text(56, 24, "2. Spieltag");
  EXPECT_EQ(c.textAt(56, 24), "2. Spieltag");
  const QImage saved = c.saveArea(50, 20, 200, 40);
  c.text(60, 30, "Alert");
  c.text(56, 24, "Box");
  c.text(300, 30, "beside");
  EXPECT_TRUE(c.shows("Alert"));
  c.restoreArea(50, 20, saved);
  EXPECT_FALSE(c.shows("Alert")) << "texts drawn over the area since it was saved are gone";
  EXPECT_EQ(c.textAt(56, 24), "2. Spieltag") << "the view's text under the area shows again";
  EXPECT_EQ(c.textAt(300, 30), "beside");
  // An area saved before the log was cleared: everything in it is newer.
  const QImage old = c.saveArea(50, 20, 200, 40);
  c.clearToWhite();
  c.text(60, 30, "neu");
  c.restoreArea(50, 20, old);
  EXPECT_FALSE(c.shows("neu"));
  c.text(0, 0, "x");
  c.clearToSilver();
  EXPECT_TRUE(c.texts().empty());
  EXPECT_EQ(c.image().pixelColor(799, 434), QColor(192, 192, 192));
}

}  // namespace
}  // namespace kelvaro
