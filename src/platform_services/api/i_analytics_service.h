#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "platform_services/api/event_params.h"

namespace Corvane {

enum class ProgressionState { Undefined, Start, Complete, Fail };

// Before initialisation events are held back and user properties are dropped.
class IAnalyticsService : public virtual IService {
 public:
  // Empty while the install is attributed to no campaign.
  virtual const ReactiveProperty<std::string>& CampaignName() const = 0;
  virtual void LogEvent(const std::string& eventName, const EventParams& eventParams = {}) = 0;
  virtual void SetUserProperty(const std::string& propertyName, int value) = 0;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& value,
                               bool everywhere) = 0;
  virtual void SetUserProperties(const EventParams& properties) = 0;
  virtual void FlushEvents() = 0;
  virtual void LogEvent(const std::string& eventName, int value) = 0;
  virtual void LogProgressionEvent(ProgressionState state, const std::string& progression01,
                                   const std::string& progression02, const std::string& progression03) = 0;
  // An attribution event, named by its "adjust_event_name". Never held back.
  virtual void LogAdjustEvent(const EventParams& properties) = 0;
  virtual void SetCampaignName(const std::string& campaignName) = 0;
};

}  // namespace Corvane
