#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "utility/namespaces.h"

namespace Corvane {

inline Node& NodeOf(Node& node) { return node; }
inline Node& NodeOf(const Component& component) { return component.GetNode(); }

namespace Utility {

using Action = std::function<void()>;

// The open scene's root; the stage's when no scene is open.
Node& SceneRoot();
// Kills every tween and opens the active scene afresh.
void RestartScene();

void IfElse(bool condition, const Action& doIf, const Action& doElse = {});

// In real time. Tweens::Kill(target) cancels it.
Tween Delay(float delay, Action callback, Ref<Object> target = {});
// In scaled time; dies with the node.
void DelayAction(Node& node, float delay, Action action);

// These do nothing for a missing or destroyed object.
void SetActive(const Ref<Node>& node, bool active);
void SetActive(const Ref<Component>& behaviour, bool active);
void SetObjectActive(const Ref<Component>& behaviour, bool active);
void DestroySafe(const Ref<Node>& node);
std::optional<Vec2> GetPosition(const Ref<Node>& node);

inline void DestroyObject(Node& node) { node.Destroy(); }
inline void UpdateWidth(Node& node, float width) { node.SetSizeDelta({width, node.SizeDelta().y}); }
void UnparentWithScale(Node& node, Vec2 scale);
inline const auto& GetChildren(const Node& node) { return node.Children(); }

template <class T>
std::optional<T> LoadResource(const std::string& errorPrefix, const std::string& path) {
  if (Assets::Exists(path)) return Assets::Load<T>(path);
  Log::Error("{}{}", errorPrefix, path);
  return std::nullopt;
}

}  // namespace Utility

namespace ObjectUtility {
inline void Destroy(Node& node) { node.Destroy(); }
}  // namespace ObjectUtility

namespace SceneObjectsUtility {

Node& CreateSubObject(Node& parent);
// A node cannot copy itself, so the duplicate comes from the template that built `origin`.
Node& CreateSiblingDuplicate(Node& origin, const Template<Node>& originTemplate);
Node& CreateSiblingObject(Node& origin, std::string name);

}  // namespace SceneObjectsUtility

namespace ComponentExtensions {

// The node of `self` goes too when it carries a T.
template <class T>
void DestroyAllChildrenOfType(const Component& self, bool includeInActive = true) {
  for (const Ref<T>& found : self.GetNode().GetAllInChildren<T>()) {
    if (includeInActive || found->GetNode().ActiveInHierarchy()) found->GetNode().Destroy();
  }
}

template <class T>
Ref<T> GetOrAddComponent(Node& node) {
  return node.GetOrAdd<T>();
}

}  // namespace ComponentExtensions
}  // namespace Corvane
