/*
 * Declares the calls by which the game starts an analytics service and reports events, revenue and
 * ad revenue to it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace Sdk {

class IProductAnalytics : public virtual Engine::Object {
 public:
  // The values are given explicitly and skip 3, so a number cast to this type may match no
  // enumerator.
  enum class AdType { Banner = 0, Interstitial = 1, Mrec = 2, Rewarded = 4, Other = 5 };

  struct AdRevenue {
    double amount = 0;
    std::string currency;
    AdType adType = AdType::Other;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementName;
  };

  virtual void Activate(const std::string& apiKey, bool logs) = 0;
  virtual void ReportEvent(const std::string& name, const std::string& jsonObject) = 0;
  virtual void ReportRevenue(int64_t priceMicros, const std::string& currency) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SendEventsBuffer() = 0;
};

ENUM_NAMES(IProductAnalytics::AdType, Banner, Interstitial, Mrec, Rewarded, Other)

}  // namespace Sdk
