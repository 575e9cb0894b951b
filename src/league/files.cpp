#include "league/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <unordered_map>

namespace kelvaro {
namespace {

// Why a write failed, in the words the user reads in the alert (UTF-8).
std::string WriteFailure(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "Zugriff verweigert.";
    case ENOENT:
      return "Der Ordner existiert nicht.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
      return "Am Ziel steht ein Ordner.";
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger.";
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist belegt.";
    case EIO:
      return "Ein-/Ausgabefehler.";
    case ELOOP:
      return "Die Verweise auf die Datei bilden einen Kreis.";
    default:
      return "Fehler " + std::to_string(err) + " (" + std::strerror(err) + ").";
  }
}

const char* const NotRegularTarget = "Am Ziel steht keine gewöhnliche Datei.";
const char* const ProtectedTarget = "Die Datei ist schreibgeschützt.";

// Symbolic links are followed this often before they count as a loop, as
// the system itself does.
constexpr int MaxLinkHops = 40;

// Follows symbolic links from `path` to the name they finally lead to, which
// need not exist yet (a save through a dangling link creates its target).
// False with errno set when a link cannot be read or the links loop.
bool ResolveLinks(std::string& path) {
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return false;
    if (static_cast<size_t>(length) >= sizeof target) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string next(target, static_cast<size_t>(length));
    path = next[0] == '/' ? next : FolderOf(path) + next;
  }
  errno = ELOOP;
  return false;
}

bool Protected(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Creates a new temporary file in `folder` under a short hidden name, so that
// even a target name of 255 characters can be replaced. The kernel applies
// the umask, so a new file gets the usual permissions of the user's files.
int CreateTemporary(const std::string& folder, std::string& temporary) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + ".kelvaro-";
    for (int i = 0; i < 6; ++i) temporary += letters[random() % (sizeof letters - 1)];
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable. A file system that cannot flush a folder
// (EINVAL) has nothing to flush; only a real input/output error counts.
bool FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno != EIO;
  ::close(fd);
  return ok;
}

// The names in a folder, kept from one lookup to the next while the folder
// is unchanged: every season load looks for its deduction file in any
// letter case, and most seasons have none, so without this every load would
// read the whole data folder. Its names are indexed by their lower-case
// spelling, so a lookup in any letter case is one step, however many
// seasons the folder holds.
struct FolderListing {
  std::string folder;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  bool reusable = false;
  std::vector<std::string> names;
  // lower-case name -> the first of the folder's names with that spelling
  std::unordered_map<std::string, size_t> byFoldedName;
  // lower-case names that stand in the folder in more than one spelling
  std::unordered_map<std::string, std::vector<size_t>> moreSpellings;
};

std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A folder's time stamps are only as fine as its file system keeps them
// (two seconds on some); a listing is reused only when the folder had last
// changed longer ago than that when it was read, so that a change right
// after the reading cannot carry the same time stamp.
constexpr time_t TimeStampGrain = 2;
constexpr size_t ListingsKept = 4;

const FolderListing* ListFolder(const std::string& folder) {
  static thread_local std::vector<FolderListing> listings;
  const std::string path = folder.empty() ? std::string(".") : folder;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  FolderListing* listing = nullptr;
  for (FolderListing& kept : listings)
    if (kept.folder == folder) listing = &kept;
  if (listing && listing->reusable && listing->device == st.st_dev && listing->inode == st.st_ino &&
      SameTime(listing->modified, st.st_mtim) && SameTime(listing->changed, st.st_ctim))
    return listing;

  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return nullptr;
  if (!listing) {
    if (listings.size() == ListingsKept) listings.erase(listings.begin());
    listings.emplace_back();
    listing = &listings.back();
    listing->folder = folder;
  }
  listing->device = st.st_dev;
  listing->inode = st.st_ino;
  listing->modified = st.st_mtim;
  listing->changed = st.st_ctim;
  listing->reusable = st.st_mtim.tv_sec + TimeStampGrain < now.tv_sec;
  listing->names.clear();
  listing->byFoldedName.clear();
  listing->moreSpellings.clear();
  while (dirent* e = ::readdir(dir)) {
    listing->names.emplace_back(e->d_name);
    const size_t index = listing->names.size() - 1;
    const auto [first, added] = listing->byFoldedName.emplace(Folded(listing->names.back()), index);
    if (!added) listing->moreSpellings[first->first].push_back(index);
  }
  ::closedir(dir);
  return listing;
}

