#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the files that hold coroutines. Needs the sanitize preset configured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/sources.sh | grep '\.cpp$' | xargs grep -lE 'co_(await|return)' |
  xargs -P "$(nproc)" -n 4 clang-tidy-19 --quiet -p build/sanitize
