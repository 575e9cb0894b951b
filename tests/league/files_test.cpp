#include "league/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <set>

#include "support/season_fixture.h"

namespace kelvaro {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  testing::ReadTestFile(path, bytes);
  return bytes;
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every name in a folder, hidden ones included, so a temporary file left behind shows.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

TEST(Files, WriteProtectedFileIsNotReplacedAndAReplacedFileKeepsItsMode) {
  struct Case {
    mode_t mode;
    bool replaced;
  };
  // Tests may run as root, for whom access() allows every write: a file
  // without any write bit must still count as protected.
  const Case cases[] = {{0444, false}, {0400, false}, {0555, false}, {0000, false},
                        {0644, true},  {0600, true},  {0640, true},  {0200, true}};
  for (const Case& c : cases) {
    const std::string folder = TempFolder();
    const std::string path = folder + "1_19_20.DAT";
    WriteBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(IsWriteProtected(path), !c.replaced) << std::oct << c.mode;
    std::string error;
    EXPECT_EQ(WriteFileAtomic(path, "new", error), c.replaced) << std::oct << c.mode;
    EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadBytes(path), c.replaced ? "new" : "old") << std::oct << c.mode;
    if (!c.replaced) EXPECT_EQ(error, "Die Datei ist schreibgeschützt.");
    EXPECT_EQ(Entries(folder), std::set<std::string>{"1_19_20.DAT"}) << "no temporary file may stay";
  }
  EXPECT_EQ(WriteProtectedMessage("1_19_20.DAT"), "Die Datei 1_19_20.DAT ist schreibgeschützt.");
}

// Several files flushed together, as the website and the first start's
// bundled seasons write them: each whole under its name, a replaced file
// keeps its mode, no temporary left behind; a file that cannot be written
// leaves every other one as it stood.
TEST(Files, FilesWrittenTogetherAreWholeOrLeaveEverythingAsItStood) {
  const std::string folder = TempFolder();
  const std::string other = TempFolder();
  WriteBytes(folder + "index.html", "old");
  ASSERT_EQ(chmod((folder + "index.html").c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(WriteFilesAtomic({{folder + "index.html", "new"},
                                {folder + "1_18_19.DAT", std::string(5000, 'a')},
                                {folder + "leer.txt", ""},
                                {other + "1_19_20.DAT", "bundled"}},
                               error))
      << error;
  EXPECT_EQ(ReadBytes(folder + "index.html"), "new");
  EXPECT_EQ(ModeOf(folder + "index.html"), 0640u);
  EXPECT_EQ(ReadBytes(folder + "1_18_19.DAT"), std::string(5000, 'a'));
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"index.html", "1_18_19.DAT", "leer.txt"}));
  EXPECT_EQ(Entries(other), std::set<std::string>{"1_19_20.DAT"});

  EXPECT_FALSE(WriteFilesAtomic({{folder + "index.html", "newer"}, {folder + "fehlt/1_20_21.DAT", "x"}}, error));
  EXPECT_EQ(error, "Die Datei " + folder + "fehlt/1_20_21.DAT ließ sich nicht schreiben: Der Ordner existiert nicht.");
  EXPECT_EQ(ReadBytes(folder + "index.html"), "new");
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"index.html", "1_18_19.DAT", "leer.txt"}));
}

TEST(Files, NewFileGetsTheUsualPermissionsOfTheUsersFiles) {
  const std::string folder = TempFolder();
  const mode_t mask = umask(027);
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(folder + "1_19_20.DAT", "new", error)) << error;
  umask(mask);
  EXPECT_EQ(ModeOf(folder + "1_19_20.DAT"), 0640u);
}

