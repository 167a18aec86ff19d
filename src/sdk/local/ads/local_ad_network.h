#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/local/ads/ad_panels.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

// What the three ad stand-ins share. The modes: "fail" has no ads to give, "cancel" closes a
// full-screen ad unseen, "fail_display" and "fail_start" fail at that step.
class LocalAdNetwork : public StandIn {
 public:
  // Canvas units to one density-independent unit.
  static constexpr float Density = 3;

  using StandIn::Later;
  using StandIn::Record;

  // Fails offline, too.
  bool HasFill() const;
  AdPanels::Creative NextCreative() { return {_label, _served++}; }

 protected:
  LocalAdNetwork(std::string name, std::string label, const std::vector<std::string>& extraModes = {});

  void StartNetwork(std::function<void()> onStarted);
  bool IsStarted() const { return _started; }

 private:
  std::string _label;
  size_t _served = 0;
  bool _started = false;
};

// One ad unit's stock and its place on screen.
class LocalAdUnit : public Object {
 public:
  LocalAdUnit(LocalAdNetwork& network, AdKind kind, std::string id);
  ~LocalAdUnit() override;

  const AdEvents<AdInfo>& Events() const { return _events; }
  bool IsLoaded() const { return _loaded; }
  void Load();
  void ShowFullScreen(const std::string& placement);

  // For banners and medium rectangles, which are on screen while loaded and visible.
  const Rect& Area() const { return _area; }
  void SetArea(Rect area);
  void SetVisible(bool visible);
  void StartAutoRefresh();

 private:
  void OnLoadAnswered();
  void Redraw();
  // Static, or the loop would keep the unit alive.
  static Task<> RefreshAsync(Ref<LocalAdUnit> unit, CancellationToken token);
  // The answer is dropped when the unit has gone.
  std::function<void()> WhileAlive(std::function<void()> answer);

  Ref<LocalAdNetwork> _network;
  AdKind _kind;
  AdInfo _info;
  AdEvents<AdInfo> _events;
  AdPanels::Creative _creative;
  Rect _area;
  Ref<Node> _panel;
  CancellationTokenSource _refreshing;
  bool _loaded = false;
  bool _visible = false;
  bool _paid = false;
};

// The area of that size which touches the canvas at `anchor`: (0.5, 0) is the bottom centre.
Rect AreaAt(Vec2 anchor, Vec2 size);
// The same by its top left corner, measured from the canvas's.
Rect AreaFromTopLeft(Vec2 offset, Vec2 size);

// Passes every event on, with the ad in the record of the receiving SDK.
template <class Ad, class Convert>
void ForwardAdEvents(const AdEvents<AdInfo>& from, AdEvents<Ad>& to, Convert convert, DisposableBag& bag) {
  bag += from.loaded.Subscribe([&to, convert](const AdInfo& ad) { to.loaded.OnNext(convert(ad)); });
  bag += from.loadFailed.Subscribe(
      [&to](const std::string& unit, const std::string& error) { to.loadFailed.OnNext(unit, error); });
  bag += from.displayFailed.Subscribe([&to] { to.displayFailed.OnNext(); });
  bag += from.hidden.Subscribe([&to] { to.hidden.OnNext(); });
  bag += from.rewarded.Subscribe([&to] { to.rewarded.OnNext(); });
  bag += from.revenuePaid.Subscribe([&to, convert](const AdInfo& ad) { to.revenuePaid.OnNext(convert(ad)); });
}

}  // namespace Sdk
