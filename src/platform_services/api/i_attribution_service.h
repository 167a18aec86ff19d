#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "sdk/attribution.h"

namespace Corvane {

// The tracking operations go straight to the SDK, whether or not it has started.
class IAttributionService : public virtual IService {
 public:
  // Empty until the SDK reports a campaign.
  virtual const ReactiveProperty<std::string>& CampaignName() const = 0;
  virtual void TrackEvent(const std::string& eventToken,
                          const Sdk::TextParameters& callbackParameters = {}) = 0;
  virtual void TrackRevenue(const std::string& eventToken, double revenue, const std::string& isoCurrency,
                            const std::string& productId,
                            const Sdk::TextParameters& callbackParameters = {}) = 0;
  virtual void TrackAdRevenue(const Sdk::IAttribution::AdRevenue& revenue) = 0;
};

}  // namespace Corvane
