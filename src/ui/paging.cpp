#include "ui/paging.h"

#include <QWidget>

#include "league/codepage.h"
#include "ui/dialog.h"

namespace kelvaro {

std::string PageHint(const std::string& keysUtf8, int page, int pages) {
  if (pages <= 1) return "";
  return Utf8ToCp850(keysUtf8 + " Seite   Seite " + std::to_string(page + 1) + "/" + std::to_string(pages));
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
