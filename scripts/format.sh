#!/usr/bin/env bash
# Formats every C++ file in place; with --check only reports.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
scripts/sources.sh | xargs -P "$(nproc)" -n 40 clang-format-19 "${mode[@]}"
