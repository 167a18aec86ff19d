#!/usr/bin/env bash
# Builds the release preset and prints the figures of docs/performance.md. 
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lexora-bench
# On a screen of this height the game opens at 540x960.
for filter in -PeakMemory PeakMemory; do
  xvfb-run -a -s '-screen 0 1600x1070x24' build/release/lexora-bench --benchmark_filter="$filter"
done
