#include "ui/printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "league/codepage.h"
#include "support/season_fixture.h"
#include "support/test_screen.h"
#include "ui/bevel.h"
#include "ui/qt_platform.h"

namespace kelvaro {
namespace {

// The desktop of these tests prints into a PDF file, as the print dialog
// offers it when there is no printer.
class PdfPlatform : public RecordingPlatform {
 public:
  explicit PdfPlatform(const std::string& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
  }
  bool preparePrinter(PageSize& p, bool allowDialog) override {
    RecordingPlatform::preparePrinter(p, allowDialog);
    const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    p = {r.width(), r.height()};
    return true;
  }
  bool printDocument(const PrintJob& job, std::string& error) override {
    RecordingPlatform::printDocument(job, error);
    return RenderPrintJob(job, printer, error);
  }
  QPrinter printer{QPrinter::HighResolution};
};

bool HasTool(const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

std::string RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

const InputEvent Esc = InputEvent::character(27);
const InputEvent Enter = InputEvent::character(13);

TEST(PrintConfirm, OnlyJaCountsAsYes) {
  struct Case {
    const char* what;
    std::vector<InputEvent> input;
    bool yes;
  };
  const Case cases[] = {
      {"J", {InputEvent::character('j')}, true},
      {"N", {InputEvent::character('N')}, false},
      {"ESC", {Esc}, false},
      {"right button", {InputEvent::mouseDown(2, 400, 200)}, false},
      {"Enter at once does nothing, then J", {Enter, InputEvent::character('J')}, true},
      {"Left selects NEIN, Enter", {InputEvent::keyDown(Key::Left), Enter}, false},
  };
  for (const Case& c : cases) {
    testing::TestScreen s;
    for (const InputEvent& e : c.input) s.ui.script(e);
    EXPECT_EQ(PrintConfirm(s.ui, "Tabellen ausdrucken"), c.yes) << c.what;
  }
}

TEST(PrintConfirm, AsksTheQuestionWithAQuestionMarkOverMoreLines) {
  testing::TestScreen s;
  s.ui.script([&] {
    EXPECT_TRUE(s.canvas.shows("Gesamt-Tabelle"));
    EXPECT_TRUE(s.canvas.shows(" ausdrucken?"));
    EXPECT_TRUE(s.canvas.shows("NEIN"));
  });
  s.ui.script(Esc);
  EXPECT_FALSE(PrintConfirm(s.ui, "Gesamt-Tabelle| ausdrucken"));
  EXPECT_EQ(s.canvas.font(), 8);
}

TEST(ScreenPrint, PrintsTheCanvasOverTheUpperHalfOfThePage) {
  testing::TestScreen s;
  s.canvas.text(56, 24, "Spieltag");
  s.ui.script(InputEvent::character('J'));
  ScreenPrintCommand(s.ui);
  ASSERT_EQ(s.platform.printed.size(), 1u);
  const PrintJob& job = s.platform.printed[0];
  ASSERT_EQ(job.pages.size(), 1u);
  ASSERT_EQ(job.pages[0].items.size(), 1u);
  const PrintItem& item = job.pages[0].items[0];
  EXPECT_EQ(item.kind, PrintItem::Kind::Picture);
  EXPECT_EQ(item.x, 0);
  EXPECT_EQ(item.y, 0);
  EXPECT_EQ(item.x2, 4800);
  EXPECT_EQ(item.y2, 3400);
  EXPECT_EQ(item.picture, s.canvas.image());
  // The screen print asks for the default printer, not for the selection dialog.
  ASSERT_EQ(s.platform.callsOf("printer").size(), 1u);
  EXPECT_FALSE(s.platform.callsOf("printer")[0].dialog);

  // NEIN prints nothing; an odd page height rounds the half up.
  s.platform.page = {1000, 1001};
  s.ui.script(InputEvent::character('N'));
  ScreenPrintCommand(s.ui);
  EXPECT_EQ(s.platform.printed.size(), 1u);
  ScreenPrint(s.ui);
  EXPECT_EQ(s.platform.printed.back().pages[0].items[0].y2, 501);
}

TEST(Printer, RecordsPagesOfTextsAndLines) {
  testing::TestScreen s;
  Printer p(s.ui);
  ASSERT_TRUE(p.prepare());
  EXPECT_TRUE(s.platform.callsOf("printer").at(0).dialog);
  p.startDocument("Tabellen");
  p.setFont("Courier New", 10);
  const int cw = p.pageWidth() / 84, rh = p.pageHeight() / 64;
  p.text(4 * cw, 2 * rh, Utf8ToCp1252("1. FC Köln"));
  p.line(0, 3 * rh, p.pageWidth(), 3 * rh);
  p.newPage();
  p.text(4 * cw, 2 * rh, "Seite 2");
  EXPECT_TRUE(p.endDocument());
  ASSERT_EQ(s.platform.printed.size(), 1u);
  const PrintJob& job = s.platform.printed[0];
  EXPECT_EQ(job.name, "Tabellen");
  EXPECT_EQ(job.fontFace, "Courier New");
  EXPECT_EQ(job.fontPoints, 10);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(job.textsOf(0), std::vector<std::string>{"228,212:" + Utf8ToCp1252("1. FC Köln")});
  EXPECT_EQ(job.textsOf(1), std::vector<std::string>{"228,212:Seite 2"});
}

TEST(Printer, CancelledDialogPrintsNothingAndAFaultIsToldAndSurvived) {
  testing::TestScreen s;
  s.platform.printerCancelled = true;
  Printer p(s.ui);
  EXPECT_FALSE(p.prepare());
  // A printed list goes on regardless; nothing reaches the printer.
  p.startDocument("Spielplan");
  p.text(0, 0, "1. Spieltag");
  EXPECT_FALSE(p.endDocument());
  EXPECT_TRUE(s.platform.printed.empty());
  EXPECT_TRUE(s.platform.callsOf("print").empty());
  EXPECT_TRUE(s.platform.callsOf("message").empty());

  s.platform.printerCancelled = false;
  s.platform.printerFails = true;
  Printer q(s.ui);
  q.startDocument("Spielplan");  // prepares the printer itself
  q.text(0, 0, "1. Spieltag");
  EXPECT_FALSE(q.endDocument());
  const auto alerts = s.platform.callsOf("message");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Der Ausdruck \"Spielplan\" ist fehlgeschlagen.\nDer Drucker antwortet nicht.");
}

TEST(Printer, RendersAScreenPrintAndATextDocumentIntoAPdfFile) {
  const std::string folder = testing::TempFolder();

  // The screen print: a black block over the canvas's top-left quarter.
  {
    testing::ScreenOn<PdfPlatform> s(folder + "screen.pdf");
    s.canvas.fillRect(0, 0, 399, 217, Black);
    s.canvas.text(500, 300, "Tabelle");
    ScreenPrint(s.ui);
    ASSERT_EQ(s.platform.printed.size(), 1u);
  }
  QFile screen(QString::fromStdString(folder + "screen.pdf"));
  ASSERT_TRUE(screen.open(QIODevice::ReadOnly));
  EXPECT_TRUE(screen.read(4) == "%PDF");
  if (HasTool("pdftoppm")) {
    RunTool("pdftoppm", {"-r", "30", "-png", "-singlefile", QString::fromStdString(folder + "screen.pdf"),
                         QString::fromStdString(folder + "screen")});
    QImage page(QString::fromStdString(folder + "screen.png"));
    ASSERT_FALSE(page.isNull());
    const int w = page.width(), h = page.height();
    // Inside the printable area the block fills the left half of the upper quarter.
    EXPECT_LT(page.pixelColor(w * 25 / 100, h * 12 / 100).lightness(), 60);
    EXPECT_GT(page.pixelColor(w * 75 / 100, h * 12 / 100).lightness(), 200);
    EXPECT_GT(page.pixelColor(w * 25 / 100, h * 35 / 100).lightness(), 200);
    // Nothing in the lower half.
    EXPECT_GT(page.pixelColor(w * 25 / 100, h * 75 / 100).lightness(), 200);
  }

  // A text document of two pages, as the printed lists make them.
  {
    testing::ScreenOn<PdfPlatform> s(folder + "text.pdf");
    s.ui.script(InputEvent::character('J'));
    ASSERT_TRUE(PrintConfirm(s.ui, "Tabellen ausdrucken"));
    Printer p(s.ui);
    ASSERT_TRUE(p.prepare());
    p.startDocument("Tabellen");
    p.setFont("Courier New", 10);
    p.text(p.pageWidth() / 84 * 4, p.pageHeight() / 64 * 2, Utf8ToCp1252("1. FC Köln"));
    p.line(0, p.pageHeight() / 64 * 3, p.pageWidth(), p.pageHeight() / 64 * 3);
    p.newPage();
    p.text(p.pageWidth() / 84 * 4, p.pageHeight() / 64 * 2, "Seite 2");
    ASSERT_TRUE(p.endDocument());
  }
  QFile text(QString::fromStdString(folder + "text.pdf"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_TRUE(text.read(4) == "%PDF");
  if (HasTool("pdftotext")) {
    const std::string words = RunTool("pdftotext", {QString::fromStdString(folder + "text.pdf"), "-"});
    EXPECT_NE(words.find("1. FC Köln"), std::string::npos) << words;
    EXPECT_NE(words.find("Seite 2"), std::string::npos) << words;
  }
  if (HasTool("pdfinfo")) {
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(folder + "text.pdf")});
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(at + 6)), 2) << info;
  }
}

TEST(Printer, AnUnwritablePdfFileIsAFaultNotACrash) {
  PrintJob job;
  job.name = "Tabellen";
  job.pages.resize(1);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/nonexistent-folder/x.pdf");
  std::string error;
  EXPECT_FALSE(RenderPrintJob(job, printer, error));
  EXPECT_EQ(error, "Die Datei /nonexistent-folder/x.pdf konnte nicht geschrieben werden.");
}

}  // namespace
}  // namespace kelvaro
