#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

struct GameStartSettings;
struct SystemSettings;

// Application-level signals and switches.
class ISystemService : public virtual IService {
 public:
  virtual const Observable<bool>& OnApplicationFocusChanged() const = 0;
  // Focus came back after more than the session interval. Not raised at launch.
  virtual const Observable<>& OnSessionStarted() const = 0;
  // Once per second of scaled time.
  virtual const Observable<>& OnTick() const = 0;
  virtual GameStartSettings& StaticSettings() const = 0;
  virtual SystemSettings& GetSystemSettings() const = 0;
  virtual bool CanPlayOffline() const = 0;
};

}  // namespace Corvane
