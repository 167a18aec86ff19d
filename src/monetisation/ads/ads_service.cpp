/*
 * Brings the ad networks up once consent is known and turns the game's requests into calls on one
 * mediator per format. OnInitializeAsync starts InitializeNetworksAsync in the background; it
 * builds the mediators and modules, then adds the fallback providers and lastly the mediation
 * SDK's, which are therefore asked first. A null mediator means its format is off, not built yet
 * or removed, so requests check for it. Rewards and interstitial closes come back through
 * subjects, and the caller's callback waits for them in _pendingCallback.
 */
#include "monetisation/ads/ads_service.h"

#include "engine/assets/string_tables.h"
#include "engine/platform/device.h"
#include "framework/progress/monetisation_keys.h"
#include "framework/system/i_system_service.h"
#include "monetisation/ads/providers/admob_providers.h"
#include "monetisation/ads/providers/max_providers.h"
#include "monetisation/ads/providers/metica_providers.h"
#include "monetisation/api/ads_settings.h"
#include "platform_services/api/i_consent_service.h"
#include "utility/platform/mobile_toast.h"
#include "utility/reactive/stream_utilities.h"

namespace Corvane {
namespace {

constexpr int HalfBannerWidth = 320;

Subscription Once(const Observable<>& stream, IAdsService::Callback callback) {
  return callback ? stream.Take(1).Subscribe(std::move(callback)) : Subscription();
}

Subscription Owning(std::shared_ptr<IDisposable> item) {
  return Subscription([item = std::move(item)] { item->Dispose(); });
}

}  // namespace

void AdsService::Construct(Ref<IConsentService> consentService, Ref<IProgressService> progressService,
                           Ref<Sdk::IFallbackAds> fallbackAds, Ref<Sdk::IAdMediation> mediation,
                           Ref<Sdk::IAdvertisingId> advertisingId, Ref<Sdk::IAdMonetisation> monetisation,
                           Ref<Container> container) {
  _consentService = std::move(consentService);
  _progressService = std::move(progressService);
  _fallbackAds = std::move(fallbackAds);
  _mediation = std::move(mediation);
  _advertisingId = std::move(advertisingId);
  _monetisation = std::move(monetisation);
  _container = std::move(container);
}

Task<> AdsService::OnInitializeAsync(CancellationToken) {
  _adsEnabled.SetValue(!GetAdsDisabled(*_progressService));
  _disposables += Subscription([this] { _pendingCallback.Dispose(); });
  // Start-up never waits for an ad network.
  InitializeNetworksAsync(LifetimeCancellationToken()).Forget();
  return {};
}

// Failures end here in the log. If the mediation SDK throws, the fallback providers added before
// it stay in their mediators, but _onInitialized is not raised.
Task<> AdsService::InitializeNetworksAsync(CancellationToken token) {
  try {
    Log::Info("[Ads] Waiting for consent");
    co_await WaitTrue(_consentService->IsResolved(), token);
    const bool personalized = _consentService->IsPersonalized().Value();
    const bool testMode = _settings->Config.TestMode;
    // Both run before any network is started, so a request that arrives meanwhile finds its
    // mediator, though without providers. Mediators go first because the modules' host carries the
    // interstitial one.
    BuildMediators();
    BuildModules();

    Log::Info("[Ads] Starting the fallback network");
    co_await AdmobInitializer::Initialize(_fallbackAds, personalized, _consentService->IsForFamily(), token);
    AddAdmobProviders(testMode);

    Log::Info("[Ads] Starting the mediation SDK");
    co_await MaxInitializer::Initialize(_mediation, _advertisingId, personalized, testMode, token);
    if (_settings->EnableMetica) {
      _metica = std::make_shared<MeticaInitializer>(_monetisation);
      co_await _metica->Initialize(_settings->MeticaTemplate);
    }
    AddMaxProviders();

    // Applies a banner request made while the networks were starting. The stored flag is already
    // the result of the level test, so a request refused then stays refused.
    ShowBanner(_shouldShowBanner);
    Log::Info("[Ads] Networks initialized");
    _onInitialized.OnNext();
  } catch (const OperationCancelled&) {
    // The game is quitting.
  } catch (const std::exception& failure) {
    Log::Error("[Ads] Network initialization failed: {}", failure.what());
  }
}

// Ties a mediator to the bag, whose end disposes it and nulls the field; the null checks elsewhere
// rely on that. The field is captured by reference, so it must be a member and not a local.
template <class Mediator>
void AdsService::Build(std::shared_ptr<Mediator>& field, DisposableBag& bag) {
  field = std::make_shared<Mediator>();
  bag += Owning(field);
  bag +=
      field->OnImpression().Subscribe([this](const AdImpressionData& data) { _onImpression.OnNext(data); });
  bag += Subscription([&field] { field.reset(); });
}

// Rewarded ads go into _disposables and are built even with ads disabled; the other formats go
// into _removableAdsDisposable, which DisableAds ends on its own.
void AdsService::BuildMediators() {
  Build(_rewarded, _disposables);
  _disposables += _rewarded->OnReward().Subscribe([this] { _onReceivedReward.OnNext(); });
  if (!_adsEnabled.Value()) return;

  if (_settings->EnableInterstitial) {
    Build(_interstitial, _removableAdsDisposable);
    _removableAdsDisposable += _interstitial->OnReward().Subscribe([this] { _onInterstitialEnded.OnNext(); });
  }
  if (_settings->EnableBanner) Build(_banner, _removableAdsDisposable);
  if (_settings->EnableMrec) Build(_mrec, _removableAdsDisposable);
}

void AdsService::BuildModules() {
  const AdsModuleHost host{*this, _interstitial.get(), *_container};
  for (const AdsModuleBuilder& build : _moduleBuilders) {
    if (auto module = build(host)) _disposables += Owning(std::move(module));
  }
}

// Mediators do not own providers, so _providers does. The returned reference survives the vector's
// growth, which moves the pointers and not the providers.
template <class Provider, class... Args>
Provider& AdsService::Keep(Args&&... args) {
  const auto provider = std::make_shared<Provider>(std::forward<Args>(args)...);
  _providers.push_back(provider);
  return *provider;
}

void AdsService::AddAdmobProviders(bool testMode) {
  Sdk::IFallbackAds& sdk = *_fallbackAds;
  const AdsData& units = _settings->Config.Admob;
  if (_rewarded) _rewarded->AddProvider(Keep<AdmobRewardedProvider>(sdk, units.RewardedId, testMode));
  if (_interstitial)
    _interstitial->AddProvider(Keep<AdmobInterstitialProvider>(sdk, units.InterstitialId, testMode));
  if (_banner) {
    _banner->AddProvider(Keep<AdmobBannerProvider>(sdk, units.BannerId, _settings->BannerPosition,
                                                   BannerWidthUnits(), testMode));
  }
  if (_mrec)
    _mrec->AddProvider(Keep<AdmobMrecProvider>(sdk, units.MrecId, _settings->MrecPosition, testMode));
}

// With Metica on, the plain provider is handed to the wrapper and the mediator gets just the
// wrapper, so it does not ask the plain one directly.
void AdsService::AddMaxProviders() {
  Sdk::IAdMediation& sdk = *_mediation;
  const AdsData& units = _settings->Config.AppLovin;
  if (_rewarded && _metica) {
    _rewarded->AddProvider(Keep<MeticaRewardedProvider>(
        std::make_shared<MaxRewardedProvider>(sdk, units.RewardedId), *_metica, sdk));
  } else if (_rewarded) {
    _rewarded->AddProvider(Keep<MaxRewardedProvider>(sdk, units.RewardedId));
  }
  if (_interstitial && _metica) {
    _interstitial->AddProvider(Keep<MeticaInterstitialProvider>(
        std::make_shared<MaxInterstitialProvider>(sdk, units.InterstitialId), *_metica, sdk));
  } else if (_interstitial) {
    _interstitial->AddProvider(Keep<MaxInterstitialProvider>(sdk, units.InterstitialId));
  }
  if (_banner) {
    _banner->AddProvider(
        Keep<MaxBannerProvider>(sdk, units.BannerId, _settings->BannerPosition, BannerWidthUnits()));
  }
  if (_mrec) _mrec->AddProvider(Keep<MaxMrecProvider>(sdk, units.MrecId, _settings->MrecPosition));
}

// 0 stands for no fixed width: the fallback banner then takes the full width, and the mediation
// banner leaves its width unset.
int AdsService::BannerWidthUnits() const {
  return _settings->BannerSize == BannerWidth::Half ? HalfBannerWidth : 0;
}

const ReactiveProperty<bool>& AdsService::IsInterstitialReady() const {
  return _interstitial ? _interstitial->IsLoaded() : _notReady;
}

const ReactiveProperty<bool>& AdsService::IsRewardedReady() const {
  return _rewarded ? _rewarded->IsLoaded() : _notReady;
}

// Cycle progress above 0 passes every level. Otherwise progress 4 passes level 5 (4 + 1 >= 5) but
// not level 6. The saturating sum keeps a progress at the integer limit from overflowing.
bool AdsService::HasReached(int level) const {
  return GetCyclesProgress(*_progressService) > 0 ||
         SaturatingAdd(GetLevelProgress(*_progressService), 1) >= level;
}

bool AdsService::CanShowRewarded() const { return HasReached(_settings->RewardedFromLevel); }

bool AdsService::CanShowInterstitial() const { return HasReached(_settings->FromLevel); }

bool AdsService::IsMeticaEnabled() const { return _metica && _metica->IsMeticaEnabled(); }

// Returns the earlier stored state, so a caller can put it back. With BannerFromLevel 5, progress
// 2 and no cycles, a request for true is stored as false (3 < 5) and hides the banner.
bool AdsService::ShowBanner(bool shouldShow) {
  const bool previous =
      std::exchange(_shouldShowBanner, shouldShow && HasReached(_settings->BannerFromLevel));
  if (_banner) _shouldShowBanner ? _banner->Show() : _banner->Hide();
  return previous;
}

// The field is cleared first, so a second call does nothing. The bag still holds the mediator and
// disposes it again when it ends, so its Dispose has to bear a repeat.
void AdsService::DisableBanner() {
  if (const auto banner = std::exchange(_banner, nullptr)) {
    banner->Hide();
    banner->Dispose();
  }
}

void AdsService::ShowInterstitial(const std::string& placement, Callback onClose, bool skip) {
  const bool ready = _interstitial && _interstitial->HasInterstitial(false);
  // Raised for skipped attempts too. A listener may remove the ads in response, which is why the
  // mediator is checked again below.
  _onInterstitialAttempt.OnNext(ready);
  if (skip || _skipAds || !ready || !_interstitial) {
    if (onClose) onClose();
    return;
  }
  // Subscribed before Show, since a provider with no ad to display can end within that call.
  _pendingCallback.SetDisposable(Once(_onInterstitialEnded, std::move(onClose)));
  _interstitial->Show(placement);
}

// Looks at the given level alone, unlike CanShowInterstitial: with FromLevel 5, level 4 skips the
// ad and runs onClose at once.
void AdsService::ShowInterstitial(int level, const std::string& placement, Callback onClose) {
  ShowInterstitial(placement, std::move(onClose), level < _settings->FromLevel);
}

void AdsService::ShowRewarded(const std::string& placement, Callback onRewardCallback) {
  _onAdClicked.OnNext(placement);
  // Has to precede the branches, because with _skipAds the reward is raised inside this call.
  _pendingCallback.SetDisposable(Once(_onReceivedReward, std::move(onRewardCallback)));
  if (_skipAds) {
    _onReceivedReward.OnNext();
  } else if (!Application::IsOnline()) {
    MobileToast::Show(LocalizedString{"UI", "no_internet_toast"}.Resolve(), true);
  } else if (_rewarded) {
    _rewarded->Show(placement);
  }
}

void AdsService::ShowMrec() {
  if (_mrec) _mrec->Show();
}

void AdsService::ShowMrec(int x, int y) {
  if (_mrec) _mrec->Show(x, y);
}

void AdsService::HideMrec() {
  if (_mrec) _mrec->Hide();
}

void AdsService::DisableAds(bool shouldDisable) {
  SetAdsDisabled(*_progressService, shouldDisable);
  _adsEnabled.SetValue(!shouldDisable);
  if (!shouldDisable) return;

  // Once the mediators have gone nothing could hide their ads, or report an interstitial's end.
  DisableBanner();
  HideMrec();
  _removableAdsDisposable.Dispose();
  // Runs an onClose still waiting for an interstitial. A waiting reward callback listens to
  // another subject and is left alone.
  _onInterstitialEnded.OnNext();
}

}  // namespace Corvane
