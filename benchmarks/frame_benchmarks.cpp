// The game's own work per frame: update, layout, rasterising and the draw list, without the renderer.
#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/async/scheduler.h"
#include "engine/render/painter.h"

#include "measure.h"

namespace Lexora {
namespace {

// A fresh run, with cold caches, that paints whenever the window would and times every frame.
class TimedGame : public Driver {
 public:
  TimedGame() : Driver({.echoLevel = LogLevel::Assertion}) {
    // Background work stays off the frame, as it does in the window.
    Scheduler::Get().SetDeterministic(false);
    SetFrameRunner([this](const std::function<void()>& step) {
      frames.push_back(MillisecondsOf([&] {
        step();
        GetRuntime().PaintChanges({});
      }));
    });
  }

  void OpenHome(int level) {
    StoreProgress(level);
    Start();
    Wait(3);
  }
  // Through whatever the live-ops open on the way.
  void OpenBoard() { Player(*this).ReachBoard(); }
  double LongestFrameOf(const std::function<void()>& action) {
    frames.clear();
    action();
    Wait(2);
    return Percentile(frames, 100);
  }

  std::vector<double> frames;
};

// From reading the assets to a new player's first dealt board. The waits cost no real time here.
void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<TimedGame> game;
    state.counters["work_ms"] = MillisecondsOf([&] {
      game.emplace().Start();
      game->WaitUntil([&] { return game->HasBoard(); });
    });
  }
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpeningScreens(benchmark::State& state) {
  for (auto _ : state) {
    TimedGame game;
    StoreProgress(12);
    game.Start();
    const auto tap = [&](const char* name) { return game.LongestFrameOf([&] { game.Tap(name); }); };
    state.counters["home_ms"] = game.LongestFrameOf([] {});
    Player(game).GoOnUntil([&] { return game.FindTappable("Settings").has_value(); });
    state.counters["settings_ms"] = tap("Settings");
    tap("Close");
    state.counters["shop_ms"] = tap("Shop");
    tap("Home");
    state.counters["level_ms"] = game.LongestFrameOf([&] { game.OpenBoard(); });
    game.PlayToWin();
    state.counters["level_end_ms"] = game.LongestFrameOf([] {});
  }
}
BENCHMARK(OpeningScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's own part of every frame of a six-row level, from its first drag through all its collapses:
// the renderer is left out, so this is not what a player pays (see the window benchmarks).
void CollapseWork(benchmark::State& state) {
  for (auto _ : state) {
    TimedGame game;
    game.OpenHome(20);
    game.OpenBoard();
    game.Wait(1);
    game.frames.clear();
    game.PlayToWin();
    state.counters["median_ms"] = Percentile(game.frames, 50);
    state.counters["p99_ms"] = Percentile(game.frames, 99);
  }
}
BENCHMARK(CollapseWork)->Iterations(1)->Unit(benchmark::kMillisecond);

void Journey(benchmark::State& state) {
  for (auto _ : state) {
    Driver game({.echoLevel = LogLevel::Assertion});
    state.counters["seconds"] = MillisecondsOf([&] { Player(game).PlayLevels(100); }) / 1000;
  }
}
BENCHMARK(Journey)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Lexora
