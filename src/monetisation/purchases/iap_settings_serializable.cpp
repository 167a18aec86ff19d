/*
 * Moves the offers' items between the catalogue and a JSON document, through two private models
 * that fix the document's shape. Reading parses every offer first and then updates the catalogue;
 * writing walks the whole catalogue.
 */
#include "monetisation/purchases/iap_settings_serializable.h"

#include "utility/tooling/editor_tools.h"

namespace Corvane {
namespace {

struct RemoteOffer {
  std::string Key;
  Corvane::Rarity Rarity = Rarity::Five;
  std::vector<JsonDocument> Products;

  void Bind(JsonFields& field) {
    field("Key", Key);
    field("Rarity", Rarity);
    field("Products", Products);
  }
};

struct IapRemoteModel {
  bool DisableAdsForPayers = true;
  std::vector<RemoteOffer> Offers;

  void Bind(JsonFields& field) {
    field("DisableAdsForPayers", DisableAdsForPayers);
    field("Offers", Offers);
  }
};

}  // namespace

void IapSettingsSerializable::DeserializeJson(const Json& token) {
  const auto model = FromJson<IapRemoteModel>(token);
  // Everything is read before anything is applied, so that a bad item refuses the whole document.
  std::map<std::string, IapProducts> items;
  // Keyed by offer, so if a key appears twice the later entry's items win.
  for (const RemoteOffer& offer : model.Offers) items[offer.Key] = _types.Read(offer.Products);

  _iapProductsSettings->DisableAdsForPayers = model.DisableAdsForPayers;
  for (auto& [key, products] : items) {
    // A key that the catalogue lacks is skipped, so a document cannot add offers. The offer is
    // edited in place, and its rarity from the document is not applied.
    if (IapOffer* offer = _iapProductsSettings->Find(key)) offer->Products = std::move(products);
  }
}

std::string IapSettingsSerializable::SerializeJson() const {
  IapRemoteModel model{.DisableAdsForPayers = _iapProductsSettings->DisableAdsForPayers};
  for (const IapOffer& offer : _iapProductsSettings->Products)
    model.Offers.push_back({offer.Key, offer.Rarity, _types.Write(offer.Products)});
  return ToJsonText(model);
}

void IapSettingsSerializable::SerializeToFile() const {
  FileUtility::SaveText("Save JSON", TokenName(), SerializeJson());
}

}  // namespace Corvane
