/*
 * Binds the extra sale settings to JSON and copies them to and from the remote model. That model
 * carries neither the bundles nor the visuals, so ToSettings leaves both untouched.
 */
#include "monetisation/modules/extra_sale_settings.h"

namespace Lexora {
namespace {

template <class T>
std::vector<T> WithoutNulls(const std::vector<std::optional<T>>& entries) {
  std::vector<T> values;
  // Keeps positions, which FlexPacks and Labels are looked up by: a null between two lists becomes
  // an empty list, and the second stays at index 2.
  for (const std::optional<T>& entry : entries) values.push_back(entry.value_or(T()));
  return values;
}

}  // namespace

void ExtraSaleSettings::Bind(JsonFields& field) {
  field("SaleList", SaleList);
  field("Packs", Packs);
  field("FlexPacks", FlexPacks);
  field("Labels", Labels);
  field("Bundles", Bundles);
  field("ScrollDelay", ScrollDelay);
}

void ExtraSaleSettingsRemoteModel::FromSettings(const ExtraSaleSettings& settings) {
  SaleList = settings.SaleList;
  Packs = settings.Packs;
  FlexPacks.assign(settings.FlexPacks.begin(), settings.FlexPacks.end());
  Labels.emplace(settings.Labels.begin(), settings.Labels.end());
  ScrollDelay = settings.ScrollDelay;
}

void ExtraSaleSettingsRemoteModel::ToSettings(ExtraSaleSettings& settings) const {
  if (SaleList) settings.SaleList = *SaleList;
  if (Packs) settings.Packs = *Packs;
  // Unlike the optional fields, this and ScrollDelay are written every time; a freshly made model
  // writes an empty list and 3.
  settings.FlexPacks = WithoutNulls(FlexPacks);
  if (Labels) settings.Labels = WithoutNulls(*Labels);
  settings.ScrollDelay = ScrollDelay;
}

void ExtraSaleSettingsRemoteModel::Bind(JsonFields& field) {
  field("SaleList", SaleList);
  field("Packs", Packs);
  field.Nullable("FlexPacks", FlexPacks);
  field("Labels", Labels);
  field("ScrollDelay", ScrollDelay);
}

}  // namespace Lexora
