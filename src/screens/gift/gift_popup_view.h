#pragma once

#include <utility>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/rig_player.h"
#include "screens/api/gift_popup_view_model.h"
#include "screens/gift/reward_item.h"

namespace Lexora {

struct GiftPopupControls {
  Ref<ButtonControl> getButton;
  Ref<ButtonControl> getDoubleButton;
  Ref<Text> doubleText;
  Ref<CanvasGroup> boxContainer;
  // Has a skin named after each box colour.
  Ref<RigPlayer> skeleton;
  Ref<Node> resourcesContainer;
  Ref<GridLayout> root;
  Ref<CanvasGroup> offerCanvasGroup;
  Template<RewardItemUIComponent> itemTemplate;
};

// A chest that opens by itself and lays out what it held.
class GiftPopupUIView : public ViewWith<UIViewOf<GiftPopupUIViewModel>, GiftPopupControls> {
 public:
  using ViewWith::ViewWith;

  void OnOpenPressed();
  void PlayAppearAnimation();
  void OnGetPressed();
  // The buttons stay live, since a skipped or missing ad never calls back.
  void OnGetDoublePressed() { DerivedModel().OnGetDoublePressed(); }

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  void LayOutRewards();

  std::vector<Ref<RewardItemUIComponent>> _rewardItems;
};

Ref<GiftPopupUIView> BuildGiftPopup(Node& parent);

}  // namespace Lexora
