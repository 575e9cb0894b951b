// Runs the built kelvaro-tool for the tests of its commands.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "league/files.h"
#include "support/season_fixture.h"

namespace kelvaro::testing {

struct ToolRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
  std::string all() const { return out + err; }
};

inline ToolRun RunTool(const std::string& args) {
  ToolRun r;
  const std::string errFile = TempFolder() + "err.txt";
  const std::string command = std::string(KELVARO_TOOL) + " " + args + " 2>" + errFile;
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
