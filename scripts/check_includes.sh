#!/usr/bin/env bash
# Refuses an include that climbs with "..": the include paths are what keeps a feature from another's
# insides and the engine from the game, and a climb walks round them.
set -euo pipefail
cd "$(dirname "$0")/.."
if found=$(scripts/sources.sh | xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\.'); then
  echo "Includes that climb out of their folder with \"..\"; name the file from src/ instead:" >&2
  echo "$found" >&2
  exit 1
fi
