#include "net/download.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/http_server.h"
#include "support/season_fixture.h"

namespace kelvaro {
namespace {

TEST(Download, AServerThatNeverAnswersTimesOutAndTheCallerMayCancel) {
  testing::HttpServer server;
  server.answer("/still", {200, "", -1, true});
  const auto start = std::chrono::steady_clock::now();
  const Download late = FetchUrl(server.base() + "still", 1000, 1024);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(late.ok);
  EXPECT_NE(late.error.find("nicht innerhalb von 1 Sekunden"), std::string::npos) << late.error;
  EXPECT_LT(waited, std::chrono::seconds(5));

  int asked = 0;
  const Download stopped = FetchUrl(server.base() + "still", 60000, 1024, [&] { return ++asked == 3; });
  EXPECT_FALSE(stopped.ok);
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(asked, 3);
}

TEST(Download, FileAddressesAndAddressesThatAreNone) {
  const std::string path = testing::TempFolder() + "quelle.txt";
  testing::WriteBytes(path, "= Deutsche Bundesliga 2026/27\n");
  const Download local = FetchUrl("file://" + path, 1000, 1024);
  ASSERT_TRUE(local.ok) << local.error;
  EXPECT_EQ(local.bytes, "= Deutsche Bundesliga 2026/27\n");

  const Download missing = FetchUrl("file://" + path + ".fehlt", 1000, 1024);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("quelle.txt.fehlt"), std::string::npos) << missing.error;

  for (const char* none : {"ftp://127.0.0.1/x.txt", "keine Adresse"}) {
    const Download d = FetchUrl(none, 1000, 1024);
    EXPECT_FALSE(d.ok) << none;
    EXPECT_NE(d.error.find("Adresse"), std::string::npos) << d.error;
  }
}

}  // namespace
}  // namespace kelvaro
