/*
 * Steps, lays out and cleans up the node tree below one root. Update starts and updates the
 * tracked components, LateUpdate serves those already started, and FlushDestroyed destroys the
 * nodes that were queued. Invalidate gathers what changed in flags that stay set until they are
 * taken.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Stage::Stage() : _root(std::make_shared<Node>("Stage")) {
  _root->SetPivot({0, 0});
  _root->SetSize(CanvasSize);
  // Set by hand, as the root has no parent; Layout turns back at an inactive node, so without this
  // nothing would be laid out.
  _root->_onStage = _root->_activeInHierarchy = true;
}

Node& Stage::CreatePersistentRoot(std::string name) {
  Node& root = _root->AddChild(std::move(name));
  root.Stretch();
  return root;
}

void Stage::Invalidate(bool layout) {
  _needsRedraw = true;
  _needsLayout |= layout;
  _fastChange |= _slowMotions == 0;
}

void Stage::NoteSlowMotion(int every) {
  Stage* stage = Find();
  if (!stage) return;
  every = std::max(every, 1);
  int& fewest = stage->_slowEvery;
  // 0 means that none has asked since Update reset it; asking with 3 and then with 2 leaves 2.
  fewest = fewest > 0 ? std::min(fewest, every) : every;
}

bool Stage::IsSlowMotionTick(double now, int64_t& tick, int every) {
  NoteSlowMotion(every);
  // With `every` at 3, the shared ticks 30 to 32 all divide to 10, and 33 gives 11.
  const auto shared = static_cast<int64_t>(std::floor(now * SlowMotionRate));
  return std::exchange(tick, shared / std::max(every, 1)) != tick;
}

void Stage::UpdateLayout() {
  // Sizes flow both down and up the tree; nested layouts settle within a few passes.
  for (int pass = 0; pass < 4 && std::exchange(_needsLayout, false); ++pass) Layout(*_root);
}

void Stage::Layout(Node& node) {
  if (!node._activeInHierarchy) return;
  for (const auto& component : node._components) {
    if (component->_running) component->OnLayoutBegin();
  }
  for (const auto& child : node._children) Layout(*child);
  for (const auto& component : node._components) {
    if (component->_running) component->OnLayoutEnd();
  }
}

void Stage::Update() {
  _slowEvery = 0;
  std::erase_if(_ticking,
                [](const Ref<Component>& c) { return !c || !(c->_hasUpdate || c->_hasLateUpdate); });
  // By index: hooks add components.
  for (size_t i = 0; i < _ticking.size(); ++i) {
    // Most are not running (hidden pages, rows kept for later): passed over before the copy that keeps
    // one alive through its hooks.
    if (const Component* found = _ticking[i].Get(); !found || !found->_running) continue;
    const Ref<Component> component = _ticking[i];
    if (!std::exchange(component->_started, true)) component->Call(&Component::OnStart);
    // Its start may have stopped or destroyed it.
    if (component && component->_running) component->Call(&Component::Update);
  }
}

void Stage::LateUpdate() {
  for (size_t i = 0; i < _ticking.size(); ++i) {
    Component* component = _ticking[i].Get();
    // One that began to run after Update had passed it is not started yet and waits for the next
    // Update.
    if (component && component->_running && component->_started) component->Call(&Component::LateUpdate);
  }
}

void Stage::FlushDestroyed() {
  // Destroying a node may queue more of them, hence the outer loop.
  while (!_doomed.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
      if (node) node->DestroyImmediate();
    }
  }
}

void Stage::RemoveCover(const Node& front) {
  const auto found =
      std::ranges::find_if(_covers, [&](const Ref<const Node>& cover) { return cover.Get() == &front; });
  if (found != _covers.end()) _covers.erase(found);
}

bool Stage::IsCovered(const Node& node) const {
  for (auto cover = _covers.rbegin(); cover != _covers.rend(); ++cover) {
    // The latest cover whose node still exists decides alone.
    if (*cover) return !node.IsWithin(**cover);
  }
  return false;
}

void Stage::Clear() {
  while (!_root->_children.empty()) _root->_children.front()->DestroyImmediate();
}

}  // namespace Engine
