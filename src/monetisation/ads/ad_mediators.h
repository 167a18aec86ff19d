#pragma once

#include <optional>
#include <vector>

#include "monetisation/api/i_ad.h"

// A mediator makes the providers of one format look like one. The provider added last is asked
// first. It does not own them: disposing it only ends its subscriptions.
namespace Corvane {

class FullScreenAdMediator : public FullScreenAdBase {
 public:
  bool HasAd(bool doRequest) override { return static_cast<bool>(FirstReady(doRequest)); }
  // Does nothing when no provider has an ad.
  void Show(const std::string& placement) override;

 protected:
  void Add(IFullScreenAd& provider);

 private:
  Ref<IFullScreenAd> FirstReady(bool doRequest) const;
  void MergeState();

  std::vector<Ref<IFullScreenAd>> _providers;
};

class RewardedAdMediator final : public FullScreenAdMediator, public IRewarded {
 public:
  void AddProvider(IRewarded& provider) { Add(provider); }
};

class InterstitialAdMediator final : public FullScreenAdMediator, public IInterstitial {
 public:
  void AddProvider(IInterstitial& provider) { Add(provider); }
};

// The preferred provider's ad replaces a fallback's as soon as it loads.
class OnScreenAdMediator : public AdBase, public virtual IOnScreenAd {
 public:
  void Show() override;
  void Hide() override;

 protected:
  void Add(IOnScreenAd& provider);
  virtual void ShowProvider(IOnScreenAd& provider) { provider.Show(); }

 private:
  Ref<IOnScreenAd> FirstLoaded() const;
  void Refresh();

  std::vector<Ref<IOnScreenAd>> _providers;
  bool _shouldShow = false;
};

class BannerAdMediator final : public OnScreenAdMediator, public IBanner {
 public:
  void AddProvider(IBanner& provider);
  const ReactiveProperty<Vec2>& Layout() const override { return _layout; }

 private:
  ReactiveProperty<Vec2> _layout;
};

class MrecAdMediator final : public OnScreenAdMediator, public IMrec {
 public:
  void AddProvider(IMrec& provider) { Add(provider); }
  void Show() override;
  void Show(int x, int y) override;

 private:
  void ShowProvider(IOnScreenAd& provider) override;

  std::optional<glm::ivec2> _customPosition;
};

}  // namespace Corvane
