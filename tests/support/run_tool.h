// Runs the built kelvaro-tool for the tests of its commands.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "league/files.h"
#include "support/season_fixture.h"

namespace kelvaro::testing {

struct ToolRun {
  int status = -1;  // 124 when the tool did not end within the time allowed
  std::string out;  // standard output
  std::string err;  // standard error
  std::string all() const { return out + err; }
};

// Runs `kelvaro-tool ARGS` (ARGS may hold shell redirections) in
// `workingFolder`, or in the test's own when empty. A tool that waits for
// something that never comes is ended after 60 seconds, so no test hangs.
inline ToolRun RunTool(const std::string& args, const std::string& workingFolder = std::string()) {
  ToolRun r;
  const std::string errFile = TempFolder() + "err.txt";
  std::string command = "timeout 60 " + std::string(KELVARO_TOOL) + " " + args + " 2>" + errFile;
  if (!workingFolder.empty()) command = "cd '" + workingFolder + "' && " + command;
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ReadTestFile(errFile, r.err);
  return r;
}

}  // namespace kelvaro::testing
