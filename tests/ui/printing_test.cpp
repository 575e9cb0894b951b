#include "ui/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "league/codepage.h"
#include "print/render_print_job.h"
#include "support/pdf_pages.h"
#include "support/season_fixture.h"
#include "support/test_screen.h"
#include "ui/bevel.h"
#include "ui/qt_platform.h"

namespace kelvaro {
namespace {

using testing::HasTool;
using testing::PdfPlatform;
using testing::RunTool;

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

TEST(ScreenPrint, DrawsTheCanvasAfreshAtThePrintersResolution) {
  struct Case {
    const char* what;
    PageSize page;
    QSize picture;  // for the half page the picture covers
  };
  const Case cases[] = {
      // 8 x 5.67 inches at 600 dots per inch: drawn at 300, which is sharp
      // on paper, not at the printer's full resolution.
      {"600 dpi", {4800, 6800, 600}, {3126, 1700}},
      // A coarse printer gets its own resolution. The half page is
      // stretched more in height than in width, so the height decides.
      {"150 dpi", {1200, 1700, 150}, {1563, 850}},
  };
  for (const Case& c : cases) {
    testing::TestScreen s;
    s.canvas.text(56, 24, "Spieltag");
    s.canvas.line(0, 100, 799, 100, Black);
    s.platform.page = c.page;
    ScreenPrint(s.ui);
    ASSERT_EQ(s.platform.printed.size(), 1u) << c.what;
    const QImage& picture = s.platform.printed[0].pages[0].items[0].picture;
    EXPECT_NEAR(picture.width(), c.picture.width(), 1) << c.what;
    EXPECT_NEAR(picture.height(), c.picture.height(), 1) << c.what;
    // Drawn from the canvas's record, not the screen's pixels enlarged.
    EXPECT_EQ(picture, s.canvas.rendered(picture.height() / double(Canvas::Height))) << c.what;
  }
}

TEST(PrintFileName, TellsThePrintoutAndTheLeagueWithoutASlash) {
  struct Case {
    const char* what;
    const char* league;
    const char* name;
  };
  const Case cases[] = {
      {"Tabellen", "1. Bundesliga 25/26", "Tabellen 1. Bundesliga 25-26.pdf"},
      {"Spielplan Rückrunde", "Regional SÜD 99/00", "Spielplan Rückrunde Regional SÜD 99-00.pdf"},
      {"Bildschirm", "", "Bildschirm.pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintFileName(c.what, c.league), c.name) << c.what;

  // The screen print is named after the window title, which shows the league.
  testing::TestScreen s;
  s.ui.setTitle("1. Bundesliga 25/26");
  ScreenPrint(s.ui);
  ASSERT_EQ(s.platform.callsOf("printer").size(), 1u);
  EXPECT_EQ(s.platform.callsOf("printer")[0].proposed, "Bildschirm 1. Bundesliga 25-26.pdf");
}

TEST(PrintFileName, APdfFileGoesIntoTheDocumentsFolderElseTheHomeFolder) {
  const std::string home = testing::TempFolder();
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(home.substr(0, home.size() - 1)));
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ProposedPdfPath("Tabellen 1. Bundesliga 25-26.pdf"), home + "Tabellen 1. Bundesliga 25-26.pdf");
  QDir(QString::fromStdString(home)).mkdir("Documents");
  EXPECT_EQ(ProposedPdfPath("Tabellen 1. Bundesliga 25-26.pdf"), home + "Documents/Tabellen 1. Bundesliga 25-26.pdf");
  EXPECT_EQ(ProposedPdfPath(""), home + "Documents/Kelvaro.pdf");
  qputenv("HOME", oldHome);
  if (oldConfig.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(PrintTexts, EachCharacterTakesItsGridColumnWhereTheFontDoesNotFitTheGrid) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  PrintJob job;
  const double advance = SetPrintTexts(job, printer).advance;
  ASSERT_GT(advance, 0);
  struct Case {
    const char* what;
    double columnWidth;
    bool byColumn;
  };
  const Case cases[] = {
      {"the grid is the font's advance", std::round(advance), false},
      {"a grid a little wider", advance * 1.05, true},
      {"a grid narrower than the font", advance * 0.8, true},
  };
  for (const Case& c : cases) {
    job.columnWidth = static_cast<int>(c.columnWidth);
    const PrintTextSetting setting = SetPrintTexts(job, printer);
    EXPECT_EQ(setting.byColumn, c.byColumn) << c.what;
    // Characters never run into their neighbours.
    EXPECT_LE(QFontMetricsF(setting.font, &printer).horizontalAdvance('M'), job.columnWidth + 0.5) << c.what;
  }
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
  if (HasTool("pdftoppm")) {
    // The ruled line is half a point thick, two pixels at 288 dots per inch:
    // the ink across it down the middle of the page, which nothing else crosses.
    RunTool("pdftoppm", {"-r", "288", "-f", "1", "-l", "1", "-png", "-singlefile",
                         QString::fromStdString(folder + "text.pdf"), QString::fromStdString(folder + "text")});
    QImage page(QString::fromStdString(folder + "text.png"));
    ASSERT_FALSE(page.isNull());
    double ink = 0;
    for (int y = 0; y < page.height(); ++y) ink += (255 - page.pixelColor(page.width() / 2, y).lightness()) / 255.0;
    EXPECT_GT(ink, 1.8);
    EXPECT_LT(ink, 3.0);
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

// The print module comes in with the first print: found beside the program
// (a build) or in ../lib/kelvaro/ (an installation), with a German message
// when it is missing or is no module.
TEST(PrintModule, LoadsFromTheProgramFolderOrSaysWhy) {
  const QString built = QFileInfo(QStringLiteral(KELVARO_EXE)).absolutePath();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QDir root(scratch.path());
  ASSERT_TRUE(root.mkpath("installed/bin") && root.mkpath("installed/lib/kelvaro") && root.mkpath("empty") &&
              root.mkpath("broken"));
  ASSERT_TRUE(QFile::copy(built + "/kelvaro-print.so", root.filePath("installed/lib/kelvaro/kelvaro-print.so")));
  QFile notAModule(root.filePath("broken/kelvaro-print.so"));
  ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly) && notAModule.write("kein Modul") > 0);
  notAModule.close();

  struct Case {
    QString folder;
    bool loads;
    std::string message;
  };
  const Case cases[] = {
      {built, true, ""},
      {root.filePath("installed/bin"), true, ""},
      {root.filePath("empty"), false,
       "Das Druckmodul kelvaro-print.so fehlt neben dem Programm und in lib/kelvaro/; die Installation ist "
       "unvollständig."},
      {root.filePath("broken"), false, "Das Druckmodul kelvaro-print.so lässt sich nicht laden ("},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver(c.folder.toStdString(), error);
    EXPECT_EQ(driver != nullptr, c.loads) << c.folder.toStdString();
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.folder.toStdString();
    if (!c.loads) EXPECT_NE(error.find("die Installation ist unvollständig."), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace kelvaro
