// The commands of kelvaro-tool; each returns the process exit status.
#pragma once

#include <string>
#include <vector>

namespace kelvaro::tool {

struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& Commands();

// Prints a one-line message on stderr and returns exit status 1.
int Fail(const std::string& message);

int Info(const std::vector<std::string>& args);
int Resave(const std::vector<std::string>& args);
int Import(const std::vector<std::string>& args);
int Table(const std::vector<std::string>& args);

}  // namespace kelvaro::tool
