/*
 * Animates a bottom bar tab between its resting and its selected look, and drives the shop tab's
 * badge. The resting pose is read from the controls at construction and the selected one is worked
 * out from offsets, so a change of selection is one sequence towards either pose.
 */
#include "screens/bars/bottom_bar_button.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "kit/themes/theme_controllers.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/api/shop_settings.h"
#include "puzzle/api/game_messages.h"

namespace Lexora {

BottomBarButton::BottomBarButton(Controls controls)
    : ViewWith(std::move(controls)),
      _basePose{_controls.visual->SizeDelta(), _controls.visual->AnchoredPosition(),
                _controls.icon->SizeDelta(), _controls.icon->AnchoredPosition()} {}

// The offsets describe the plate's corners against the tab, while a stretched node wants a size
// delta and a centre. With min {-4, -4} and max {4, 54} the delta is {8, 58} and the position {0,
// 25}.
BottomBarButton::Pose BottomBarButton::SelectedPose() const {
  const Vec2 min = _controls.selectedVisualOffsetMin, max = _controls.selectedVisualOffsetMax;
  return {max - min, (min + max) / 2.f, _controls.selectedIconSize,
          _basePose.iconPosition + Vec2(0, _controls.selectedIconOffsetY)};
}

void BottomBarButton::SetSelected(bool isSelected, bool animate) {
  // A repeated call leaves a running transition alone. Tabs start unselected, so a first call with
  // false does nothing either.
  if (std::exchange(_isSelected, isSelected) == isSelected) return;
  // The old sequence must stop before the new one starts, or both would write to the same nodes.
  _transition.Kill();
  SetThemeSprite(*_controls.visual, isSelected ? _controls.selectedBackground : _controls.normalBackground);
  if (isSelected) {
    _controls.label->SetScale(0);
    _controls.label->SetActive(true);
  }

  const Pose pose = isSelected ? SelectedPose() : _basePose;
  const float duration = _controls.animationDuration;
  const Ease ease = _controls.animationEase;
  // The label leaves on OutQuart because an overshooting ease such as the default OutBack would
  // carry its scale below 0. It stays active while it shrinks, and the completion step then hides
  // it.
  _transition = Sequence(this)
                    .Join(Tweens::SizeDelta(*_controls.visual, pose.visualSize, duration).SetEase(ease))
                    .Join(Tweens::AnchorPos(*_controls.visual, pose.visualPosition, duration).SetEase(ease))
                    .Join(Tweens::SizeDelta(*_controls.icon, pose.iconSize, duration).SetEase(ease))
                    .Join(Tweens::AnchorPos(*_controls.icon, pose.iconPosition, duration).SetEase(ease))
                    .Join(Tweens::Scale(*_controls.label, isSelected ? 1 : 0, duration)
                              .SetEase(isSelected ? ease : Ease::OutQuart))
                    .OnComplete([this] { _controls.label->SetActive(_isSelected); });
  // Passing true finishes the sequence instead of dropping it, so the nodes land on the target
  // pose at once.
  if (!animate) _transition.Kill(true);
}

void BottomBarMenuButton::Construct(Ref<IShopService> shopService) {
  _shopService = std::move(shopService);
  Own(MessagesUtility::Subscribe<UpdateNotificationsMessageData>(MessageType::UpdateShopNotifications,
                                                                 [this] { UpdateNotification(); }));
}

void BottomBarMenuButton::UpdateNotification() {
  // One free daily product without a stamp for today is enough to show the badge; an empty list
  // hides it.
  _controls.notification->SetActive(
      std::ranges::any_of(_shopService->ShopSettings().DailyProducts(), [this](const ProductData* product) {
        return product->Type == ProductType::Free && !_shopService->HasTimeStampToday(product->Key);
      }));
}

}  // namespace Lexora
