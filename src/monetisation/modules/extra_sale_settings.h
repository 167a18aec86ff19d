#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/settings/remote_serializable.h"
#include "monetisation/api/iap_catalogue.h"
#include "monetisation/api/shop_settings.h"

namespace Lexora {

// settings/extra_sale.json.
struct ExtraSaleSettings {
  using Keys = std::vector<std::string>;

  // The pages: "packs", "packs_flex", "bundle_flex" or the name of one of the shop's bundles.
  Keys SaleList;
  Keys Packs;
  // By the number of the largest coin pack bought.
  std::vector<Keys> FlexPacks;
  // One for each slot of a pack page.
  std::vector<InfoType> Labels;
  // Under "packs" and under each bundle's name. Filled in by the installer.
  std::map<std::string, Template<Node>> Visuals;
  std::map<Rarity, std::string> Bundles;
  float ScrollDelay = 3;

  void Bind(JsonFields& field);
};

struct ExtraSaleSettingsRemoteModel {
  std::optional<ExtraSaleSettings::Keys> SaleList;
  std::optional<ExtraSaleSettings::Keys> Packs;
  // A null entry keeps its place, as an empty one.
  std::vector<std::optional<ExtraSaleSettings::Keys>> FlexPacks;
  std::optional<std::vector<std::optional<InfoType>>> Labels;
  float ScrollDelay = 3;

  void FromSettings(const ExtraSaleSettings& settings);
  void ToSettings(ExtraSaleSettings& settings) const;
  void Bind(JsonFields& field);
};

class ExtraSaleSettingsSerializable
    : public RemoteSerializableBase<ExtraSaleSettings, ExtraSaleSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "ExtraSaleSettings"; }
};

}  // namespace Lexora
