// Plain file access shared by every reader and writer: whole-file reads,
// atomic and durable writes and the letter-case-blind lookup of season files.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro {

enum class ReadResult {
  Ok,
  Missing,     // nothing stands under that name
  NotRegular,  // a folder, a FIFO, a device ...
  TooLarge,    // larger than the largest file of its format
  Unreadable,  // no permission or a read error
};

// Reads the whole file into `bytes` after checking its kind (a regular file;
// a FIFO is never waited on) and its size (at most `maxBytes`).
ReadResult ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes);

// Reads the file piece by piece after the same check of its kind, for a
// reader that knows itself when it has enough whatever the file's size:
// `take` gets each piece in order and returns false to stop.
ReadResult ReadFileInPieces(const std::string& path, const std::function<bool(std::string_view piece)>& take);

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// the disk, renames it over the target and flushes the folder, so the old
// file stays whole when anything fails and the new one survives a power loss
// once this returns. A symbolic link is written through (the file it points
// to is replaced, the link stays); a replaced file keeps its permission bits;
// a write-protected file or one that is no regular file is not replaced. On
// failure `error` holds the reason in German (UTF-8) and nothing is left
// behind.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error);

// One file of WriteFilesAtomic: where it goes and what it holds.
struct FileToWrite {
  std::string Path;
  std::string Bytes;
};

// Writes several files by the rules of WriteFileAtomic, waiting for the disk
// a few times rather than twice a file (the website's pages, the bundled
// seasons of the first start): every target is checked first, then every
// file goes to a temporary file, all of them are flushed to the disk
// together, then each is renamed over its target and each folder is flushed
// once. A target that may not be replaced stops the write before anything
// was written; a failure later leaves every file whole, the old or the new
// one, and no temporary file behind. On failure `error` names the file and
// the reason in German (UTF-8).
bool WriteFilesAtomic(const std::vector<FileToWrite>& files, std::string& error);

// True when a file stands at `path` (through links) that the user must not
// overwrite: no write access for the user, or no write bit at all (which
// also protects it from a user who may write anything).
bool IsWriteProtected(const std::string& path);
// "Die Datei <name> ist schreibgeschützt." (UTF-8)
std::string WriteProtectedMessage(const std::string& fileName);

// A regular file (through links) stands at `path`.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Anything stands at `path`: a file, a folder, a FIFO, even a dangling link.
bool PathExists(const std::string& path);
// Both paths name the same file (same device and inode, through links).
bool SameFile(const std::string& first, const std::string& second);

// The path of `name` in `folder` in whatever letter case it is stored
// ("1_19_20.dat" is found for "1_19_20.DAT"); empty when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);
// The same for anything standing under the name (a folder, a FIFO ...), for
// a reader that must tell such a thing rather than take it for no file.
std::string FindPathNoCase(const std::string& folder, const std::string& name);
// The same for a name that is mostly missing (a season's deduction file):
// the folder's listing, kept while the folder stays unchanged, answers
// first, so a missing name costs no look-up of its own on the disk.
std::string FindRareFileNoCase(const std::string& folder, const std::string& name);
// Where a save of `name` into `folder` goes: the file that already stands
// there under any letter case of the name, else `name` as given. So a folder
// never holds two spellings of one file.
std::string SavePathNoCase(const std::string& folder, const std::string& name);

// The folder that holds the manual KELVARO.DOC, ending with "/", looked for
// beside the program, in data/ of the source tree beside build/, in
// share/kelvaro/ of an installation and last in the working folder; the
// program's folder when none holds it (the viewer then says it is missing).
std::string ManualFolder(const std::string& executableFolder, const std::string& workingFolder);

// The part of a path after its last separator.
std::string FileNameOf(const std::string& path);
// The folder part of a path including its trailing separator ("" for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace kelvaro
