/*
 * Installs the services that the player sees, hears and feels: views, themes, audio, flying
 * animations and haptics. Each is registered under a slot, and the slot, not the order of the
 * calls here, decides when it is initialised. View builders are passed as function pointers, so
 * the services do not depend on the concrete screens.
 */
#include "app/installers.h"
#include "kit/audio/audio_service.h"
#include "kit/themes/visual_theme_service.h"
#include "kit/views/ui_service.h"
#include "kit/widget.h"
#include "platform_services/haptics/haptic_service.h"
#include "player_data/api/project_resources_settings.h"
#include "screens/flights/animation_service.h"
#include "sdk/local/device/local_haptics.h"

namespace Lexora {
namespace {

Ref<Node> BuildMainCanvas(Node& parent) {
  return Kit::Widget("MainCanvas").Stretch().OnLayer(Kit::Layer::Views).Into(parent).GetNode();
}

}  // namespace

void InstallUi(Composition& app) {
  app.services.Add<IUIService>(
      ServiceSlot::UI, std::make_shared<UIService>(&BuildMainCanvas, *app.Settings<UISettings>("ui")));
  app.services.Add<IVisualThemeService>(
      ServiceSlot::VisualTheme,
      std::make_shared<VisualThemeService>(*app.Settings<VisualThemesConfig>("themes")));
  app.services.Add<IAudioService>(ServiceSlot::Audio,
                                  std::make_shared<AudioService>(app.Settings<AudioBank>("audio_bank")));

  const auto economy = app.Settings<ProjectResourcesSettings>("project_resources");
  // These two builders travel inside the settings object and not through the AnimationService
  // constructor, so code that uses them needs this same instance of the settings.
  economy->FlyingCoinTemplate = &BuildFlyingCoin;
  economy->FloatUpResourceTemplate = &BuildFloatUpResource;
  app.services.Add<IAnimationService>(
      ServiceSlot::Animation,
      std::make_shared<AnimationService>(*app.Settings<AnimationSettings>("animation"), &BuildFlyingIcon));

  app.StandIn<Sdk::IHaptics>(std::make_shared<Sdk::LocalHaptics>());
  app.services.Add<IHapticService>(ServiceSlot::Haptic, std::make_shared<HapticService>());
}

}  // namespace Lexora
