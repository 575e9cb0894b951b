#include "ui/paging.h"

#include <QWidget>

#include "league/codepage.h"
#include "ui/bevel.h"
#include "ui/dialog.h"

namespace kelvaro {

int PageCount(int rows, int perPage) { return RowPages{rows, perPage}.count(); }

RowPage RowsOnPage(int rows, int page, int perPage) {
  const int per = std::max(perPage, 1);
  RowPage shown;
  shown.First = std::max(page, 0) * per;
  shown.Count = std::clamp(rows - shown.First, 0, per);
  return shown;
}

int NextPage(int page, int pages) { return pages <= 1 ? 0 : (page + 1) % pages; }

int PreviousPage(int page, int pages) { return pages <= 1 ? 0 : (page + pages - 1) % pages; }

std::string PageHint(const std::string& keysUtf8, int page, int pages) {
  if (pages <= 1) return "";
  return Utf8ToCp850(keysUtf8 + " Seite   Seite " + std::to_string(page + 1) + "/" + std::to_string(pages));
}

void DrawPageHint(Canvas& canvas, int x, int y, const std::string& keysUtf8, int page, int pages) {
  if (pages <= 1) return;
  canvas.selectFont(8);
  canvas.setOpaque(false);
  canvas.setTextColour(Black);
  canvas.text(x, y, PageHint(keysUtf8, page, pages));
}

void ShowDialogPage(Dialog& dialog, const std::vector<std::vector<int>>& rowControls, const RowPages& pages, int page,
                    int pageLabel, int pageBar) {
  const int shown = pages.clamp(page);
  // Dialogs take Windows-1252; the text has no character outside ASCII.
  dialog.setText(pageLabel, "Bild auf/ab: Seite " + std::to_string(shown + 1) + "/" + std::to_string(pages.count()));
  dialog.setValue(pageBar, shown);
  for (size_t row = 0; row < rowControls.size(); ++row) {
    const bool onPage = pages.pageOf(static_cast<int>(row)) == shown;
    for (int id : rowControls[row])
      if (QWidget* control = dialog.control(id)) control->setVisible(onPage);
  }
}

}  // namespace kelvaro
