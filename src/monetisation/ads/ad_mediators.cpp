/*
 * Makes several ad providers act as one, with the one added last asked first. Full-screen ads
 * count as loaded or showing when any provider is, and a show goes to the first that has an ad.
 * On-screen ads also remember whether they are wanted, so a provider that loads after `Show` still
 * appears. A loaded first choice takes over from the fallbacks.
 */
#include "monetisation/ads/ad_mediators.h"

namespace Corvane {

void FullScreenAdMediator::Add(IFullScreenAd& provider) {
  // Inserted at the front: adding A and then B gives the order B, A.
  _providers.emplace(_providers.begin(), provider);
  Forward(provider);
  _disposables += provider.IsLoaded().Subscribe([this] { MergeState(); });
  _disposables += provider.IsShowing().Subscribe([this] { MergeState(); });
}

void FullScreenAdMediator::MergeState() {
  _isLoaded.SetValue(
      std::ranges::any_of(_providers, [](const auto& one) { return one->IsLoaded().Value(); }));
  _isShowing.SetValue(
      std::ranges::any_of(_providers, [](const auto& one) { return one->IsShowing().Value(); }));
}

Ref<IFullScreenAd> FullScreenAdMediator::FirstReady(bool doRequest) const {
  // Stops at the first provider with an ad, so those behind it are not asked.
  for (const auto& provider : _providers) {
    if (provider->HasAd(doRequest)) return provider;
  }
  return {};
}

void FullScreenAdMediator::Show(const std::string& placement) {
  if (const auto provider = FirstReady(true)) provider->Show(placement);
}

void OnScreenAdMediator::Add(IOnScreenAd& provider) {
  _providers.emplace(_providers.begin(), provider);
  _disposables +=
      provider.OnImpression().Subscribe([this](const AdImpressionData& data) { _onImpression.OnNext(data); });
  _disposables += provider.IsLoaded().Subscribe([this] {
    _isLoaded.SetValue(static_cast<bool>(FirstLoaded()));
    Refresh();
  });
}

Ref<IOnScreenAd> OnScreenAdMediator::FirstLoaded() const {
  for (const auto& provider : _providers) {
    if (provider->IsLoaded().Value()) return provider;
  }
  return {};
}

// Runs whenever a provider's loaded state changes. It needs at least one provider, which holds
// because `Add` inserts before it subscribes.
void OnScreenAdMediator::Refresh() {
  const Ref<IOnScreenAd> serving = FirstLoaded();
  const Ref<IOnScreenAd> preferred = _providers.front();
  if (serving == preferred) {
    for (const auto& provider : _providers) {
      if (provider != preferred) provider->Hide();
    }
  } else {
    // The first choice has nothing loaded here, so it is hidden while a fallback, if there is one,
    // serves.
    preferred->Hide();
  }
  if (serving) _shouldShow ? ShowProvider(*serving) : serving->Hide();
}

void OnScreenAdMediator::Show() {
  _shouldShow = true;
  if (const auto provider = FirstLoaded()) ShowProvider(*provider);
}

void OnScreenAdMediator::Hide() {
  _shouldShow = false;
  for (const auto& provider : _providers) provider->Hide();
}

void BannerAdMediator::AddProvider(IBanner& provider) {
  Add(provider);
  _disposables += provider.Layout().Subscribe([this](Vec2 layout) { _layout.SetValue(layout); });
}

void MrecAdMediator::Show() {
  // Set before the base call, since `ShowProvider` reads it there and again on later refreshes.
  _customPosition.reset();
  OnScreenAdMediator::Show();
}

void MrecAdMediator::Show(int x, int y) {
  _customPosition = {x, y};
  OnScreenAdMediator::Show();
}

void MrecAdMediator::ShowProvider(IOnScreenAd& provider) {
  // The reference cast throws if a provider is not an `IMrec`, so only those may be added here.
  _customPosition ? dynamic_cast<IMrec&>(provider).Show(_customPosition->x, _customPosition->y)
                  : provider.Show();
}

}  // namespace Corvane
