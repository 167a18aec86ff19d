#include "platform_services/signals/custom_signals_settings.h"

namespace Lexora {
namespace {

template <class Record>
void BindSignals(JsonFields& field, Record& record) {
  field("Values", record.Values);
  field("FirebaseThreshold", record.FirebaseThreshold);
  field("AdjustLayers", record.AdjustLayers);
  field("FirebaseLayers", record.FirebaseLayers);
}

void ApplyLayers(const CustomSignalsSettingsRemoteModel::Layers& remote, std::vector<ValueLayer>& layers) {
  if (!remote) return;
  layers.clear();
  for (const std::optional<ValueLayer>& layer : *remote) {
    if (layer) layers.push_back(*layer);
  }
}

}  // namespace

void ActionValues::Bind(JsonFields& field) {
  field("LevelEnd", LevelEnd);
  field("Reward", Reward);
  field("Iap", Iap);
  field("Hint", Hint);
}

void ValueLayer::Bind(JsonFields& field) {
  field("Name", Name);
  field("Value", Value);
}

void CustomSignalsSettings::Bind(JsonFields& field) { BindSignals(field, *this); }

void CustomSignalsSettingsRemoteModel::Bind(JsonFields& field) { BindSignals(field, *this); }

void CustomSignalsSettingsRemoteModel::FromSettings(const CustomSignalsSettings& settings) {
  Values = settings.Values;
  FirebaseThreshold = settings.FirebaseThreshold;
  AdjustLayers.emplace(settings.AdjustLayers.begin(), settings.AdjustLayers.end());
  FirebaseLayers.emplace(settings.FirebaseLayers.begin(), settings.FirebaseLayers.end());
}

void CustomSignalsSettingsRemoteModel::ToSettings(CustomSignalsSettings& settings) const {
  settings.Values = Values.value_or(settings.Values);
  settings.FirebaseThreshold = FirebaseThreshold.value_or(CustomSignalsSettings::DefaultThreshold);
  ApplyLayers(AdjustLayers, settings.AdjustLayers);
  ApplyLayers(FirebaseLayers, settings.FirebaseLayers);
}

}  // namespace Lexora
