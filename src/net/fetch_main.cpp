// kelvaro-fetch: fetches one file for kelvaro-tool update and the program's
// "Ergebnisse holen", so that neither loads Qt's network module (and its
// libraries and start-up cost), and the tool needs no Qt at all for any
// other command. Called as
//   kelvaro-fetch ADDRESS TIMEOUT_MS MAX_BYTES
// it writes the file's bytes to the standard output and ends with 0; on
// failure it writes the reason (German, one line) to the standard error and
// ends with 1, or with 3 when the server or the folder has no such file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/download.h"
#include "net/fetch_helper.h"

int main(int argc, char** argv) {
  using namespace kelvaro;
  if (argc != 4) {
    std::fputs("Aufruf: kelvaro-fetch ADRESSE ZEITGRENZE_MS HÖCHSTGRÖSSE_BYTES\n", stderr);
    return FetchHelperCalledWrongly;
  }
  const long timeoutMs = std::strtol(argv[2], nullptr, 10);
  const unsigned long long maxBytes = std::strtoull(argv[3], nullptr, 10);
  if (timeoutMs <= 0 || maxBytes == 0) {
    std::fputs("kelvaro-fetch: Zeitgrenze und Höchstgröße müssen größer als 0 sein.\n", stderr);
    return FetchHelperCalledWrongly;
  }
  const Download download = FetchUrl(argv[1], static_cast<int>(timeoutMs), static_cast<size_t>(maxBytes));
  if (!download.ok) {
    std::fprintf(stderr, "%s\n", download.error.c_str());
    return download.notFound ? FetchHelperNotFound : FetchHelperFailed;
  }
  if (std::fwrite(download.bytes.data(), 1, download.bytes.size(), stdout) != download.bytes.size() ||
      std::fflush(stdout) != 0) {
    std::fputs("kelvaro-fetch: Die geholte Datei ließ sich nicht weitergeben.\n", stderr);
    return FetchHelperFailed;
  }
  return FetchHelperDone;
}
