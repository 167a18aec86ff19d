#!/usr/bin/env bash
# Refuses an include that climbs with ".." or starts from the root of the file system: the include paths
# are what keeps a feature from another's insides and the engine from the game, and either form walks
# round them.
set -euo pipefail
cd "$(dirname "$0")/.."
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
status=0
if found=$(scripts/sources.sh | xargs grep -nE "$include"'[^">]*\.\.'); then
  echo "Includes that climb out of their folder with \"..\"; name the file from src/ instead:" >&2
  echo "$found" >&2
  status=1
fi
if found=$(scripts/sources.sh | xargs grep -nE "$include"'[[:space:]]*/'); then
  echo "Includes by absolute path; name the file from src/ instead:" >&2
  echo "$found" >&2
  status=1
fi
exit $status
