#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

#include "league/files.h"

namespace kelvaro {
namespace fs = std::filesystem;

namespace {

std::string twoDigits(int yy) {
  const int v = ((yy % 100) + 100) % 100;
  return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The seasons shipped with the program: data/DATEN/ of the source tree
// (beside build/) or share/kelvaro/DATEN/ of an installation.
std::string bundledData(const std::string& exeFolder) {
  for (const char* candidate : {"../data/DATEN/", "../share/kelvaro/DATEN/", "data/DATEN/"}) {
    const std::string path = exeFolder + candidate;
    if (FolderExists(path)) return path;
  }
  return std::string();
}

}  // namespace

void FillDataFolder(const std::string& from, const std::string& to) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string name = e.path().filename().string();
    if (FindFileNoCase(to, name).empty()) fs::copy_file(e.path(), to + name, fs::copy_options::skip_existing, ec);
  }
}

Folders FindFolders(const std::string& executableFolder) {
  Folders f;
  const std::string exe = withSlash(executableFolder);
  if (FolderExists(exe + "DATEN")) {
    f.program = exe;
    f.data = exe + "DATEN/";
    return f;
  }
  const char* home = std::getenv("HOME");
  f.program = withSlash(home ? home : ".") + ".local/share/kelvaro/";
  f.data = f.program + "DATEN/";
  std::error_code ec;
  fs::create_directories(f.data, ec);
  if (ec) {
    f.error = "Der Datenordner " + f.data + " konnte nicht angelegt werden: " + ec.message();
    return f;
  }
  const std::string bundled = bundledData(exe);
  if (!bundled.empty()) FillDataFolder(bundled, f.data);
  return f;
}

std::string NewestFirstDivisionSeason(const std::string& dataFolder, int currentYear) {
  for (int yy = currentYear - 1900; yy >= 92; --yy) {
    const std::string name = "1_" + twoDigits(yy) + "_" + twoDigits(yy + 1) + ".DAT";
    const std::string found = FindFileNoCase(dataFolder, name);
    if (!found.empty()) return found;
  }
  // The oldest season is taken without a search; its file may still be stored in lower case.
  const std::string oldest = FindFileNoCase(dataFolder, "1_91_92.DAT");
  return oldest.empty() ? dataFolder + "1_91_92.DAT" : oldest;
}

}  // namespace kelvaro
