/*
 * Hands a bought pass to the running word pass, which it looks up through the live ops service
 * that Initialize resolves.
 */
#include "events/word_pass/battle_pass_handler.h"

#include "events/word_pass/word_pass.h"
#include "liveops/api/i_live_ops_service.h"

namespace Lexora::LiveOps {

void BattlePassHandler::Initialize(Container& container) {
  _liveOpsService = container.TryResolve<ILiveOpsService>();
}

Task<> BattlePassHandler::Handle(const BattlePassProduct&, PurchasePlacement) {
  const Ref<WordPass> wordPass = _liveOpsService ? _liveOpsService->GetLiveOps<WordPass>() : Ref<WordPass>();
  // A missing service and a missing event both end up here.
  if (!wordPass) {
    Log::Error("IAP the pass was bought, but there is no word pass to own it");
    return {};
  }
  wordPass->ActivatePaid();
  return {};
}

}  // namespace Lexora::LiveOps
