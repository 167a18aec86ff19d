// The real program in a real window, against an empty SDL window.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "drive/player.h"
#include "engine/audio/audio.h"
#include "engine/platform/display.h"
#include "measure.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

// A program of this build, running from its first frame until this is destroyed.
class Program {
 public:
  Program(const std::string& name, const std::string& dataDir) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    firstFrameMilliseconds = MillisecondsOf([&] {
      if ((_pid = fork()) == 0) {
        dup2(ends[1], STDOUT_FILENO);
        setenv("LD_PRELOAD", (folder / "present-probe.so").c_str(), 1);
        // Mixing counts too, also on a machine without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl((folder / name).c_str(), name.c_str(), "--data-dir", dataDir.c_str(), nullptr);
        _exit(1);
      }
      close(ends[1]);
      if (char byte; read(ends[0], &byte, 1) != 1) throw std::runtime_error(name + " drew no frame");
    });
    close(ends[0]);
  }
  ~Program() {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }

  double PeakMemory() const { return PeakMebibytes(std::to_string(_pid)); }
  double CpuSeconds() const {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(_pid, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }

  double firstFrameMilliseconds = 0;

 private:
  pid_t _pid = 0;
};

// Leaves a player on level 12 in the folder, and says where Play is.
Vec2 PrepareHome(const TempFolder& folder) {
  Driver game({.dataDir = folder.Path(), .echoLevel = LogLevel::Assertion});
  StoreProgress(12);
  game.Start();
  game.Wait(3);
  return game.FindTappable("Play").value().Center();
}

void FirstFrame(benchmark::State& state) {
  const TempFolder folder;
  PrepareHome(folder);
  std::vector<double> empty, game;
  for (auto _ : state) {
    empty.push_back(Program("empty-window", "").firstFrameMilliseconds);
    game.push_back(Program("lexora", folder.Path()).firstFrameMilliseconds);
  }
  state.counters["empty_ms"] = Percentile(empty, 50);
  state.counters["game_ms"] = Percentile(game, 50);
  state.counters["ratio"] = Percentile(game, 50) / Percentile(empty, 50);
}
BENCHMARK(FirstFrame)->Iterations(11)->Unit(benchmark::kMillisecond);

void StillBoard(benchmark::State& state) {
  const TempFolder folder;
  const Vec2 play = PrepareHome(folder);

  for (auto _ : state) {
    const Program game("lexora", folder.Path());
    std::this_thread::sleep_for(2s);
    const std::string click =
        fmt::format("xdotool search --name '^Lexora$' mousemove --window %1 {} {} click 1", Saturate(play.x),
                    Saturate(play.y));
    if (std::system(click.c_str()) != 0) throw std::runtime_error("xdotool failed");
    std::this_thread::sleep_for(4s);

    const double before = game.CpuSeconds();
    const double milliseconds = MillisecondsOf([] { std::this_thread::sleep_for(5s); });
    state.counters["core_percent"] = (game.CpuSeconds() - before) * 1000 / milliseconds * 100;
  }
}
BENCHMARK(StillBoard)->Iterations(1)->Unit(benchmark::kSecond);

// The journey on virtual time, with sound and a real window that shows one frame a second. It reads this
// process's own peak, so it has to run alone.
void PeakMemory(benchmark::State& state) {
  const double empty = Program("empty-window", "").PeakMemory();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<IWindow> window = OpenWindow("Lexora", "app_icon");
  for (auto _ : state) {
    Driver game({.echoLevel = LogLevel::Assertion});
    AudioMixer::Get().output = OpenAudioOutput();
    game.SetFrameRunner([&, frame = 0](const std::function<void()>& step) mutable {
      step();
      const DrawList* changes = game.GetRuntime().PaintChanges({});
      if (changes && ++frame % 60 == 0) window->Present(*changes);
    });
    for (int level = 1; level <= 100; ++level) {
      Player(game).WinLevel();
      game.StandIns().TakeCalls();
      if (level == 10 || level == 100)
        state.counters[fmt::format("level_{}_MiB", level)] = PeakMebibytes("self");
    }
    state.counters["empty_MiB"] = empty;
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Lexora
