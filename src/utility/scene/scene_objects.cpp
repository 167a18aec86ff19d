/*
 * Works on the live scene: it finds the root, restarts the scene, delays callbacks through tweens,
 * switches or destroys objects, and creates nodes next to others. Helpers that take a Ref do
 * nothing when it is empty. CreateSiblingObject builds on CreateSiblingDuplicate, so both place
 * nodes alike.
 */
#include "utility/scene/scene_objects.h"

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "utility/scene/transform_extensions.h"

namespace Corvane {
namespace Utility {

Node& SceneRoot() {
  const Ref<Node> root = Scenes::Get().ActiveRoot();
  return root ? *root : Stage::Get().Root();
}

void RestartScene() {
  // Tweens are killed before the reload is requested, so that none carries on into the restarted
  // scene.
  Tweens::KillAll();
  Scenes::Get().ActivateAsync(Scenes::Get().ActiveKey()).Forget();
}

// `doIf` must be callable, while `doElse` may be empty.
void IfElse(bool condition, const Action& doIf, const Action& doElse) {
  if (condition) {
    doIf();
  } else if (doElse) {
    doElse();
  }
}

Tween Delay(float delay, Action callback, Ref<Object> target) {
  // Hangs on the stage root, not on a scene's node, and is set unscaled. An empty callback becomes
  // a no-op, so the tween can serve as a plain timer.
  const Tween call =
      Tweens::DelayedCall(Stage::Get().Root(), delay, callback ? std::move(callback) : [] {}).SetUnscaled();
  return target ? call.SetTarget(std::move(target)) : call;
}

void DelayAction(Node& node, float delay, Action action) {
  // Unlike Delay, this hangs on the node itself and is not set unscaled.
  Tweens::DelayedCall(node, delay, std::move(action)).SetTarget(node);
}

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// Switches the component alone; SetObjectActive switches its whole node.
void SetActive(const Ref<Component>& behaviour, bool active) {
  if (behaviour) behaviour->SetEnabled(active);
}

void SetObjectActive(const Ref<Component>& behaviour, bool active) {
  if (behaviour) behaviour->GetNode().SetActive(active);
}

void DestroySafe(const Ref<Node>& node) {
  if (node) node->Destroy();
}

std::optional<Vec2> GetPosition(const Ref<Node>& node) {
  return node ? std::optional(node->Position()) : std::nullopt;
}

void UnparentWithScale(Node& node, Vec2 scale) {
  node.SetParent(SceneRoot());
  // Set after the move, so that the scale applies under the new parent.
  node.SetScale(scale);
}

}  // namespace Utility

namespace SceneObjectsUtility {

Node& CreateSubObject(Node& parent) {
  Node& child = parent.AddChild("SubObject");
  child.SetLocalPosition({});
  return child;
}

Node& CreateSiblingDuplicate(Node& origin, const Template<Node>& originTemplate) {
  // `origin` needs a parent, since the copy is made under it.
  Node& sibling = *originTemplate(*Ref(origin.Parent()));
  // An origin at index 2 puts the copy at 3, right after it.
  sibling.SetSiblingIndex(origin.SiblingIndex() + 1);
  TransformUtility::CopyFromOtherTransform(sibling, origin);
  return sibling;
}

Node& CreateSiblingObject(Node& origin, std::string name) {
  // The lambda stands in for a template and supplies a bare node.
  return CreateSiblingDuplicate(origin, [&](Node& parent) -> Ref<Node> { return parent.AddChild(name); });
}

}  // namespace SceneObjectsUtility
}  // namespace Corvane
