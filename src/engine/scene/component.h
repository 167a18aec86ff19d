#pragma once

#include <functional>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/core/object.h"
#include "engine/reactive/subscription.h"

namespace Engine {

class Node;

// Behaviour attached to a node. What a hook throws is logged.
class Component : public virtual Object {
 public:
  Node& GetNode() const { return *_node; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // What the paint pass looks for, found without a cast: it visits every component of the stage each frame.
  enum class DrawRole : uint8_t { None, Graphic, Group, Canvas, Mask, Fade };
  DrawRole GetDrawRole() const { return _drawRole; }

  // Keeps a subscription until the component is destroyed.
  void Own(Subscription subscription);
  CancellationToken DestroyToken();

 protected:
  // When the node first joins the stage, whether it is active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // On the first frame in which the component is enabled.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  explicit Component(DrawRole role = DrawRole::None) : _drawRole(role) {}

  // The layout pass calls these before and after it visits the node's children.
  virtual void OnLayoutBegin() {}
  virtual void OnLayoutEnd() {}

 private:
  friend class Node;
  friend class Stage;

  // A component that overrides neither drops out of the frame loop.
  virtual void Update() { _hasUpdate = false; }
  virtual void LateUpdate() { _hasLateUpdate = false; }

  void SyncRunning();
  void Call(void (Component::*hook)());

  Ref<Node> _node;
  DisposableBag _owned;
  std::optional<CancellationTokenSource> _destroyed;
  bool _enabled = true;
  bool _injected = false;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  DrawRole _drawRole;
};

// Builds an object under `parent`.
template <class T>
using Template = std::function<Ref<T>(Node& parent)>;

}  // namespace Engine
