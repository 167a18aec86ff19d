/*
 * Plays the mediation SDK by mapping its calls to LocalAdUnit objects. Nearly every call about a
 * unit goes through Call, which records it, finds or creates the unit and hands it over for the
 * actual work. The events of all units of one kind flow into one shared set of subjects, where
 * listeners tell the units apart by the ad's id. Positions and sizes are turned into canvas areas
 * here, and the units draw themselves in them.
 */
#include "sdk/local/ads/local_ad_mediation.h"

namespace Sdk {
namespace {

// 300 by 250 density-independent units, which is 900 by 750 on the canvas.
constexpr Vec2 MrecSize{300 * LocalAdNetwork::Density, 250 * LocalAdNetwork::Density};

// Indexed by the enum's value, so the table must keep the order of Position. Anchors run from (0,
// 0) at the bottom left to (1, 1) at the top right, and a value past the ninth entry makes `at`
// throw.
Vec2 AnchorOf(IAdMediation::Position position) {
  constexpr std::array<Vec2, 9> Anchors{
      {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
  return Anchors.at(static_cast<size_t>(position));
}

}  // namespace

LocalAdUnit& LocalAdMediation::Call(const std::string& verb, AdKind kind, const std::string& unit,
                                    Args args) {
  Record(verb + NameOf(kind), args("unit", unit));
  // The lookup inserts an empty pointer for a new key, and the code below fills it through this
  // reference. The kind is part of the key, so one id used for two kinds means two units.
  std::shared_ptr<LocalAdUnit>& found = _units[{kind, unit}];
  if (!found) {
    found = std::make_shared<LocalAdUnit>(*this, kind, unit);
    ForwardAdEvents(found->Events(), _events[static_cast<size_t>(kind)], std::identity(), _forwarding);
  }
  return *found;
}

void LocalAdMediation::SetVerboseLogging(bool verbose) {
  Record("SetVerboseLogging", Args()("verbose", verbose));
}

void LocalAdMediation::SetHasUserConsent(bool hasConsent) {
  Record("SetHasUserConsent", Args()("consent", hasConsent));
}

void LocalAdMediation::SetTestDeviceIds(const std::vector<std::string>& advertisingIds) {
  Record("SetTestDeviceIds", Args()("ids", advertisingIds));
}

void LocalAdMediation::Load(AdKind kind, const std::string& unit) { Call("Load", kind, unit).Load(); }

// Uses `find`, so asking about an unknown unit neither creates nor records it and answers false.
bool LocalAdMediation::IsReady(AdKind kind, const std::string& unit) const {
  const auto found = _units.find({kind, unit});
  return found != _units.end() && found->second->IsLoaded();
}

void LocalAdMediation::Show(AdKind kind, const std::string& unit, const std::string& placement) {
  Call("Show", kind, unit, Args()("placement", placement)).ShowFullScreen(placement);
}

// The area is set before loading, so the first panel is drawn in the right place. The banner stays
// hidden until ShowView, and `adaptive` is only recorded.
void LocalAdMediation::CreateBanner(const std::string& unit, Position position, bool adaptive) {
  LocalAdUnit& banner = Call("Create", AdKind::Banner, unit,
                             Args()("position", static_cast<int>(position))("adaptive", adaptive));
  // Kept for SetBannerWidth, which is given no position and has to place the banner again.
  _bannerAnchor = AnchorOf(position);
  banner.SetArea(AreaAt(_bannerAnchor, {CanvasSize.x, AdPanels::BannerHeight}));
  banner.Load();
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& unit) {
  Call("AutoRefresh", AdKind::Banner, unit).StartAutoRefresh();
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
  Call("Configure", AdKind::Banner, unit, Args()(key, value));
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& unit, Color color) {
  Call("Configure", AdKind::Banner, unit, Args()("background", color));
}

// Width 320 becomes 960 canvas units; the height stays at that of a banner.
void LocalAdMediation::SetBannerWidth(const std::string& unit, int width) {
  Call("Configure", AdKind::Banner, unit, Args()("width", width))
      .SetArea(AreaAt(_bannerAnchor, {static_cast<float>(width) * Density, AdPanels::BannerHeight}));
}

Rect LocalAdMediation::GetBannerLayout(const std::string& unit) const {
  const auto found = _units.find({AdKind::Banner, unit});
  return found != _units.end() ? found->second->Area() : Rect{};
}

void LocalAdMediation::CreateMrec(const std::string& unit, Position position) {
  LocalAdUnit& mrec = Call("Create", AdKind::Mrec, unit, Args()("position", static_cast<int>(position)));
  mrec.SetArea(AreaAt(AnchorOf(position), MrecSize));
  mrec.Load();
}

void LocalAdMediation::UpdateMrecPosition(const std::string& unit, Position position) {
  Call("Move", AdKind::Mrec, unit, Args()("position", static_cast<int>(position)))
      .SetArea(AreaAt(AnchorOf(position), MrecSize));
}

// Counts from the top left corner with y downwards, in density-independent units: (10, 20) is 30
// right and 60 down on the canvas.
void LocalAdMediation::UpdateMrecPosition(const std::string& unit, int x, int y) {
  Call("Move", AdKind::Mrec, unit, Args()("x", x)("y", y))
      .SetArea(AreaFromTopLeft(Vec2(x, y) * Density, MrecSize));
}

void LocalAdMediation::ShowView(AdKind kind, const std::string& unit) {
  Call("Show", kind, unit).SetVisible(true);
}

void LocalAdMediation::HideView(AdKind kind, const std::string& unit) {
  Call("Hide", kind, unit).SetVisible(false);
}

void LocalAdMediation::DestroyView(AdKind kind, const std::string& unit) {
  Call("Destroy", kind, unit);
  // Dropping the unit also takes its panel off the screen, and load answers still on their way are
  // discarded.
  _units.erase({kind, unit});
}

}  // namespace Sdk
