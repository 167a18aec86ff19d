#pragma once

#include <memory>

#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_base.h"
#include "liveops/piggy_bank/piggy_bank_data.h"

namespace Lexora {
class IResourcesService;
class IGameGenericService;
struct EndLevelMessageData;
}  // namespace Lexora

namespace Lexora::LiveOps {

// A one-time bank that won levels fill with coins, up to a cap, and that one purchase empties into
// the wallet from its first milestone on. Its run ends when it is bought or its time is up.
class PiggyBank : public LiveOpsBase<PiggyBankData, PiggyBankRuntime> {
 public:
  PiggyBank(Container& container, std::shared_ptr<PiggyBankData> data);

  const PiggyBankSettings& Settings() const { return TypedData().Settings(); }
  // The largest int without milestones, so that the bank is never for sale.
  int FirstMilestone() const;
  // The state is not consulted: the last popup still sells a bank whose time is up.
  bool CanPurchase() const;
  bool IsLocked() const override;
  // None once the bank has run, or while its start condition fails.
  const PiggyBankVariant* CanActivateVariant();

  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;
  Task<> StartLiveOps();
  void OnLevelCompleted(const EndLevelMessageData& data);
  // Pays the bank once: a restore or a second delivery of the order finds it bought.
  void OnPurchaseCompleted();

 private:
  Ref<IResourcesService> _resourcesService;
  Ref<IGameGenericService> _gameGenericService;
};

// Adds whether the bank could be bought to each stage, and what was paid to the end.
class PiggyBankAnalyticsModule : public LiveOpsAnalyticsModule<PiggyBank> {
 public:
  PiggyBankAnalyticsModule(Container& container, PiggyBank& piggyBank)
      : LiveOpsAnalyticsModule(container, piggyBank, LiveOpsTimeUnit::Days) {}

 protected:
  void OnStage(const Ref<ILiveOps>& liveOps) override;
  void OnFinished(const Ref<ILiveOps>& liveOps) override;
};

}  // namespace Lexora::LiveOps

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace Lexora::LiveOps {

// The debug page's switch for whether the bank was bought, and its coins.
class PiggyBankDebugExtension : public Component, public ILiveOpsDebugExtension {
 public:
  // Either may be missing.
  PiggyBankDebugExtension(Ref<Toggle> isPurchased, Ref<Text> coinsLabel)
      : _isPurchased(std::move(isPurchased)), _coinsLabel(std::move(coinsLabel)) {}

  void Initialize(Ref<ILiveOps>) override {}
  void Read(ILiveOps& liveOps) override;
  void Apply(ILiveOps& liveOps) override;
  void Dispose() override {}

 private:
  Ref<Toggle> _isPurchased;
  Ref<Text> _coinsLabel;
};

}  // namespace Lexora::LiveOps
