/*
 * Runs the game without a window and lets a caller step it, look at the screen and touch it. The
 * constructor settles the data folder, builds the runtime and installs the game; Start may follow
 * once, and from then on time passes through Step, on which the waits and gestures rest. Screen
 * queries collect the visible graphics afresh and raycast against that snapshot, so they hold for
 * the current frame. Taps and drags turn window pixels into world points and queue them as pointer
 * input for the next frames.
 */
#include "drive/driver.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"

namespace Lexora {
namespace {

constexpr float FaintestVisible = 0.02f;

// What the game copies to the system clipboard, as calls.
class ClipboardStandIn : public Sdk::StandIn {
 public:
  ClipboardStandIn() : StandIn("clipboard", {"ok"}) {
    _watch = Device::Get().clipboardChanged.Subscribe(
        [this](const std::string& text) { Record("SetText", Sdk::Args()("text", text)); });
  }

 private:
  Subscription _watch;
};

RuntimeOptions RuntimeOptionsFor(const DriverOptions& options, const TempFolder* tempFolder) {
  RuntimeOptions runtime = Game::DefaultOptions();
  if (!options.assetsDir.empty()) runtime.assetsDir = options.assetsDir;
  // A temporary folder, when there is one, wins over the data folder in the options.
  runtime.dataDir = tempFolder ? tempFolder->Path() : options.dataDir;
  runtime.seed = options.seed;
  runtime.virtualClock = options.clock;
  runtime.echoLevel = options.echoLevel;
  return runtime;
}

std::vector<int> WholePixels(Rect pixels) {
  const auto whole = [](float value) { return Saturate(std::round(value)); };
  return {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.Width()), whole(pixels.Height())};
}

bool IsSeen(const VisibleGraphic& visible) {
  return visible.alpha >= FaintestVisible &&
         !visible.graphic->GetNode().WorldRect().Intersection(visible.clip).IsEmpty();
}

// The stage as it stands, collected once for any number of raycasts.
class Sight {
 public:
  explicit Sight(Vec2 size) : _viewport{size} {
    // The member initialisers have already filled _all by now. Filtering keeps its order, on which
    // the search from the back in IsReached relies.
    std::ranges::copy_if(_all, std::back_inserter(_targets), [](const VisibleGraphic& visible) {
      return visible.blocksRaycasts && visible.graphic->RaycastTarget();
    });
  }

  const std::vector<VisibleGraphic>& All() const { return _all; }
  std::vector<int> PixelsOf(const Node& node) const {
    return WholePixels(_viewport.ToPixels(node.WorldRect()));
  }

  ScreenItem ItemOf(const Selectable& control) const {
    const Node& owner = control.GetNode();
    ScreenItem item{owner.Name(), "", PixelsOf(owner), false};
    // Reached where a tap on it lands: whole pixels can move the centre of a control cut by a list's
    // edge off it.
    item.tappable = control.CanInteract() && IsReached(owner, _viewport.ToWorld(item.Center()));
    return item;
  }

 private:
  bool IsReached(const Node& owner, Vec2 point) const {
    // Graphics are listed back to front, so the first hit from the end is the one in front.
    const auto front =
        std::ranges::find_if(_targets.rbegin(), _targets.rend(),
                             [&](const VisibleGraphic& target) { return target.IsHitAt(point); });
    // The graphic hit may be a child of the control, such as its label, so what is compared is the
    // node that would take the press.
    return front != _targets.rend() && Input::PressTargetOf(&front->graphic->GetNode()).Get() == &owner;
  }

