/*
 * Runs the game-wide start-up work and answers questions about the current level and box rewards.
 * OnInitializeAsync first migrates the stored progress, choosing steps by the version text the
 * last run left, then reorders the shared level table as the sort table asks. The level getters
 * read that same table through the progress service, so they depend on Construct having resolved
 * it. OpenBoxReward is a separate path: it queues behind an open gift popup, opens its own and
 * ends once the popup has been dealt with.
 */
#include "puzzle/game/game_generic_service.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"
#include "framework/system/game_start_settings.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/overrides/level_sort_table.h"
#include "screens/api/gift_popup_view_model.h"

namespace Lexora {
namespace {

// Throws for a position or a name that is not in the table.
LevelsTable Sorted(LevelsTable table, const LevelSortTable& sort) {
  // Order is applied first and Names second, each replacing the table by just the levels it lists.
  // Names are looked up after the first commit, so with Order {3, 1} the names are searched among
  // those two levels.
  LevelsTable::List levels;
  // An empty list commits nothing, so a sort table without entries leaves the levels as they were.
  const auto commit = [&] {
    if (!levels.empty()) table.Levels() = std::exchange(levels, {});
  };
  for (const int position : sort.Order) {
    // Positions count from one: in a table of 5 levels, 1 to 5 are accepted and 0 or 6 throws.
    if (position < 1 || position > std::ssize(table.Levels())) {
      throw std::out_of_range(fmt::format("there is no level at position {}", position));
    }
    levels.push_back(table.Levels()[position - 1]);
  }
  commit();
  for (const std::string& name : sort.Names) {
    levels.push_back(table.Find(name));
    if (!levels.back()) throw std::out_of_range(fmt::format("there is no level named \"{}\"", name));
  }
  commit();
  return table;
}

}  // namespace

void GameGenericService::Construct(Ref<Container> assets, Ref<IProgressService> progressService,
                                   Ref<IUIService> uiService, Ref<IResourcesService> resourcesService,
                                   Ref<IAdsService> adsService) {
  _gameStartSettings = assets->ResolveShared<Corvane::GameStartSettings>();
  _gameplaySettings = assets->ResolveShared<Lexora::GameplaySettings>();
  _levelsTable = assets->ResolveShared<Lexora::LevelsTable>();
  _sortTable = assets->ResolveShared<LevelSortTable>();
  _progressService = progressService;
  _uiService = uiService;
  _resourcesService = resourcesService;

  // The switch is read from the settings at call time, so one lambda serves both the first copy
  // and later data changes.
  const auto copySkipSwitch = [this, adsService] { adsService->SetSkipAds(_gameStartSettings->SkipInters); };
  copySkipSwitch();
  _disposables += _gameStartSettings->OnDataChanged.Subscribe(copySkipSwitch);
}

Task<> GameGenericService::OnInitializeAsync(CancellationToken) {
  UpdateVersion();
  SortLevels();
  return {};
}

void GameGenericService::UpdateVersion() {
  // The batch lives to the end of the method, so the migration steps and the new version number
  // belong together.
  const Preferences::Batch batch;
  IProgressService& progress = *_progressService;
  // Versions are padded with zeros, so their texts compare as they should. No save stores an empty
  // one, and one that damage took is no old install's: the progress is this version's.
  const bool versionLost = Preferences::Get().HasKey(ProgressKeys::VersionKey) ||
                           Preferences::Get().MayHaveLost(ProgressKeys::VersionKey);
  std::string version = GetVersion(progress);
  if (version.empty() && versionLost) {
    Log::Error("The stored version was lost to damage; the progress is taken as this version's");
    version = Application::Version();
  }
  // An empty version matches no limit here; the first step below has to test for it by name.
  const auto atMost = [&](const char* other) { return !version.empty() && version <= other; };
  // Whoever had finished that version's table goes on with the first level added after it.
  const auto resumeAt = [&](int level) {
    if (GetCyclesProgress(progress) <= 0) return false;
    ClearCyclesProgress(progress);
    SetLevelProgress(progress, level);
    return true;
  };
  const auto updatePrestige = [&](const char* lastVersion, int fromLevel) {
    if (atMost(lastVersion) && resumeAt(fromLevel)) SetIsPrestige(progress, false);
  };

  // The steps run from oldest to newest because the first resumeAt that finds finished cycles
  // clears them. A player on 0.03.00 with cycles goes to level 100, and the later steps for 150,
  // 202 and 300 then find nothing to do. In reverse order that player would land on 300.
  if (version.empty() || atMost("0.01.02")) resumeAt(42);
  if (atMost("0.03.01")) {
    // The hint count from the progress goes to the wallet with Set, which replaces the balance
    // rather than adding to it.
    _resourcesService->Set(ResourceType::Hints, GetHintsCount(progress, _gameplaySettings->InitialHints));
  }
  updatePrestige("0.04.00", 100);
  updatePrestige("0.05.02", 150);
  updatePrestige("0.07.00", 202);
  updatePrestige("0.08.03", 300);

  // Up to 0.04.02 the level save goes whatever its name. From there to 0.04.08 just the saves
  // named 8 and 15 go, so 0.04.05 with a save named 9 keeps it.
  const std::string savedLevel = GetLevelSaveName(progress);
  if (atMost("0.04.02") || (atMost("0.04.08") && (savedLevel == "8" || savedLevel == "15"))) {
    CleanLevelSaveData(progress);
  }
  // The callback is optional, and calling an empty std::function would throw.
  if (atMost("1.00.00") && _liveOpsMigration) _liveOpsMigration(progress);
  if (atMost("1.01.01")) CleanWordQuestCoreData(progress);

  // Written after the steps above, which compare against the version of the previous run.
  SetVersion(progress);
  SetTotalLevels(progress, std::ssize(_levelsTable->Levels()));
  // The index counts from zero and the stored text from one: index 41 is written as "42".
  SetVisualProgress(progress, std::to_string(GetCurrentLevelIndex() + 1));
}

void GameGenericService::SortLevels() {
  // Sorted works on a copy and assigns at the end, so a bad entry leaves the whole table
  // untouched. Assigning through the pointer changes the shared object, so its other holders see
  // the new order too.
  try {
    *_levelsTable = Sorted(*_levelsTable, *_sortTable);
  } catch (const std::out_of_range& error) {
    Log::Error("[LevelSortTable] Keeping the authored order: {}", error.what());
  }
}

int GameGenericService::GetCurrentLevelIndex() const {
  return _levelsTable->ValidIndex(GetLevelProgress(*_progressService));
}

std::shared_ptr<LevelSettings> GameGenericService::GetCurrentLevel() const {
  return _levelsTable->Levels().at(GetCurrentLevelIndex());
}

Task<> GameGenericService::OpenBoxReward(std::vector<LiveOpsReward> rewards, BoxColor boxColor,
                                         std::string reason, ResourceAcquireType acquireType,
                                         std::function<void()> granted) {
  // Only one gift popup can be open, and another waiting box may take its place first.
  const auto isFree = [this] { return !_uiService->TryGetModel<GiftPopupUIViewModel>(); };
  while (!isFree()) co_await WaitUntil(isFree, LifetimeCancellationToken());

  const CompletionSource<> closed;
  // The flag is shared by this coroutine and the popup's callback, so it stays valid whichever of
  // them ends last.
  const auto paid = std::make_shared<bool>(false);
  const auto model =
      std::make_shared<GiftPopupUIViewModel>(std::move(rewards), boxColor, std::move(reason), acquireType,
                                             closed, [paid, granted = std::move(granted)] {
                                               *paid = true;
                                               if (granted) granted();
                                             });
  // A popup that was declined, or closed from outside, pays nothing; the caller learns it from `granted`
  // instead of waiting for ever.
  co_await _uiService->OpenViewAwaitable(_boxRewardPopupTemplate, model);
  if (*paid) co_await closed.GetTask();
}

}  // namespace Lexora
