/*
 * Reads and writes the ad analytics settings as JSON and carries values between them and their
 * remote model. Both types go through one list of field names, so their JSON cannot drift apart.
 * The remote members are optional: FromSettings fills every one, and ToSettings writes back only
 * those that hold a value. A new setting needs a member in both types and a line in both
 * BindMembers and ForEachPair.
 */
#include "platform_services/api/ads_analytics_settings.h"

#include "player_data/api/remote_lists.h"

namespace Corvane {
namespace {

// The settings and their remote model have the same members.
template <class Record>
void BindMembers(JsonFields& field, Record& record) {
  field("BatchType", record.BatchType);
  field("Threshold", record.Threshold);
  field("CounterThreshold", record.CounterThreshold);
  field("AddBanners", record.AddBanners);
  field("AddBannerRevenue", record.AddBannerRevenue);
  field("EnableMeta", record.EnableMeta);
  field("BatchTypeMeta", record.BatchTypeMeta);
  field("ThresholdMeta", record.ThresholdMeta);
  field("EnableMetaPurchases", record.EnableMetaPurchases);
  field("AddMetaIapBatched", record.AddMetaIapBatched);
  field("AddMetaIapLayered", record.AddMetaIapLayered);
  BindSkippingNulls(field, "RevenueLayers", record.RevenueLayers);
  BindSkippingNulls(field, "MetaRevenueLayers", record.MetaRevenueLayers);
}

// The model always comes first and the setting second. Const is deduced for each side, so this one
// list serves copying in either direction; a member left out here would bind to JSON but never be
// copied.
template <class Model, class Settings, class Visit>
void ForEachPair(Model& model, Settings& settings, Visit visit) {
  visit(model.BatchType, settings.BatchType);
  visit(model.Threshold, settings.Threshold);
  visit(model.CounterThreshold, settings.CounterThreshold);
  visit(model.AddBanners, settings.AddBanners);
  visit(model.AddBannerRevenue, settings.AddBannerRevenue);
  visit(model.EnableMeta, settings.EnableMeta);
  visit(model.BatchTypeMeta, settings.BatchTypeMeta);
  visit(model.ThresholdMeta, settings.ThresholdMeta);
  visit(model.EnableMetaPurchases, settings.EnableMetaPurchases);
  visit(model.AddMetaIapBatched, settings.AddMetaIapBatched);
  visit(model.AddMetaIapLayered, settings.AddMetaIapLayered);
  visit(model.RevenueLayers, settings.RevenueLayers);
  visit(model.MetaRevenueLayers, settings.MetaRevenueLayers);
}

}  // namespace

void RevenueLayer::Bind(JsonFields& field) {
  field("Name", Name);
  field("Value", Value);
}

void AdsAnalyticsSettings::Bind(JsonFields& field) { BindMembers(field, *this); }

void AdsAnalyticsRemoteModel::Bind(JsonFields& field) { BindMembers(field, *this); }

void AdsAnalyticsRemoteModel::FromSettings(const AdsAnalyticsSettings& settings) {
  ForEachPair(*this, settings, [](auto& remote, const auto& setting) { remote = setting; });
}

// An absent value keeps the current setting, while a present one wins even if it is zero, false or
// an empty list. With a Threshold of 0.5, a remote model without one leaves 0.5, and a remote 0
// makes it 0.
void AdsAnalyticsRemoteModel::ToSettings(AdsAnalyticsSettings& settings) const {
  ForEachPair(*this, settings, [](const auto& remote, auto& setting) { setting = remote.value_or(setting); });
}

}  // namespace Corvane
