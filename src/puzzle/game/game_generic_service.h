/*
 * Declares the service that gives the puzzle its settings, its level table and its skip events.
 * The container calls Construct first, and the settings getters hand out references into the
 * objects resolved there, so they must not be used earlier. OnInitializeAsync then changes the
 * progress and the table in place. Skip presses and completed skips are passed straight on to
 * subscribers, with no state kept here.
 */
#pragma once

#include <functional>
#include <memory>

#include "kit/views/ui_view.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Corvane {
class IAdsService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

struct LevelSortTable;
class IResourcesService;

// At start-up it migrates the progress of older versions, then sorts the level table.
class GameGenericService : public Initializable, public IGameGenericService {
 public:
  // Migrates the stored records of features that keep their own, for versions up to 1.00.00.
  using RecordMigration = std::function<void(IProgressService&)>;

  // The migration may be left empty; the start-up then leaves that step out.
  explicit GameGenericService(ViewTemplate boxRewardPopupTemplate, RecordMigration liveOpsMigration = {})
      : _boxRewardPopupTemplate(std::move(boxRewardPopupTemplate)),
        _liveOpsMigration(std::move(liveOpsMigration)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> assets, Ref<IProgressService> progressService, Ref<IUIService> uiService,
                 Ref<IResourcesService> resourcesService, Ref<IAdsService> adsService);

  const Observable<int, int>& OnSkipPressed() const override { return _onSkipPressed; }
  const Observable<int, int>& OnLevelSkipped() const override { return _onLevelSkipped; }
  bool IsBigHintEnabled() const override { return false; }

  Lexora::GameplaySettings& GameplaySettings() const override { return *_gameplaySettings; }
  Corvane::GameStartSettings& GameStartSettings() const override { return *_gameStartSettings; }
  Lexora::LevelsTable& LevelsTable() const override { return *_levelsTable; }

  // The two skip notifications are separate streams: a press does not by itself report the level
  // as skipped.
  void SkipPressed(int level, int stepsDone) override { _onSkipPressed.OnNext(level, stepsDone); }
  void LevelSkipped(int level, int stepsDone) override { _onLevelSkipped.OnNext(level, stepsDone); }
  int GetHintsPerAdCount() const override { return 1; }
  // Does nothing in this game, whatever number is passed.
  void UnlockAll(int) override {}

  int GetCurrentLevelIndex() const override;
  std::shared_ptr<LevelSettings> GetCurrentLevel() const override;
  Task<> OpenBoxReward(std::vector<LiveOpsReward> rewards, BoxColor boxColor, std::string reason,
                       ResourceAcquireType acquireType, std::function<void()> granted = {}) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  // Needs the progress, the wallet, the gameplay settings and the level table, so it cannot run
  // before Construct.
  void UpdateVersion();
  void SortLevels();

  std::shared_ptr<Corvane::GameStartSettings> _gameStartSettings;
  std::shared_ptr<Lexora::GameplaySettings> _gameplaySettings;
  // Shared with other users of the container. SortLevels replaces the contents and not the
  // pointer, so references from LevelsTable() stay valid, while references to single entries of
  // the list may not.
  std::shared_ptr<Lexora::LevelsTable> _levelsTable;
  std::shared_ptr<LevelSortTable> _sortTable;
  ViewTemplate _boxRewardPopupTemplate;
  RecordMigration _liveOpsMigration;
  Subject<int, int> _onSkipPressed;
  Subject<int, int> _onLevelSkipped;
  Ref<IProgressService> _progressService;
  Ref<IUIService> _uiService;
  Ref<IResourcesService> _resourcesService;
};

}  // namespace Lexora
