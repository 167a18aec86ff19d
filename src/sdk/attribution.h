#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "sdk/text_parameters.h"

namespace Sdk {

enum class AttributionEnvironment { Sandbox, Production };
ENUM_NAMES(AttributionEnvironment, Sandbox, Production)

enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
ENUM_NAMES(AttributionLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel LogLevel = AttributionLogLevel::Info;
  bool SendInBackground = false;
  bool LaunchDeferredDeeplink = true;
  std::string DefaultTracker;
  bool CoppaCompliance = false;
  bool CostDataInAttribution = false;
  bool PreinstallTracking = false;
  std::string PreinstallFilePath;
  bool AdServices = true;
  bool IdfaReading = true;
  bool LinkMe = false;
  bool SkanAttribution = true;

  void Bind(Engine::JsonFields& field) {
    field("AppToken", AppToken);
    field("Environment", Environment);
    field("LogLevel", LogLevel);
    field("SendInBackground", SendInBackground);
    field("LaunchDeferredDeeplink", LaunchDeferredDeeplink);
    field("DefaultTracker", DefaultTracker);
    field("CoppaCompliance", CoppaCompliance);
    field("CostDataInAttribution", CostDataInAttribution);
    field("PreinstallTracking", PreinstallTracking);
    field("PreinstallFilePath", PreinstallFilePath);
    field("AdServices", AdServices);
    field("IdfaReading", IdfaReading);
    field("LinkMe", LinkMe);
    field("SkanAttribution", SkanAttribution);
  }
};

// The install-attribution SDK.
class IAttribution : public virtual Engine::Object {
 public:
  struct Purchase {
    double revenue = 0;
    std::string currency;
    std::string productId;
  };

  struct Event {
    std::string token;
    std::optional<Purchase> purchase;
    TextParameters callbackParameters;
  };

  struct AdRevenue {
    // The SDK's name for the mediation platform.
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adRevenueUnit;
    TextParameters partnerParameters;
  };

  virtual void Start(const AttributionConfig& config, bool allowSuppressLogLevel) = 0;
  // Answers on the main thread, with nothing when there is no attribution or no campaign; or never.
  virtual void GetCampaign(std::function<void(std::optional<std::string>)> onResult) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  // Leaves the overall sharing switch unset.
  virtual void TrackThirdPartySharing(const std::string& partner, const TextParameters& granularOptions) = 0;
  virtual void ProcessDeeplink(const std::string& url) = 0;
};

}  // namespace Sdk
