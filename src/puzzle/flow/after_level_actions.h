#pragma once

#include "framework/execution/execution_action.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Corvane {
class IAdsService;
class IIapService;
class INetworkService;
class IProgressService;
class IRateMeService;
}  // namespace Corvane

// The steps between the end of a level and whatever follows it.
namespace Lexora {

class AfterLevelAction : public ExecutionAction<FlowAction> {
 protected:
  Task<> CompleteAfter(Task<> task);
};

// Waits, behind the no-connection popup, until the device is online or offline play is allowed.
class NetworkExecutionAction : public AfterLevelAction {
 public:
  explicit NetworkExecutionAction(Ref<INetworkService> networkService) : _networkService(networkService) {}
  void Execute(ExecutionState, FlowAction) override;

 private:
  Ref<INetworkService> _networkService;
};

// Waits for an interstitial, when the ads service shows one.
class AdsExecutionAction : public AfterLevelAction {
 public:
  AdsExecutionAction(Ref<IAdsService> adsService, int levelNumber, bool shouldSkipAd)
      : _adsService(adsService), _levelNumber(levelNumber), _shouldSkipAd(shouldSkipAd) {}
  void Execute(ExecutionState, FlowAction) override;

 private:
  Ref<IAdsService> _adsService;
  int _levelNumber;
  bool _shouldSkipAd;
};

// Offers the purchase that is due on this level, unless the level is being restarted.
class IapExecutionAction : public AfterLevelAction {
 public:
  IapExecutionAction(Ref<IIapService> iapService, int levelIndex)
      : _iapService(iapService), _levelIndex(levelIndex) {}
  void Execute(ExecutionState, FlowAction flow) override;

 private:
  Ref<IIapService> _iapService;
  int _levelIndex;
};

// Tells the home screen to look for an offer, unless the level is being restarted.
class OfferExecutionAction : public AfterLevelAction {
 public:
  explicit OfferExecutionAction(Ref<IProgressService> progressService) : _progressService(progressService) {}
  void Execute(ExecutionState, FlowAction flow) override;

 private:
  Ref<IProgressService> _progressService;
};

class RateMeExecutionAction : public AfterLevelAction {
 public:
  RateMeExecutionAction(Ref<IRateMeService> rateMeService, int levelIndex)
      : _rateMeService(rateMeService), _levelIndex(levelIndex) {}
  void Execute(ExecutionState, FlowAction) override;

 private:
  Ref<IRateMeService> _rateMeService;
  int _levelIndex;
};

}  // namespace Lexora
