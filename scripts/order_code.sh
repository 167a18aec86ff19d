#!/usr/bin/env bash
# Writes cmake/code_order.txt, the layout of the release build's code: builds the programs so that they
# record where each function lies the first time it runs, plays the benchmark's journeys with them (the
# hundred levels, then the game's own process in a real window), and lists the functions in the order
# they first ran. The release link lays them out together in that order, ahead of the code that a player
# seldom or never runs. Run it again when the code has changed much; a function missing from the list
# only lies among the cold ones.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/code-profile
cmake --preset release -B "$build" -DLEXORA_CODE_PROFILE=ON >/dev/null
cmake --build "$build" --target lexora-bench lexora -j3
calls=$(mktemp -d)
trap 'rm -rf "$calls"' EXIT
for filter in PeakMemory -PeakMemory; do
  LEXORA_FIRST_CALLS=$calls xvfb-run -a -s '-screen 0 1600x1070x24' "$build/lexora-bench" \
    --benchmark_filter="$filter" >/dev/null
done

# Each file holds a count, then that many offsets into its program.
offsets() {
  local words
  words=$(od -An -t u8 -N 8 "$1" | tr -d ' ')
  od -An -t x8 -v -w8 -j 8 -N $((words * 8)) "$1" | sed 's/^ */0x/'
}
for program in lexora-bench lexora; do
  for file in "$calls/$program".*.calls; do
    [[ -e $file ]] || continue
    offsets "$file" | llvm-symbolizer-19 --obj="$build/$program" --functions=linkage --no-demangle --no-inlines \
      --output-style=GNU | awk 'NR % 2 == 1 && $0 != "??"'
  done
done | awk '!seen[$0]++' >cmake/code_order.txt
echo "$(wc -l <cmake/code_order.txt) functions in cmake/code_order.txt"
