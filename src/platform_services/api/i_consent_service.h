#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

class IConsentService : public virtual IService {
 public:
  // Turns true once per run, when the other flags are final.
  virtual const ReactiveProperty<bool>& IsResolved() const = 0;
  virtual const ReactiveProperty<bool>& IsPersonalized() const = 0;
  virtual const ReactiveProperty<bool>& IsEurArea() const = 0;
  virtual bool IsForFamily() const = 0;
};

}  // namespace Corvane
