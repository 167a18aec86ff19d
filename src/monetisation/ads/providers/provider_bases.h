/*
 * Holds what the ad providers share whichever SDK they use. A derived class calls Listen with its
 * SDK's events and a function that turns a paid ad into AdImpressionData; the events then drive
 * the flags, the reward signal and the impressions. The subscriptions capture a plain `this` and
 * live in `_disposables`, so Dispose has to run before the object goes away.
 */
#pragma once

#include "monetisation/api/i_ad.h"
#include "sdk/ads/ad_mediation.h"
#include "utility/async/task_utility.h"

namespace Corvane {

// Maps by name, so the two enums need not agree in order or value. The last return is reached only
// by a value outside the enumerators.
constexpr Sdk::AdKind ToAdKind(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return Sdk::AdKind::Banner;
    case AdFormat::Interstitial:
      return Sdk::AdKind::Interstitial;
    case AdFormat::Rewarded:
      return Sdk::AdKind::Rewarded;
    case AdFormat::Mrec:
      return Sdk::AdKind::Mrec;
  }
  return Sdk::AdKind::Banner;
}

// Keeps one full-screen ad in stock: loads the next when one is over, and retries with a back-off.
class FullScreenProvider : public FullScreenAdBase {
 public:
  bool HasAd(bool doRequest) override;
  void Show(const std::string& placement) override;
  void Dispose() override;

 protected:
  explicit FullScreenProvider(AdFormat format) : _format(format), _kind(ToAdKind(format)) {}

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  // Called by Show after IsShowing has turned true. The hidden or displayFailed event must follow,
  // or the flag stays up and no next ad is loaded.
  virtual void Display(const std::string& placement) = 0;

  template <class Ad, class ToImpression>
  void Listen(const Sdk::AdEvents<Ad>& events, ToImpression toImpression) {
    _disposables += events.loaded.Subscribe([this] { OnLoaded(); });
    _disposables += events.loadFailed.Subscribe([this] { OnLoadFailed(); });
    // A failed display ends like a closed ad, so the flags fall and the next load starts in both
    // cases.
    _disposables += events.displayFailed.Subscribe([this] { OnEnded(); });
    _disposables += events.hidden.Subscribe([this] { OnEnded(); });
    if (_format == AdFormat::Rewarded)
      _disposables += events.rewarded.Subscribe([this] { _onReward.OnNext(); });
    _disposables += events.revenuePaid.Subscribe(
        [this, toImpression](const Ad& ad) { _onImpression.OnNext(toImpression(ad)); });
  }
  void OnLoaded();
  void OnLoadFailed();
  // Closed, or failed to appear: whoever waits for an interstitial goes on either way.
  void OnEnded();

  const AdFormat _format;
  const Sdk::AdKind _kind;

 private:
  CancellableTask _retryDisposable;
  // The exponent of the next delay less one, capped in OnLoadFailed. At 2, the next failure makes
  // it 3 and waits 8 seconds.
  int _retryAttempt = 0;
};

// A banner or medium rectangle. Its SDK reloads it; nothing is retried here.
class OnScreenProvider : public AdBase {
 public:
  void Dispose() override;

 protected:
  template <class Ad, class ToImpression>
  void Listen(const Sdk::AdEvents<Ad>& events, ToImpression toImpression) {
    _disposables += events.loaded.Subscribe([this] {
      _isLoaded.SetValue(true);
      OnLoaded();
    });
    _disposables += events.loadFailed.Subscribe([this](const std::string&, const std::string& error) {
      // The hook runs before the flag falls, so an override can still see whether an ad had been
      // loaded.
      OnLoadFailed(error);
      _isLoaded.SetValue(false);
    });
    _disposables += events.revenuePaid.Subscribe(
        [this, toImpression](const Ad& ad) { _onImpression.OnNext(toImpression(ad)); });
  }
  virtual void OnLoaded() {}
  virtual void OnLoadFailed(const std::string&) {}
};

}  // namespace Corvane
