#!/usr/bin/env bash
# Checks that the layers of src/ run one way: every #include "folder/..." of
# a source file names a folder its layer may use, and the core layers include
# no Qt. Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
grep -rn --include='*.h' --include='*.cpp' '#include [<"]' src | awk '
BEGIN {
  core = "league tables matchday stats scorers"
  # layer of the including file -> folders it may include
  allowed["league"] = "league"
  allowed["tables"] = allowed["matchday"] = allowed["stats"] = allowed["scorers"] = core
  allowed["import"] = core " import"
  allowed["net"] = "league net"
  allowed["ui"] = "league ui"
  allowed["session"] = core " ui session"
  allowed["views"] = core " import net ui session"
  allowed["app"] = core " import net ui session app"
  allowed["tool"] = core " import net tool"
  allowed["viewer"] = "league ui viewer"
  allowed["print"] = "league ui print"
  status = 0
}
{
  file = $0; sub(/:.*/, "", file)
  split(file, part, "/"); layer = part[2]
  # Views belong to the subsystems above the ground; league/ has none, so
  # a league/views folder would count as the ground and include no Qt.
  if (file ~ /\/views\// && layer != "league") layer = "views"
  qt = $0 ~ /#include <Q/
  if (qt && (" " core " import ") ~ (" " layer " ")) { print file ": includes Qt" > "/dev/stderr"; status = 1 }
  if (!match($0, /#include "[a-z_]+\//)) next
  target = substr($0, RSTART + 10, RLENGTH - 11)
  if (layer == "views" && $0 ~ ("#include \"" target "/views/")) next
  if ((" " allowed[layer] " ") !~ (" " target " ")) { print $0 > "/dev/stderr"; status = 1 }
}
END { exit status }'
