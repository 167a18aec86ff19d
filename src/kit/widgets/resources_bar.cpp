/*
 * Counts the callers that want the resources bar in front, and sets its buttons and canvas to
 * match.
 */
#include "kit/widgets/resources_bar.h"

#include "kit/views/i_ui_service.h"

namespace Corvane {

Subscription ResourcesBar::Raise(const IUIService& ui) {
  const Ref<Node> anchor = ui.ShibariContext().Find(AnchorName);
  const Ref<ResourcesBar> bar = anchor ? anchor->Get<ResourcesBar>() : nullptr;
  if (bar) bar->MoveFront();
  return Subscription([bar] {
    if (bar) bar->MoveBack();
  });
}

void ResourcesBar::Move(int step) {
  // Raises nest: after two raises and one lowering the counter is 1, and the bar stays in front.
  _counter += step;
  const bool atHome = _counter == 0;
  for (const ResourceBarData& entry : _data) {
    if (entry.Button) entry.Button->SetEnabled(atHome);
    if (entry.PlusElement && _changePlusVisibilityOnMove) entry.PlusElement->SetActive(atHome);
  }
  _canvas->SetOverrideSorting(!atHome);
}

}  // namespace Corvane
