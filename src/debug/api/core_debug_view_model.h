/*
 * Declares the model behind the level's debug panel, which turns the panel's buttons and switches
 * into calls on the game's services. Construct must run before any other member that touches a
 * service or a settings object, since it fills them all. The settings are edited in place and
 * belong to the services, so a change made here is seen by the rest of the game. The model has no
 * access to the view: it asks for the panel to be flipped through a subject that the view
 * subscribes to.
 */
#pragma once

#include <string>

#include "engine/reactive/subject.h"
#include "kit/views/ui_view.h"
#include "player_data/api/resource_type.h"

namespace Corvane {
struct GameStartSettings;
class ICloudSaveService;
class IIapService;
class IProgressService;
class IRateMeService;
}  // namespace Corvane

namespace Lexora {

struct GameplaySettings;
struct LevelSequenceSettings;
class IGameGenericService;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class ILevelSequenceService;
class IResourcesService;
class IShopService;

// The cheats of the level's debug panel.
class CoreDebugUIViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                 Ref<IGameGenericService> gameGenericService, Ref<IResourcesService> resourcesService,
                 Ref<IProgressService> progressService, Ref<IShopService> shopService,
                 Ref<IRateMeService> rateMeService, Ref<IIapService> iapService,
                 Ref<ICloudSaveService> cloudSaveService, Ref<ILevelSequenceService> levelSequenceService,
                 Ref<IHintCoreSystem> hintCoreSystem);

  // Every value flips the panel's content.
  const Observable<bool>& OnToggleVisibility() const { return _onToggleVisibility; }
  // Hands out the live settings object, not a copy.
  GameStartSettings& StartSettings() const { return *_gameStartSettings; }
  // The type is written with its namespace because the method's own name hides it inside the
  // class.
  Lexora::GameplaySettings& GameplaySettings() const { return *_gameplaySettings; }
  bool IsPayer() const;
  // "SequenceId: [chunk, chunk]", a line per entry.
  std::string SequencesInfo() const;

  void RestartLevel();
  // Counted from 1. Anything else does nothing.
  void StartLevel(const std::string& levelNumber);
  // These three take a signed amount. A negative one takes away at most what the player owns.
  void AddHints(int amount);
  void AddLens(int amount);
  void AddCoins(int amount);
  void UseMaxHints();
  void SkipAds(bool isEnabled);
  // Also flips the panel, as do RestartLevel, SetIsPayer, EndLevel and a StartLevel that accepts
  // its number.
  void SetAutoplay(bool isEnabled);
  void ResetTutorial();
  void ResetLanguageTutorial();
  void ResetRateMe();
  void OpenRateMe();
  void ResetNoAds();
  void ResetShopTimers();
  void RewindShopTimers();
  void SetIsPayer(bool isPayer);
  // Only a running level that is not won yet.
  void EndLevel();
  void DeleteCloudSave();
  void ForceCoinTimer(bool isEnabled);
  // The value sent carries no meaning; subscribers flip on each event, so two calls in a row leave
  // the panel as it was.
  void ToggleVisibility() { _onToggleVisibility.OnNext(true); }

 private:
  void Change(ResourceType type, int amount);

  Subject<bool> _onToggleVisibility;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IResourcesService> _resourcesService;
  Ref<IProgressService> _progressService;
  Ref<IShopService> _shopService;
  Ref<IRateMeService> _rateMeService;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<IHintCoreSystem> _hintCoreSystem;
  Ref<IIapService> _iapService;
  Ref<IGameGenericService> _gameGenericService;
  // The three settings pointers are borrowed, null until Construct, and must not be deleted here.
  // The sequence service itself is not kept, only the address of its settings.
  const LevelSequenceSettings* _levelSequenceSettings = nullptr;
  GameStartSettings* _gameStartSettings = nullptr;
  Lexora::GameplaySettings* _gameplaySettings = nullptr;
};

}  // namespace Lexora
