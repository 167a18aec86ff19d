/*
 * Turns analytics, attribution and social calls into records: the methods pack the arguments they
 * keep into Args and pass them to Record under their own names. Only GetCampaign and Init also
 * answer, through Later, so their callbacks run on a later frame, and not at all if the mode was
 * "silent" at the call.
 */
#include "sdk/local/analytics/local_analytics.h"

namespace Sdk {
namespace {

// Nests the text pairs as one JSON object inside the record. No parameters gives {} and not null,
// since Args starts out as an object.
JsonDocument AsObject(const TextParameters& parameters) {
  Args object;
  for (const auto& [name, value] : parameters) object(name, value);
  return object.Document();
}

}  // namespace

void LocalProductAnalytics::Activate(const std::string&, bool logs) {
  Record("Activate", Args()("logs", logs));
}

void LocalProductAnalytics::ReportEvent(const std::string& name, const std::string& jsonObject) {
  // The parameters arrive as JSON text and are parsed first, so {"level":3} is recorded as a
  // nested object. Passing the string itself would record it as one quoted string.
  Record("ReportEvent", Args()("name", name)("parameters", JsonDocument::Parse(jsonObject)));
}

void LocalProductAnalytics::ReportRevenue(int64_t priceMicros, const std::string& currency) {
  Record("ReportRevenue", Args()("priceMicros", priceMicros)("currency", currency));
}

void LocalProductAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
  Args args;
  args("amount", revenue.amount)("currency", revenue.currency)("adType", NameOf(revenue.adType));
  args("adNetwork", revenue.adNetwork)("adUnitId", revenue.adUnitId)("adPlacementName",
                                                                     revenue.adPlacementName);
  Record("ReportAdRevenue", args);
}

void LocalAttribution::Start(const AttributionConfig& config, bool allowSuppressLogLevel) {
  Args args;
  args("environment", NameOf(config.Environment))("logLevel", NameOf(config.LogLevel));
  Record("Start", args("allowSuppressLogLevel", allowSuppressLogLevel));
}

void LocalAttribution::GetCampaign(std::function<void(std::optional<std::string>)> onResult) {
  Record("GetCampaign");
  Later([this, onResult] {
    // The mode is read when the answer runs, not when the call was made, so a SetMode in between
    // decides the result.
    onResult(Mode() == "campaign" ? std::optional<std::string>(Campaign) : std::nullopt);
  });
}

void LocalAttribution::TrackEvent(const Event& event) {
  Args args;
  args("token", event.token);
  // Without a purchase these three members are absent from the record, not null or zero.
  if (const auto& purchase = event.purchase) {
    args("revenue", purchase->revenue)("currency", purchase->currency)("productId", purchase->productId);
  }
  Record("TrackEvent", args("parameters", AsObject(event.callbackParameters)));
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  Args args;
  args("source", revenue.source)("revenue", revenue.revenue)("currency", revenue.currency);
  args("network", revenue.network)("adRevenueUnit", revenue.adRevenueUnit);
  Record("TrackAdRevenue", args("parameters", AsObject(revenue.partnerParameters)));
}

void LocalAttribution::TrackThirdPartySharing(const std::string& partner,
                                              const TextParameters& granularOptions) {
  Record("TrackThirdPartySharing", Args()("partner", partner)("options", AsObject(granularOptions)));
}

// The second callback is unnamed because it is not called here; only completion is reported.
void LocalSocialEvents::Init(std::function<void()> onComplete, std::function<void(bool)>) {
  Record("Init");
  Later([this, onComplete] {
    // Set before the callback, so that code in onComplete which asks IsInitialized already gets
    // true.
    _isInitialized = true;
    onComplete();
  });
}

void LocalSocialEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const TextParameters& parameters) {
  Record("LogAppEvent", Args()("name", name)("valueToSum", valueToSum)("parameters", AsObject(parameters)));
}

void LocalSocialEvents::LogPurchase(double amount, const std::string& currency,
                                    const TextParameters& parameters) {
  Record("LogPurchase", Args()("amount", amount)("currency", currency)("parameters", AsObject(parameters)));
}

}  // namespace Sdk