  Viewport _viewport;
  std::vector<VisibleGraphic> _all = CollectVisible();
  std::vector<VisibleGraphic> _targets;
};

}  // namespace

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "lexora-XXXXXX") {
  // mkdtemp writes the final name over the X's in place, so _path is the real folder only after
  // this call.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TempFolder::TempFolder(const std::string& original) : TempFolder() {
  // The delegated constructor has finished, so if the copy throws the destructor still runs and
  // removes the folder.
  std::filesystem::copy(original, _path, std::filesystem::copy_options::recursive);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure instead of throwing, which would end the program
  // from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

// Members are built in the order of the header: the folder before the runtime that uses its path.
// They are destroyed in reverse, so the folder outlives the runtime.
Driver::Driver(DriverOptions options)
    : _tempFolder(options.dataDir.empty() ? std::make_unique<TempFolder>() : nullptr),
      _size(options.size),
      _runtime(RuntimeOptionsFor(options, _tempFolder.get())) {
  Game::Install(_runtime, {.debug = options.debug});
  _clipboard = std::make_shared<ClipboardStandIn>();
  StandIns().Add(*_clipboard);
  StandIns().StartRecording();
  _soundWatch = AudioMixer::Get().played.Subscribe([this](const std::string& clip) {
    constexpr size_t Kept = 1000;
    // Only the latest 1000 clips are kept; the oldest makes room for the new one.
    if (_sounds.size() == Kept) _sounds.erase(_sounds.begin());
    _sounds.push_back(clip);
  });
}

// Defined here because the header only forward-declares IOffscreen, and unique_ptr needs the
// complete type to delete it.
Driver::~Driver() = default;

void Driver::SetLevelsWon(int count) {
  // Zero writes nothing, so the stored progress stays as it was.
  if (count == 0) return;
  const Preferences::Batch batch;
  Preferences& prefs = Preferences::Get();
  prefs.Set(ProgressKeys::VersionKey, Game::Version());
  // Tutorial progress is one ahead of the levels won: 3 wins store 4 here and 3 below.
  prefs.Set(ProgressKeys::TutorialProgressKey, count + 1);
  prefs.Set(NameOf(ProgressIntProp::CompletedLevelCount), count);
}

void Driver::Start() {
  // The flag is set before the game starts, so a start that throws cannot be tried again on this
  // driver.
  if (std::exchange(_started, true)) throw std::logic_error("The game has already started");
  Game::Start();
  Step();
}

void Driver::Step(int frames) {
  const auto step = [this] { _runtime.Step(FrameSeconds); };
  for (int i = 0; i < frames; ++i) _frameRunner ? _frameRunner(step) : step();
}

// Part of a frame counts as a whole one: 0.51 s is 30.6 and runs 31 frames. The small subtraction
// keeps a rounding error just above 30 from adding a frame.
void Driver::Wait(double seconds) { Step(Saturate(std::ceil(seconds * 60 - 1e-6))); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. With zero seconds it
  // is tested once and no frame runs.
  for (int frames = Saturate(seconds * 60); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Container& Driver::Services() const {
  const Ref<Container> scene = Scenes::Get().ActiveContainer();
  return scene ? *scene : _runtime.ProjectContainer();
}

Sdk::StandIns& Driver::StandIns() const { return *Services().Resolve<Sdk::StandIns>(); }

std::vector<std::string> Driver::TakeFaults() {
  std::vector<std::string> faults;
  const Logger& log = Logger::Get();
  // The history may hold fewer entries than were written since the last call: with 10 new ones and
  // 6 kept, those 6 are read.
  const size_t unseen = std::min(log.WrittenCount() - _logEntriesSeen, log.History().size());
  _logEntriesSeen = log.WrittenCount();
  for (size_t i = log.History().size() - unseen; i < log.History().size(); ++i) {
    const auto& [level, message] = log.History()[i];
    // A flow that catches everything reports a dead object as a plain error.
    if (level == LogLevel::Exception || message.find(DeadObjectError().what()) != message.npos)
      faults.push_back(message);
  }
  for (const auto& [key, value] : Preferences::Get().All()) {
    // A whole number stored as a real one reads as that number too.
    const int* whole = std::get_if<int>(&value);
    const float* real = std::get_if<float>(&value);
    // Values of other types count as zero. Balances have no mark like the log's, so one that stays
    // at -1 or below is reported on every call.
    const double amount = whole ? *whole : real ? *real : 0;
    if (key.starts_with(ProgressKeys::ResourceKey) && amount <= -1)
      faults.push_back(fmt::format("{} is {}", key, amount));
  }
  return faults;
}

std::vector<std::string> Driver::Views() const {
  std::vector<std::string> names;
  for (const Ref<UIView>& open : Services().Resolve<IUIService>()->OpenViews()) {
    const UIView& view = *open;
    names.push_back(ShortTypeName(typeid(view)));
  }
  return names;
}

std::vector<ScreenItem> Driver::Items() const {
  const Sight sight(_size);
  std::vector<ScreenItem> items;
  // Holds positions in items rather than pointers, which would dangle when the vector grows.
  std::map<const Selectable*, size_t> controls;

  for (const VisibleGraphic& visible : sight.All()) {
    if (!IsSeen(visible)) continue;
    const Node& node = visible.graphic->GetNode();
    const Ref<Selectable> control = node.GetInParent<Selectable>();
    // The size is read before the push, so it is the index the new item gets. Later graphics of
    // the same control find it there and add no second item.
    if (control && controls.emplace(control.Get(), items.size()).second)
      items.push_back(sight.ItemOf(*control));

    auto* text = dynamic_cast<Text*>(visible.graphic);
    if (!text || text->GetText().empty() || text->Alpha() < FaintestVisible) continue;
    if (control) {
      ScreenItem& item = items[controls[control.Get()]];
      // Labels of one control are joined in drawing order: "Play" and "x2" become "Play x2".
      item.text += (item.text.empty() ? "" : " ") + text->GetText();
      item.clipped |= text->Metrics().clipped;
    } else {
      items.push_back({node.Name(), text->GetText(), sight.PixelsOf(node), false, text->Metrics().clipped});
    }
  }
  return items;
}

std::vector<ScreenItem> Driver::Tappables() const {
  const Sight sight(_size);
  std::vector<ScreenItem> items;
  std::set<const Selectable*> met;
  for (const VisibleGraphic& visible : sight.All()) {
    const Ref<Selectable> control = visible.graphic->GetNode().GetInParent<Selectable>();
    if (!control || met.contains(control.Get()) || !IsSeen(visible)) continue;
    // Marked only once a graphic of it is seen, so a hidden first graphic does not rule the
    // control out. The mark also limits it to one raycast.
    met.insert(control.Get());
    if (ScreenItem item = sight.ItemOf(*control); item.tappable) items.push_back(std::move(item));
  }
  return items;
}

std::optional<ScreenItem> Driver::FindTappable(const std::string& name) const {
  std::optional<ScreenItem> front;
  for (ScreenItem& item : Items()) {
    // Items run back to front, so each match replaces the one behind it.
    if (item.tappable && item.name == name) front = std::move(item);
  }
  return front;
}

void Driver::Shot(const std::string& path) {
  // Created by the first shot and reused by later ones.
  if (!_offscreen) _offscreen = CreateOffscreen(_size);
  Rasterizer::Get().SavePng(_offscreen->Draw(_runtime.Paint({_size})), path);
}

Vec2 Driver::ToPixel(Vec2 world) const { return Viewport{_size}.ToPixels(world); }

void Driver::Tap(const std::string& name) {
  const std::optional<ScreenItem> item = FindTappable(name);
  if (!item) throw std::invalid_argument("No tappable control is named " + name);
  // The same centre that ItemOf tested, so the tap goes where the control was found reachable.
  Tap(item->Center());
}

void Driver::Tap(Vec2 pixel) {
  const Vec2 point = Viewport{_size}.ToWorld(pixel);
  // Press and release are both queued before a frame runs, at the same point, so there is no
  // movement between them.
  Input::Get().PushPress(point);
  Input::Get().PushRelease(point);
  Step(2);
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
  constexpr int Moves = 5;
  const Vec2 from = Viewport{_size}.ToWorld(fromPixel), to = Viewport{_size}.ToWorld(toPixel);
  Input::Get().PushPress(from);
  Step();
  for (int move = 1; move <= Moves; ++move) {
    // One move per frame, at 0.2, 0.4 and so on up to 1, so the pointer is already at the target
    // when the release is queued. The whole drag takes seven frames.
    Input::Get().PushMove(Lerp(from, to, static_cast<float>(move) / Moves));
    Step();
  }
  Input::Get().PushRelease(to);
  Step();
}

}  // namespace Lexora
