/*
 * Listens to the wallet's four change events and turns them into analytics. The plain events carry
 * balances and produce two nested log entries each; the detailed ones carry amounts and produce
 * one attribution event each. The wallet raises the detailed event right after the plain one, so a
 * single change is reported through both paths. The level is taken from the progress service at
 * the moment of each report.
 */
#pragma once

#include "framework/progress/progress_keys.h"
#include "platform_services/api/i_analytics_service.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora {

// Reports every wallet change that has a reason.
template <class T>
class ResourcesAnalyticsModule : public IDisposable {
 public:
  // Subscribes at once, so there is no separate start step, and changes made before construction
  // go unreported. Both services are resolved first because the handlers use them.
  explicit ResourcesAnalyticsModule(Container& container)
      : _analyticsService(container.Resolve<IAnalyticsService>()),
        _progressService(container.Resolve<IProgressService>()) {
    const Ref<Wallet> wallet = container.Resolve<Wallet>();
    ReportBalances(wallet->OnResourceAdded(), "Add");
    ReportBalances(wallet->OnResourceUsed(), "Sub");
    ReportAmounts(wallet->OnResourceAddedDetailed(), "earn_asset");
    ReportAmounts(wallet->OnResourceUsedDetailed(), "spend_asset");
  }

  // Ends the subscriptions, whose handlers capture this and so must not outlive the module.
  void Dispose() override { _disposables.Dispose(); }

 private:
  using Wallet = IResourcesServiceOf<T>;

  // The handler keeps the bare operation pointer, not a copy of the text, so pass a string literal
  // or something that lives as long.
  void ReportBalances(const Wallet::BalanceEvent& changes, const char* operation) {
    _disposables += changes.Subscribe([this, operation](T resource, int balance, const std::string& reason) {
      const std::string name = NameOf(resource);
      // Amount here is the new balance: adding 20 coins to 30 logs 50, while the detailed event
      // for the same change logs 20.
      const EventParams change = {{"Amount", balance}, {"Reason", reason}};
      _analyticsService->LogEvent("CommonData", {{"Resources", {{name, {{operation, change}}}}}});
      // Without a known level the key is just "Level_".
      _analyticsService->LogEvent("TrashData",
                                  {{"Level_" + Level().value_or(""), {{"Resources", {{name, reason}}}}}});
    });
  }

  void ReportAmounts(const Wallet::DetailedEvent& changes, const char* eventName) {
    _disposables += changes.Subscribe(
        [this, eventName](T resource, int amount, ResourceAcquireType type, const std::string& reason) {
          _analyticsService->LogAdjustEvent({{"adjust_event_name", eventName},
                                             {"level", Level()},
                                             {"level_id", Level()},
                                             {"amount", amount},
                                             {"type", NameOf(type)},
                                             {"asset", NameOf(resource)},
                                             {"source", reason}});
        });
  }

  std::optional<std::string> Level() const { return GetVisualProgress(*_progressService); }

  Ref<IAnalyticsService> _analyticsService;
  Ref<IProgressService> _progressService;
  DisposableBag _disposables;
};

}  // namespace Lexora
