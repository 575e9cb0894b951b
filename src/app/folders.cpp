#include "app/folders.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "league/files.h"
#include "league/leagues.h"

namespace kelvaro {
namespace fs = std::filesystem;

namespace {

std::string twoDigits(int yy) {
  const int v = ((yy % 100) + 100) % 100;
  return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

// The names of the bundled seasons already offered in a data folder, one a
// line: a season the user deleted is not offered again, a season that a
// newer version brings still is.
const char* const OfferedListName = ".angeboten";
constexpr size_t MaxOfferedListBytes = 1 << 20;
constexpr size_t MaxBundledFileBytes = 16 << 20;

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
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

// The names of a folder's regular files (through links), hidden ones left
// out. Read straight from the folder's entries, whose kind the file system
// mostly tells: the bundled seasons are listed at every start.
std::vector<std::string> RegularFileNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const bool unsure = e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
    if (e->d_type == DT_REG || (unsure && FileExists(folder + e->d_name))) names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace

void FillDataFolder(const std::string& from, const std::string& to) {
  std::set<std::string> offered;  // upper case, as names are compared
  std::string list;
  if (ReadWholeFile(to + OfferedListName, list, MaxOfferedListBytes) == ReadResult::Ok) {
    size_t start = 0;
    while (start < list.size()) {
      size_t end = list.find('\n', start);
      if (end == std::string::npos) end = list.size();
      if (end > start) offered.insert(UpperCase(list.substr(start, end - start)));
      start = end + 1;
    }
  }
  std::vector<std::string> bundled = RegularFileNames(withSlash(from));
  std::sort(bundled.begin(), bundled.end());

  // A season the user keeps under any letter case of the name counts as
  // present; copies that fail are tried again at the next start.
  std::vector<std::string> newlyOffered;
  std::vector<std::string> copied;
  std::vector<FileToWrite> copies;
  for (const std::string& name : bundled) {
    if (offered.count(UpperCase(name))) continue;
    if (!FindFileNoCase(to, name).empty()) {
      newlyOffered.push_back(name);
      continue;
    }
    std::string bytes;
    if (ReadWholeFile(from + name, bytes, MaxBundledFileBytes) != ReadResult::Ok) continue;
    copies.push_back({to + name, std::move(bytes)});
    copied.push_back(name);
  }
  std::string error;
  if (!copies.empty() && WriteFilesAtomic(copies, error))
    newlyOffered.insert(newlyOffered.end(), copied.begin(), copied.end());
  if (newlyOffered.empty()) return;
  if (!list.empty() && list.back() != '\n') list += '\n';
  for (const std::string& name : newlyOffered) list += name + '\n';
  WriteFileAtomic(to + OfferedListName, list, error);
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
  for (int yy = currentYear - 1900; yy >= FirstSeasonYear("1"); --yy) {
    const std::string name = "1_" + twoDigits(yy) + "_" + twoDigits(yy + 1) + ".DAT";
    const std::string found = FindFileNoCase(dataFolder, name);
    if (!found.empty()) return found;
  }
  // Without any season the start asks for the file of 1991/92.
  return dataFolder + "1_91_92.DAT";
}

}  // namespace kelvaro
