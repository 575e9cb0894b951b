#include "ui/qt_platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

#include "league/codepage.h"

namespace kelvaro {
namespace {

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string fileDialog(QWidget* parent, bool save, const std::string& title, const std::string& folder,
                       const std::string& filter, const std::string& proposedName) {
  QFileDialog dialog(parent, q(title), q(folder));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Season files are found whatever the letter case of their names.
  QString mask = q(filter);
  dialog.setNameFilter(mask + " (" + mask + " " + mask.toLower() + ")");
  dialog.setOption(QFileDialog::DontUseNativeDialog, false);
  // A name typed without an ending gets the filter's (1_19_20 -> 1_19_20.DAT).
  if (save && mask.startsWith(QStringLiteral("*."))) dialog.setDefaultSuffix(mask.mid(2));
  if (!proposedName.empty()) dialog.selectFile(q(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

QtPlatform::QtPlatform(QWidget* parent) : m_parent(parent) {}
QtPlatform::~QtPlatform() = default;

std::string QtPlatform::openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                                       const std::string& proposedName) {
  return fileDialog(m_parent, false, title, folder, filter, proposedName);
}

std::string QtPlatform::saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                                       const std::string& proposedName) {
  return fileDialog(m_parent, true, title, folder, filter, proposedName);
}

std::string QtPlatform::documentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A desktop without a documents folder offers the home folder instead.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  if (!folder.endsWith('/')) folder += '/';
  return folder.toStdString();
}

int QtPlatform::messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) {
  QMessageBox box(m_parent);
  box.setWindowTitle(QStringLiteral("Kelvaro"));
  box.setText(q(text));
  switch (icon) {
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::None:
      break;
  }
  const QStringList labels = q(buttons).split('|');
  std::vector<QPushButton*> made;
  for (const QString& label : labels) made.push_back(box.addButton(label, QMessageBox::ActionRole));
  if (defaultButton >= 1 && defaultButton <= static_cast<int>(made.size()))
    box.setDefaultButton(made[defaultButton - 1]);
  // Closing the box counts as its last button (NEIN, Abbruch).
  box.setEscapeButton(made.back());
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return static_cast<int>(i + 1);
  return static_cast<int>(made.size());
}

bool QtPlatform::openTextFile(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path)));
}

bool QtPlatform::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(q(url))); }

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workingFolder) {
  QStringList list;
  for (const std::string& a : args) list << q(a);
  return QProcess::startDetached(q(program), list, q(workingFolder));
}

bool QtPlatform::preparePrinter(PageSize& page, bool /*allowDialog*/, const std::string& fileName) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  } else {
    // No printer on the desktop: the print dialog, which also offers a PDF
    // file. The screen print, which would go to the default printer without
    // asking, asks here too: there is nowhere else to print to.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(q(ProposedPdfPath(fileName)));
    QPrintDialog dialog(m_printer.get(), m_parent);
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

bool QtPlatform::printDocument(const PrintJob& job, std::string& error) {
  if (!m_printer) {
    PageSize ignored;
    // Without a prepared printer a PDF file is named after the document alone.
    if (!preparePrinter(ignored, true, job.name.empty() ? std::string() : job.name + ".pdf"))
      return true;  // cancelled: nothing printed
  }
  m_printer->setDocName(q(job.name));
  const bool ok = RenderPrintJob(job, *m_printer, error);
  m_printer.reset();
  return ok;
}

std::string ProposedPdfPath(const std::string& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A desktop without a documents folder keeps the file in the home folder.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(q(fileName.empty() ? std::string("Kelvaro.pdf") : fileName)).toStdString();
}

PrintTextSetting SetPrintTexts(const PrintJob& job, QPaintDevice& device) {
  PrintTextSetting setting;
  setting.font = QFont(q(job.fontFace));
  setting.font.setStyleHint(QFont::TypeWriter);
  setting.font.setPointSize(job.fontPoints);
  const QFontMetricsF metrics(setting.font, &device);
  setting.advance = metrics.horizontalAdvance(QLatin1Char('M'));
  if (job.columnWidth <= 0) return setting;
  const bool fixedPitch = setting.advance == metrics.horizontalAdvance(QLatin1Char('i'));
  // The font's own advance is the grid when a full line of it drifts less
  // than a quarter column from the grid's columns.
  const double drift = std::abs(setting.advance - job.columnWidth) * PageColumns;
  if (fixedPitch && drift < job.columnWidth / 4.0) return setting;
  setting.byColumn = true;
  // A font wider than a column is set smaller, so that neighbouring
  // characters do not run into each other.
  if (setting.advance > job.columnWidth) setting.font.setPointSizeF(job.fontPoints * job.columnWidth / setting.advance);
  return setting;
}

bool RenderPrintJob(const PrintJob& job, QPrinter& printer, std::string& error) {
  QPainter p;
  if (!p.begin(&printer)) {
    error = printer.outputFormat() == QPrinter::PdfFormat
                ? "Die Datei " + printer.outputFileName().toStdString() + " konnte nicht geschrieben werden."
                : std::string("Der Drucker konnte nicht geöffnet werden.");
    return false;
  }
  const PrintTextSetting setting = SetPrintTexts(job, printer);
  p.setFont(setting.font);
  // Ruled lines of half a point: thinner ones barely show on paper.
  QPen pen(Qt::black);
  pen.setWidthF(printer.resolution() / 144.0);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const int ascent = p.fontMetrics().ascent();
  for (size_t i = 0; i < job.pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      error = "Der Drucker hat die neue Seite nicht angenommen.";
      p.end();
      return false;
    }
    for (const PrintItem& item : job.pages[i].items) {
      switch (item.kind) {
        case PrintItem::Kind::Text: {
          const QString text = q(Cp1252ToUtf8(item.text));
          if (!setting.byColumn) {
            p.drawText(item.x, item.y + ascent, text);
            break;
          }
          for (int column = 0; column < text.size(); ++column)
            if (text[column] != QLatin1Char(' '))
              p.drawText(item.x + column * job.columnWidth, item.y + ascent, QString(text[column]));
          break;
        }
        case PrintItem::Kind::Line:
          p.drawLine(item.x, item.y, item.x2, item.y2);
          break;
        case PrintItem::Kind::Picture:
          p.drawImage(QRect(item.x, item.y, item.x2, item.y2), item.picture);
          break;
      }
    }
  }
  if (!p.end() || printer.printerState() == QPrinter::Error) {
    error = "Der Druckauftrag konnte nicht abgeschlossen werden.";
    return false;
  }
  return true;
}

}  // namespace kelvaro
