// kelvaro-print.so, the print module: the printer of the running program
// through Qt's print support, loaded the first time something is printed.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "print/render_print_job.h"
#include "ui/printer_driver.h"

namespace kelvaro {
namespace {

class QtPrinterDriver : public PrinterDriver {
 public:
  bool prepare(PageSize& page, const std::string& pdfPath, QWidget* parent) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
      m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
      // No printer on the desktop: the print dialog, which also offers a PDF
      // file at the proposed place.
      m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      m_printer->setOutputFormat(QPrinter::PdfFormat);
      m_printer->setOutputFileName(QString::fromStdString(pdfPath));
      QPrintDialog dialog(m_printer.get(), parent);
      dialog.setWindowTitle(QStringLiteral("Drucken"));
      if (dialog.exec() != QDialog::Accepted) {
        m_printer.reset();
        return false;
      }
    }
    const QRect r = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    page.width = r.width();
    page.height = r.height();
    page.dotsPerInch = m_printer->resolution();
    return true;
  }

  bool print(const PrintJob& job, std::string& error) override {
    m_printer->setDocName(QString::fromStdString(job.name));
    const bool ok = RenderPrintJob(job, *m_printer, error);
    m_printer.reset();
    return ok;
  }

 private:
  std::unique_ptr<QPrinter> m_printer;
};

}  // namespace
}  // namespace kelvaro

extern "C" Q_DECL_EXPORT kelvaro::PrinterDriver* KelvaroMakePrinterDriver() { return new kelvaro::QtPrinterDriver; }
