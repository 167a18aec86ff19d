#pragma once

#include <functional>
#include <string>

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

struct AdImpressionData;
struct AdsSettings;

// One close or reward callback is pending at a time: a new request drops the previous one's.
class IAdsService : public virtual IService {
 public:
  using Callback = std::function<void()>;

  virtual const Observable<>& OnInitialized() const = 0;
  virtual const Observable<>& OnReceivedReward() const = 0;
  // The placement of every rewarded request, whether or not an ad follows.
  virtual const Observable<std::string>& OnAdClicked() const = 0;
  // Whether an interstitial was ready when one was asked for.
  virtual const Observable<bool>& OnInterstitialAttempt() const = 0;
  virtual const Observable<AdImpressionData>& OnImpression() const = 0;

  virtual AdsSettings& Settings() const = 0;
  virtual const ReactiveProperty<bool>& AdsEnabled() const = 0;
  // Ask anew each time: the property changes as the networks start and when ads are removed.
  virtual const ReactiveProperty<bool>& IsInterstitialReady() const = 0;
  virtual const ReactiveProperty<bool>& IsRewardedReady() const = 0;
  // The level gates.
  virtual bool CanShowRewarded() const = 0;
  virtual bool CanShowInterstitial() const = 0;
  virtual bool IsMeticaEnabled() const = 0;

  // Interstitials close and rewarded ads grant at once.
  virtual bool SkipAds() const = 0;
  virtual void SetSkipAds(bool skip) = 0;

  // Answers the previous wish, to be passed back by whoever hides the banner for a while.
  virtual bool ShowBanner(bool shouldShow) = 0;
  // For the rest of the run.
  virtual void DisableBanner() = 0;
  // `onClose` runs once: when the ad is over, or at once when there is none.
  virtual void ShowInterstitial(const std::string& placement, Callback onClose, bool skip) = 0;
  // `level` counts from 1.
  virtual void ShowInterstitial(int level, const std::string& placement, Callback onClose) = 0;
  // Calls back only when the reward is granted. The caller tests CanShowRewarded.
  virtual void ShowRewarded(const std::string& placement, Callback onRewardCallback) = 0;
  virtual void ShowMrec() = 0;
  // In screen pixels.
  virtual void ShowMrec(int x, int y) = 0;
  virtual void HideMrec() = 0;
  // Rewarded ads stay. Allowing the others again takes effect at the next start.
  virtual void DisableAds(bool shouldDisable) = 0;
};

}  // namespace Corvane
