#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  scripts/install_packages.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target lexora
)
exec "$root/build/release/lexora" "$@"
