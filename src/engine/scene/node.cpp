/*
 * Keeps the scene tree: who is whose child, what is active, and where each node lies on the
 * canvas. A subtree that joins the stage has its flags refreshed from the top down, then its
 * components are injected, created and enabled. Placements are worked out on demand from the
 * parent's, cached, and dropped for the whole subtree on a change. Destruction runs the hooks
 * while the subtree is still whole and only then takes it apart.
 */
#include "engine/scene/node.h"

#include "engine/inject/container.h"
#include "engine/scene/stage.h"

namespace Engine {

Node& Node::AddChild(std::string name) { return Attach(std::make_shared<Node>(std::move(name))); }

Node& Node::Attach(std::shared_ptr<Node> child) {
  if (IsDestroyed() || child->IsDestroyed()) throw DeadObjectError();
  if (IsWithin(*child)) throw std::logic_error("A node cannot be moved into itself");
  // Both checks come before this, so a refused child stays where it was.
  child->Detach();
  child->_parent = this;
  _children.push_back(child);
  child->DropPlacement();
  // The flags must be new before the next two lines: Invalidate ignores a node that is not active,
  // and Awaken enables components by them.
  child->RefreshFlags();
  child->Invalidate(true);
  if (_onStage) child->Awaken(child->ComponentsInTree());
  return *child;
}

void Node::Detach() {
  if (!_parent) return;
  _parent->Invalidate(true);
  // This drops the parent's share in the node, so each caller holds one of its own: Attach in its
  // parameter, SetParent and DestroyImmediate in `self`.
  std::erase_if(std::exchange(_parent, nullptr)->_children,
                [&](const auto& child) { return child.get() == this; });
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  const auto self = SharedFrom(*this);
  // Measured before the move, as all of these depend on the old parent.
  const Vec2 position = Position(), scale = WorldScale(), size = Size();
  const float rotation = WorldRotation();
  parent.Attach(self);
  if (!keepWorldPosition) return;
  // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent flattened to 0 on
  // an axis cannot be divided by, so the local scale then stays.
  if (const Vec2 outer = parent.WorldScale(); outer.x != 0 && outer.y != 0) SetScale(scale / outer);
  SetRotation(rotation - parent.WorldRotation());
  SetSize(size);
  SetPosition(position);
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto self = SharedFrom(*this);
  std::erase(siblings, self);
  // The index counts the siblings without this node, which was just taken out. Of four, three
  // remain, so 3 or anything above puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
  Invalidate(true);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child;
    if (const Ref<Node> found = child->Find(name)) return found;
  }
  return {};
}

void Node::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  RefreshFlags();
  if (_parent) _parent->Invalidate(true);
  // The list is a copy, since the hooks may change the tree.
  for (const auto& component : ComponentsInTree()) component->SyncRunning();
}

void Node::RefreshFlags() {
  _onStage = _parent && _parent->_onStage;
  // A dying node counts as inactive, and its whole subtree with it; DestroyImmediate relies on
  // this to disable components.
  _activeInHierarchy = _parent && _parent->_activeInHierarchy && _active && !_dying;
  for (const auto& child : _children) child->RefreshFlags();
}

void Node::AddComponent(std::shared_ptr<Component> component) {
  if (IsDestroyed()) throw DeadObjectError();
  component->_node = this;
  _components.push_back(component);
  if (_onStage) Awaken({component});
}

// All are injected before any is created, and all are created before any is enabled.
void Node::Awaken(const std::vector<std::shared_ptr<Component>>& components) {
  for (const auto& component : components) {
    const Node* scope = component->_injected ? nullptr : component->_node.Get();
    while (scope && !scope->_container) scope = scope->_parent;
    // With no container at or above its node, the component stays uninjected but is still created
    // below. InjectTree offers it a container later.
    if (!scope) continue;
    component->_injected = true;
    component->Inject(*scope->_container);
  }
  for (const auto& component : components) {
    // An earlier hook may have destroyed this component. One that only moved within the stage was
    // created before and is not created again.
    if (component->IsDestroyed() || std::exchange(component->_created, true)) continue;
    Stage::Get().Track(*component);
    component->Call(&Component::OnCreate);
  }
  for (const auto& component : components) component->SyncRunning();
}

void Node::InjectTree(Container& container) {
  _container = container;
  if (_onStage) Awaken(ComponentsInTree());
}

