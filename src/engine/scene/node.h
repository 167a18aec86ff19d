#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {

// The world is one canvas: origin at the bottom left, y up. Pointer positions use the same units.
inline constexpr Vec2 CanvasSize{1080, 1920};
inline constexpr Rect CanvasRect{{0, 0}, CanvasSize};

// A rectangle in the scene tree that carries components. Later children draw above earlier ones.
// A tree can be built detached; its components come to life when it joins the stage.
class Node : public Object {
 public:
  explicit Node(std::string name = {}) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  // Hierarchy

  Node* Parent() const { return _parent; }
  const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
  Node& AddChild(std::string name = {});
  // Makes `child` the last child, keeping its local placement.
  Node& Attach(std::shared_ptr<Node> child);
  void SetParent(Node& parent, bool keepWorldPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  bool IsWithin(const Node& ancestor) const;
  // The first descendant of that name, depth first.
  Ref<Node> Find(std::string_view name) const;

  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Takes effect at the end of the frame.
  void Destroy();
  void DestroyChildren();
  void DestroyImmediate();

  // Injects every component of this tree, and whatever is added to it later.
  void InjectTree(Container& container);

  // Components

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    AddComponent(component);
    return component;
  }
  void AddComponent(std::shared_ptr<Component> component);
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // T is a component or any interface that one implements.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetLife()};
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }
  // This node first, then depth first; inactive nodes too.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    for (const auto& component : ComponentsInTree()) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->GetLife());
    }
    return all;
  }
  template <class T>
  Ref<T> GetInChildren() const {
    const std::vector<Ref<T>> all = GetAllInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  // Placement. The size is the span of the anchors in the parent plus the size delta.

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Place(_pivot, pivot, true); }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Place(_anchoredPosition, position, false); }
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { Place(_sizeDelta, sizeDelta, true); }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { Place(_scale, scale, false); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  // Degrees, anticlockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // Fills the parent, less the margins.
  void Stretch(Insets margins = {});
  // The pivot, relative to the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  // The pivot on the canvas.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);

  // Relative to the own pivot, before scale and rotation.
  const Rect& LocalRect() const { return Resolved().rect; }
  const Affine& ToWorld() const { return Resolved().toWorld; }
  Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Unapply(worldPoint); }
  Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  float WorldRotation() const { return _parent ? _parent->WorldRotation() + _rotation : _rotation; }
  // The axis-aligned bounds on the canvas.
  Rect WorldRect() const;
  bool Contains(Vec2 worldPoint) const;

  // Asks for a redraw, and for a layout pass, when the node is on screen.
  void Invalidate(bool layout = false) const;

 private:
  friend class Component;
  friend class Stage;

  struct Placement {
    Rect rect;
    Affine toWorld;
    bool valid = false;
  };

  static void InvalidateStage();
  void Place(Vec2& field, Vec2 value, bool resizes);
  void DropPlacement();
  const Placement& Resolved() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  void Detach();
  void RefreshFlags();
  void Awaken(const std::vector<std::shared_ptr<Component>>& components);
  void Release();
  std::vector<std::shared_ptr<Component>> ComponentsInTree() const;
  void CollectComponents(std::vector<std::shared_ptr<Component>>& all) const;

  std::string _name;
  std::string _tag;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Ref<Container> _container;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{};
  Vec2 _sizeDelta{};
  Vec2 _scale{1};
  float _rotation = 0;
  mutable Placement _placement;

  bool _active = true;
  bool _onStage = false;
  bool _activeInHierarchy = false;
  bool _dying = false;
};

}  // namespace Engine
