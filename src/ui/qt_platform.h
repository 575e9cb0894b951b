// The desktop services of the running program, through Qt.
#pragma once

#include <QFont>
#include <memory>
#include <string>

#include "ui/platform.h"

class QPaintDevice;
class QPrinter;
class QWidget;

namespace kelvaro {

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(QWidget* parent = nullptr);
  ~QtPlatform() override;
  void setParent(QWidget* parent) { m_parent = parent; }

  std::string openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                             const std::string& proposedName) override;
  std::string saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                             const std::string& proposedName) override;
  std::string documentsFolder() override;
  int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
  bool openTextFile(const std::string& path) override;
  bool openUrl(const std::string& url) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingFolder) override;
  bool preparePrinter(PageSize& page, bool allowDialog, const std::string& fileName) override;
  bool printDocument(const PrintJob& job, std::string& error) override;

 private:
  QWidget* m_parent;
  std::unique_ptr<QPrinter> m_printer;
};

// Where a printout goes when the print dialog prints it into a PDF file:
// `fileName` in the user's documents folder (the home folder when there is
// none); "Kelvaro.pdf" when the printout has no name of its own.
std::string ProposedPdfPath(const std::string& fileName);

// How a job's texts are set: its font, and whether each character goes into
// its own grid column because the font's advance is not the column width.
struct PrintTextSetting {
  QFont font;
  double advance = 0;  // the font's advance in device units as asked for
  bool byColumn = false;
};
PrintTextSetting SetPrintTexts(const PrintJob& job, QPaintDevice& device);

// Renders a print job's pages on an open printer (or PDF writer) device.
bool RenderPrintJob(const PrintJob& job, QPrinter& printer, std::string& error);

}  // namespace kelvaro
