// The printer of the running program. Qt's print support and the libraries
// behind it live in the print module (kelvaro-print.so), which the program
// loads the first time it prints, so that they stay out of its start.
#pragma once

#include <string>

#include "ui/print_job.h"

class QWidget;

namespace kelvaro {

class PrinterDriver {
 public:
  virtual ~PrinterDriver() = default;
  // The default printer, else the print dialog over `parent`, offering a PDF
  // file at `pdfPath`; fills `page` and returns true once a printer is ready,
  // false when the user cancelled.
  virtual bool prepare(PageSize& page, const std::string& pdfPath, QWidget* parent) = 0;
  // Prints on the prepared printer under the job's name and lets the printer
  // go; false with a German message in `error`.
  virtual bool print(const PrintJob& job, std::string& error) = 0;
};

// The file name of the print module and the function it offers, which makes
// a new driver the caller owns.
constexpr const char* PrintModuleName = "kelvaro-print.so";
constexpr const char* MakePrinterDriverName = "KelvaroMakePrinterDriver";
using MakePrinterDriverFunction = PrinterDriver* (*)();

}  // namespace kelvaro
