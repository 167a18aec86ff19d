/*
 * Declares the service that the game calls for its ads, and the state behind it. The constructor
 * and Construct just store what they are given; OnInitializeAsync starts the work, and OnRelease
 * ends the removable formats. In between, the mediators, the skip flag and the stored banner
 * request decide what a show call does, while the subjects report outcomes to listeners.
 */
#pragma once

#include <memory>
#include <vector>

#include "monetisation/ads/ad_mediators.h"
#include "monetisation/api/ads_modules.h"
#include "monetisation/api/i_ads_service.h"
#include "utility/reactive/disposables.h"

namespace Sdk {
class IAdMediation;
class IAdMonetisation;
class IAdvertisingId;
class IFallbackAds;
}  // namespace Sdk

namespace Corvane {

class IConsentService;
class IProgressService;
// An incomplete type is enough for the shared_ptr below, so this header need not include the
// class's definition.
class MeticaInitializer;

class AdsService : public Initializable, public IAdsService {
 public:
  AdsService(std::shared_ptr<AdsSettings> settings, std::vector<AdsModuleBuilder> moduleBuilders)
      : _settings(std::move(settings)), _moduleBuilders(std::move(moduleBuilders)) {}

  INJECT_CONSTRUCT
  // The container only builds the listeners that the composition root lists.
  void Construct(Ref<IConsentService> consentService, Ref<IProgressService> progressService,
                 Ref<Sdk::IFallbackAds> fallbackAds, Ref<Sdk::IAdMediation> mediation,
                 Ref<Sdk::IAdvertisingId> advertisingId, Ref<Sdk::IAdMonetisation> monetisation,
                 Ref<Container> container);

  const Observable<>& OnInitialized() const override { return _onInitialized; }
  const Observable<>& OnReceivedReward() const override { return _onReceivedReward; }
  // Raised by ShowRewarded with its placement before any ad is shown, and also when the device is
  // offline.
  const Observable<std::string>& OnAdClicked() const override { return _onAdClicked; }
  const Observable<bool>& OnInterstitialAttempt() const override { return _onInterstitialAttempt; }
  const Observable<AdImpressionData>& OnImpression() const override { return _onImpression; }

  // Callers can change the shared settings. Level limits are read at each check, so a change acts
  // on the next request; the flags that enable formats and Metica are read while the networks
  // start.
  AdsSettings& Settings() const override { return *_settings; }
  const ReactiveProperty<bool>& AdsEnabled() const override { return _adsEnabled; }
  // Before the mediator exists, and after DisableAds has removed it, this returns _notReady, whose
  // value never changes.
  const ReactiveProperty<bool>& IsInterstitialReady() const override;
  const ReactiveProperty<bool>& IsRewardedReady() const override;
  bool CanShowRewarded() const override;
  bool CanShowInterstitial() const override;
  bool IsMeticaEnabled() const override;
  bool SkipAds() const override { return _skipAds; }
  // While set, an interstitial request closes at once and a rewarded one grants its reward without
  // an ad; banners and MRECs are not affected.
  void SetSkipAds(bool skip) override { _skipAds = skip; }

  bool ShowBanner(bool shouldShow) override;
  void DisableBanner() override;
  void ShowInterstitial(const std::string& placement, Callback onClose, bool skip) override;
  void ShowInterstitial(int level, const std::string& placement, Callback onClose) override;
  void ShowRewarded(const std::string& placement, Callback onRewardCallback) override;
  void ShowMrec() override;
  void ShowMrec(int x, int y) override;
  void HideMrec() override;
  void DisableAds(bool shouldDisable) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  // This bag is kept apart from _disposables so that DisableAds can end it alone, and so it needs
  // its own release.
  void OnRelease() override { _removableAdsDisposable.Dispose(); }

 private:
  Task<> InitializeNetworksAsync(CancellationToken token);
  void BuildMediators();
  template <class Mediator>
  void Build(std::shared_ptr<Mediator>& field, DisposableBag& bag);
  void BuildModules();
  void AddAdmobProviders(bool testMode);
  void AddMaxProviders();
  template <class Provider, class... Args>
  Provider& Keep(Args&&... args);
  bool HasReached(int level) const;
  int BannerWidthUnits() const;

  std::shared_ptr<AdsSettings> _settings;
  Ref<IConsentService> _consentService;
  Ref<IProgressService> _progressService;
  Ref<Sdk::IFallbackAds> _fallbackAds;
  Ref<Sdk::IAdMediation> _mediation;
  Ref<Sdk::IAdvertisingId> _advertisingId;
  Ref<Sdk::IAdMonetisation> _monetisation;
  Ref<Container> _container;
  std::vector<AdsModuleBuilder> _moduleBuilders;

  Subject<> _onInitialized;
  Subject<> _onReceivedReward;
  Subject<std::string> _onAdClicked;
  Subject<bool> _onInterstitialAttempt;
  Subject<AdImpressionData> _onImpression;
  // An interstitial is over, or has been removed with the other ads.
  Subject<> _onInterstitialEnded;
  const ReactiveProperty<bool> _notReady;
  ReactiveProperty<bool> _adsEnabled{true};
  bool _skipAds = false;
  // The last request after the level test, kept even while there is no banner.
  bool _shouldShowBanner = false;

  // They outlive their mediators, since an ad's own callback may remove the ads.
  std::vector<std::shared_ptr<IAd>> _providers;
  std::shared_ptr<BannerAdMediator> _banner;
  std::shared_ptr<InterstitialAdMediator> _interstitial;
  std::shared_ptr<RewardedAdMediator> _rewarded;
  std::shared_ptr<MrecAdMediator> _mrec;
  std::shared_ptr<MeticaInitializer> _metica;
  // Declared after the mediator fields that its subscriptions reset, so it is destroyed before
  // them.
  DisposableBag _removableAdsDisposable;
  UniqueDisposable _pendingCallback;
};

}  // namespace Corvane
