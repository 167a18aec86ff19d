/*
 * Loads the settings for gameplay, levels, level order and patches, lists the remote serializables
 * for those that have one, and registers the puzzle's services. Gameplay and player patches are
 * loaded up front because they are used more than once, while the others are loaded where they are
 * listed.
 */
#include "app/installers.h"
#include "liveops/api/live_ops_settings.h"
#include "liveops/core/live_ops_version_updater.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/game/game_generic_service.h"
#include "puzzle/game/gameplay_settings_serializable.h"
#include "puzzle/overrides/level_patch_service.h"
#include "puzzle/overrides/level_sequence_service.h"
#include "puzzle/overrides/level_sort_table.h"
#include "puzzle/overrides/patch_service.h"
#include "screens/gift/gift_popup_view.h"
#include "sdk/local/analytics/local_install_identity.h"

namespace Lexora {

void InstallPuzzle(Composition& app) {
  const auto gameplay = app.Settings<GameplaySettings>("gameplay");
  // Gives gameplay a pointer to the project's resource settings, asked for under the same key as
  // in the wallet's installer.
  gameplay->ProjectResourcesSettings = app.Settings<ProjectResourcesSettings>("project_resources");
  const auto playerPatches = app.Settings<PatchSettings>("player_patches");
  // Bound straight into the container, not added as a service, and absent from the remote list
  // below.
  app.container.Bind<LevelsTable>(
      std::make_shared<LevelsTable>(*app.Settings<LevelsTableSettings>("levels")));

  // Has to be a reference: plain auto would copy the list, and the entries pushed below would be
  // lost with the copy.
  auto& remote = app.List<IRemoteSerializable>();
  remote.push_back(std::make_shared<GameplaySettingsSerializable>(gameplay));
  remote.push_back(
      std::make_shared<LevelSortTableSerializable>(app.Settings<LevelSortTable>("level_sort_table")));
  remote.push_back(std::make_shared<LevelSequenceSettingsSerializable>(
      app.Settings<LevelSequenceSettings>("level_sequences")));
  remote.push_back(
      std::make_shared<LevelPatchSettingsSerializable>(app.Settings<LevelPatchSettings>("level_patches")));
  remote.push_back(std::make_shared<PatchSettingsSerializable>(playerPatches));

  app.StandIn<Sdk::IInstallIdentity>(std::make_shared<Sdk::LocalInstallIdentity>());
  // Receives the same pointer as the serializable above, so a remote change to the patches shows
  // in the service.
  app.services.Add<IPatchService>(ServiceSlot::PlayerPatch, std::make_shared<PatchService>(playerPatches));
  // The update captures the live-ops settings as a pointer and reads them only when it runs, so
  // live-ops added to that object after this call are still seen.
  app.services.Add<IGameGenericService>(
      ServiceSlot::GameGeneric,
      std::make_shared<GameGenericService>(&BuildGiftPopup, [liveOps = app.Settings<LiveOps::LiveOpsSettings>(
                                                                 "live_ops")](IProgressService& progress) {
        LiveOps::LiveOpsVersionUpdater::UpdateFrom_1_00_00(progress, *liveOps);
      }));
  // This service and the level patch service are constructed without settings; the sequences and
  // patches are merely loaded and listed above.
  app.services.Add<ILevelSequenceService>(ServiceSlot::LevelSequence,
                                          std::make_shared<LevelSequenceService>());
  app.services.Add<ILevelPatchService>(ServiceSlot::LevelPatch, std::make_shared<LevelPatchService>());
}

}  // namespace Lexora
