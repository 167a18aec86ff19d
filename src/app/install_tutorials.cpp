/*
 * Prepares the tutorial and coin timer settings for the app, and adds the tutorial system to each
 * level scene. The first function runs at app level and the second takes the tutorial settings
 * from the scene's container, so the app step has to come first.
 */
#include "app/installers.h"
#include "tutorials/api/tutorial_hand.h"
#include "tutorials/coin_timer/coin_timer_tutorial.h"
#include "tutorials/first_play_tutorial.h"
#include "tutorials/tutorial_core_system.h"

namespace Lexora {

void InstallTutorials(Composition& app) {
  // The result is not needed here; InstallTutorialSystems later resolves this type from the
  // scene's container.
  app.Settings<TutorialSettings>("tutorial");

  const auto coinTimer = app.Settings<CoinTimerSettings>("coin_timer");
  // The builders are written into the shared settings object, which is also the one the remote
  // reader receives.
  coinTimer->ViewTemplateBronze = &BuildBronzeCoinTimer;
  coinTimer->ViewTemplateSilver = &BuildSilverCoinTimer;
  coinTimer->ViewTemplateGold = &BuildGoldCoinTimer;
  coinTimer->BubbleTemplate = &BuildCoinTimerBubble;
  coinTimer->TutorialTemplate = &BuildCoinTimerTutorial;
  app.List<IRemoteSerializable>().push_back(std::make_shared<CoinTimerSettingsSerializable>(coinTimer));
}

void InstallTutorialSystems(CoreSystems& systems, Container& scene) {
  const TutorialCoreSystem::Templates templates{.screens = {&BuildFirstPlayTutorial},
                                                .hand = &BuildBoardHand};
  systems.Add<ITutorialCoreSystem>(
      CoreSlot::Tutorial,
      std::make_shared<TutorialCoreSystem>(templates, scene.ResolveShared<TutorialSettings>()));
}

}  // namespace Lexora
