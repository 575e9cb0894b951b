// The canvas drawn at the screen's resolution: the record of what was drawn,
// rendered at a scale, must show what the 800 x 435 picture shows, with text
// drawn anew at that size rather than enlarged.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "league/codepage.h"
#include "league/version.h"
#include "session/app_state.h"
#include "support/season_fixture.h"
#include "tables/table_computation.h"
#include "tables/views/table_view.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"
#include "ui/canvas.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro {
namespace {

// The picture as the screen should show it at a scale: every device pixel in
// the colour of the canvas pixel it belongs to (canvas pixel v covers the
// device pixels from round(v * scale) up to round((v + 1) * scale)).
QImage OnDevicePixels(const QImage& picture, double scale) {
  const auto edge = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  QImage out(edge(picture.width()), edge(picture.height()), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      for (int dy = edge(y); dy < edge(y + 1); ++dy)
        for (int dx = edge(x); dx < edge(x + 1); ++dx) out.setPixel(dx, dy, picture.pixel(x, y));
  return out;
}

// Drawing made of whole canvas pixels: fills, lines of every style both ways,
// outlines, single pixels, a bevelled box, an area covered and put back, and
// the saved area drawn as a picture elsewhere and across the canvas's edge.
void DrawShapes(Canvas& c) {
  c.clearToSilver();
  c.fillRect(10, 10, 200, 60, 4);
  c.fillRect(150, 40, 90, 120, 9);  // corners given the other way round
  c.line(20, 100, 380, 100, 0);
  c.line(20, 103, 380, 103, 1, LineStyle::Dotted);
  c.line(20, 106, 380, 106, 2, LineStyle::DashDot);
  c.line(400, 20, 400, 300, 0, LineStyle::Dotted);
  c.line(403, 300, 403, 20, 5);  // drawn upwards
  c.rect(420, 30, 520, 90, 8);
  for (int k = 0; k < 30; ++k) c.pixel(430 + k, 60 + k % 3, k % 16);
  for (int k = 0; k < 30; ++k) c.pixel(430 + k, 70, 0);
  c.pixelRuns(480, 72, {QRect(0, 0, 5, 1), QRect(2, 1, 1, 4), QRect(-3, 3, 2, 1)}, 6);
  Bevel(c, false, 3, 540, 20, 700, 120);
  EtchedRect(c, 550, 30, 690, 110);
  // Dots and dashes inside the saved area and across its edge.
  c.line(425, 85, 555, 85, 12, LineStyle::Dotted);
  c.line(415, 50, 565, 50, 3, LineStyle::DashDot);
  c.line(470, 20, 470, 95, 1, LineStyle::Dotted);
  const QImage area = c.saveArea(420, 30, 560, 90);
  c.fillRect(400, 0, 799, 200, 15);
  Bevel(c, true, 2, 430, 40, 510, 80);
  c.restoreArea(420, 30, area);
  c.picture(600, 300, area);
  c.picture(740, 400, area);
}

// Texts in every font, opaque and transparent, with accented capitals and
// descenders, slanted lines, an alert put back over them, and a picture saved
// on another canvas.
void DrawTexts(Canvas& c) {
  c.clearToWhite();
  c.selectFont(8);
  c.setBackground(7);
  c.text(40, 20, Utf8ToCp850("Spieltag ÄÖÜ ü gpq"));
  c.setOpaque(false);
  c.setTextColour(1);
  c.text(44, 26, Utf8ToCp850("transparent Ü"));
  c.setOpaque(true);
  c.selectFont(14);
  c.text(40, 60, "Fixedsys 14");
  c.selectFont(20);
  c.text(290, 65, std::string("Kelvaro V") + ProgramVersion);
  c.selectFont(24);
  c.text(40, 200, "3:1");
  c.selectFont(8);
  c.text(40, 100, "ein langer Text");
  c.text(40, 100, "kurz");
  // The accents of capitals reach above the cell and stay when the cell is drawn over.
  c.text(40, 140, Utf8ToCp850("ÜBERÄÖ"));
  c.text(40, 140, "ABCDEF");
  c.line(10, 300, 300, 420, 2);
  c.line(300, 300, 10, 420, 4, LineStyle::Dotted);
  const QImage under = c.saveArea(30, 10, 330, 130);
  Bevel(c, false, 3, 30, 10, 330, 130);
  EmbossedText(c, 8, 0, 60, 40, "Das Programm beenden?");
  c.restoreArea(30, 10, under);
  Canvas other;
  other.fillRect(0, 0, 40, 40, 12);
  c.picture(500, 300, other.saveArea(0, 0, 40, 40));
}

TEST(CanvasRender, AtScaleOneTheRecordIsThePicturePixelForPixel) {
  const std::pair<const char*, std::function<void(Canvas&)>> scenes[] = {{"shapes", DrawShapes}, {"texts", DrawTexts}};
  for (const auto& [what, draw] : scenes) {
    Canvas c;
    draw(c);
    EXPECT_EQ(c.rendered(1.0), c.image()) << what;
  }
}

TEST(CanvasRender, FillsLinesAndPixelsCoverExactlyTheirDevicePixelsAtEveryScale) {
  Canvas c;
  DrawShapes(c);
  for (double scale : {1.25, 1.6, 2.0, 3.0}) {
    const QImage shown = c.rendered(scale);
    ASSERT_EQ(shown.size(), QSize(std::lround(800 * scale), std::lround(435 * scale))) << scale;
    EXPECT_EQ(shown, OnDevicePixels(c.image(), scale)) << "scale " << scale;
  }
}

TEST(CanvasRender, TextIsDrawnAtTheScaleNotEnlarged) {
  Canvas c;
  c.selectFont(8);
  c.setBackground(7);
  c.text(40, 20, "MMMMMMMMMM");
  c.text(40, 100, std::string(10, ' '));
  for (double scale : {1.25, 2.0}) {
    const QImage shown = c.rendered(scale);
    const auto edge = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    // An opaque cell's background ends exactly where its canvas pixels end.
    const QRect cell(QPoint(edge(40), edge(100)), QPoint(edge(120) - 1, edge(112) - 1));
    for (const QPoint& inside : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
      EXPECT_EQ(shown.pixelColor(inside), QColor(192, 192, 192)) << scale;
    for (const QPoint& outside : {cell.topLeft() - QPoint(1, 0), cell.topLeft() - QPoint(0, 1),
                                  cell.bottomRight() + QPoint(1, 0), cell.bottomRight() + QPoint(0, 1)})
      EXPECT_EQ(shown.pixelColor(outside), QColor(Qt::white)) << scale;
  }
  // An enlarged picture repeats each canvas pixel in a 2 x 2 block; glyphs
  // drawn at twice the size have edges inside such blocks.
  const QImage twice = c.rendered(2.0);
  int finerEdges = 0;
  for (int y = 40; y < 64; y += 2)
    for (int x = 80; x < 240; x += 2)
      if (twice.pixel(x, y) != twice.pixel(x + 1, y) || twice.pixel(x, y) != twice.pixel(x, y + 1)) ++finerEdges;
  EXPECT_GT(finerEdges, 20);
}

TEST(CanvasRender, AnAreaPutBackShowsTheDrawingUnderItAsSharpAsBefore) {
  const auto view = [](Canvas& c) {
    c.clearToWhite();
    c.text(56, 24, "1. Spieltag 17.08.2019");
    c.text(60, 36, Utf8ToCp850("München - Köln"));
    c.line(8, 69, 346, 69, 0);
  };
  Canvas plain;
  view(plain);
  Canvas covered;
  view(covered);
  const QImage saved = covered.saveArea(50, 20, 250, 80);
  Bevel(covered, false, 3, 50, 20, 250, 80);
  EmbossedText(covered, 8, 0, 70, 40, "Daten sichern?");
  covered.restoreArea(50, 20, saved);
  for (double scale : {1.25, 2.0}) EXPECT_EQ(covered.rendered(scale), plain.rendered(scale)) << scale;

  // Saved before a clear and put back afterwards: the area shows the view's
  // drawing again, sharp, and the rest stays clear.
  covered.clearToWhite();
  covered.text(60, 30, "neu");
  covered.restoreArea(50, 20, saved);
  Canvas onlyArea;
  view(onlyArea);
  onlyArea.fillRect(0, 0, 799, 19, 15);
  onlyArea.fillRect(0, 81, 799, 434, 15);
  onlyArea.fillRect(0, 20, 49, 80, 15);
  onlyArea.fillRect(251, 20, 799, 80, 15);
  EXPECT_EQ(covered.image(), onlyArea.image());
  for (double scale : {1.25, 2.0}) EXPECT_EQ(covered.rendered(scale), onlyArea.rendered(scale)) << scale;
}

// The start screen puts its ball into the frame 70 times: each copy of it
// is two operations of the record (the white under it and its runs),
// however many runs of pixels it holds.
TEST(CanvasRender, PixelRunsStayOneOperationWhereverTheirSavedCopyIsPut) {
  Canvas c;
  c.pixelRuns(10, 10, {QRect(0, 0, 3, 1), QRect(1, 1, 1, 1), QRect(0, 2, 3, 1)}, 0);
  const QImage tile = c.saveArea(10, 10, 12, 12);
  c.fillRect(10, 10, 12, 12, 15);
  const size_t before = c.recordSize();
  for (int k = 0; k < 20; ++k) c.picture(100 + 5 * k, 200, tile);
  EXPECT_EQ(c.recordSize(), before + 2 * 20);
  EXPECT_EQ(c.image().copy(195, 200, 3, 3), tile);
  EXPECT_EQ(c.image().pixelColor(196, 201), QColor(Qt::black));
  EXPECT_EQ(c.image().pixelColor(195, 201), QColor(Qt::white));
  for (double scale : {1.0, 2.0}) EXPECT_EQ(c.rendered(scale), OnDevicePixels(c.image(), scale)) << scale;
}

TEST(CanvasRender, RecordStaysBoundedWhileAViewDrawsOverItself) {
  Canvas canvas;
  RecordingPlatform platform;
  Ui ui(canvas, platform);
  ui.setScripted(true);
  AppState app;
  app.season = testing::MakeSeason(18);
  testing::PlayUpTo(app.season, 33);
  ComputeTableStats(app.season);
  app.RowHeight = TableRowHeight(app.season.TeamCount);
  TableView view(app, ui);
  canvas.clearToWhite();
  // Pages turned back and forth, and an alert over the page now and then.
  const auto round = [&] {
    for (int kind : {0, 2, 4, 2, 0}) {
      app.LeftKind = kind;
      view.drawTablePage();
    }
    ui.script(InputEvent::character(27));
    AlertBox(ui, "_OK", 1, "Tabelle gedruckt", 0, 0, true);
  };
  round();
  const size_t afterOneRound = canvas.recordSize();
  for (int i = 0; i < 40; ++i) round();
  EXPECT_LE(canvas.recordSize(), afterOneRound);
  EXPECT_EQ(canvas.rendered(1.0), canvas.image());

  // Drawing that never covers itself: the record gives way to the picture.
  for (int i = 0; i < 12000; ++i) canvas.line(i % 800, 0, (i * 7) % 800, 434, i % 16);
  EXPECT_LE(canvas.recordSize(), 10000u);
  EXPECT_EQ(canvas.rendered(1.0), canvas.image());
  canvas.clearToWhite();
  EXPECT_EQ(canvas.recordSize(), 1u);
}

}  // namespace
}  // namespace kelvaro
