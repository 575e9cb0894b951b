#include "league/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
      return "Kein Platz mehr auf dem Datentr\xc3\xa4ger.";
    case EDQUOT:
      return "Das Speicherkontingent ist ersch\xc3\xb6pft.";
    case EROFS:
      return "Der Datentr\xc3\xa4ger ist schreibgesch\xc3\xbctzt.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist belegt.";
    case EIO:
      return "Ein-/Ausgabefehler.";
    default:
      return "Fehler " + std::to_string(err) + " (" + std::strerror(err) + ").";
  }
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  // Opened without waiting: a FIFO would otherwise block until a writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return ReadResult::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::NotRegular;
  }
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

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
  std::string folder = FolderOf(path);
  std::string tmpl = (folder.empty() ? std::string("./") : folder) + "." + FileNameOf(path) + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    error = WriteFailure(errno);
    return false;
  }
  const std::string tmp(name.data());
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      error = WriteFailure(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(w);
  }
  // A new file gets the usual permissions of the user's files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  // The rename below replaces the old file only once the new one is complete;
  // the file system writes the data before such a replacing rename.
  if (::close(fd) != 0) {
    error = WriteFailure(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = WriteFailure(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  const std::string exact = folder + name;
  if (FileExists(exact)) return exact;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::string();
  std::string found;
  while (dirent* e = ::readdir(dir)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0 && FileExists(folder + e->d_name)) {
      found = folder + e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace kelvaro
