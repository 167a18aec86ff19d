/*
 * Builds and runs a HUD button that spends one kind of resource, or opens a popup for it when none
 * is left. The builder collects the controls and registers an anchor by which Find can reach the
 * button from elsewhere. Initialize connects the resource count and the clicks; after that the
 * owner controls locking, blocking and interactability. The highlight is a separate animation with
 * its own resting look.
 */
#include "screens/api/resource_button.h"

#include "engine/tween/tweens.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "kit/widgets/custom_button.h"
#include "kit/widgets/graphic_effects.h"
#include "monetisation/api/resources_view.h"
#include "puzzle/api/i_hint_core_system.h"

namespace Lexora {
namespace {

// Shared by the builder and Find, which must agree on the name.
std::string AnchorOf(ResourceType resourceType) { return NameOf(resourceType) + "ButtonHud"; }

}  // namespace

Kit::Widget BuildResourceButton(std::string name, const std::string& icon, ResourceType resourceType,
                                Ref<ResourceButton>* out) {
  using namespace Kit;
  ResourceButton::Controls c;
  // Captures the resource type, so the popup opened later is built for the same resource as the
  // button.
  c.resourcesView = [resourceType](Node& parent) { return BuildResourcesPopup(parent, resourceType); };
  const Widget glow =
      Picture("effects/glow", {400, 400}).Named("Glow").Tint("BoosterGlow").With<CanvasGroup>();
  c.effects = {glow.GetNode().Get<CanvasGroup>()};
  const Widget plate = Widget("Plate").Stretch().Plate("ButtonBlue");
  const Widget button =
      Box({184, 184}, glow, plate,
          Icon(icon, 128)
              .At(Anchor::Center, {0, 6})
              .With<GrayscaleEffect>()
              .Bind(&c.icon)
              .Bind(&c.iconGrayscale),
          Box({}, Badge(Fixed(""), &c.resourceAmount),
              Box({68, 68}, Icon("plus", 40)).Plate("BadgeGreen").Bind(&c.plusSign))
              .At(Anchor::TopRight, {-12, -12})
              .Bind(&c.resourceAmountParent),
          Box({196, 52},
              Label(Fixed(""), TextStyle::Caption, &c.lockCaption).Tint("Ink").Stretch(Insets::Axes(14, 4)))
              .Plate("CaptionPill")
              .At(Anchor::Bottom, {0, 4}))
          .With<CustomButton>(CustomButton::Controls{
              .background = plate.GetNode(), .enabled = {"ButtonBlue"}, .disabled = {"ButtonDisabled"}})
          .Bind(&c.customButton)
          .Anchored(AnchorOf(resourceType));
  *out = Pressable(button, std::move(name), &c.button).Add<ResourceButton>(resourceType, c);
  return button;
}

Ref<ResourceButton> ResourceButton::Find(const IUIService& ui, Lexora::ResourceType resourceType) {
  const Ref<Node> anchor = ui.ShibariContext().Find(AnchorOf(resourceType));
  // Null when no button for this resource is anchored at the moment.
  return anchor ? anchor->Get<ResourceButton>() : nullptr;
}

void ResourceButton::Initialize(Ref<IHintCoreSystem> hintCoreSystem, Ref<IUIService> uiService,
                                Ref<IHapticService> hapticService) {
  // Stored before subscribing, since the click handler uses all three services.
  _hintCoreSystem = std::move(hintCoreSystem);
  _uiService = std::move(uiService);
  _hapticService = std::move(hapticService);
  Own(_hintCoreSystem->GetResourceCountProperty(_resourceType).Subscribe([this](int count) {
    OnResourceCountChanged(count);
  }));
  Own(_controls.button->OnClick().Subscribe([this] { OnClicked(); }));
  // Starts unlocked, so an owner that wants a lock has to set it after Initialize.
  SetLevelLocked(false);
  StopHighlightAnimation();
}

void ResourceButton::OnResourceCountChanged(int count) {
  _controls.resourceAmount->SetText(std::to_string(count));
  // The parent is the badge, so its plate goes with the number. A count of 3 shows the badge; 0
  // shows the plus sign instead.
  _controls.resourceAmount->GetNode().Parent()->SetActive(count > 0);
  _controls.plusSign->SetActive(count <= 0);
}

void ResourceButton::OnClicked() {
  // A blocked click is dropped without haptics, and the button keeps its normal look, unlike one
  // made non-interactable.
  if (_clickBlocked) return;
  _hapticService->PlayHaptic(HapticType::LightImpact);
  if (_hintCoreSystem->HasResource(_resourceType)) return _hintCoreSystem->UseResource(_resourceType);
  _uiService->OpenViewAsync(_controls.resourcesView, std::make_shared<ResourcesUIViewModel>()).Forget();
}

void ResourceButton::SetInteractable(bool isInteractable) {
  _controls.button->SetInteractable(isInteractable);
  // Keeps the plate's enabled or disabled look in step with whether the button reacts.
  _controls.customButton->SetActive(isInteractable);
}

void ResourceButton::SetLevelLocked(bool isLocked) {
  // Unlocking also makes the button interactable again, overriding an earlier
  // SetInteractable(false).
  SetInteractable(!isLocked);
  if (_controls.iconGrayscale) _controls.iconGrayscale->SetGrayscale(isLocked);
  // Hides the caption through its parent, so the pill behind the text goes too. The grayscale and
  // caption controls are optional; the amount badge is not.
  if (_controls.lockCaption) _controls.lockCaption->GetNode().Parent()->SetActive(isLocked);
  _controls.resourceAmountParent->SetActive(!isLocked);
}

void ResourceButton::SetLockCaption(const LocalizedString& text) {
  if (_controls.lockCaption) _controls.lockCaption->SetString(text);
}

void ResourceButton::PlayHighlightAnimation(std::function<void()> onComplete) {
  // Restarts from the resting look if a highlight is already running.
  StopHighlightAnimation();
  const auto fadeEffects = [this](float alpha) {
    // Appended one after another, so several effects fade in turn rather than together. The lambda
    // needs _highlightTween to hold the new sequence before it is called.
    for (const auto& effect : _controls.effects) _highlightTween.Append(Tweens::Fade(*effect, alpha, 0.1f));
  };
  for (const auto& effect : _controls.effects) effect->GetNode().SetActive(true);
  _highlightTween = Sequence(*this);
  fadeEffects(1);
  // An even number of yoyo loops brings the icon back to scale 1. With one glow the sequence takes
  // 0.1 + 6 + 0.1 = 6.2.
  _highlightTween.Append(
      Tweens::Scale(*_controls.icon, 1.1f, 1).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo));
  fadeEffects(0);
  _highlightTween.OnComplete([this, onComplete] {
    StopHighlightAnimation();
    if (onComplete) onComplete();
  });
}

// Restores the resting look whether or not a highlight is running; Initialize relies on this to
// hide the glow at the start.
void ResourceButton::StopHighlightAnimation() {
  _highlightTween.Kill();
  _controls.icon->SetScale(1);
  for (const Ref<CanvasGroup>& effect : _controls.effects) {
    effect->GetNode().SetActive(false);
    effect->SetAlpha(0);
  }
}

}  // namespace Lexora
