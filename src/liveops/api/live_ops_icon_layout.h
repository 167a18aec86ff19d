#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/views/ui_view.h"
#include "liveops/api/live_ops_icon.h"

namespace Lexora::LiveOps {

inline constexpr auto OfferButtonName = "OfferButton";

// One side of the strip: slots filled by priority, the highest first.
class PriorityPlacement {
 public:
  PriorityPlacement() = default;
  PriorityPlacement(std::vector<Ref<Node>> placements, std::vector<std::string> priorityOrder)
      : _placements(std::move(placements)), _priorityOrder(std::move(priorityOrder)) {}

  bool Lists(const std::string& name) const;
  // False when the side does not list the name. An item beyond the last slot is hidden.
  bool Add(const std::string& name, Ref<Node> item);
  // Removes that item only.
  bool Remove(const Ref<Node>& item);
  const std::vector<std::pair<std::string, Ref<Node>>>& ActiveItems() const { return _activeItems; }

 private:
  void Relayout();

  std::vector<Ref<Node>> _placements;
  std::vector<std::string> _priorityOrder;
  std::vector<std::pair<std::string, Ref<Node>>> _activeItems;
};

struct LiveOpsIconLayoutControls {
  Ref<Node> specialPlacement;
  std::string specialPlacementName;
  PriorityPlacement left;
  PriorityPlacement right;
  // Where icons are made before they find their place.
  Ref<Node> staging;
};

// The strip of icons left and right of the home screen's content, and one special place.
class LiveOpsIconLayout : public ViewWith<Component, LiveOpsIconLayoutControls> {
 public:
  using ViewWith::ViewWith;

  Node& Staging() const { return *_controls.staging; }
  // Placed by name; removed when its live-op finishes.
  void Add(Ref<LiveOpsIcon> icon);
  void AddItem(const std::string& name, Ref<Node> item);
  void AddOfferButton(Ref<Node> button) { AddItem(OfferButtonName, std::move(button)); }
  // Destroys the icon and frees its slot.
  void Remove(const Ref<LiveOpsIcon>& icon);
  const PriorityPlacement& Left() const { return _controls.left; }
  const PriorityPlacement& Right() const { return _controls.right; }

 protected:
  void OnDestroy() override { _disposables.Dispose(); }

 private:
  DisposableBag _disposables;
};

inline namespace LiveOpsIconExtensions {
inline void AddTo(const Ref<LiveOpsIcon>& icon, LiveOpsIconLayout& layout) { layout.Add(icon); }
}  // namespace LiveOpsIconExtensions

}  // namespace Lexora::LiveOps
