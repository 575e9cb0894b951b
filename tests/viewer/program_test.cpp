// The built viewer pellow, started as the main program starts it: with the
// argument "KELVARO" in the folder of the manual.
#include <gtest/gtest.h>

#include <QProcess>

namespace kelvaro {
namespace {

TEST(ViewerProgram, StartsOnTheManualAndStaysUpUntilEnded) {
  QProcess viewer;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  viewer.setProcessEnvironment(env);
  viewer.setWorkingDirectory(KELVARO_SOURCE_DIR "/data");
  viewer.start(KELVARO_VIEWER, {"KELVARO"});
  ASSERT_TRUE(viewer.waitForStarted(5000));
  EXPECT_FALSE(viewer.waitForFinished(1500)) << "the viewer ended by itself";
  EXPECT_EQ(viewer.state(), QProcess::Running);
  viewer.kill();
  viewer.waitForFinished(5000);
}

}  // namespace
}  // namespace kelvaro
