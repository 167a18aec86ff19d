#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"

namespace Corvane {

// Taichi sends the sum each time it reaches the threshold; Once does so once, then sends every amount.
enum class BatchType { None, Taichi, Once };
ENUM_NAMES(BatchType, None, Taichi, Once)

// A milestone of lifetime revenue, in US dollars.
struct RevenueLayer {
  std::string Name;
  float Value = 0;

  void Bind(JsonFields& field);
};

// The Meta members tune the social SDK's signals, their twins those of app analytics.
struct AdsAnalyticsSettings {
  Corvane::BatchType BatchType{};
  double Threshold = 0;
  int CounterThreshold = 20;
  bool AddBanners = false;
  bool AddBannerRevenue = true;
  bool EnableMeta = false;
  Corvane::BatchType BatchTypeMeta{};
  double ThresholdMeta = 0;
  bool EnableMetaPurchases = false;
  bool AddMetaIapBatched = false;
  bool AddMetaIapLayered = false;
  // In ascending value.
  std::vector<RevenueLayer> RevenueLayers;
  std::vector<RevenueLayer> MetaRevenueLayers;

  void Bind(JsonFields& field);
};

struct AdsAnalyticsRemoteModel {
  std::optional<Corvane::BatchType> BatchType;
  std::optional<double> Threshold;
  std::optional<int> CounterThreshold;
  std::optional<bool> AddBanners;
  std::optional<bool> AddBannerRevenue;
  std::optional<bool> EnableMeta;
  std::optional<Corvane::BatchType> BatchTypeMeta;
  std::optional<double> ThresholdMeta;
  std::optional<bool> EnableMetaPurchases;
  std::optional<bool> AddMetaIapBatched;
  std::optional<bool> AddMetaIapLayered;
  std::optional<std::vector<RevenueLayer>> RevenueLayers;
  std::optional<std::vector<RevenueLayer>> MetaRevenueLayers;

  void Bind(JsonFields& field);
  void FromSettings(const AdsAnalyticsSettings& settings);
  void ToSettings(AdsAnalyticsSettings& settings) const;
};

class AdsAnalyticsSettingsSerializable
    : public RemoteSerializableBase<AdsAnalyticsSettings, AdsAnalyticsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "AdsAnalyticsSettings"; }
};

}  // namespace Corvane
