/*
 * Places icons in the slots of two prioritised sides or in one special place. AddItem tries the
 * special place, then the left side, then the right, and a side accepts only names in its priority
 * order. A side's accepted adds and removals end in Relayout, which sorts its items and hands out
 * its slots afresh.
 */
#include "liveops/api/live_ops_icon_layout.h"

#include <algorithm>

namespace Lexora::LiveOps {

bool PriorityPlacement::Lists(const std::string& name) const {
  return std::ranges::find(_priorityOrder, name) != _priorityOrder.end();
}

bool PriorityPlacement::Add(const std::string& name, Ref<Node> item) {
  if (!Lists(name) || !item) return false;
  _activeItems.emplace_back(name, std::move(item));
  Relayout();
  return true;
}

bool PriorityPlacement::Remove(const Ref<Node>& item) {
  const auto found =
      std::ranges::find_if(_activeItems, [&](const auto& pair) { return pair.second.Get() == item.Get(); });
  if (found == _activeItems.end()) return false;
  _activeItems.erase(found);
  Relayout();
  return true;
}

void PriorityPlacement::Relayout() {
  // Empty references go first, since the loop below dereferences every item left.
  std::erase_if(_activeItems, [](const auto& pair) { return !pair.second; });
  const auto rank = [this](const std::string& name) {
    return std::ranges::find(_priorityOrder, name) - _priorityOrder.begin();
  };
  // With the order A, B, C and two slots, A and C hold slots 0 and 1; adding B moves C to index 2,
  // which hides it.
  std::ranges::stable_sort(_activeItems, {}, [&](const auto& pair) { return rank(pair.first); });
  for (size_t i = 0; i < _activeItems.size(); ++i) {
    Node& item = *_activeItems[i].second;
    // More items than slots: the lowest priorities wait, hidden, until a slot frees up.
    const bool hasSlot = i < _placements.size() && _placements[i];
    item.SetActive(hasSlot);
    if (!hasSlot) continue;
    item.SetParent(*_placements[i], false);
    item.SetAnchoredPosition({});
  }
}

void LiveOpsIconLayout::Add(Ref<LiveOpsIcon> icon) {
  if (!icon) return;
  AddItem(icon->Name(), Ref<Node>(&icon->GetNode()));
  _disposables += icon->OnFinished().Subscribe([this, icon](const Ref<ILiveOps>&) { Remove(icon); });
}

void LiveOpsIconLayout::AddItem(const std::string& name, Ref<Node> item) {
  if (!item) return;
  // A match here bypasses both sides, so Relayout never moves or hides the item.
  if (!_controls.specialPlacementName.empty() && name == _controls.specialPlacementName &&
      _controls.specialPlacement) {
    item->SetParent(*_controls.specialPlacement, false);
    item->SetAnchoredPosition({});
    return;
  }
  if (_controls.left.Add(name, item) || _controls.right.Add(name, item)) return;
  // Nowhere to go: kept out of sight rather than left in the middle of the screen.
  item->SetActive(false);
}

void LiveOpsIconLayout::Remove(const Ref<LiveOpsIcon>& icon) {
  if (!icon) return;
  const Ref<Node> node(&icon->GetNode());
  // Taken off its side before the node is destroyed; an icon in the special place is on neither
  // side.
  if (!_controls.left.Remove(node)) _controls.right.Remove(node);
  node->Destroy();
}

}  // namespace Lexora::LiveOps
