#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "player_data/api/resource_type.h"

namespace Corvane {
class GrayscaleEffect;
class IHapticService;
class IUIService;
}  // namespace Corvane

namespace Kit {
class Widget;
}

namespace Corvane {
class CustomButton;
}  // namespace Corvane

namespace Lexora {

class IHintCoreSystem;

struct ResourceButtonControls {
  Ref<ButtonControl> button;
  Ref<Text> resourceAmount;
  ViewTemplate resourcesView;
  Ref<CustomButton> customButton;
  Ref<Node> plusSign;
  Ref<Node> icon;
  // These two may be missing.
  Ref<GrayscaleEffect> iconGrayscale;
  Ref<Text> lockCaption;
  Ref<Node> resourceAmountParent;
  std::vector<Ref<CanvasGroup>> effects;
};

// The hint or the lens button: spends one, or offers more when none is left.
class ResourceButton : public ViewWith<Component, ResourceButtonControls> {
 public:
  ResourceButton(Lexora::ResourceType resourceType, Controls controls)
      : ViewWith(std::move(controls)), _resourceType(resourceType) {}

  // The open HUD's button for a resource, if there is one.
  static Ref<ResourceButton> Find(const IUIService& ui, Lexora::ResourceType resourceType);

  Lexora::ResourceType ResourceType() const { return _resourceType; }
  void Initialize(Ref<IHintCoreSystem> hintCoreSystem, Ref<IUIService> uiService,
                  Ref<IHapticService> hapticService);
  void OnResourceCountChanged(int count);
  void OnClicked();

  bool IsInteractable() const { return _controls.button->Interactable(); }
  void SetInteractable(bool isInteractable);
  // Ignores taps without looking any different.
  void SetClickBlocked(bool isBlocked) { _clickBlocked = isBlocked; }
  void SetLevelLocked(bool isLocked);
  void SetLockCaption(const Engine::LocalizedString& text);

  // The callback runs only when the pulse plays to its end.
  void PlayHighlightAnimation(std::function<void()> onComplete = {});
  void StopHighlightAnimation();

 private:
  Lexora::ResourceType _resourceType;
  Ref<IHintCoreSystem> _hintCoreSystem;
  Ref<IUIService> _uiService;
  Ref<IHapticService> _hapticService;
  Sequence _highlightTween;
  bool _clickBlocked = false;
};

Kit::Widget BuildResourceButton(std::string name, const std::string& icon, ResourceType resourceType,
                                Ref<ResourceButton>* out);

}  // namespace Lexora
