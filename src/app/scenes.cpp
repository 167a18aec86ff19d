#include "app/installers.h"
#include "framework/scenes/scene_services.h"
#include "ui/kit/kit.h"

namespace Lexora {

void BuildMenuScene(Node& root, SceneContext& context) {
  Kit::Backdrop().Into(root);
  context.GetContainer().Resolve<ISceneManagementService>()->CloseLoadingScreen({}).Forget();
}

void BuildCoreScene(Node& root, SceneContext& context) {
  Container& scene = context.GetContainer();
  CoreSystems systems;
  InstallPuzzleSystems(systems, scene);
  InstallBoardSystems(systems, scene);
  InstallAdSystems(systems, scene);
  InstallPlatformSystems(systems, scene);
  InstallTutorialSystems(systems, scene);
  CoreSystemsInstaller::InstallBindings(scene, systems.InOrder());

  Kit::Backdrop().Into(root);
}

}  // namespace Lexora
