/*
 * Fills a level scene with three of its core systems: the UI, the level execution and the level
 * intro. The first two receive structs of view builders, so they can create views without naming
 * the concrete screens. The default level template builds a level view and stacks the play modules
 * on it. The settings for the coin timer module come from the scene's container, so they must be
 * bound there before this runs.
 */
#include "app/installers.h"
#include "debug/core_debug_view.h"
#include "events/preboosts/preboosts_core_module.h"
#include "platform_services/languages/language_core_module.h"
#include "puzzle/api/board_templates.h"
#include "puzzle/api/level_view.h"
#include "puzzle/flow/level_execution_core_system.h"
#include "puzzle/flow/level_intro_core_system.h"
#include "puzzle/flow/level_modules.h"
#include "puzzle/flow/ui_core_system.h"
#include "puzzle/hints/hint_highlight_core_module.h"
#include "puzzle/input/autoplay_module.h"
#include "screens/bars/common_hud_view.h"
#include "screens/hud/core_hud_view.h"
#include "screens/level_end/level_end_view.h"
#include "tutorials/coin_timer/coin_timer_core_module.h"

namespace Lexora {
namespace {

Ref<LevelView> BuildDefaultLevel(Node& parent, const std::shared_ptr<const CoinTimerSettings>& coinTimer) {
  const Ref<LevelView> view = BuildLevelView(parent);
  // The modules constructed here are new for each view, so state held in one does not carry over
  // to the next level view. The coin timer settings are shared between views.
  view->AddLevelModule(std::make_shared<EffectsCoreModule>());
  view->AddLevelModule(std::make_shared<HintHighlightCoreModule>());
  view->AddLevelModule(std::make_shared<AutoplayModule>());
  view->AddLevelModule(std::make_shared<LanguageCoreModule>());
  view->AddLevelModule(std::make_shared<PreboostsCoreModule>());
  view->AddLevelModule(MakeWordQuestModule());
  view->AddLevelModule(std::make_shared<CoinTimerCoreModule>(coinTimer));
  return view;
}

}  // namespace

void InstallPuzzleSystems(CoreSystems& systems, Container& scene) {
  const UICoreSystem::Templates huds{
      .commonHud = &BuildTopBar, .coreHud = &BuildCoreHud, .coreDebug = &BuildCoreDebugPanel};
  // The coin timer settings are resolved once, while the scene is being installed. The lambda
  // holds its own shared pointer, which keeps them alive for as long as the template is kept.
  const LevelExecutionCoreSystem::Templates views{
      .levelWin = &BuildLevelEndScreen,
      .defaultLevelView = [coinTimer = scene.ResolveShared<CoinTimerSettings>()](Node& parent) {
        return BuildDefaultLevel(parent, coinTimer);
      }};
  systems.Add<IUICoreSystem>(CoreSlot::UI, std::make_shared<UICoreSystem>(huds));
  systems.Add<ILevelExecutionCoreSystem>(CoreSlot::LevelExecution,
                                         std::make_shared<LevelExecutionCoreSystem>(views));
  systems.Add<ILevelIntroCoreSystem>(CoreSlot::LevelIntro, std::make_shared<LevelIntroCoreSystem>());
}

}  // namespace Lexora
