/*
 * Maps the signal settings to and from JSON in two shapes: the full settings, and a remote model
 * whose optional fields record what was sent. FromSettings fills the model from the settings, and
 * ToSettings lays the model over existing settings.
 */
#include "platform_services/signals/custom_signals_settings.h"

#include "player_data/api/remote_lists.h"

namespace Lexora {
namespace {

// One template serves both shapes, plain and optional members alike, so their field names cannot
// drift apart.
template <class Record>
void BindSignals(JsonFields& field, Record& record) {
  field("Values", record.Values);
  field("FirebaseThreshold", record.FirebaseThreshold);
  BindSkippingNulls(field, "AdjustLayers", record.AdjustLayers);
  BindSkippingNulls(field, "FirebaseLayers", record.FirebaseLayers);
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
  AdjustLayers = settings.AdjustLayers;
  FirebaseLayers = settings.FirebaseLayers;
}

void CustomSignalsSettingsRemoteModel::ToSettings(CustomSignalsSettings& settings) const {
  // Replaces the record as a whole when one was sent; its numbers are not merged one by one with
  // the current ones.
  settings.Values = Values.value_or(settings.Values);
  settings.FirebaseThreshold = FirebaseThreshold.value_or(CustomSignalsSettings::DefaultThreshold);
  // An absent or null list keeps the current layers, while an empty list that was sent replaces
  // them and leaves no milestones.
  settings.AdjustLayers = AdjustLayers.value_or(settings.AdjustLayers);
  settings.FirebaseLayers = FirebaseLayers.value_or(settings.FirebaseLayers);
}

}  // namespace Lexora
