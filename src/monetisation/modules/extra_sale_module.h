#pragma once

#include <memory>
#include <string>

#include "framework/system/generic_service.h"
#include "monetisation/modules/extra_sale_settings.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

class IShopService;

// Makes the pages of coin packs and bundles that stand under the resources popup.
class ExtraSaleModule : public IGenericServiceModule {
 public:
  static constexpr auto PacksPage = "packs";

  explicit ExtraSaleModule(std::shared_ptr<ExtraSaleSettings> settings) : _settings(std::move(settings)) {}

  const ExtraSaleSettings& Settings() const { return *_settings; }
  void Initialize(Container& container) override;
  void Dispose() override { _purchases.Dispose(); }
  // An entry that is unknown, or has nothing to sell, makes no page.
  void CreateExtraSales(Node& parent) const;

 private:
  void OnPurchase(const std::string& key);
  void CreateExtraSale(const std::string& entry, Node& parent) const;
  void CreatePacks(const ExtraSaleSettings::Keys& keys, Node& parent) const;
  void CreateBundle(const std::string& id, Node& parent) const;
  // Empty without a template of that name.
  Ref<Node> CreatePage(const std::string& visual, Node& parent) const;

  std::shared_ptr<ExtraSaleSettings> _settings;
  Ref<IShopService> _shopService;
  Ref<Container> _diContainer;
  Ref<IProgressService> _progressService;
  int _coinsIndex = 0;
  Subscription _purchases;
};

}  // namespace Lexora