void Node::Destroy() { Stage::Get().DestroyLater(*this); }

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void Node::DestroyImmediate() {
  if (IsDestroyed() || std::exchange(_dying, true)) return;
  const auto self = shared_from_this();
  // With `_dying` set, this makes the subtree inactive, so the loop below disables every running
  // component before the first OnDestroy.
  RefreshFlags();
  const auto components = ComponentsInTree();
  for (const auto& component : components) component->SyncRunning();
  for (const auto& component : components) {
    // A hook may have moved its node to safety.
    if (!component->_node || !component->_node->IsWithin(*this)) continue;
    // Clearing the flag keeps OnDestroy to one call, skips components that were never created, and
    // stops SyncRunning from enabling this one again.
    if (std::exchange(component->_created, false)) component->Call(&Component::OnDestroy);
  }
  Detach();
  Release();
}

void Node::Release() {
  _onStage = false;
  // The lists are moved out before the walk, so code set off by a disposal or a cancellation
  // cannot change them under the loop.
  for (const auto& child : std::exchange(_children, {})) {
    child->_parent = nullptr;
    child->Release();
  }
  for (const auto& component : std::exchange(_components, {})) {
    component->_owned.Dispose();
    if (component->_destroyed) component->_destroyed->Cancel();
    component->MarkDestroyed();
  }
  MarkDestroyed();
}

std::vector<std::shared_ptr<Component>> Node::ComponentsInTree() const {
  std::vector<std::shared_ptr<Component>> all;
  CollectComponents(all);
  return all;
}

void Node::CollectComponents(std::vector<std::shared_ptr<Component>>& all) const {
  all.insert(all.end(), _components.begin(), _components.end());
  for (const auto& child : _children) child->CollectComponents(all);
}

void Node::InvalidateStage() { Stage::Get().Invalidate(true); }

void Node::Invalidate(bool layout) const {
  if (_activeInHierarchy) Stage::Get().Invalidate(layout);
}

void Node::Place(Vec2& field, Vec2 value, bool resizes) {
  if (field == value) return;
  field = value;
  DropPlacement();
  Invalidate(resizes);
}

void Node::DropPlacement() {
  // A child is never resolved without its parent.
  if (!std::exchange(_placement.valid, false)) return;
  for (const auto& child : _children) child->DropPlacement();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Place(_anchorMin, min, true);
  Place(_anchorMax, max, true);
}

void Node::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) == degrees) return;
  DropPlacement();
  Invalidate();
}

void Node::Stretch(Insets margins) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(-margins.Total());
  // With margins of 10 left and 30 right in a parent 100 wide, all pivots at 0.5, the size delta
  // is -40 and the position 10 - 20 = -10: the node is 60 wide around 40, from 10 to 70.
  SetAnchoredPosition(Vec2(margins.left, margins.bottom) - margins.Total() * _pivot);
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Vec2 Node::AnchorSpan() const { return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(); }

Vec2 Node::AnchorPoint() const {
  // Measured from the parent's pivot, as its LocalRect is. The own pivot picks the point between
  // the anchors.
  return _parent ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2();
}

const Node::Placement& Node::Resolved() const {
  if (!_placement.valid) {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    const Affine toParent = Affine::From(LocalPosition(), _rotation, _scale);
    // The rectangle is laid around the pivot: a width of 100 with the pivot at 0.25 runs from -25
    // to 75. Asking for the parent's transform resolves the parent too, which lets DropPlacement
    // stop at a node that is not valid.
    _placement = {
        {-size * _pivot, size * (1.f - _pivot)}, _parent ? _parent->ToWorld() * toParent : toParent, true};
  }
  return _placement;
}

Rect Node::WorldRect() const {
  const Vec2 first = ToWorld().Apply(LocalRect().min);
  Rect bounds{first, first};
  // Under rotation any corner may be the outermost, so all four are taken in.
  for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 p = ToWorld().Apply(LocalRect().At(corner));
    bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
              {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
  }
  return bounds;
}

bool Node::Contains(Vec2 worldPoint) const {
  // A node scaled to 0 has no inverse transform, so it is ruled out before ToLocal and contains no
  // point.
  return ToWorld().Determinant() != 0 && LocalRect().Contains(ToLocal(worldPoint));
}

}  // namespace Engine