TEST(Files, SaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  const std::string data = TempFolder();
  const std::string store = TempFolder();
  WriteBytes(store + "1_19_20.DAT", "old");
  chmod((store + "1_19_20.DAT").c_str(), 0640);
  ASSERT_EQ(symlink((store + "1_19_20.DAT").c_str(), (data + "1_19_20.DAT").c_str()), 0);
  // A relative link to the absolute one: the chain is followed to its end.
  ASSERT_EQ(symlink("1_19_20.DAT", (data + "kurz.DAT").c_str()), 0);
  // A dangling link: the save creates the file it points to.
  ASSERT_EQ(symlink((store + "1_20_21.DAT").c_str(), (data + "1_20_21.DAT").c_str()), 0);

  std::string error;
  ASSERT_TRUE(WriteFileAtomic(data + "kurz.DAT", "new", error)) << error;
  ASSERT_TRUE(WriteFileAtomic(data + "1_20_21.DAT", "created", error)) << error;
  struct stat st;
  for (const char* link : {"1_19_20.DAT", "kurz.DAT", "1_20_21.DAT"}) {
    ASSERT_EQ(lstat((data + link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  EXPECT_EQ(ReadBytes(store + "1_19_20.DAT"), "new");
  EXPECT_EQ(ModeOf(store + "1_19_20.DAT"), 0640u);
  EXPECT_EQ(ReadBytes(store + "1_20_21.DAT"), "created");
  EXPECT_EQ(Entries(data), (std::set<std::string>{"1_19_20.DAT", "kurz.DAT", "1_20_21.DAT"}));

  // A write-protected target behind a link is protected too.
  chmod((store + "1_19_20.DAT").c_str(), 0444);
  EXPECT_TRUE(IsWriteProtected(data + "1_19_20.DAT"));
  EXPECT_FALSE(WriteFileAtomic(data + "1_19_20.DAT", "again", error));
  EXPECT_EQ(ReadBytes(store + "1_19_20.DAT"), "new");

  ASSERT_EQ(symlink("loop.DAT", (data + "loop.DAT").c_str()), 0);
  EXPECT_FALSE(WriteFileAtomic(data + "loop.DAT", "x", error));
  EXPECT_EQ(error, "Die Verweise auf die Datei bilden einen Kreis.");
}

TEST(Files, LongestFileNamesCanBeSavedAndReplaced) {
  const std::string folder = TempFolder();
  for (size_t length : {248u, 255u}) {
    const std::string path = folder + std::string(length - 4, 'a') + ".DAT";
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "first", error)) << length << ": " << error;
    ASSERT_TRUE(WriteFileAtomic(path, "second", error)) << length << ": " << error;
    EXPECT_EQ(ReadBytes(path), "second") << length;
  }
  EXPECT_EQ(Entries(folder).size(), 2u);
}

TEST(Files, FifoIsNeitherWaitedOnNorReplaced) {
  const std::string folder = TempFolder();
  ASSERT_EQ(mkfifo((folder + "1_19_20.dat").c_str(), 0600), 0);
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(folder + "1_19_20.dat", bytes, 100), ReadResult::NotRegular);
  EXPECT_FALSE(FileExists(folder + "1_19_20.dat"));
  EXPECT_TRUE(PathExists(folder + "1_19_20.dat"));
  EXPECT_EQ(FindFileNoCase(folder, "1_19_20.DAT"), "");
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(folder + "1_19_20.dat", "x", error));
  EXPECT_EQ(error, "Am Ziel steht keine gewöhnliche Datei.");
  struct stat st;
  ASSERT_EQ(lstat((folder + "1_19_20.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(Files, SaveGoesToTheSpellingThatStandsInTheFolder) {
  const std::string folder = TempFolder();
  EXPECT_EQ(SavePathNoCase(folder, "RW_24_25.DAT"), folder + "RW_24_25.DAT");
  WriteBytes(folder + "rw_24_25.dat", "lower");
  EXPECT_EQ(SavePathNoCase(folder, "RW_24_25.DAT"), folder + "rw_24_25.dat");
  EXPECT_TRUE(SameFile(folder + "rw_24_25.dat", folder + "./rw_24_25.dat"));
  EXPECT_FALSE(SameFile(folder + "rw_24_25.dat", folder + "RW_24_25.DAT"));
}

// Sets a folder's time stamps an hour back, as a data folder at rest has them.
void AgeFolder(const std::string& folder) {
  struct timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// Both lookups: the one that tries the exact spelling first and the one the
// season load asks for its deduction file, which asks the folder's listing
// first.
TEST(Files, LookupInAnyLetterCaseSeesEveryChangeOfTheFolder) {
  using Lookup = std::string (*)(const std::string&, const std::string&);
  for (const Lookup find : {&FindFileNoCase, &FindRareFileNoCase}) {
    for (bool atRest : {true, false}) {
      const std::string folder = TempFolder();
      const std::string what = std::string(find == &FindFileNoCase ? "exact first" : "listing first") +
                               (atRest ? ", folder at rest" : ", folder just changed");
      WriteBytes(folder + "1_19_20.DAT", "season");
      if (atRest) AgeFolder(folder);
      EXPECT_EQ(find(folder, "1_19_20.HDC"), "") << what;
      EXPECT_EQ(find(folder, "1_19_20.hdc"), "") << what;
      // A file that comes right after a lookup, within the same tick of the clock.
      WriteBytes(folder + "1_19_20.hdc", "deductions");
      EXPECT_EQ(find(folder, "1_19_20.HDC"), folder + "1_19_20.hdc") << what;
      EXPECT_EQ(find(folder, "1_19_20.hdc"), folder + "1_19_20.hdc") << what;
      // The exact spelling wins over another that stands beside it.
      WriteBytes(folder + "1_19_20.HDC", "upper");
      EXPECT_EQ(find(folder, "1_19_20.HDC"), folder + "1_19_20.HDC") << what;
      ASSERT_EQ(unlink((folder + "1_19_20.HDC").c_str()), 0);
      ASSERT_EQ(rename((folder + "1_19_20.hdc").c_str(), (folder + "1_19_20.Hdc").c_str()), 0);
      EXPECT_EQ(find(folder, "1_19_20.HDC"), folder + "1_19_20.Hdc") << what;
      ASSERT_EQ(unlink((folder + "1_19_20.Hdc").c_str()), 0);
      EXPECT_EQ(find(folder, "1_19_20.HDC"), "") << what;
      // A name that is no regular file is not found.
      ASSERT_EQ(mkfifo((folder + "1_19_20.hdc").c_str(), 0600), 0);
      EXPECT_EQ(find(folder, "1_19_20.HDC"), "") << what;
    }
  }
}

}  // namespace
}  // namespace kelvaro
