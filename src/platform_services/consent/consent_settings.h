/*
 * Holds the consent options and the form in which remote settings change them. The remote model is
 * filled from the current settings or from a document, then merged back, with absent values
 * leaving the current ones in place.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"

namespace Corvane {

struct ConsentSettings {
  // Whether the consent-management SDK is used at all.
  bool EnableUmp = true;
  bool EnableAtt = true;
  // Child-directed treatment.
  bool IsForFamily = false;
  // Sent with the consent update request.
  std::vector<std::string> TestDeviceHashedIds;

  void Bind(JsonFields& field) {
    field("EnableUmp", EnableUmp);
    field("EnableAtt", EnableAtt);
    field("IsForFamily", IsForFamily);
    field.Nullable("TestDeviceHashedIds", TestDeviceHashedIds);
  }
};

// Changes only what the document names.
struct ConsentRemoteModel {
  // An empty optional means "leave as it is", which differs from an explicit false.
  std::optional<bool> EnableUmp, EnableAtt, IsForFamily;
  std::optional<std::vector<std::string>> TestDeviceHashedIds;

  void FromSettings(const ConsentSettings& settings) {
    *this = {settings.EnableUmp, settings.EnableAtt, settings.IsForFamily, settings.TestDeviceHashedIds};
  }
  void ToSettings(ConsentSettings& settings) const {
    // The new value is built in full from the old one before it is assigned. A document with just
    // IsForFamily = true changes that flag and keeps the other three.
    settings = {EnableUmp.value_or(settings.EnableUmp), EnableAtt.value_or(settings.EnableAtt),
                IsForFamily.value_or(settings.IsForFamily),
                TestDeviceHashedIds.value_or(settings.TestDeviceHashedIds)};
  }
  void Bind(JsonFields& field) {
    field("EnableUmp", EnableUmp);
    field("EnableAtt", EnableAtt);
    field("IsForFamily", IsForFamily);
    field("TestDeviceHashedIds", TestDeviceHashedIds);
  }
};

class ConsentSettingsSerializable : public RemoteSerializableBase<ConsentSettings, ConsentRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "ConsentSettings"; }
};

}  // namespace Corvane
