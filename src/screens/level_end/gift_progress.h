#pragma once

#include "engine/inject/container.h"
#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "screens/gift/reward_item.h"

namespace Corvane {
class IHapticService;
class IProgressService;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class IResourcesService;

struct GiftProgressControls {
  Ref<Slider> slider;
  Ref<Text> sliderText;
  Ref<ButtonControl> giftButton;
  Ref<Node> giftBubble;
  Template<GiftItemUIComponent> giftBubbleItemTemplate;
};

// Counts won levels towards a gift box.
class GiftProgressUIComponent : public ViewWith<Component, GiftProgressControls> {
 public:
  explicit GiftProgressUIComponent(Controls controls);

  INJECT_CONSTRUCT
  void Construct(Ref<IHapticService> hapticService) { _hapticService = std::move(hapticService); }

  // Counts one level, and opens the box when that fills the bar.
  void SetInfo(Ref<IGameGenericService> gameGenericService, Ref<IProgressService> progressService);
  void OnGiftPressed();

 private:
  void ShowProgress(int progress, int total);
  void OpenGift(int total);

  Ref<IGameGenericService> _gameGenericService;
  Ref<IProgressService> _progressService;
  Ref<IHapticService> _hapticService;
};

Kit::Widget GiftProgress(Ref<GiftProgressUIComponent>* out);

// Lists the level reward under its own node.
class RewardsUIComponent : public Component {
 public:
  explicit RewardsUIComponent(Template<RewardItemUIComponent> rewardItemTemplate)
      : _rewardItemTemplate(std::move(rewardItemTemplate)) {}
  void SetInfo(const IGameGenericService& gameGenericService, const IResourcesService& resourcesService);

 private:
  Template<RewardItemUIComponent> _rewardItemTemplate;
};

}  // namespace Lexora
