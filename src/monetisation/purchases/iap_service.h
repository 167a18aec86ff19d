/*
 * Puts buying, restoring and looking up products behind one interface, with the catalogue supplied
 * at construction and the store reached through a purchasing module. Collaborators arrive later,
 * through the injected Construct, and initialisation runs in OnInitializeAsync. Callers start a
 * purchase with a call that returns nothing and learn the outcome from the observables. The
 * catalogue is shared, so edits made to it elsewhere show in the lookups here.
 */
#pragma once

#include "kit/views/ui_view.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/purchases/iap_modules.h"
#include "monetisation/purchases/store_purchasing_module.h"
#include "utility/async/task_utility.h"

namespace Corvane {

class IUIService;

// settings/iap.json.
struct IapServiceSettings {
  // The name in Bind is the JSON key, so changing it there cuts the field off from settings files
  // already written.
  std::string AdjustPurchaseToken;

  void Bind(JsonFields& field) { field("AdjustPurchaseToken", AdjustPurchaseToken); }
};

class IapService : public Initializable, public IIapService {
 public:
  // The settings are held by value, while the catalogue and show settings are shared with whoever
  // else keeps the pointer.
  struct Setup {
    IapServiceSettings settings;
    std::shared_ptr<IapProductsSettings> catalogue;
    std::shared_ptr<IapShowSettings> showSettings;
    ViewTemplate noAdsPopupView;
    ViewTemplate loadingView;
    std::vector<std::shared_ptr<IIapHandler>> handlers;
  };
  explicit IapService(Setup setup) : _setup(std::move(setup)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<IProgressService> progressService, Ref<IAdsService> adsService,
                 Ref<IUIService> uiService, Ref<Sdk::IStore> store);

  // Dereferenced without a check, so Setup must carry a catalogue. The reference is mutable even
  // though the method is const.
  IapProductsSettings& Settings() const override { return *_setup.catalogue; }
  const std::string& AdjustPurchaseToken() const override { return _setup.settings.AdjustPurchaseToken; }
  bool IsPayer() const override { return _isPayer; }
  void SetIsPayer(bool value) override;
  void RegisterHandler(std::shared_ptr<IIapHandler> handler) override;

  // An offer passed on its own has no placement, which std::nullopt records.
  void BuyProduct(const IapOffer& offer) override { Buy(offer, std::nullopt); }
  void BuyProduct(const std::string& key, PurchasePlacement placement) override;
  void RestoreProducts() override;

  const Observable<std::string>& OnPurchaseSuccess() const override { return _onPurchaseSuccess; }
  const DetailedEvent& OnPurchaseSuccessDetailed() const override { return _onPurchaseSuccessDetailed; }
  const Observable<std::string>& OnPurchaseRestored() const override { return _onPurchaseRestored; }
  const Observable<PurchaseFailArgs>& OnPurchaseFailed() const override { return _onPurchaseFailed; }
  const Observable<Ref<IIapHandler>>& OnIapHandle() const override { return _onIapHandle; }

  std::optional<Sdk::StoreProduct> GetProductInfo(const std::string& key) const override;
  std::optional<Sdk::StoreProduct> GetProductInfoByStoreId(const std::string& storeId) const override;
  const IapOffer* GetOfferInfoByStoreId(const std::string& storeId) const override;
  // Points into the catalogue rather than at a copy, so items replaced there later are visible
  // through it.
  const IapOffer* GetOfferInfoById(const std::string& key) const override { return Settings().Find(key); }

  void ShowOnLevel(int level, std::function<void()> callback) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  // The list owns its modules, so clearing it destroys them and leaves any raw pointer to one
  // dangling.
  void OnRelease() override { _modules.clear(); }
  const std::vector<std::shared_ptr<IIapHandler>>& Handlers() const override { return _handlers; }

 private:
  void CheckStoreIds() const;
  void ListenToStore();
  const IapOffer* FindOrReport(const std::string& key) const;
  void Buy(const IapOffer& offer, PurchasePlacement placement);
  // Null, with nothing granted, for an id that the catalogue lacks.
  const IapOffer* Grant(const std::string& storeId);
  Task<> Dispatch(IapProducts products, PurchasePlacement placement);
  void ShowLoading(bool shown);

  Setup _setup;
  CancellableTask _loadingTimeout;
  Ref<Container> _diContainer;
  Ref<IProgressService> _progressService;
  Ref<IAdsService> _adsService;
  Ref<IUIService> _uiService;
  // Kept outside _modules, so the clear in OnRelease does not reset it.
  std::shared_ptr<IPurchasingModule> _purchasingModule;
  std::vector<std::unique_ptr<IServiceModule>> _modules;
  // Handlers() returns this list and not the one in Setup.
  std::vector<std::shared_ptr<IIapHandler>> _handlers;

  bool _isPayer = false;
  PurchasePlacement _placement;
  std::vector<int> _iapShowProgress;

  // The subjects are private and handed out as const observables, which leaves emitting to the
  // service.
  Subject<std::string> _onPurchaseSuccess;
  Subject<Sdk::StoreProduct, std::string, PurchasePlacement> _onPurchaseSuccessDetailed;
  Subject<std::string> _onPurchaseRestored;
  Subject<PurchaseFailArgs> _onPurchaseFailed;
  Subject<Ref<IIapHandler>> _onIapHandle;
};

}  // namespace Corvane
