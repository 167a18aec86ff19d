#pragma once

#include "framework/execution/execution_action.h"
#include "framework/system/i_network_service.h"
#include "puzzle/flow/i_level_execution_core_system.h"

// The steps between the end of a level and whatever follows it.
namespace Lexora {

// Waits, behind the no-connection popup, until the device is online or offline play is allowed.
class NetworkExecutionAction : public ExecutionAction<FlowAction> {
 public:
  explicit NetworkExecutionAction(Ref<INetworkService> networkService) : _networkService(networkService) {}
  void Execute(ExecutionState, FlowAction) override { WaitAsync().Forget(); }

 private:
  Task<> WaitAsync() {
    co_await _networkService->WaitNetworkAsync({}, true);
    MarkComplete(true);
  }

  Ref<INetworkService> _networkService;
};

}  // namespace Lexora
