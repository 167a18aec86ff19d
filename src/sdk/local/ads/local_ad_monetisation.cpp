/*
 * Plays the monetisation SDK with two fixed units, one for interstitials and one for rewarded ads.
 * The constructor creates both and converts their events to this SDK's Ad record. Loading and
 * showing are recorded and passed to the unit, while the notifications are merely recorded.
 */
#include "sdk/local/ads/local_ad_monetisation.h"

namespace Sdk {

LocalAdMonetisation::LocalAdMonetisation()
    : LocalAdNetwork("ad_monetisation", "Monetisation stand-in", {"holdout"}) {
  for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    // Map elements don't move when others are added, so the forwarding lambdas may keep a
    // reference to this slot's events.
    Slot& slot = _slots[kind];
    slot.unit = std::make_shared<LocalAdUnit>(*this, kind, "monetisation-" + NameOf(kind));
    ForwardAdEvents(
        slot.unit->Events(), slot.events, [this](const AdInfo& info) { return FromAdInfo(info); },
        _forwarding);
  }
}

void LocalAdMonetisation::CreateSceneObject(const std::string& templateName) {
  Record("CreateSceneObject", Args()("template", templateName));
}

void LocalAdMonetisation::SetCurrentUserId(const std::string& userId) {
  Record("SetCurrentUserId", Args()("id", userId));
}

// Not a coroutine: in "fail_start" mode the exception leaves this call directly and doesn't travel
// in the task. The task yields false for "holdout" and true for other modes that get an answer.
Task<bool> LocalAdMonetisation::StartAsync() {
  const CompletionSource<bool> serves;
  StartNetwork([this, serves] { serves.TrySetResult(Mode() != "holdout"); });
  return serves.GetTask();
}

void LocalAdMonetisation::Load(AdKind kind) {
  Record("Load" + NameOf(kind));
  _slots.at(kind).unit->Load();
}

void LocalAdMonetisation::Show(AdKind kind) {
  Record("Show" + NameOf(kind));
  _slots.at(kind).unit->ShowFullScreen("");
}

void LocalAdMonetisation::NotifyLoadSuccess(const Ad& ad) {
  Record("NotifyLoadSuccess", Args()("unit", ad.adUnitId));
}

void LocalAdMonetisation::NotifyLoadFailed(const std::string& unit, const std::string& message) {
  Record("NotifyLoadFailed", Args()("unit", unit)("message", message));
}

void LocalAdMonetisation::NotifyShowSuccess(const Ad& ad) {
  Record("NotifyShowSuccess", Args()("unit", ad.adUnitId)("revenue", ad.revenue));
}

AdInfo LocalAdMonetisation::ToAdInfo(const Ad& ad) const {
  return {ad.networkName, ad.adUnitId, ad.placementTag, ad.revenue, ""};
}

// The revenue precision isn't carried over, so an AdInfo converted to Ad and back loses the unit's
// "exact".
IAdMonetisation::Ad LocalAdMonetisation::FromAdInfo(const AdInfo& info) const {
  return {info.networkName, info.adUnitId, info.placement, info.revenue};
}

}  // namespace Sdk
