#include "ui/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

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

std::unique_ptr<PrinterDriver> LoadPrinterDriver(const std::string& programFolder, std::string& error) {
  const QDir folder(q(programFolder));
  QString reason;
  for (const QString& path : {folder.filePath(QLatin1String(PrintModuleName)),
                              folder.filePath(QStringLiteral("../lib/kelvaro/") + QLatin1String(PrintModuleName))}) {
    if (!QFile::exists(path)) continue;
    // The module stays loaded once it is: the driver's code lives in it.
    QLibrary module(path);
    if (const auto make = reinterpret_cast<MakePrinterDriverFunction>(module.resolve(MakePrinterDriverName)))
      return std::unique_ptr<PrinterDriver>(make());
    reason = module.errorString();
  }
  error = "Das Druckmodul " + std::string(PrintModuleName) +
          (reason.isEmpty() ? std::string(" fehlt neben dem Programm und in lib/kelvaro/")
                            : " lässt sich nicht laden (" + reason.toStdString() + ")") +
          "; die Installation ist unvollständig.";
  return nullptr;
}

bool QtPlatform::preparePrinter(PageSize& page, bool /*allowDialog*/, const std::string& fileName) {
  // The print module comes in with the first print. Without a printer on
  // the desktop its driver asks with the print dialog, which also offers a
  // PDF file; the screen print, which would go to the default printer
  // without asking, asks there too: there is nowhere else to print to.
  if (!m_printer) {
    std::string error;
    m_printer = LoadPrinterDriver(QCoreApplication::applicationDirPath().toStdString(), error);
    if (!m_printer) {
      messageBox(MessageIcon::Warning, error, 1, "&OK");
      return false;
    }
  }
  m_prepared = m_printer->prepare(page, ProposedPdfPath(fileName), m_parent);
  return m_prepared;
}

bool QtPlatform::printDocument(const PrintJob& job, std::string& error) {
  if (!m_prepared) {
    PageSize ignored;
    // Without a prepared printer a PDF file is named after the document alone.
    if (!preparePrinter(ignored, true, job.name.empty() ? std::string() : job.name + ".pdf"))
      return true;  // cancelled: nothing printed
  }
  m_prepared = false;
  return m_printer->print(job, error);
}

std::string ProposedPdfPath(const std::string& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A desktop without a documents folder keeps the file in the home folder.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(q(fileName.empty() ? std::string("Kelvaro.pdf") : fileName)).toStdString();
}

}  // namespace kelvaro
