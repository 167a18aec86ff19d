/*
 * Supplies the coin and resource specifics for the generic animation service: small builders for
 * the nodes that fly or float, and the overrides that fill them in. BuildFloatUpResource attaches
 * a FloatUpResourceView to the node it builds, and ConfigureFloatUpRenderer later looks that view
 * up to set its sprite and amount. Coin flights are only sized and parameterised here; the motion
 * itself is started by the base class.
 */
#include "screens/flights/animation_service.h"

#include "kit/kit.h"
#include "player_data/api/project_resources_settings.h"

namespace Lexora {

Ref<Image> BuildFlyingIcon(Node& parent) { return parent.AddChild("FlyingIcon").Add<Image>(); }

Ref<Node> BuildFlyingCoin(Node& parent) { return Kit::Icon("coin", 104).Into(parent).GetNode(); }

Ref<Node> BuildFloatUpResource(Node& parent) {
  using namespace Kit;
  Ref<Image> icon;
  Ref<Text> text;
  const Widget item = Row({.gap = Space::XS}, Picture(Sprite(), Vec2(130), &icon),
                          Label(Fixed(""), TextStyle::Banner, &text));
  return item.With<FloatUpResourceView>(icon, text).Into(parent).GetNode();
}

void FloatUpResourceView::SetInfo(Sprite sprite, int amount) {
  _icon->SetSprite(std::move(sprite));
  _text->SetText("+" + std::to_string(amount));
}

// Passes the shared services to the base and keeps just the float-up template from the settings.
// While that template is empty, FloatUpResource returns an empty sequence.
void AnimationService::Construct(Ref<IUIService> uiService, Ref<IResourcesService> resourceService,
                                 Ref<IAudioService> audioService,
                                 std::shared_ptr<ProjectResourcesSettings> resourcesSettings) {
  AnimationServiceOf::Construct(std::move(uiService), resourceService, std::move(audioService));
  _floatUpTemplate = resourcesSettings->FloatUpResourceTemplate;
}

// The icon count comes from the total and the settings, so one coin in the air may stand for many
// in the balance.
Sequence AnimationService::PlayFlyingCoinAnimation(int totalAmount, Vec2 startPos, Ref<Node> hudTarget,
                                                   const Template<Node>& coinTemplate,
                                                   const FlyingIconSettings& settings,
                                                   FlightCallbacks callbacks) {
  return PlayFlyingTemplateAnimation(FlyingIconSettings::CalculateIconCount(totalAmount, settings), startPos,
                                     std::move(hudTarget), settings.SpawnInterval,
                                     {settings.ScatterRadius, settings.ScatterRandomness}, coinTemplate,
                                     std::move(callbacks));
}

void AnimationService::ConfigureFloatUpRenderer(Node& item, const Sprite& sprite, int amount) {
  // A template without a FloatUpResourceView still floats, but keeps the look it was built with.
  if (const auto view = item.Get<FloatUpResourceView>()) view->SetInfo(sprite, amount);
}

void AnimationService::OnVirtualAdded(ResourceType type) {
  if (type == ResourceType::Coins) _audioService->PlaySoundOneShot(AudioId::CollectCoins);
}

}  // namespace Lexora
