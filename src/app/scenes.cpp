/*
 * Builds the menu scene and the level scene under a given root node. The menu needs a backdrop, a
 * starter and its debug templates. The level scene first collects its core systems and binds them
 * in the scene's container, then binds the nodes they work with, and adds its starter last, when
 * both sets of bindings are in place.
 */
#include "app/installers.h"
#include "debug/menu_debug_view.h"
#include "framework/level/core_scene_references.h"
#include "kit/kit.h"
#include "player_data/cloud/cloud_save_restore_view.h"
#include "puzzle/game/scene_starters.h"
#include "screens/api/menu_view.h"
#include "screens/home/prestige_popup_view.h"

namespace Lexora {

void BuildMenuScene(Node& root, SceneContext& context) {
  Kit::Backdrop().Into(root);
  const MenuDebugTemplates debug{.prestigePopup = &BuildPrestigePopup,
                                 .cloudSaveRestorePopup = &BuildCloudSaveRestorePopup,
                                 .settings = *context.GetContainer().ResolveShared<DebugPanelSettings>()};
  // The templates are captured by value, because the builder may be called after this function has
  // returned.
  root.Add<MenuSceneStarter>(context, &BuildMenu,
                             [debug](Node& parent) { return BuildMenuDebugPanel(parent, debug); });
}

void BuildCoreScene(Node& root, SceneContext& context) {
  Container& scene = context.GetContainer();
  CoreSystems systems;
  // The order of these five calls does not set the order in which the systems run; that follows
  // from the CoreSlot each is added under.
  InstallPuzzleSystems(systems, scene);
  InstallBoardSystems(systems, scene);
  InstallAdSystems(systems, scene);
  InstallPlatformSystems(systems, scene);
  InstallTutorialSystems(systems, scene);
  CoreSystemsInstaller::InstallBindings(scene, systems.InOrder());

  const Ref<CoreSceneReferences> references = root.Add<CoreSceneReferences>();
  references->SetBackgroundSprite(Kit::Backdrop().Into(root).GetNode());
  references->SetLevelParent(Kit::Widget("Levels").Stretch().Into(root).GetNode());
  // Both nodes must be set on the references before they are bound here.
  CoreSceneInstaller::InstallBindings(scene, *references);
  root.Add<CoreSceneStarter>(context);
}

}  // namespace Lexora
