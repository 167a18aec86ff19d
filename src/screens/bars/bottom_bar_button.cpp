#include "screens/bars/bottom_bar_button.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "kit/themes/theme_controllers.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/api/shop_settings.h"
#include "puzzle/api/game_messages.h"

namespace Lexora {

BottomBarButton::BottomBarButton(Parts parts)
    : _parts(std::move(parts)),
      _basePose{_parts.visual->SizeDelta(), _parts.visual->AnchoredPosition(), _parts.icon->SizeDelta(),
                _parts.icon->AnchoredPosition()} {}

BottomBarButton::Pose BottomBarButton::SelectedPose() const {
  const Vec2 min = _parts.selectedVisualOffsetMin, max = _parts.selectedVisualOffsetMax;
  return {max - min, (min + max) / 2.f, _parts.selectedIconSize,
          _basePose.iconPosition + Vec2(0, _parts.selectedIconOffsetY)};
}

void BottomBarButton::SetSelected(bool isSelected, bool animate) {
  if (std::exchange(_isSelected, isSelected) == isSelected) return;
  _transition.Kill();
  SetThemeSprite(*_parts.visual, isSelected ? _parts.selectedBackground : _parts.normalBackground);
  if (isSelected) {
    _parts.label->SetScale(0);
    _parts.label->SetActive(true);
  }

  const Pose pose = isSelected ? SelectedPose() : _basePose;
  const float duration = _parts.animationDuration;
  const Ease ease = _parts.animationEase;
  _transition = Sequence(this)
                    .Join(Tweens::SizeDelta(*_parts.visual, pose.visualSize, duration).SetEase(ease))
                    .Join(Tweens::AnchorPos(*_parts.visual, pose.visualPosition, duration).SetEase(ease))
                    .Join(Tweens::SizeDelta(*_parts.icon, pose.iconSize, duration).SetEase(ease))
                    .Join(Tweens::AnchorPos(*_parts.icon, pose.iconPosition, duration).SetEase(ease))
                    .Join(Tweens::Scale(*_parts.label, isSelected ? 1 : 0, duration)
                              .SetEase(isSelected ? ease : Ease::OutQuart))
                    .OnComplete([this] { _parts.label->SetActive(_isSelected); });
  if (!animate) _transition.Kill(true);
}

void BottomBarMenuButton::Construct(Ref<IShopService> shopService) {
  _shopService = std::move(shopService);
  Own(MessagesUtility::Subscribe<UpdateNotificationsMessageData>(MessageType::UpdateShopNotifications,
                                                                 [this] { UpdateNotification(); }));
}

void BottomBarMenuButton::UpdateNotification() {
  _parts.notification->SetActive(
      std::ranges::any_of(_shopService->ShopSettings().DailyProducts(), [this](const ProductData* product) {
        return product->Type == ProductType::Free && !_shopService->HasTimeStampToday(product->Key);
      }));
}

}  // namespace Lexora
