#!/usr/bin/env bash
# Builds the release preset, measures the game in a real window beside an empty SDL window set up the
# same way (software renderer, no framebuffer acceleration), and prints the figures of docs/performance.md.
# Run it on an idle machine: these are measurements, not tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lexora-bench
results=$(mktemp)
trap 'rm -f "$results"' EXIT
# On a screen of this height the game opens at 540x960. Peak memory reads the benchmark's own peak, so it
# runs in a process of its own.
for filter in -PeakMemory PeakMemory; do
  xvfb-run -a -s '-screen 0 1600x1070x24' build/release/lexora-bench --benchmark_filter="$filter" | tee -a "$results"
done

awk '
  function number(text) {
    suffix = substr(text, length(text))
    scale = suffix == "k" ? 1e3 : suffix == "M" ? 1e6 : suffix == "m" ? 1e-3 : suffix == "u" ? 1e-6 : 1
    return (scale == 1 ? text : substr(text, 1, length(text) - 1)) * scale
  }
  {
    split($1, name, "/")
    for (i = 2; i <= NF; ++i) {
      if (split($i, pair, "=") == 2) value[name[1] "." pair[1]] = number(pair[2])
      if ($i ~ /^worst:/) worst[name[1]] = substr($i, 7)
    }
  }
  function row(what, measured, yardstick, target) { printf "| %s | %s | %s | %s |\n", what, measured, yardstick, target }
  END {
    print ""
    row("what, in the real window", "measured", "empty window", "target")
    row("---", "---", "---", "---")
    row("home screen, idle animation", sprintf("%.1f%% of a core", value["IdleScreens.home_percent"]),
        sprintf("%.1f%%", value["IdleScreens.empty_percent"]), "3%")
    row("new player, tutorial over level 1", sprintf("%.1f%%", value["IdleScreens.tutorial_percent"]), "", "")
    row("still board", sprintf("%.2f%%", value["StillScreens.board_percent"]), "", "0.5%")
    row("still settings popup", sprintf("%.2f%%", value["StillScreens.settings_percent"]), "", "0.5%")
    row("worst view or popup that home opens, left alone", sprintf("%.1f%% (%s)", value["IdleViews.worst_percent"],
        worst["IdleViews"]), "", "3%")
    row("timed coin tutorial card, left open", sprintf("%.1f%%", value["IdleViews.coin_card_percent"]), "", "3%")
    row("held tile, CPU per frame", sprintf("p50 %.2f, p99 %.2f, max %.2f ms", value["HeldTile.p50_ms"],
        value["HeldTile.p99_ms"], value["HeldTile.max_ms"]), "", "p99 2.5 ms")
    row("collapses, level 10", sprintf("p99 %.2f, max %.2f ms", value["Collapses.level_10_p99_ms"],
        value["Collapses.level_10_max_ms"]), "", "p99 3 ms")
    row("collapses, level 100", sprintf("p99 %.2f, max %.2f ms (%.2f of level 10)",
        value["Collapses.level_100_p99_ms"], value["Collapses.level_100_max_ms"], value["Collapses.ratio"]), "",
        "p99 3 ms, within 1.15")
    row("win screen entrance, level 10", sprintf("p99 %.2f, max %.2f ms", value["WinEntrance.level_10_p99_ms"],
        value["WinEntrance.level_10_max_ms"]), "", "p99 8 ms")
    row("win screen entrance, level 100", sprintf("p99 %.2f, max %.2f ms", value["WinEntrance.level_100_p99_ms"],
        value["WinEntrance.level_100_max_ms"]), "", "p99 8 ms")
    row("exec to first present", sprintf("%.0f ms (%.2f times)", value["FirstFrame.game_ms"], value["FirstFrame.ratio"]),
        sprintf("%.0f ms", value["FirstFrame.empty_ms"]), "2 times")
    row("peak memory, level 100", sprintf("%.0f MiB (plus %.0f)", value["PeakMemory.level_100_MiB"],
        value["PeakMemory.above_empty_MiB"]), sprintf("%.0f MiB", value["PeakMemory.empty_MiB"]), "plus 45 MiB")
  }' "$results"
