/*
 * Carries tuning values between the settings structs and models that can be read from JSON.
 * FromSettings copies the current values into a model, and ToSettings writes a model back over
 * existing settings. Resource rows are patched number by number, while the project's economy
 * numbers are overwritten as a whole.
 */
#pragma once

#include "framework/settings/remote_serializable.h"
#include "player_data/api/project_resources_settings.h"
#include "player_data/wallet/resources_settings.h"

namespace Lexora {

// Changes only the numbers it names.
template <class T>
struct ResourceSettingsRemoteModel {
  T ResourceType{};
  std::optional<int> MaxAmount, ReplenishTime, InitialAmount;

  // An absent number keeps the row's value, but a present zero is applied. With MaxAmount 8 alone,
  // a row of 5/1800/5 becomes 8/1800/5.
  void ApplyTo(ResourceSettings<T>& row) const {
    row.MaxAmount = MaxAmount.value_or(row.MaxAmount);
    row.ReplenishTime = ReplenishTime.value_or(row.ReplenishTime);
    row.InitialAmount = InitialAmount.value_or(row.InitialAmount);
  }
  void Bind(JsonFields& field) {
    field("ResourceType", ResourceType);
    field("MaxAmount", MaxAmount);
    field("ReplenishTime", ReplenishTime);
    field("InitialAmount", InitialAmount);
  }
};

template <class T>
struct ResourcesSettingsRemoteModel {
  std::vector<ResourceSettingsRemoteModel<T>> Resources;

  void FromSettings(const ResourcesSettingsOf<T>& settings) {
    for (const ResourceSettings<T>& row : settings.Resources) {
      // Filled by position, so the order must match the model's field declarations.
      Resources.push_back({row.ResourceType, row.MaxAmount, row.ReplenishTime, row.InitialAmount});
    }
  }
  void ToSettings(ResourcesSettingsOf<T>& settings) const {
    for (const ResourceSettingsRemoteModel<T>& change : Resources) {
      // A type without a row is skipped, never added, which keeps the wallet's references to the
      // rows valid. If a type occurs twice, the later entry wins for each number it names.
      if (ResourceSettings<T>* row = settings.GetSettings(change.ResourceType)) change.ApplyTo(*row);
    }
  }
  void Bind(JsonFields& field) { field.Required("Resources", Resources); }
};

template <class T>
class ResourcesSettingsSerializableOf
    : public RemoteSerializableBase<ResourcesSettingsOf<T>, ResourcesSettingsRemoteModel<T>> {
 public:
  using ResourcesSettingsSerializableOf::RemoteSerializableBase::RemoteSerializableBase;
  // Does not depend on T, so instantiations share this name unless they override it.
  std::string TokenName() const override { return "ResourcesSettings"; }
};

using ResourcesSettingsSerializable = ResourcesSettingsSerializableOf<ResourceType>;

// A document replaces all of these, so it should carry both reward lists.
struct ProjectResourcesSettingsRemoteModel : EconomyNumbers {
  ProjectResourcesSettingsRemoteModel()
      : EconomyNumbers{.CoinsForHint = 75, .CoinsForLens = 100, .LevelsToGiftReward = 5} {}

  void FromSettings(const EconomyNumbers& settings) { EconomyNumbers::operator=(settings); }
  // Assigns only the EconomyNumbers part; anything a derived settings object adds stays untouched.
  void ToSettings(EconomyNumbers& settings) const { settings = *this; }
};

class ProjectResourcesSettingsSerializable
    : public RemoteSerializableBase<ProjectResourcesSettings, ProjectResourcesSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "ProjectResources"; }
};

}  // namespace Lexora
