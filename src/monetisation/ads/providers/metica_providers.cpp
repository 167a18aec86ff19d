/*
 * Settles at construction who serves full-screen ads: this SDK, or the provider being wrapped. The
 * choice is read once from MeticaInitializer, so its Initialize must have finished first; until
 * then the answer is false and the wrapper passes through for good. Afterwards a null `_inner` is
 * what marks a takeover, and HasAd, Show and Dispose branch on it.
 */
#include "monetisation/ads/providers/metica_providers.h"

#include "engine/platform/device.h"
#include "monetisation/ads/providers/max_providers.h"

namespace Corvane {

Task<> MeticaInitializer::Initialize(std::string templateName) {
  // The flag is set after the await, so if the start throws, a later call tries again.
  if (_initialized) co_return;
  _sdk->CreateSceneObject(templateName);
  _sdk->SetCurrentUserId(Application::DeviceId());
  _isMeticaEnabled = co_await _sdk->StartAsync();
  _initialized = true;
}

AdImpressionData MeticaImpressionData::Create(const Sdk::IAdMonetisation& sdk,
                                              const Sdk::IAdMonetisation::Ad& ad, AdFormat format) {
  return MaxImpressionData::Create(sdk.ToAdInfo(ad), format);
}

MeticaFullScreenProvider::MeticaFullScreenProvider(std::shared_ptr<IFullScreenAd> inner,
                                                   const MeticaInitializer& initializer,
                                                   const Sdk::IAdMediation& mediation, AdFormat format)
    : FullScreenProvider(format), _sdk(initializer.GetSdk()), _inner(std::move(inner)) {
  initializer.IsMeticaEnabled() ? TakeOver() : PassThrough(mediation.Events(_kind));
}

void MeticaFullScreenProvider::TakeOver() {
  // `_inner` must not be null on entry. It is cleared before the old provider is disposed, and the
  // temporary keeps that object alive until Dispose returns.
  std::exchange(_inner, nullptr)->Dispose();
  Listen(_sdk->Events(_kind), [this](const Sdk::IAdMonetisation::Ad& ad) {
    return MeticaImpressionData::Create(*_sdk, ad, _format);
  });
  // Comes after Listen, so that even an immediate answer finds its subscribers. From here
  // OnLoaded, OnLoadFailed and OnEnded keep the stock.
  Load();
}

// Listen is not called here: the base would otherwise retry and reload through this SDK while the
// wrapped provider does its own loading.
void MeticaFullScreenProvider::PassThrough(const Sdk::AdEvents<Sdk::AdInfo>& mediationEvents) {
  Forward(*_inner);
  _disposables += _inner->IsLoaded().Subscribe([this](bool loaded) { _isLoaded.SetValue(loaded); });
  _disposables += _inner->IsShowing().Subscribe([this](bool showing) { _isShowing.SetValue(showing); });

  // Taken from the mediation's own events because IFullScreenAd exposes neither the ad's details
  // nor the load error. A paid impression is what counts as a successful show.
  _disposables += mediationEvents.loaded.Subscribe(
      [this](const Sdk::AdInfo& ad) { _sdk->NotifyLoadSuccess(_sdk->FromAdInfo(ad)); });
  _disposables += mediationEvents.loadFailed.Subscribe(
      [this](const std::string& unit, const std::string& error) { _sdk->NotifyLoadFailed(unit, error); });
  _disposables += mediationEvents.revenuePaid.Subscribe(
      [this](const Sdk::AdInfo& ad) { _sdk->NotifyShowSuccess(_sdk->FromAdInfo(ad)); });
}

bool MeticaFullScreenProvider::HasAd(bool doRequest) {
  return _inner ? _inner->HasAd(doRequest) : FullScreenProvider::HasAd(doRequest);
}

// After a takeover the placement goes no further than Display, which ignores it.
void MeticaFullScreenProvider::Show(const std::string& placement) {
  _inner ? _inner->Show(placement) : FullScreenProvider::Show(placement);
}

void MeticaFullScreenProvider::Dispose() {
  // Drops the forwarding subscriptions first, so nothing the wrapped ad raises while it is
  // disposed is passed on.
  FullScreenProvider::Dispose();
  if (_inner) _inner->Dispose();
}

void MeticaTestIntegration::OnStart() {
  _sdk->SetCurrentUserId("metica-force-test");
  _sdk->LogInstall();
  _sdk->LogLogin();
  // Compares the exact dynamic type: a derived component still logs both events but does not
  // request the dispatch.
  if (typeid(*this) == typeid(MeticaTestIntegration)) _sdk->RequestDispatchEvents();
}

}  // namespace Corvane
