/*
 * Defines flat models of the remotely tunable offer settings and the serializable that carries
 * either of them under the same token.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "monetisation/api/offer_settings.h"

namespace Lexora {

struct OfferSettingsRemoteModel {
  Rarity ButtonOfferRarity = Rarity::Fifty;
  std::vector<int> RaritySequence{0};
  // Empty when the offer has no level condition; ToSettings then leaves the settings as they are.
  std::optional<std::vector<int>> StarterLevels;
  std::optional<std::vector<int>> MysteryLevels;

  void FromSettings(const OfferSettings& settings);
  void ToSettings(OfferSettings& settings) const;
  void Bind(JsonFields& field);
};

// The methods hide those of the base and do not override them, so a call through the base type
// would leave out the restock values.
struct ProjectOfferSettingsRemoteModel : OfferSettingsRemoteModel {
  int RestockCooldown = 1;
  std::optional<std::vector<RestockData>> RestockMin;

  void FromSettings(const OfferSettings& settings);
  void ToSettings(OfferSettings& settings) const;
  void Bind(JsonFields& field);
};

template <class TModel>
class OfferSettingsSerializableOf : public RemoteSerializableBase<OfferSettings, TModel> {
 public:
  using RemoteSerializableBase<OfferSettings, TModel>::RemoteSerializableBase;
  std::string TokenName() const override { return "OfferSettings"; }
};
using OfferSettingsSerializable = OfferSettingsSerializableOf<OfferSettingsRemoteModel>;
using ProjectOfferSettingsSerializable = OfferSettingsSerializableOf<ProjectOfferSettingsRemoteModel>;

}  // namespace Lexora
