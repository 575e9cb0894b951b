// The desktop for tests: answers come from a script, every call is recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace kelvaro {

class RecordingPlatform : public Platform {
 public:
  struct Call {
    std::string what;  // "open", "save", "message", "text", "url", "start", "print"
    std::string title;
    std::string folder;  // "start": the working folder
    std::string filter;
    std::string proposed;  // "printer": the name proposed for a PDF file
    int defaultButton = 0;
    std::string buttons;
    std::vector<std::string> args;
    bool dialog = false;  // "printer": the selection dialog was allowed
  };

  // Answers, taken in order: file names for the file dialogs (empty =
  // cancelled), button numbers for the message box. With no answer left a
  // file dialog is cancelled and a message box takes its default button.
  std::deque<std::string> fileAnswers;
  std::deque<int> buttonAnswers;
  bool printerCancelled = false;
  bool printerFails = false;
  bool startFails = false;
  PageSize page{4800, 6800};
  std::string documents;  // what documentsFolder() gives

  std::vector<Call> calls;
  std::vector<PrintJob> printed;

  std::string openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                             const std::string& proposedName) override;
  std::string saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                             const std::string& proposedName) override;
  std::string documentsFolder() override { return documents; }
  int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
  bool openTextFile(const std::string& path) override;
  bool openUrl(const std::string& url) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingFolder) override;
  bool preparePrinter(PageSize& page, bool allowDialog, const std::string& fileName) override;
  bool printDocument(const PrintJob& job, std::string& error) override;

  // The calls of one kind, e.g. every "message".
  std::vector<Call> callsOf(const std::string& what) const;
};

}  // namespace kelvaro
