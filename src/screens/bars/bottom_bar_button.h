#pragma once

#include <string>

#include "engine/inject/container.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

namespace Lexora {

class IShopService;

struct BottomBarButtonControls {
  Ref<ButtonControl> button;
  // The plate, stretched over the tab.
  Ref<Node> visual;
  Ref<Node> icon;
  Ref<Node> label;
  Ref<Node> notification;
  // Theme keys.
  std::string selectedBackground;
  std::string normalBackground;
  float animationDuration = 0.3f;
  Ease animationEase = Ease::OutBack;
  Vec2 selectedIconSize{331, 263};
  float selectedIconOffsetY = 40;
  // Of the plate's lower left and upper right corners.
  Vec2 selectedVisualOffsetMin{-12, 0};
  Vec2 selectedVisualOffsetMax{12, 98};
};

// A tab that grows, lifts its icon and shows its label while it is selected.
class BottomBarButton : public ViewWith<Component, BottomBarButtonControls> {
 public:
  // The controls stand as an unselected tab's.
  explicit BottomBarButton(Controls controls);

  ButtonControl& Button() const { return *_controls.button; }
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool isSelected, bool animate);
  virtual void UpdateNotification() {}

 protected:
 private:
  struct Pose {
    Vec2 visualSize;
    Vec2 visualPosition;
    Vec2 iconSize;
    Vec2 iconPosition;
  };
  Pose SelectedPose() const;

  Pose _basePose;
  bool _isSelected = false;
  Tween _transition;
};

// Wears its badge while a free gift waits in the shop.
class BottomBarMenuButton : public BottomBarButton {
 public:
  using BottomBarButton::BottomBarButton;

  INJECT_CONSTRUCT
  void Construct(Ref<IShopService> shopService);
  void UpdateNotification() override;

 private:
  Ref<IShopService> _shopService;
};

}  // namespace Lexora
