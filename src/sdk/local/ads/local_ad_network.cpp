#include "sdk/local/ads/local_ad_network.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"

namespace Sdk {
namespace {

constexpr float RefreshSeconds = 30;

std::vector<std::string> ModesWith(const std::vector<std::string>& extra) {
  std::vector<std::string> modes{"ok", "fail", "cancel", "silent", "fail_display", "fail_start"};
  modes.insert(modes.end(), extra.begin(), extra.end());
  return modes;
}

// Dollars for one showing; banners and medium rectangles share the lowest rate.
double RevenueOf(AdKind kind) {
  if (kind == AdKind::Rewarded) return 0.02;
  return kind == AdKind::Interstitial ? 0.01 : 0.001;
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(std::string name, std::string label,
                               const std::vector<std::string>& extraModes)
    : StandIn(std::move(name), ModesWith(extraModes)), _label(std::move(label)) {}

bool LocalAdNetwork::HasFill() const { return Mode() != "fail" && Application::IsOnline(); }

void LocalAdNetwork::StartNetwork(std::function<void()> onStarted) {
  Record("Start");
  // Thrown at once to the caller, after the start was recorded; `onStarted` is then not called.
  if (Mode() == "fail_start") throw std::runtime_error(Name() + " could not start");
  Later([this, onStarted = std::move(onStarted)] {
    // Set before the callback, which may already ask whether the network has started.
    _started = true;
    onStarted();
  });
}

LocalAdUnit::LocalAdUnit(LocalAdNetwork& network, AdKind kind, std::string id)
    : _network(network),
      _kind(kind),
      _info{.networkName = "Local",
            .adUnitId = std::move(id),
            .revenue = RevenueOf(kind),
            .revenuePrecision = "exact"} {}

LocalAdUnit::~LocalAdUnit() {
  if (_panel) _panel->Destroy();
}

// Captures a weak reference, so a waiting answer doesn't prolong the unit's life, and locks it
// only while the answer runs.
std::function<void()> LocalAdUnit::WhileAlive(std::function<void()> answer) {
  return [self = Ref(this), answer = std::move(answer)] {
    // A listener may drop the unit.
    if (const auto held = self.Lock()) answer();
  };
}

void LocalAdUnit::Load() {
  _network->Later(WhileAlive([this] { OnLoadAnswered(); }));
}

void LocalAdUnit::OnLoadAnswered() {
  _loaded = _network->HasFill();
  // A new load is a new ad, which may pay again.
  _paid = false;
  _info.placement.clear();
  if (_loaded) {
    _events.loaded.OnNext(_info);
  } else {
    _events.loadFailed.OnNext(_info.adUnitId, "No fill");
  }
  // Runs after a failed load too, and then takes the previous ad off the screen.
  Redraw();
}

void LocalAdUnit::ShowFullScreen(const std::string& placement) {
  // Takes the ad out of stock before the mode is looked at, so even a failed or cancelled showing
  // needs a new load.
  const bool wasLoaded = std::exchange(_loaded, false);
  // Not Later: the game waits for a shown ad to end, so even a silent network must answer.
  const auto nextFrame = [this](std::function<void()> answer) {
    NextFrame().WhenDone(WhileAlive(std::move(answer)));
  };
  const std::string& mode = _network->Mode();
  if (!wasLoaded || mode == "fail_display" || mode == "silent")
    return nextFrame([this] { _events.displayFailed.OnNext(); });
  if (mode == "cancel") return nextFrame([this] { _events.hidden.OnNext(); });

  // A copy, so the placement goes with this showing and doesn't stay in the unit's record.
  AdInfo shown = _info;
  shown.placement = placement;
  // Stays empty for an interstitial, which makes the panel offer Close at once instead of a
  // countdown.
  const auto onReward =
      _kind == AdKind::Rewarded ? WhileAlive([this] { _events.rewarded.OnNext(); }) : nullptr;
  AdPanels::ShowFullScreen(_network->NextCreative(), onReward,
                           WhileAlive([this] { _events.hidden.OnNext(); }));
  nextFrame([this, shown] { _events.revenuePaid.OnNext(shown); });
}

void LocalAdUnit::SetArea(Rect area) {
  _area = area;
  if (_panel) Redraw();
}

void LocalAdUnit::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) != visible) Redraw();
}

void LocalAdUnit::Redraw() {
  // The old panel goes first, so that two never overlap and a hidden or unloaded unit ends up with
  // none.
  if (const Ref<Node> previous = std::exchange(_panel, nullptr)) previous->DestroyImmediate();
  if (!_loaded || !_visible) return;

  // An ad pays once, when it is first seen.
  if (!std::exchange(_paid, true)) {
    // Picked once for each loaded ad: moving it, or hiding and showing it again, keeps the same
    // product.
    _creative = _network->NextCreative();
    _network->Later(WhileAlive([this] { _events.revenuePaid.OnNext(_info); }));
  }
  _panel = AdPanels::ShowInline(_creative, _area);
}

void LocalAdUnit::StartAutoRefresh() {
  _refreshing = {};
  RefreshAsync(this, _refreshing.Token()).Forget();
}

Task<> LocalAdUnit::RefreshAsync(Ref<LocalAdUnit> unit, CancellationToken token) {
  for (;;) {
    co_await Delay(RefreshSeconds, token);
    // Replaces an ad that is on screen and retries after a failed load. An ad that is loaded but
    // hidden is kept for when it is shown.
    if (unit->_panel || !unit->_loaded) unit->Load();
  }
}

Rect AreaAt(Vec2 anchor, Vec2 size) {
  // Shares out the free space: anchor 0 puts none of it before the area, 0.5 half and 1 all of it.
  // An area as wide as the canvas starts at x 0 for any anchor.
  const Vec2 corner = (CanvasSize - size) * anchor;
  return {corner, corner + size};
}

Rect AreaFromTopLeft(Vec2 offset, Vec2 size) {
  // Canvas y grows upwards while the offset counts down. On a canvas 2000 high, offset 60 and
  // height 750 put the bottom edge at 1190.
  const Vec2 corner{offset.x, CanvasSize.y - offset.y - size.y};
  return {corner, corner + size};
}

}  // namespace Sdk
