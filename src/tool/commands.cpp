#include "tool/commands.h"

#include <cstdio>

namespace kelvaro::tool {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {{"info", Info}, {"resave", Resave}, {"import", Import},
                                                {"table", Table}};
  return commands;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "kelvaro-tool: %s\n", message.c_str());
  return 1;
}

}  // namespace kelvaro::tool
