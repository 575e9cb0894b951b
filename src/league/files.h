// Plain file access shared by every reader and writer: whole-file reads,
// atomic writes and the letter-case-blind lookup of season files.
#pragma once

#include <string>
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

// Writes `bytes` to a temporary file in the target's folder and renames it
// over the target, so the old file stays whole when anything fails. On
// failure `error` holds the reason in German (UTF-8) and nothing is left
// behind.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// The path of `name` in `folder` in whatever letter case it is stored
// ("1_19_20.dat" is found for "1_19_20.DAT"); empty when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// The part of a path after its last separator.
std::string FileNameOf(const std::string& path);
// The folder part of a path including its trailing separator ("" for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace kelvaro
