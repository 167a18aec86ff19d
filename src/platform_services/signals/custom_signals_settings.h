#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"

namespace Lexora {

// The points that each action is worth.
struct ActionValues {
  int LevelEnd = 1;
  int Reward = 2;
  int Iap = 3;
  // A use of any resource but coins.
  int Hint = 0;

  void Bind(JsonFields& field);
};

// A milestone of lifetime points. Its name is the event's name, or its token for attribution.
struct ValueLayer {
  std::string Name;
  int Value = 0;

  void Bind(JsonFields& field);
};

struct CustomSignalsSettings {
  static constexpr int DefaultThreshold = 20;

  ActionValues Values;
  // Points per batched event; 0 or less for none.
  int FirebaseThreshold = DefaultThreshold;
  // In ascending value.
  std::vector<ValueLayer> AdjustLayers;
  std::vector<ValueLayer> FirebaseLayers;

  void Bind(JsonFields& field);
};

struct CustomSignalsSettingsRemoteModel {
  using Layers = std::optional<std::vector<ValueLayer>>;

  std::optional<ActionValues> Values;
  std::optional<int> FirebaseThreshold;
  Layers AdjustLayers;
  Layers FirebaseLayers;

  void Bind(JsonFields& field);
  void FromSettings(const CustomSignalsSettings& settings);
  void ToSettings(CustomSignalsSettings& settings) const;
};

class CustomSignalsSettingsSerializable
    : public RemoteSerializableBase<CustomSignalsSettings, CustomSignalsSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "CustomSignals"; }
};

}  // namespace Lexora
