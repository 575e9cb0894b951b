// The desktop services of the running program, through Qt.
#pragma once

#include <memory>

#include "ui/platform.h"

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
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool preparePrinter(PageSize& page, bool allowDialog) override;
  bool printDocument(const PrintJob& job, std::string& error) override;

 private:
  QWidget* m_parent;
  std::unique_ptr<QPrinter> m_printer;
};

// Renders a print job's pages on an open printer (or PDF writer) device.
bool RenderPrintJob(const PrintJob& job, QPrinter& printer, std::string& error);

}  // namespace kelvaro
