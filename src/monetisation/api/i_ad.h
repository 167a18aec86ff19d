#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "monetisation/api/ad_records.h"
#include "utility/namespaces.h"

// Implemented by each network's providers, and by the mediators that choose among them.
namespace Corvane {

class IAd : public virtual Object, public IDisposable {
 public:
  virtual const Observable<AdImpressionData>& OnImpression() const = 0;
  virtual const ReactiveProperty<bool>& IsLoaded() const = 0;
};

class IFullScreenAd : public virtual IAd {
 public:
  virtual const ReactiveProperty<bool>& IsShowing() const = 0;
  // A rewarded ad has granted its reward; an interstitial is over, even if it never appeared.
  virtual const Observable<>& OnReward() const = 0;
  // With `doRequest`, a provider that has no ad starts loading one.
  virtual bool HasAd(bool doRequest) = 0;
  virtual void Show(const std::string& placement) = 0;
};

class IRewarded : public virtual IFullScreenAd {
 public:
  bool HasRewarded(bool doRequest) { return HasAd(doRequest); }
};

class IInterstitial : public virtual IFullScreenAd {
 public:
  bool HasInterstitial(bool doRequest) { return HasAd(doRequest); }
};

class IOnScreenAd : public virtual IAd {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IBanner : public virtual IOnScreenAd {
 public:
  // Width and height, as the SDK reports them.
  virtual const ReactiveProperty<Vec2>& Layout() const = 0;
};

class IMrec : public virtual IOnScreenAd {
 public:
  using IOnScreenAd::Show;
  // In screen pixels.
  virtual void Show(int x, int y) = 0;
};

// The state that providers and mediators keep alike.
class AdBase : public virtual IAd {
 public:
  const Observable<AdImpressionData>& OnImpression() const final { return _onImpression; }
  const ReactiveProperty<bool>& IsLoaded() const final { return _isLoaded; }
  void Dispose() override { _disposables.Dispose(); }

 protected:
  Subject<AdImpressionData> _onImpression;
  ReactiveProperty<bool> _isLoaded;
  DisposableBag _disposables;
};

class FullScreenAdBase : public AdBase, public virtual IFullScreenAd {
 public:
  const ReactiveProperty<bool>& IsShowing() const final { return _isShowing; }
  const Observable<>& OnReward() const final { return _onReward; }

 protected:
  // Passes on another ad's impressions and reward signal.
  void Forward(const IFullScreenAd& source) {
    _disposables +=
        source.OnImpression().Subscribe([this](const AdImpressionData& data) { _onImpression.OnNext(data); });
    _disposables += source.OnReward().Subscribe([this] { _onReward.OnNext(); });
  }

  ReactiveProperty<bool> _isShowing;
  Subject<> _onReward;
};

}  // namespace Corvane
