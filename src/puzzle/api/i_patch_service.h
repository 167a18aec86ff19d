#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"

namespace Lexora {

// Lets support repair one player's progress from the remote configuration.
class IPatchService : public virtual IService {
 public:
  // Where the identifiers that a player quotes to support are kept in the progress store.
  static constexpr const char* DeviceIdProgressKey = "AppMetricaDeviceId";
  static constexpr const char* UuidProgressKey = "AppMetricaUuid";
  static constexpr const char* DeviceIdHashProgressKey = "AppMetricaDeviceIdHash";

  // A request for the identifiers has ended, whatever came of it.
  virtual const Observable<>& IdsUpdated() const = 0;
};

}  // namespace Lexora
