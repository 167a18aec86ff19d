#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

struct ResourceTuning;

// One resource's balance and its refill over time. Balances saturate and may go negative.
class ResourceRuntimeData : public IDisposable {
 public:
  // `settings` must outlive it.
  ResourceRuntimeData(std::string resourceName, const ResourceTuning& settings,
                      Ref<IProgressService> progressService);

  const ReactiveProperty<int>& Amount() const { return _amount; }
  // UTC; MinDateTime until a refill has been scheduled.
  const ReactiveProperty<DateTime>& NextReplenishDate() const { return _nextReplenishDate; }
  bool HasAmount(int amount) const { return _amount.Value() >= amount; }
  bool IsFull() const;

  // These three answer the new balance.
  int Add(int amount);
  int Subtract(int amount);
  int Set(int amount);
  void RefreshFromProgress();
  void RecheckAbsentTime();
  void Dispose() override { _replenishTimer.reset(); }

 private:
  bool IsRestorable() const;
  bool NeedsRefill() const { return IsRestorable() && !IsFull(); }
  void Store(int balance);
  void CheckAbsentTime();
  void CheckRefill(DateTime start);
  void Replenish();

  ReactiveProperty<int> _amount;
  ReactiveProperty<DateTime> _nextReplenishDate{MinDateTime};
  Ref<IProgressService> _progressService;
  const ResourceTuning& _settings;
  std::string _resourceName;
  std::optional<CancellationTokenSource> _replenishTimer;
};

}  // namespace Lexora
