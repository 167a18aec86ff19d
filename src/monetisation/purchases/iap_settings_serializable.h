/*
 * Adapts the product catalogue and the show settings to the remote settings mechanism, each under
 * its own token name. Both write into settings objects that other code may share.
 */
#pragma once

#include "framework/settings/remote_serializable.h"
#include "monetisation/api/iap_catalogue.h"

namespace Corvane {

// Replaces the items of the offers that the document names. Ids, types and rarities stay as authored.
class IapSettingsSerializable : public IRemoteSerializable {
 public:
  IapSettingsSerializable(std::shared_ptr<IapProductsSettings> settings, AllowedTypesBinder types)
      : _iapProductsSettings(std::move(settings)), _types(std::move(types)) {}

  std::string TokenName() const override { return "IapSettings"; }
  void DeserializeJson(const Json& token) override;
  std::string SerializeJson() const override;

  // Takes raw text down the same path as a parsed token, so the same all-or-nothing reading
  // applies.
  void DeserializeIapRemoteModel(const std::string& text) {
    DeserializeJson(JsonDocument::Parse(text).Root());
  }
  void SerializeToFile() const;

 private:
  std::shared_ptr<IapProductsSettings> _iapProductsSettings;
  AllowedTypesBinder _types;
};

struct IapShowRemoteModel : IapShowSettings {
  void FromSettings(const IapShowSettings& settings) { IapShowSettings::operator=(settings); }
  // Copies just the base part, which loses nothing because this model adds no fields of its own.
  void ToSettings(IapShowSettings& settings) const { settings = *this; }
};

class IapShowSettingsSerializable : public RemoteSerializableBase<IapShowSettings, IapShowRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "IapShowSettings"; }
};

}  // namespace Corvane
