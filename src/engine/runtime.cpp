/*
 * Builds the engine's parts and drives them a frame at a time. Step advances the clocks, then runs
 * input, ticks, tasks, tweens and the stage in a fixed order; Paint or PaintChanges then turns the
 * stage into a draw list. PaintChanges measures from the moment Step began, so it belongs after
 * Step in the same frame. Quit takes everything down once, and the destructor goes through it too.
 */
#include "engine/runtime.h"

#include "engine/assets/assets.h"
#include "engine/assets/string_tables.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/inject/tick_manager.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

// A frame whose step and painting took less than this has time to rasterise a picture ahead.
constexpr auto SpareFrame = std::chrono::microseconds(300);

}  // namespace

// Members are built in the order declared and destroyed in reverse, so each may use those above
// it: the preferences open inside the data folder, and the scenes are given the project container.
// Moving one can break this without a compile error.
struct Runtime::Parts {
  explicit Parts(const RuntimeOptions& options)
      : logger(options.echoLevel),
        dataFolder(options.dataDir.empty() ? nullptr : std::make_unique<DataFolder>(options.dataDir)),
        preferences(dataFolder ? OpenPreferenceStorage(options.dataDir + "/preferences.db") : nullptr),
        clock(options.virtualClock),
        random(options.seed),
        assets(options.assetsDir) {}

  Logger logger;
  std::unique_ptr<DataFolder> dataFolder;
  Preferences preferences;
  WallClock clock;
  SharedRandom random;
  AssetRoot assets;
  GameTime time;
  Device device;
  StringTables strings;
  std::unique_ptr<Rasterizer> rasterizer = Rasterizer::Create();
  // What the texts of a language no longer held need goes with it.
  Subscription heldLanguages =
      strings.OnChanged().Subscribe([this] { rasterizer->KeepLanguages(strings.HeldLocales()); });
  Painter painter;
  ArtPrimer primer;
  AudioMixer mixer;
  Scheduler scheduler;
  Tweener tweener;
  Input input;
  Stage stage;
  std::shared_ptr<TickManager> ticks = std::make_shared<TickManager>();
  std::shared_ptr<Container> project = std::make_shared<Container>();
  Scenes scenes{*project};
};

Runtime::Runtime(const RuntimeOptions& options) : _parts(std::make_unique<Parts>(options)) {
  _parts->device.version = options.version;
  _parts->device.dataDir = options.dataDir;
  _parts->scheduler.SetDeterministic(options.virtualClock.has_value());
  _parts->project->Bind<TickManager>(_parts->ticks);
  _parts->strings.Load();
}

Runtime::~Runtime() { Quit(); }

Container& Runtime::ProjectContainer() const { return *_parts->project; }

void Runtime::Step(float seconds) {
  if (_hasQuit) return;
  _stepBegan = std::chrono::steady_clock::now();
  Parts& parts = *_parts;
  GameTime& time = parts.time;
  ++time.frame;
  time.real += time.unscaledDelta = seconds;
  time.scaled += time.delta = seconds * time.scale;
  parts.clock.Advance(FromSeconds(seconds));

  Log::Guard([&] { parts.input.Update(); });
  // Time too short for a fixed step is carried to the next frame. If FixedDeltaTime were 0.02, a
  // frame of 0.05 would run two steps and leave 0.01 owed. The debt grows by scaled time, so at a
  // scale of 0 no fixed step runs.
  for (_fixedTimeOwed += time.delta; _fixedTimeOwed >= Time::FixedDeltaTime;
       _fixedTimeOwed -= Time::FixedDeltaTime) {
    Log::Guard([&] { parts.ticks->fixed.Run(); });
  }
  parts.scheduler.Update();
  Log::Guard([&] { parts.ticks->update.Run(); });
  parts.stage.Update();
  parts.tweener.Update();
  Log::Guard([&] { parts.ticks->late.Run(); });
  parts.stage.LateUpdate();
  // Destroyed nodes go and a pending scene comes in before layout, so that layout works on the
  // tree that will be painted.
  parts.stage.FlushDestroyed();
  parts.scenes.ApplyPendingActivation();
  parts.stage.UpdateLayout();
}

const DrawList& Runtime::Paint(const Viewport& viewport) {
  _parts->painter.Begin(viewport, std::nullopt);
  PaintStage(_parts->painter);
  return _parts->painter.End();
}

const DrawList* Runtime::PaintChanges(const Viewport& viewport) {
  Painter& painter = _parts->painter;
  if (!_parts->stage.TakeRedrawRequest()) {
    // A still frame is as good a time as any to rasterise ahead.
    _parts->primer.Prime(painter);
    return nullptr;
  }
  painter.Begin(viewport, std::chrono::milliseconds(4));
  PaintStage(painter);
  // Pictures are still missing when the time limit cut painting short. Without this request the
  // next call could find a still stage, return null and leave them out. Nothing has moved, so no
  // layout is asked for.
  if (!painter.IsComplete()) _parts->stage.Invalidate(false);
  // Pictures about to be shown are rasterised in a frame with time to spare: one that rasterised
  // nothing else and whose step and painting were quick.
  if (!painter.HasRasterised() && std::chrono::steady_clock::now() - _stepBegan < SpareFrame) {
    _parts->primer.Prime(painter);
  }
  return &painter.End();
}

void Runtime::SetFocus(bool focused) {
  // Setting the same focus again does nothing, so subscribers hear only of changes.
  if (std::exchange(_parts->device.focused, focused) == focused) return;
  _parts->device.focusChanged.OnNext(focused);
  if (!focused) _parts->preferences.Checkpoint();
}

void Runtime::Quit() {
  // The flag is set first, so a Quit called from one of the hooks below, or later by the
  // destructor, returns at once.
  if (std::exchange(_hasQuit, true)) return;
  Parts& parts = *_parts;
  SetFocus(false);
  parts.device.quitting.OnNext();
  parts.device.exit.Cancel();

  // Suspended frames go first, while everything their locals refer to is still alive.
  parts.scheduler.Shutdown();
  parts.scenes.Unload();
  parts.stage.Clear();
  parts.project->Dispose();
  parts.tweener.Clear();
  // Hooks that ran during the teardown may have started new tasks; these end here, and the
  // checkpoint after them takes in preferences the teardown changed.
  parts.scheduler.Shutdown();
  parts.preferences.Checkpoint();
}

}  // namespace Engine
