// The manual shipped with the program: written from its UTF-8 source, in the
// DOS code page with CR LF line ends, every line within the viewer's 80
// columns, and naming every menu of the program and each of its commands.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "league/codepage.h"
#include "league/leagues.h"
#include "support/season_fixture.h"
#include "ui/menu_bar.h"
#include "viewer/manual.h"

namespace kelvaro {
namespace {

const std::string SourceDir = KELVARO_SOURCE_DIR;

TEST(ManualFile, IsItsSourceInCodePage850WithCrLfAndFitsThePage) {
  std::string doc;
  std::string source;
  ASSERT_TRUE(testing::ReadTestFile(SourceDir + "/data/KELVARO.DOC", doc));
  ASSERT_TRUE(testing::ReadTestFile(SourceDir + "/data/manual/KELVARO.txt", source));
  std::string expected;
  for (char c : Utf8ToCp850(source)) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  EXPECT_EQ(doc, expected) << "scripts/make_manual.sh writes data/KELVARO.DOC anew";
  // Umlauts in code page 850, no UTF-8 left.
  EXPECT_NE(doc.find("Men\x81s"), std::string::npos);
  EXPECT_EQ(doc.find("\xc3"), std::string::npos);

  std::vector<std::string> lines;
  ASSERT_EQ(ReadManual(SourceDir + "/data/KELVARO.DOC", lines), ManualRead::Ok);
  EXPECT_GT(lines.size(), 300u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(ExpandTabs(lines[i]).size(), 80u) << "line " << i + 1;
    EXPECT_EQ(lines[i].find('\r'), std::string::npos) << "line " << i + 1;
  }
}

// Each menu title and command label of the main menu, without its access
// mark, stands somewhere in the manual; the league items are its leagues.
TEST(ManualFile, NamesEveryMenuAndCommand) {
  std::string doc;
  ASSERT_TRUE(testing::ReadTestFile(SourceDir + "/data/KELVARO.DOC", doc));
  const std::string manual = Cp850ToUtf8(doc);
  for (const std::string& entry : MainMenu()) {
    if (entry.empty() || entry == "-") continue;
    std::string label = entry;
    const size_t colon = label.find(':');
    if (colon != std::string::npos && label[0] >= '0' && label[0] <= '9') {
      if (!LeagueCodeOfItem(std::stoi(label.substr(0, colon))).empty()) continue;
      label = label.substr(colon + 1);
    }
    if (label[0] == '>') label = label.substr(1);
    std::string plain;
    for (char c : label)
      if (c != '&') plain += c;
    if (plain.size() > 3 && plain.compare(plain.size() - 3, 3, "...") == 0) plain.resize(plain.size() - 3);
    EXPECT_NE(manual.find(plain), std::string::npos) << plain;
  }
}

}  // namespace
}  // namespace kelvaro
