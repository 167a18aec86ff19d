/*
 * Works out whether a component is running from its creation, its own switch and its node's
 * activity, and calls its hooks under guard when that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

void Component::Own(Subscription subscription) {
  if (!IsDestroyed()) _owned += std::move(subscription);
}

CancellationToken Component::DestroyToken() {
  if (!_destroyed) _destroyed.emplace();
  // A token first asked for after destruction is cancelled from the start.
  if (IsDestroyed()) _destroyed->Cancel();
  return _destroyed->Token();
}

void Component::SyncRunning() {
  const bool running = _created && _enabled && _node && _node->ActiveInHierarchy();
  if (running == _running) return;
  // Set before the hook, so that a hook that switches its own component is compared with the new
  // state.
  _running = running;
  Node::InvalidateStage();
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  // The hook may drop the last other owner of this component.
  const auto keepAlive = shared_from_this();
  Log::Guard([&] { (this->*hook)(); });
}

}  // namespace Engine
