#pragma once

#include "engine/reactive/subscription.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

class IFacebookService : public virtual IService {};

// A reporter to Sdk::ISocialEvents. The service initialises those on app.List<ISocialModule>(), in
// list order, once the SDK runs (never, if it is switched off), and disposes them at release.
class ISocialModule : public virtual Object, public IDisposable {
 public:
  virtual void Initialize(Container& container) = 0;
};

}  // namespace Corvane
