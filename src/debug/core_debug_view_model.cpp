/*
 * Carries out the level debug panel's cheats by calling services or by editing shared settings in
 * place. Settings changes are followed by a broadcast, and resource changes go through one helper
 * that keeps the balance from dropping below zero. Several commands also flip the panel, by
 * sending an event that the view answers. Calls that return a task are started and not waited for.
 */
#include "debug/api/core_debug_view_model.h"

#include <algorithm>

#include "framework/progress/monetisation_keys.h"
#include "framework/progress/progress_keys.h"
#include "framework/system/game_start_settings.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_shop_service.h"
#include "platform_services/api/i_rate_me_service.h"
#include "platform_services/api/language_keys.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "puzzle/api/level_sequence_settings.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

// The panel's button text names this number too, so change both.
constexpr int MaxHintRequests = 12;

}  // namespace

void CoreDebugUIViewModel::Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                     Ref<IGameGenericService> gameGenericService,
                                     Ref<IResourcesService> resourcesService,
                                     Ref<IProgressService> progressService, Ref<IShopService> shopService,
                                     Ref<IRateMeService> rateMeService, Ref<IIapService> iapService,
                                     Ref<ICloudSaveService> cloudSaveService,
                                     Ref<ILevelSequenceService> levelSequenceService,
                                     Ref<IHintCoreSystem> hintCoreSystem) {
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _gameGenericService = gameGenericService;
  _resourcesService = resourcesService;
  _progressService = progressService;
  _shopService = shopService;
  _rateMeService = rateMeService;
  _iapService = iapService;
  _cloudSaveService = cloudSaveService;
  _hintCoreSystem = hintCoreSystem;
  // Only the address is kept, so the settings object has to outlive this model. The same holds for
  // the two settings below.
  _levelSequenceSettings = &levelSequenceService->Settings();
  _gameStartSettings = &gameGenericService->GameStartSettings();
  _gameplaySettings = &gameGenericService->GameplaySettings();
}

bool CoreDebugUIViewModel::IsPayer() const { return _iapService->IsPayer(); }

// Lists which chunks of each configured entry really exist. If an entry A names the chunks x, y
// and z and the sequence A holds x and z, the line reads "A: [x, z]". An entry whose sequence is
// not found gives "A: []".
std::string CoreDebugUIViewModel::SequencesInfo() const {
  std::string info;
  for (const SequenceEntry& entry : _levelSequenceSettings->Entries) {
    const auto& sequences = _levelSequenceSettings->Sequences;
    const auto sequence = std::ranges::find(sequences, entry.SequenceId, &SequenceData::Id);
    std::string chunks;
    // An entry may name a sequence that this build does not have.
    if (sequence != sequences.end()) {
      for (const std::string& id : entry.ChunkIds) {
        // An unknown chunk is left out, and the order is that of the entry, not of the sequence.
        if (std::ranges::find(sequence->Chunks, id, &SequenceChunkData::Id) == sequence->Chunks.end())
          continue;
        // The separator goes in front of each chunk but the first, so skipped ids leave no stray
        // commas.
        chunks += (chunks.empty() ? "" : ", ") + id;
      }
    }
    info += entry.SequenceId + ": [" + chunks + "]\n";
  }
  while (!info.empty() && std::isspace(static_cast<unsigned char>(info.back()))) info.pop_back();
  // The last line break has been trimmed by now, so no entries at all gives an empty string, which
  // the view replaces with its own text.
  return info;
}

void CoreDebugUIViewModel::RestartLevel() {
  _levelExecutionCoreSystem->RestartLevel(true);
  ToggleVisibility();
}

void CoreDebugUIViewModel::StartLevel(const std::string& levelNumber) {
  // Text that is not a number gives no value and is treated like a number below 1: nothing is
  // changed and the panel stays open.
  const std::optional<int> number = TryParseInt(levelNumber);
  // Below 1 there is no level, and the saved board must not be lost for nothing.
  if (!number || *number < 1) return;
  // The saved level data goes first, so that the chosen level does not start on top of the board
  // saved for another.
  CleanLevelSaveData(*_progressService);
  // The panel counts from 1 and the system from 0: typing "1" starts index 0, and "25" starts
  // index 24.
  _levelExecutionCoreSystem->StartLevel(*number - 1);
  ToggleVisibility();
}

