#!/usr/bin/env bash
# Installs what is missing, builds both presets, and runs every check and test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh
scripts/format.sh --check
scripts/check_includes.sh
for preset in release sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
scripts/check_coroutines.sh
ctest --preset sanitize -j "$(nproc)"