// The path of a name of the listing that matches `name` in any letter case
// and stands as a regular file, the exact spelling first; empty for none.
std::string FindInListing(const FolderListing& listing, const std::string& folder, const std::string& name) {
  const std::string folded = Folded(name);
  const auto first = listing.byFoldedName.find(folded);
  if (first == listing.byFoldedName.end()) return std::string();
  std::vector<size_t> candidates = {first->second};
  const auto more = listing.moreSpellings.find(folded);
  if (more != listing.moreSpellings.end())
    candidates.insert(candidates.end(), more->second.begin(), more->second.end());
  for (size_t index : candidates)
    if (listing.names[index] == name && FileExists(folder + name)) return folder + name;
  for (size_t index : candidates)
    if (FileExists(folder + listing.names[index])) return folder + listing.names[index];
  return std::string();
}

// Opens `path` for reading if it is a regular file, its size in `st`; the
// descriptor in `fd` when Ok. Opened without waiting: a FIFO would otherwise
// block until a writer comes.
ReadResult OpenRegularFile(const std::string& path, int& fd, struct stat& st) {
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
  ReadResult result = ReadResult::Ok;
  if (::fstat(fd, &st) != 0)
    result = ReadResult::Unreadable;
  else if (!S_ISREG(st.st_mode))
    result = ReadResult::NotRegular;
  if (result != ReadResult::Ok) ::close(fd);
  return result;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  int fd = -1;
  struct stat st;
  if (const ReadResult opened = OpenRegularFile(path, fd, st); opened != ReadResult::Ok) return opened;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return ReadResult::TooLarge;
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  ReadResult result = ReadResult::Ok;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, &bytes[done], bytes.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) result = ReadResult::Unreadable;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  ::close(fd);
  return result;
}

ReadResult ReadFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& take) {
  int fd = -1;
  struct stat st;
  if (const ReadResult opened = OpenRegularFile(path, fd, st); opened != ReadResult::Ok) return opened;
  std::string piece(1 << 20, '\0');
  ReadResult result = ReadResult::Ok;
  for (;;) {
    const ssize_t n = ::read(fd, &piece[0], piece.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) result = ReadResult::Unreadable;
    if (n <= 0 || !take(std::string_view(piece.data(), static_cast<size_t>(n)))) break;
  }
  ::close(fd);
  return result;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
  std::string target = path;
  if (!ResolveLinks(target)) {
    error = WriteFailure(errno);
    return false;
  }
  struct stat old;
  const bool replacing = ::lstat(target.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) {
      error = WriteFailure(EISDIR);
      return false;
    }
    // A FIFO or a device under the name is the user's, not a season to replace.
    if (!S_ISREG(old.st_mode)) {
      error = NotRegularTarget;
      return false;
    }
    if (Protected(target, old)) {
      error = ProtectedTarget;
      return false;
    }
  }

  const std::string folder = FolderOf(target);
  std::string temporary;
  const int fd = CreateTemporary(folder, temporary);
  if (fd < 0) {
    error = WriteFailure(errno);
    return false;
  }
  // The replaced file keeps its permission bits; the data reaches the disk
  // before the rename makes it the file, so a power loss leaves either the
  // old file or the new one whole.
  bool ok = WriteAll(fd, bytes) && (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
  int failure = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    error = WriteFailure(failure);
    return false;
  }
  if (!FlushFolder(folder)) {
    error = WriteFailure(EIO);
    return false;
  }
  return true;
}