// The sign picks the direction. With 4 hints owned, a change of -10 subtracts min(10, 4) = 4 and
// leaves 0. With none owned it subtracts 0.
void CoreDebugUIViewModel::Change(ResourceType type, int amount) {
  if (amount >= 0) {
    _resourcesService->Add(type, amount, "", ResourceAcquireType::Free);
  } else {
    // Down to nothing, never into a debt that the game would then have to carry.
    const int owned = std::max(0, _resourcesService->GetAmount(type));
    // Subtract takes a positive amount, hence the negation. The clamp to zero above means a
    // balance that is already negative is not pushed further down or raised.
    _resourcesService->Subtract(type, std::min(-amount, owned), "", ResourceAcquireType::Free);
  }
}

void CoreDebugUIViewModel::AddHints(int amount) { Change(ResourceType::Hints, amount); }
void CoreDebugUIViewModel::AddLens(int amount) { Change(ResourceType::Lens, amount); }
void CoreDebugUIViewModel::AddCoins(int amount) { Change(ResourceType::Coins, amount); }

void CoreDebugUIViewModel::UseMaxHints() {
  for (int i = 0; i < MaxHintRequests; ++i) _hintCoreSystem->ShowHintDebug();
}

void CoreDebugUIViewModel::SkipAds(bool isEnabled) {
  _gameStartSettings->SkipInters = isEnabled;
  // Writing the field alone tells nobody; code that listens for changes to the settings learns of
  // it from this broadcast.
  _gameStartSettings->BroadcastUpdate();
}

void CoreDebugUIViewModel::SetAutoplay(bool isEnabled) {
  _gameplaySettings->IsAutoplayEnabled = isEnabled;
  _gameplaySettings->BroadcastUpdate();
  // The view may call this twice for one change of a switch, which flips the panel and flips it
  // back.
  ToggleVisibility();
}

void CoreDebugUIViewModel::ResetTutorial() { SetTutorialProgress(*_progressService, 0); }

void CoreDebugUIViewModel::ResetLanguageTutorial() {
  LanguageKeys::LanguageTutorial.Set(*_progressService, 0);
}

void CoreDebugUIViewModel::ResetRateMe() { SetRateMe(*_progressService, false); }

// The task is dropped with Forget, so this returns at once and its outcome is not reported to the
// panel.
void CoreDebugUIViewModel::OpenRateMe() { _rateMeService->Rate().Forget(); }

void CoreDebugUIViewModel::ResetNoAds() { CleanIapShowProgress(*_progressService); }

void CoreDebugUIViewModel::ResetShopTimers() { _shopService->ResetTimers(); }

void CoreDebugUIViewModel::RewindShopTimers() { _shopService->RewindTimers(); }

void CoreDebugUIViewModel::SetIsPayer(bool isPayer) {
  // The payer state lives in the purchase service, which IsPayer also reads, so nothing is stored
  // here.
  _iapService->SetIsPayer(isPayer);
  ToggleVisibility();
}

void CoreDebugUIViewModel::EndLevel() {
  // The panel flips before the checks, so it does so even when there is no level to win.
  ToggleVisibility();
  // Held in a local so that the checks and the change of state work on the same level. It is empty
  // while no level is running.
  const ILevelExecutionCoreSystem::Level level = _levelExecutionCoreSystem->ExecutionData().Value();
  // A second win would pay the level twice.
  if (!level) return;
  const LevelState state = level->LevelStateData.LevelState();
  if (state == LevelState::Won || state == LevelState::Lost) return;
  // The win is made by changing the level's state, not by calling a screen, so whatever reacts to
  // that state takes over from here.
  level->LevelStateData.SetState(LevelState::Won);
}

void CoreDebugUIViewModel::DeleteCloudSave() { _cloudSaveService->DeleteAsync().Forget(); }

void CoreDebugUIViewModel::ForceCoinTimer(bool isEnabled) {
  // Unlike SetAutoplay, this leaves the panel as it is.
  _gameplaySettings->ForceCoinTimer = isEnabled;
  _gameplaySettings->BroadcastUpdate();
}

}  // namespace Lexora
