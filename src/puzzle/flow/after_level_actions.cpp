/*
 * Runs the actions that follow a level; each calls MarkComplete when its service has finished, or
 * at once when it is skipped. The offer action only marks an offer as pending, and the purchase
 * action steps aside on a restart.
 */
#include "puzzle/flow/after_level_actions.h"

#include "framework/system/i_network_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/offer_keys.h"
#include "platform_services/api/i_rate_me_service.h"

namespace Lexora {

Task<> AfterLevelAction::CompleteAfter(Task<> task) {
  co_await task;
  MarkComplete();
}

void NetworkExecutionAction::Execute(ExecutionState, FlowAction) {
  CompleteAfter(_networkService->WaitNetworkAsync({}, true)).Forget();
}

void AdsExecutionAction::Execute(ExecutionState, FlowAction) {
  if (_shouldSkipAd) return MarkComplete();
  // The captured shared pointer keeps this action alive until the service lets go of the callback.
  _adsService->ShowInterstitial(_levelNumber, "", [self = SharedFrom(*this)] { self->MarkComplete(); });
}

void IapExecutionAction::Execute(ExecutionState, FlowAction flow) {
  if (flow == FlowAction::Restart) return MarkComplete();
  _iapService->ShowOnLevel(_levelIndex + 1, [self = SharedFrom(*this)] { self->MarkComplete(); });
}

void OfferExecutionAction::Execute(ExecutionState, FlowAction flow) {
  if (flow != FlowAction::Restart) SetPendingOffer(*_progressService, true);
  MarkComplete();
}

void RateMeExecutionAction::Execute(ExecutionState, FlowAction) {
  CompleteAfter(_rateMeService->RateOnLevel(_levelIndex + 1)).Forget();
}

}  // namespace Lexora