bool WriteFilesAtomic(const std::vector<FileToWrite>& files, std::string& error) {
  struct Pending {
    std::string Target;
    std::string Temporary;
    bool Replacing = false;
    mode_t Mode = 0;
  };
  std::vector<Pending> pending(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    Pending& p = pending[i];
    p.Target = files[i].Path;
    const auto refuse = [&](const std::string& reason) {
      error = "Die Datei " + files[i].Path + " ließ sich nicht schreiben: " + reason;
      return false;
    };
    if (!ResolveLinks(p.Target)) return refuse(WriteFailure(errno));
    struct stat old;
    p.Replacing = ::lstat(p.Target.c_str(), &old) == 0;
    if (!p.Replacing) continue;
    if (S_ISDIR(old.st_mode)) return refuse(WriteFailure(EISDIR));
    if (!S_ISREG(old.st_mode)) return refuse(NotRegularTarget);
    if (Protected(p.Target, old)) return refuse(ProtectedTarget);
    p.Mode = old.st_mode & 07777;
  }
  const auto dropTemporaries = [&] {
    for (const Pending& p : pending)
      if (!p.Temporary.empty()) ::unlink(p.Temporary.c_str());
  };
  // All files are written before the first is flushed, so that the disk
  // takes them in one go rather than one flush after another.
  std::vector<int> descriptors(files.size(), -1);
  const auto closeAll = [&] {
    for (int& fd : descriptors)
      if (fd >= 0) {
        ::close(fd);
        fd = -1;
      }
  };
  const auto fail = [&](size_t i, int failure) {
    closeAll();
    dropTemporaries();
    error = "Die Datei " + files[i].Path + " ließ sich nicht schreiben: " + WriteFailure(failure);
    return false;
  };
  for (size_t i = 0; i < files.size(); ++i) {
    Pending& p = pending[i];
    descriptors[i] = CreateTemporary(FolderOf(p.Target), p.Temporary);
    if (descriptors[i] < 0) {
      const int failure = errno;
      p.Temporary.clear();
      return fail(i, failure);
    }
    if (!WriteAll(descriptors[i], files[i].Bytes) || (p.Replacing && ::fchmod(descriptors[i], p.Mode) != 0))
      return fail(i, errno);
  }
  // Several files reach the disk in one flush of the file system that holds
  // them. A flush of each file after it would find nothing left to write,
  // yet make the disk empty its cache once a file (330 ms against 10 ms for
  // the 93 bundled seasons while other builds wrote to the disk). A single file,
  // or a flush of the file system that fails, is flushed file by file, which
  // also names the file that failed.
  bool flushedTogether = files.size() > 1;
  if (flushedTogether) {
    std::vector<std::string> flushed;
    for (const Pending& p : pending) {
      const std::string folder = FolderOf(p.Target);
      if (std::find(flushed.begin(), flushed.end(), folder) != flushed.end()) continue;
      flushed.push_back(folder);
      const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folderFd < 0 || ::syncfs(folderFd) != 0) flushedTogether = false;
      if (folderFd >= 0) ::close(folderFd);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (!flushedTogether && ::fsync(descriptors[i]) != 0) return fail(i, errno);
    const int fd = descriptors[i];
    descriptors[i] = -1;
    if (::close(fd) != 0) return fail(i, errno);
  }
  // Every new file is on the disk; the renames make them the files one by one.
  std::vector<std::string> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    Pending& p = pending[i];
    if (::rename(p.Temporary.c_str(), p.Target.c_str()) != 0) {
      const int failure = errno;
      for (size_t j = i; j < files.size(); ++j) ::unlink(pending[j].Temporary.c_str());
      error = "Die Datei " + files[i].Path + " ließ sich nicht schreiben: " + WriteFailure(failure);
      return false;
    }
    const std::string folder = FolderOf(p.Target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders)
    if (!FlushFolder(folder)) {
      error = "Der Ordner " + folder + " ließ sich nicht auf die Platte schreiben: " + WriteFailure(EIO);
      return false;
    }
  return true;
}

bool IsWriteProtected(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Protected(path, st);
}

std::string WriteProtectedMessage(const std::string& fileName) {
  return "Die Datei " + fileName + " ist schreibgeschützt.";
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat a, b;
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  const std::string exact = folder + name;
  if (FileExists(exact)) return exact;
  const FolderListing* listing = ListFolder(folder);
  return listing ? FindInListing(*listing, folder, name) : std::string();
}

std::string FindPathNoCase(const std::string& folder, const std::string& name) {
  const std::string regular = FindFileNoCase(folder, name);
  if (!regular.empty()) return regular;
  if (PathExists(folder + name)) return folder + name;
  const FolderListing* listing = ListFolder(folder);
  if (!listing) return std::string();
  for (const std::string& entry : listing->names)
    if (::strcasecmp(entry.c_str(), name.c_str()) == 0) return folder + entry;
  return std::string();
}

std::string FindRareFileNoCase(const std::string& folder, const std::string& name) {
  const FolderListing* listing = name.find('/') == std::string::npos ? ListFolder(folder) : nullptr;
  if (!listing) return FindFileNoCase(folder, name);
  // The listing holds every name of the folder as it stands, the exact
  // spelling among them, which wins over any other.
  return FindInListing(*listing, folder, name);
}

std::string SavePathNoCase(const std::string& folder, const std::string& name) {
  const std::string found = FindFileNoCase(folder, name);
  return found.empty() ? folder + name : found;
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ManualFolder(const std::string& executableFolder, const std::string& workingFolder) {
  const auto withSlash = [](std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
  };
  const std::string exe = withSlash(executableFolder);
  for (const std::string& folder : {exe, exe + "../data/", exe + "../share/kelvaro/", withSlash(workingFolder)})
    if (!folder.empty() && !FindFileNoCase(folder, "KELVARO.DOC").empty()) return folder;
  return exe;
}

}  // namespace kelvaro
