#include "app/installers.h"
#include "ui/framework/ui_service.h"
#include "ui/kit/widget.h"
#include "ui/themes/visual_theme_service.h"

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
}

}  // namespace Lexora
