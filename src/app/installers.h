#pragma once

#include "app/composition.h"
#include "engine/scene/scenes.h"

// One installer per feature, each in the file of its name. Only these name concrete services.
namespace Lexora {

namespace LiveOps {
class LiveOpsData;
}

void InstallUi(Composition& app);
void InstallLocalization(Composition& app);
void InstallPuzzle(Composition& app);
void InstallBoard(Composition& app);
void InstallAds(Composition& app);
void InstallShop(Composition& app);
void InstallOffers(Composition& app);
void InstallPlatformServices(Composition& app);
void InstallTutorials(Composition& app);
void InstallLiveOps(Composition& app);
void InstallPlayerData(Composition& app);
void InstallFramework(Composition& app);
void InstallDebug(Composition& app);

// The level-play events' live-ops, made from their authored entries by InstallLiveOps.
std::shared_ptr<LiveOps::LiveOpsData> MakePreboosts(Composition& app);
std::shared_ptr<LiveOps::LiveOpsData> MakeWordQuest(Composition& app);
// The quest's part of a level, with its marks and float-ups.
std::shared_ptr<IExecutionModule> MakeWordQuestModule();

// Run for every load of the level scene, with that scene's container.
void InstallPuzzleSystems(CoreSystems& systems, Container& scene);
void InstallBoardSystems(CoreSystems& systems, Container& scene);
void InstallAdSystems(CoreSystems& systems, Container& scene);
void InstallPlatformSystems(CoreSystems& systems, Container& scene);
void InstallTutorialSystems(CoreSystems& systems, Container& scene);

// The level-play events, as the live-ops installer makes them by name.
std::shared_ptr<LiveOps::LiveOpsData> MakeWordPass(Composition& app);
std::shared_ptr<LiveOps::LiveOpsData> MakeWordRace(Composition& app);

void BuildEntryScene(Node& root, SceneContext& context);
void BuildMenuScene(Node& root, SceneContext& context);
void BuildCoreScene(Node& root, SceneContext& context);

}  // namespace Lexora
