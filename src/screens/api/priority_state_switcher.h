#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Lexora {

struct PriorityState {
  using Action = std::function<void(PriorityState&)>;
  PriorityState(std::string name, Action enable, Action disable, bool defaultState)
      : Name(std::move(name)),
        Enable(std::move(enable)),
        Disable(std::move(disable)),
        DefaultState(defaultState) {}

  std::string Name;
  // Disable raises this once the state has finished hiding.
  Subject<> EndStateCallback;
  Action Enable;
  Action Disable;
  bool DefaultState;
};

// Shows one state at a time: the first that is active, else the last.
class PriorityStateSwitcher {
 public:
  void Initialize(const std::vector<std::shared_ptr<PriorityState>>& states);
  // Throws for an unknown name.
  void ActivateState(const std::string& name, bool isActive);
  void DisableAll();
  void UpdateState();
  void EndStateCallback();

 private:
  struct Entry {
    std::shared_ptr<PriorityState> state;
    bool isActive = false;
  };

  std::vector<Entry> _priorities;
  std::shared_ptr<PriorityState> _currentPriorityState;
  std::shared_ptr<PriorityState> _nextPriorityState;
  // Held while the current state is hiding.
  Subscription _pendingSwitch;
};

}  // namespace Lexora
