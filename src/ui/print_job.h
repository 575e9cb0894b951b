// A print document as the printed lists build it: pages of texts, lines and
// pictures in printer device units. The platform renders it on a printer.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace kelvaro {

// The printed lists lay their texts out on a grid of this many columns
// across the printable width.
constexpr int PageColumns = 84;

struct PageSize {
  int width = 0;          // printable width in device units
  int height = 0;         // printable height in device units
  int dotsPerInch = 600;  // device units per inch
};

struct PrintItem {
  enum class Kind { Text, Line, Picture };
  Kind kind = Kind::Text;
  int x = 0;
  int y = 0;
  int x2 = 0;  // lines: end point; pictures: target width and height
  int y2 = 0;
  std::string text;  // Windows-1252
  QImage picture;
};

struct PrintPage {
  std::vector<PrintItem> items;
};

struct PrintJob {
  std::string name;  // document name, e.g. "Tabellen"
  std::string fontFace = "Courier New";
  int fontPoints = 10;
  PageSize page;
  // The column unit of the grid the texts are laid out on, in device units.
  // Where the font's own advance differs from it, each character is set in
  // its own column, so that headers and rows line up on every printer.
  // 0: texts run in the font's own advance.
  int columnWidth = 0;
  std::vector<PrintPage> pages;

  // The texts of one page, for tests: "x,y:text" per item.
  std::vector<std::string> textsOf(size_t pageIndex) const;
};

}  // namespace kelvaro
