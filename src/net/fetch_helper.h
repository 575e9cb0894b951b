// kelvaro-fetch, the small program that fetches for kelvaro-tool update and
// the program's "Ergebnisse holen": its exit statuses, and where both find it.
#pragma once

#include <string>

namespace kelvaro {

constexpr int FetchHelperDone = 0;
constexpr int FetchHelperFailed = 1;  // the reason stands on its standard error
constexpr int FetchHelperCalledWrongly = 2;
constexpr int FetchHelperNotFound = 3;  // the server or the folder has no such file

// The helper beside the running program (a build folder), else in
// ../libexec/kelvaro/ from the program's folder (an installation); empty
// when neither holds it.
std::string FetchHelperPath();

}  // namespace kelvaro
