/*
 * Finds the piggy bank at the moment of a purchase and leaves the payout, and the check against
 * paying twice, to PiggyBank::OnPurchaseCompleted; without a live-ops service or a bank it logs an
 * error and pays nothing.
 */
#include "liveops/piggy_bank/piggy_bank_product.h"

#include "liveops/api/i_live_ops_service.h"
#include "liveops/piggy_bank/piggy_bank.h"

namespace Lexora::LiveOps {

void PiggyBankIapHandler::Initialize(Container& container) {
  _liveOpsService = container.TryResolve<ILiveOpsService>();
}

Task<> PiggyBankIapHandler::Handle(const PiggyBankProduct&, PurchasePlacement) {
  const Ref<PiggyBank> piggyBank =
      _liveOpsService ? _liveOpsService->GetLiveOps<PiggyBank>() : Ref<PiggyBank>();
  if (!piggyBank) {
    Log::Error("[PiggyBank] A bank was bought, but the game runs none");
    return {};
  }
  piggyBank->OnPurchaseCompleted();
  return {};
}

}  // namespace Lexora::LiveOps
