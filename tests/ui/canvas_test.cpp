#include "ui/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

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

// A character of a working font whose accents reach above or below its
// cell stays in the record when a later fill covers exactly its cell, and
// only such a one: whether it does must agree with the ink the picture shows
// there, for every character of both fonts (those the face lacks included).
TEST(Canvas, TextsReachBeyondTheirCellsExactlyWhereTheyShowInkThere) {
  for (const auto& [font, cellHeight] : {std::pair{8, 12}, std::pair{14, 14}}) {
    int beyond = 0;
    for (int code = 1; code < 256; ++code) {
      Canvas c;
      c.selectFont(font);
      c.setBackground(15);
      c.text(100, 100, std::string(1, static_cast<char>(code)));
      bool ink = false;
      for (int x = 100; x < 108; ++x)
        for (int y : {99, 100 + cellHeight}) ink = ink || c.image().pixelColor(x, y) != QColor(Qt::white);
      const size_t before = c.recordSize();
      c.fillRect(100, 100, 107, 100 + cellHeight - 1, 2);
      const bool kept = c.recordSize() == before + 1;
      EXPECT_EQ(kept, ink) << "font " << font << ", character " << code;
      beyond += ink ? 1 : 0;
    }
    EXPECT_GT(beyond, 0) << "the capitals with accents reach beyond the cell in font " << font;
  }
}

// Whether every pixel of the picture has one colour.
bool AllOf(const QImage& img, QColor colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != colour) return false;
  return true;
}

// The picture is made when first used and a clear leaves a picture alone
// that nothing has been drawn on since it was filled in that colour; every
// kind of drawing must count as drawn on, or a clear would keep it.
TEST(Canvas, ClearRemovesEveryKindOfDrawing) {
  const QImage square = [] {
    QImage img(6, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
  }();
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> drawings = {
      {"text", [](Canvas& c) { c.text(10, 10, "Tabelle"); }},
      {"slanted line", [](Canvas& c) { c.line(0, 0, 30, 20, 4); }},
      {"level line", [](Canvas& c) { c.line(0, 5, 30, 5, 4); }},
      {"dotted line", [](Canvas& c) { c.line(0, 5, 30, 5, 4, LineStyle::Dotted); }},
      {"rectangle", [](Canvas& c) { c.rect(5, 5, 20, 20, 1); }},
      {"fill", [](Canvas& c) { c.fillRect(5, 5, 20, 20, 2); }},
      {"pixel", [](Canvas& c) { c.pixel(3, 3, 0); }},
      {"runs", [](Canvas& c) { c.pixelRuns(3, 3, {QRect(0, 0, 4, 1)}, 0); }},
      {"picture", [&](Canvas& c) { c.picture(40, 40, square); }},
      {"area put back", [&](Canvas& c) { c.restoreArea(40, 40, square); }},
  };
  for (const auto& [name, draw] : drawings) {
    Canvas fresh;
    EXPECT_TRUE(AllOf(fresh.image(), Qt::white)) << "a new canvas is white";
    for (int colour : {15, 7}) {
      Canvas c;
      if (colour == 7) c.clearToSilver();
      draw(c);
      EXPECT_FALSE(AllOf(c.image(), Canvas::colour(colour))) << name;
      c.clear(colour);
      EXPECT_TRUE(AllOf(c.image(), Canvas::colour(colour))) << name << " is gone after a clear";
    }
  }
}

}  // namespace
}  // namespace kelvaro
