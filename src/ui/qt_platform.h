// The desktop services of the running program, through Qt.
#pragma once

#include <memory>
#include <string>

#include "ui/platform.h"
#include "ui/printer_driver.h"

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
  std::unique_ptr<PrinterDriver> m_printer;  // from the print module, once something is printed
  bool m_prepared = false;
};

// The printer driver of the print module, loaded from `programFolder` (a
// build), else from its ../lib/kelvaro/ (an installation); null with a German
// message in `error` when the module is missing or cannot be loaded.
std::unique_ptr<PrinterDriver> LoadPrinterDriver(const std::string& programFolder, std::string& error);

// Where a printout goes when the print dialog prints it into a PDF file:
// `fileName` in the user's documents folder (the home folder when there is
// none); "Kelvaro.pdf" when the printout has no name of its own.
std::string ProposedPdfPath(const std::string& fileName);

}  // namespace kelvaro
