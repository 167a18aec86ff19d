#include "kit/covering.h"

#include "engine/scene/stage.h"
#include "kit/kit.h"

namespace Kit {

void PutsAwayBelow::OnEnable() {
  const auto visit = [this](const auto& self, Node& node) -> void {
    if (!node.ActiveSelf() || &node == &GetNode()) return;
    if (node.Tag() == CardTag || node.Tag() == BannerTag) {
      // Faded rather than switched off, so that a column holding it keeps its layout.
      const Ref<CanvasGroup> group = node.GetOrAdd<CanvasGroup>();
      _putAway.emplace_back(group, group->Alpha());
      group->SetAlpha(0);
      return;
    }
    for (const std::shared_ptr<Node>& child : node.Children()) self(self, *child);
  };
  visit(visit, Stage::Get().Root());
}

void PutsAwayBelow::OnDisable() {
  for (const auto& [group, alpha] : _putAway) {
    if (group) group->SetAlpha(alpha);
  }
  _putAway.clear();
}

}  // namespace Kit
