#include "app/installers.h"
#include "framework/level/core_scene_references.h"
#include "kit/kit.h"
#include "puzzle/game/scene_starters.h"
#include "screens/api/menu_view.h"

namespace Lexora {

void BuildMenuScene(Node& root, SceneContext& context) {
  Kit::Backdrop().Into(root);
  root.Add<MenuSceneStarter>(context, &BuildMenu);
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

  const Ref<CoreSceneReferences> references = root.Add<CoreSceneReferences>();
  references->SetBackgroundSprite(Kit::Backdrop().Into(root).GetNode());
  references->SetLevelParent(Kit::Widget("Levels").Stretch().Into(root).GetNode());
  CoreSceneInstaller::InstallBindings(scene, *references);
  root.Add<CoreSceneStarter>(context);
}

}  // namespace Lexora
