/*
 * Keeps one resource's balance in step with the stored progress and refills it by one unit per
 * period up to its maximum. Add and Set go through Store, which writes the progress and then the
 * observable amount. CheckAbsentTime pays out the time away at once; CheckRefill saves the start
 * of the current wait and sets a timer that ends in Replenish, which calls it again.
 */
#include "player_data/api/resource_runtime_data.h"

#include <algorithm>

#include "framework/progress/progress_keys.h"
#include "player_data/wallet/resources_settings.h"
#include "utility/async/task_utility.h"
#include "utility/time/time_extensions.h"

namespace Lexora {

ResourceRuntimeData::ResourceRuntimeData(std::string resourceName, const ResourceTuning& settings,
                                         Ref<IProgressService> progressService)
    : _progressService(std::move(progressService)),
      _settings(settings),
      _resourceName(std::move(resourceName)) {
  // The balance comes first, because the refill works out the missing units from it.
  RefreshFromProgress();
  CheckAbsentTime();
}

bool ResourceRuntimeData::IsRestorable() const { return _settings.ReplenishTime > 0; }
bool ResourceRuntimeData::IsFull() const { return IsRestorable() && HasAmount(_settings.MaxAmount); }

int ResourceRuntimeData::Add(int amount) {
  Store(SaturatingAdd(_amount.Value(), amount));
  // Below the maximum a running timer is kept, so a grant does not restart the wait.
  if (IsFull()) _replenishTimer.reset();
  return _amount.Value();
}

int ResourceRuntimeData::Subtract(int amount) { return Set(Saturate(int64_t{_amount.Value()} - amount)); }

int ResourceRuntimeData::Set(int amount) {
  // The balance and its refill time go together, or a kill would leave an old time that pays out again.
  const Preferences::Batch batch;
  Store(amount);
  CheckRefill(Clock::UtcNow());
  return _amount.Value();
}

void ResourceRuntimeData::RefreshFromProgress() {
  _amount.SetValue(GetResourceCount(*_progressService, _resourceName, _settings.InitialAmount));
}

void ResourceRuntimeData::RecheckAbsentTime() {
  // CheckRefill does nothing while a timer exists, so the old one has to go first.
  _replenishTimer.reset();
  CheckAbsentTime();
}

void ResourceRuntimeData::Store(int balance) {
  SetResourceCount(*_progressService, _resourceName, balance);
  _amount.SetValue(balance);
}

void ResourceRuntimeData::CheckAbsentTime() {
  if (!NeedsRefill()) return;
  const DateTime now = Clock::UtcNow();
  // A stored time in the future, as after the clock is set back, counts as now and adds nothing.
  const DateTime stamp = std::min(GetResourceTimeStamp(*_progressService, _resourceName), now);
  const std::chrono::seconds period(_settings.ReplenishTime);
  // With a maximum of 5, a balance of 2, a period of 600 s and a stamp 1500 s old, min(3, 2) = 2
  // units are added, and the next wait counts from 300 s ago.
  const int64_t added = std::min(int64_t{_settings.MaxAmount} - _amount.Value(), (now - stamp) / period);

  const Preferences::Batch batch;
  Store(Saturate(_amount.Value() + added));
  // Keeps the part of the next unit that has been waited for already.
  CheckRefill(stamp + added * period);
}

void ResourceRuntimeData::CheckRefill(DateTime start) {
  if (!NeedsRefill() || _replenishTimer) return;
  SetResourceTimeStamp(*_progressService, _resourceName, start);
  const DateTime due = start + std::chrono::seconds(_settings.ReplenishTime);
  const CancellationToken token = _replenishTimer.emplace().Token();
  _nextReplenishDate.SetValue(std::min(due, MaxDateTime));
  TaskUtility::ExecuteAfterSeconds(
      RoundedSeconds(due - Clock::UtcNow()), [this] { Replenish(); }, token)
      .Forget();
}

void ResourceRuntimeData::Replenish() {
  const Preferences::Batch batch;
  Add(1);
  _replenishTimer.reset();
  CheckRefill(Clock::UtcNow());
}

}  // namespace Lexora
