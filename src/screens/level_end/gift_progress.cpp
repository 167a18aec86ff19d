/*
 * Shows progress towards a gift at the end of a level, hands the gift over when the bar is full,
 * and lists the level's own rewards. SetInfo moves the stored count on by one and animates the bar
 * to it. A full bar leads to OpenGift, which clears the count and opens the reward box.
 */
#include "screens/level_end/gift_progress.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "framework/progress/progress_keys.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora {
namespace {

// The settings pointer is dereferenced unchecked, so it must be set.
const ProjectResourcesSettings& EconomyOf(const IGameGenericService& game) {
  return *game.GameplaySettings().ProjectResourcesSettings;
}

}  // namespace

Kit::Widget GiftProgress(Ref<GiftProgressUIComponent>* out) {
  using namespace Kit;
  // The item template is a builder function; SetInfo calls it with the bubble as parent for each
  // reward to be listed.
  GiftProgressUIComponent::Controls c{.giftBubbleItemTemplate = &BuildGiftItem};
  const Widget bubble =
      Row({.gap = Space::M, .padding = Insets::All(Space::M)}).Plate("Card").At(Anchor::TopRight, {-80, 110});
  const Widget bar =
      Row({.gap = Space::S},
          ProgressSlider({520, 60}, &c.slider).Holding(Label(Fixed(""), TextStyle::Caption, &c.sliderText)),
          Pressable(Icon("gift", 110), "Gift", &c.giftButton), bubble.Hidden().Bind(&c.giftBubble));
  return bar.With<GiftProgressUIComponent>(c).Bind(out);
}

GiftProgressUIComponent::GiftProgressUIComponent(Controls controls) : ViewWith(std::move(controls)) {
  Own(_controls.giftButton->OnClick().Subscribe([this] { OnGiftPressed(); }));
}

void GiftProgressUIComponent::OnGiftPressed() {
  // The click handler is attached in the constructor, so a press may come before a haptic service
  // is set.
  if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
  _controls.giftBubble->SetActive(!_controls.giftBubble->ActiveSelf());
}

// Call once per won level, since each call advances the stored count. With a total of 5 and 4
// stored, the bar opens at 4/5, 5 is stored, and the gift opens after the animation.
void GiftProgressUIComponent::SetInfo(Ref<IGameGenericService> gameGenericService,
                                      Ref<IProgressService> progressService) {
  _gameGenericService = std::move(gameGenericService);
  _progressService = std::move(progressService);
  const ProjectResourcesSettings& economy = EconomyOf(*_gameGenericService);
  const int total = economy.LevelsToGiftReward;
  const int before = GetGiftProgressCount(*_progressService);
  const int progress = SaturatingAdd(before, 1);

  Slider& slider = *_controls.slider;
  slider.SetRange(0, static_cast<float>(total));
  ShowProgress(before, total);
  // Saved before the animation, so leaving the screen early doesn't lose the step. A gift not yet
  // opened isn't lost either: the count stays at or above the total, and the next call opens it.
  SetGiftProgressCount(*_progressService, progress);
  // Only the slider moves during the tween; the text changes to the new count at the end.
  Tweens::Float(this, slider.Value(), static_cast<float>(progress), 0.5f, [&slider](float value) {
    slider.SetValue(value);
  }).OnComplete([this, progress, total] {
    ShowProgress(progress, total);
    // The pause lets the full bar be seen, and runs on unscaled time so that a changed time scale
    // doesn't affect it.
    if (progress >= total) Tweens::DelayedCall(this, 0.5f, [this, total] { OpenGift(total); }).SetUnscaled();
  });

  for (const auto [resource, amount] : economy.GiftRewards()) {
    // Resources with no amount in the gift get no item in the bubble.
    if (amount > 0)
      _controls.giftBubbleItemTemplate(*_controls.giftBubble)
          ->SetInfo(economy.GetFlyingSprite(resource), amount);
  }
}

void GiftProgressUIComponent::ShowProgress(int progress, int total) {
  _controls.slider->SetValue(static_cast<float>(progress));
  _controls.sliderText->SetText(fmt::format("{}/{}", progress, total));
}

void GiftProgressUIComponent::OpenGift(int total) {
  // Cleared before the box opens, so the same count can't open a second gift. Any excess is
  // dropped: 6 of 5 goes back to 0, not 1.
  SetGiftProgressCount(*_progressService, 0);
  std::vector<LiveOpsReward> rewards;
  for (const auto [resource, amount] : EconomyOf(*_gameGenericService).GiftRewards())
    rewards.push_back({ToRewardType(resource), amount});
  _gameGenericService->OpenBoxReward(std::move(rewards), BoxColor::Green, "", ResourceAcquireType::Free)
      .Forget();
  ShowProgress(0, total);
}

void RewardsUIComponent::SetInfo(const IGameGenericService& gameGenericService,
                                 const IResourcesService& resourcesService) {
  for (const auto [resource, amount] : EconomyOf(gameGenericService).LevelRewards()) {
    // Adds items to the node without clearing it, so a second call would list the rewards twice.
    _rewardItemTemplate(GetNode())->SetInfo(resourcesService.GetFlyingSprite(resource), amount);
  }
}

}  // namespace Lexora
