// What the desktop provides: file dialogs, the standard message box, opening
// files and addresses, starting programs and the printer. The Qt
// implementation serves the program; RecordingPlatform serves the tests.
#pragma once

#include <string>
#include <vector>

#include "ui/print_job.h"

namespace kelvaro {

enum class MessageIcon { None = 0, Warning = 1, Question = 2, Information = 3 };

class Platform {
 public:
  virtual ~Platform() = default;

  // Texts and paths are UTF-8. `filter` is a mask such as "*.DAT". An empty
  // result means the user cancelled.
  virtual std::string openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                                     const std::string& proposedName) = 0;
  virtual std::string saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                                     const std::string& proposedName) = 0;
  // The user's documents folder, ending with "/": where exported files go
  // until the user picks another folder.
  virtual std::string documentsFolder() = 0;

  // The modal message box. `buttons` are separated by "|" and carry "&"
  // before the access letter ("&JA|&NEIN"); returns the 1-based number of the
  // button pressed (the last button when the box is closed otherwise).
  virtual int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) = 0;

  // The desktop's text editor on a written text file; a mailto: or web address.
  virtual bool openTextFile(const std::string& path) = 0;
  virtual bool openUrl(const std::string& url) = 0;
  // Starts a program detached in `workingFolder` (empty: the current one);
  // false when it cannot be started.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workingFolder) = 0;

  // Chooses the printer: the default one, else the print dialog. Returns
  // false when the user cancelled; otherwise fills the printable page size.
  // `fileName` is the name the dialog proposes for a PDF file, without a
  // folder ("Tabellen 1. Bundesliga 25-26.pdf").
  virtual bool preparePrinter(PageSize& page, bool allowDialog, const std::string& fileName) = 0;
  // Prints a finished document on the prepared printer; false with a German
  // reason in `error` when the printer fails.
  virtual bool printDocument(const PrintJob& job, std::string& error) = 0;
};

}  // namespace kelvaro
