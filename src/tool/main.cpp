// kelvaro-tool: the command-line companion for scripts and batch work.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tool/commands.h"

namespace {

const char* Usage =
    "Aufruf:\n"
    "  kelvaro-tool info DATEI\n"
    "  kelvaro-tool resave DATEI NEUE-DATEI\n"
    "  kelvaro-tool import DATEI.txt --league CODE [--season yy_yy] [--out ORDNER]\n"
    "                      [--awarded score|code] [--aliases NAMENSTABELLE]\n"
    "  kelvaro-tool table DATEI [--matchday N] [--recent N] [--format ascii|html|total-ascii|total-html]\n"
    "                     [--out DATEI]\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs(Usage, stderr);
    return 2;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  for (const kelvaro::tool::Command& c : kelvaro::tool::Commands()) {
    if (command == c.name) return c.run(args);
  }
  std::fprintf(stderr, "kelvaro-tool: unbekannter Befehl: %s\n", command.c_str());
  std::fputs(Usage, stderr);
  return 2;
}
