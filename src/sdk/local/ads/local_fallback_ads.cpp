/*
 * Plays the fallback ad SDK, where the caller holds ad objects instead of naming units in each
 * call. Each object wraps its own LocalAdUnit, records calls under the network's name and repeats
 * the unit's events with the revenue as an AdValue. Full-screen ads are handed out once loading
 * has been answered; views are handed out at once and loaded by the caller.
 */
#include "sdk/local/ads/local_fallback_ads.h"

namespace Sdk {
namespace {

// Revenue is given in millionths: 0.02 becomes 20000. Rounding matters because the product of
// doubles may fall just short of the whole number.
AdValue ValueOf(const AdInfo& ad) {
  return {std::llround(ad.revenue * 1e6), "USD", AdValuePrecision::Precise};
}

Vec2 OnCanvas(IFallbackAds::Size size) { return Vec2(size.width, size.height) * LocalAdNetwork::Density; }

template <class Interface>
class LocalAd : public Interface {
 public:
  LocalAd(LocalAdNetwork& network, AdKind kind, const std::string& id)
      : _unit(std::make_shared<LocalAdUnit>(network, kind, id)), _network(network), _kind(kind), _id(id) {
    // The forwarding lambdas point at `_events` of this very object, so it has to stay where it
    // was built.
    ForwardAdEvents(_unit->Events(), _events, &ValueOf, _disposables);
  }

  const AdEvents<AdValue>& Events() const override { return _events; }

 protected:
  LocalAdUnit& Call(const std::string& verb) {
    _network->Record(verb + NameOf(_kind), Args()("unit", _id));
    return *_unit;
  }

  std::shared_ptr<LocalAdUnit> _unit;

 private:
  Ref<LocalAdNetwork> _network;
  AdKind _kind;
  std::string _id;
  AdEvents<AdValue> _events;
  DisposableBag _disposables;
};

class LocalFullScreenAd : public LocalAd<IFallbackAds::FullScreenAd> {
 public:
  using LocalAd::LocalAd;

  void Load() { Call("Load").Load(); }
  bool CanShowAd() const override { return _unit->IsLoaded(); }
  void Show(std::function<void()> onReward) override {
    // Subscribed before the ad is shown, so the reward can't be missed. The member keeps the
    // subscription alive while the ad plays.
    if (onReward) _reward = Events().rewarded.Subscribe(std::move(onReward));
    Call("Show").ShowFullScreen("");
  }

 private:
  Subscription _reward;
};

class LocalView : public LocalAd<IFallbackAds::View> {
 public:
  // The kind follows from the height: 320 by 50 is 150 high on the canvas and a banner, while 300
  // by 250 is 750 high and a medium rectangle.
  LocalView(LocalAdNetwork& network, const std::string& id, Rect area)
      : LocalAd(network, area.Height() > AdPanels::BannerHeight ? AdKind::Mrec : AdKind::Banner, id) {
    Call("Create").SetArea(area);
    _unit->SetVisible(true);
    // The refresh also loads a unit that holds no ad, so a view gets one after the first interval
    // even without a call to Load.
    _unit->StartAutoRefresh();
  }

  void Load() override { Call("Load").Load(); }
  void Show() override { Call("Show").SetVisible(true); }
  void Hide() override { Call("Hide").SetVisible(false); }
  // Answers in canvas units, so a 320 by 50 view reports 960 by 150.
  Vec2 SizeInPixels() const override { return _unit->Area().Size(); }
};

}  // namespace

void LocalFallbackAds::SetPauseAppInBackground(bool pause) {
  Record("SetPauseAppInBackground", Args()("pause", pause));
}

void LocalFallbackAds::SetRaiseEventsOnMainThread(bool onMainThread) {
  Record("SetRaiseEventsOnMainThread", Args()("mainThread", onMainThread));
}

void LocalFallbackAds::SetRequestConfiguration(RequestConfiguration configuration) {
  Record("SetRequestConfiguration",
         Args()("personalized", configuration.personalized)("underAge", configuration.underAgeOfConsent));
}

void LocalFallbackAds::Load(AdKind kind, const std::string& unit, LoadCallback onLoaded) {
  const auto ad = std::make_shared<LocalFullScreenAd>(*this, kind, unit);
  // Must come before the Later below, which reads the outcome of this load.
  ad->Load();
  // Runs right after the unit's own answer.
  Later([ad, onLoaded = std::move(onLoaded)] {
    ad->CanShowAd() ? onLoaded(ad, "") : onLoaded(nullptr, "No fill");
  });
}

// FullWidth becomes the canvas width in density-independent units, rounded down; other widths pass
// unchanged. The height is 150 / 3 = 50.
IFallbackAds::Size LocalFallbackAds::GetAnchoredAdaptiveSize(int width) const {
  return {width == FullWidth ? static_cast<int>(CanvasSize.x / Density) : width,
          static_cast<int>(AdPanels::BannerHeight / Density)};
}

std::shared_ptr<IFallbackAds::View> LocalFallbackAds::CreateView(const std::string& unit, Size size,
                                                                 Position position) {
  // Follows the order of this interface's Position, which starts with top centre and bottom
  // centre, so the mediation's table can't be shared.
  constexpr std::array<Vec2, 7> Anchors{{{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};
  return std::make_shared<LocalView>(*this, unit,
                                     AreaAt(Anchors.at(static_cast<size_t>(position)), OnCanvas(size)));
}

std::shared_ptr<IFallbackAds::View> LocalFallbackAds::CreateView(const std::string& unit, Size size, int x,
                                                                 int y) {
  // The offset is taken in canvas units as it is; only the size is multiplied by the density.
  return std::make_shared<LocalView>(*this, unit, AreaFromTopLeft(Vec2(x, y), OnCanvas(size)));
}

}  // namespace Sdk
