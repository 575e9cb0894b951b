// Renders a print job on a Qt printer: part of the print module, and of the
// tests, which print into PDF files.
#pragma once

#include <QFont>
#include <string>

#include "ui/print_job.h"

class QPaintDevice;
class QPrinter;

namespace kelvaro {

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
