/*
 * Keeps one state enabled out of a list ordered by priority. Changing a flag picks the first
 * active state; the current one is then disabled, and the new one is enabled only when the old one
 * reports its end.
 */
#include "screens/api/priority_state_switcher.h"

#include <algorithm>
#include <stdexcept>

namespace Lexora {

void PriorityStateSwitcher::Initialize(const std::vector<std::shared_ptr<PriorityState>>& states) {
  _priorities.clear();
  for (const auto& state : states) _priorities.push_back({state, state->DefaultState});
  // The last state is the fallback and is enabled straight away. An empty list throws here.
  _nextPriorityState = states.at(states.size() - 1);
  EndStateCallback();
}

void PriorityStateSwitcher::ActivateState(const std::string& name, bool isActive) {
  const auto entry = std::ranges::find(_priorities, name, [](const Entry& e) { return e.state->Name; });
  if (entry == _priorities.end()) throw std::invalid_argument("No state is named " + name);
  entry->isActive = isActive;
  UpdateState();
}

void PriorityStateSwitcher::DisableAll() {
  // Skips the fallback, whose flag is never consulted when choosing.
  for (size_t i = 0; i + 1 < _priorities.size(); ++i) _priorities[i].isActive = false;
  UpdateState();
}

void PriorityStateSwitcher::UpdateState() {
  if (_priorities.empty()) return;
  // The search stops before the last entry, so finding nothing yields that entry. With flags {off,
  // on, on, off} the second state wins; with all off, the fourth does.
  _nextPriorityState =
      std::ranges::find(_priorities.begin(), _priorities.end() - 1, true, &Entry::isActive)->state;
  if (_nextPriorityState == _currentPriorityState) return;
  // Holds the outgoing state through its own Disable, during which _currentPriorityState may
  // already be replaced. Subscribing comes first because Disable may report its end before
  // returning.
  const std::shared_ptr<PriorityState> hiding = _currentPriorityState;
  _pendingSwitch = hiding->EndStateCallback.Subscribe([this] { EndStateCallback(); });
  hiding->Disable(*hiding);
}

void PriorityStateSwitcher::EndStateCallback() {
  _pendingSwitch.Dispose();
  // Reads the target only now, so a change made while the old state was still hiding goes to the
  // latest choice.
  _currentPriorityState = _nextPriorityState;
  _currentPriorityState->Enable(*_currentPriorityState);
}

}  // namespace Lexora
