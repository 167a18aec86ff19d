/*
 * Spends hints and lenses from the wallet and shows their effect on the word board. A hint colours
 * two words of one category, and a lens reveals whole categories, with both preferring what the
 * category providers put first. The words and categories shown are kept in two lists, saved after
 * each change and trimmed when a category is completed. When a level begins, the lists are emptied
 * and refilled from the saved records, as far as these fit the new board.
 */
#include "puzzle/hints/hint_core_system.h"

#include "engine/async/waits.h"
#include "engine/platform/preferences.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "utility/collections/enumerable_extensions.h"

namespace Lexora {
namespace {

bool Holds(const Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void HintCoreSystem::Construct(Ref<IResourcesService> wallet, Ref<IWordGridCoreSystem> wordGrid,
                               Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IProgressService> progress,
                               Ref<IGameGenericService> game, Ref<IHintCategoryProvider> provider) {
  _wallet = wallet;
  _wordGrid = wordGrid;
  _levelExecution = levelExecution;
  _progress = progress;
  _game = game;
  // The loops below ask the providers in list order, so an earlier one takes precedence.
  _hintCategoryProviders = {provider};
}

Task<> HintCoreSystem::OnInitializeAsync(CancellationToken) {
  _disposables += _levelExecution->ExecutionData().Subscribe([this](const auto& level) {
    // Clearing happens before the check for a level, so nothing stays behind when there is none.
    // The saved records are not touched here: saving the emptied lists would wipe what the two
    // restore calls are about to read.
    _lensRestore = {};
    _lensWords.clear();
    _hintWords.clear();
    if (!level) return;
    RestoreLens().Forget();
    RestoreHints(level->LevelIndex);
  });
  _disposables += _wordGrid->OnCategoryCompleted().Subscribe(
      [this](const std::string& category, const Ids& children) { OnCategoryCompleted(category, children); });
  return {};
}

const ReactiveProperty<int>& HintCoreSystem::GetResourceCountProperty(ResourceType resourceType) {
  return _wallet->GetResourceData(resourceType).Amount();
}

bool HintCoreSystem::HasResource(ResourceType resourceType) const {
  return _wallet->HasAmount(resourceType, 1);
}

bool HintCoreSystem::Spend(ResourceType resourceType) {
  // Checked before subtracting, so a false result means the wallet was left alone.
  if (!HasResource(resourceType)) return false;
  _wallet->Subtract(resourceType, 1, "Use", ResourceAcquireType::Free);
  return true;
}

void HintCoreSystem::UseResource(ResourceType resourceType) {
  // Paid for and saved together, so that a kill cannot take the help and keep the price.
  const Preferences::Batch batch;
  if (resourceType == ResourceType::Hints) {
    // The pair is looked for before paying, so a board without one costs the player no hint.
    const std::optional<HintPair> pair = TryGetHintPair();
    if (pair && Spend(resourceType)) ShowHint(*pair);
  } else if (resourceType == ResourceType::Lens && Spend(resourceType)) {
    ShowLens(GetLensTargets());
  }
}

std::optional<HintPair> HintCoreSystem::TryGetHintPair() const {
  Tiles candidates = _wordGrid->Grid().All();
  // Locked tiles cannot be hinted, and tiles with a colour are already solved or shown, so a
  // second hint moves on to other words.
  std::erase_if(candidates, [](const auto& tile) { return tile->IsLocked() || tile->HasColor(); });
  for (const Ref<IHintCategoryProvider>& provider : _hintCategoryProviders) {
    if (!provider->HasPriorityCategory()) continue;
    // A provider whose category has no pair left does not end the search; the next one is tried,
    // then the whole board.
    if (const auto pair = FindPriorityPair(*provider, candidates)) return pair;
  }
  return FindPair(candidates);
}

std::optional<HintPair> HintCoreSystem::FindPriorityPair(const IHintCategoryProvider& provider,
                                                         Tiles candidates) const {
  const Ref<DraggableWidget> anchor = _wordGrid->GetDraggableWidget(provider.PriorityWordId());
  // The priority word may be gone, locked or coloured already, and then it cannot be half of the
  // hint.
  const bool hasAnchor = anchor && std::ranges::count(candidates, anchor) > 0;
  // The list was passed by value, so this filter leaves the caller's candidates whole for the next
  // attempt.
  std::erase_if(candidates, [&](const auto& tile) {
    return _wordGrid->ParentOf(tile->Id()) != provider.PriorityCategoryId();
  });
  for (const Ref<DraggableWidget>& partner : candidates) {
    // Skipping the anchor's row also keeps the anchor from being paired with itself. With the
    // anchor in row 2 and candidates in rows 2, 2 and 4, the partner is the one in row 4.
    if (hasAnchor && partner->GridIndices().row != anchor->GridIndices().row)
      return HintPair{anchor, partner};
  }
  // Without a usable anchor, or with the whole category in its row, two other words of the
  // category may do.
  return FindPair(candidates);
}

// Two of one category, from different rows if there are such.
std::optional<HintPair> HintCoreSystem::FindPair(const Tiles& candidates) const {
  const auto pair = EnumerableExtensions::FindPairByCallback(
      candidates, [this](const auto& tile) { return _wordGrid->ParentOf(tile->Id()); },
      [](const auto& tile) { return tile->GridIndices().row; });
  return pair ? std::optional(HintPair{pair->first, pair->second}) : std::nullopt;
}

void HintCoreSystem::ShowHintDebug() {
  // Takes nothing from the wallet, but the hint is saved like a paid one.
  if (const std::optional<HintPair> pair = TryGetHintPair()) ShowHint(*pair);
}

void HintCoreSystem::ShowHint(const HintPair& pair) {
  // Both ids are listed and saved before the tiles are coloured, so the record already covers the
  // hint when subscribers hear of it.
  _hintWords.insert(_hintWords.end(), {pair.first->Id(), pair.second->Id()});
  SaveHints();
  ApplyHintEffect(*pair.first, *pair.second);
}

void HintCoreSystem::ApplyHintEffect(DraggableWidget& first, DraggableWidget& second) {
  _wordGrid->ColorWidgets(first, second);
  _hintUsed.OnNext();
}

IHintCoreSystem::Categories HintCoreSystem::GetLensTargets() const {
  Categories categories;
  for (const Ref<IHintCategoryProvider>& provider : _hintCategoryProviders) {
    // Priority categories come first, up to the cap, and two providers naming the same category
    // use one place.
    if (categories.size() == MaxLensCount || !provider->HasPriorityCategory()) continue;
    if (!Holds(categories, provider->PriorityCategoryId()))
      categories.push_back(provider->PriorityCategoryId());
  }
  while (categories.size() < MaxLensCount) {
    // Categories already chosen are excluded, so each pass brings a new one. With a cap of 3 and
    // one priority category, up to two rows are added here.
    const Tiles row = _wordGrid->GetFullRow(
        [&](const DraggableWidget& tile) { return !Holds(categories, _wordGrid->ParentOf(tile.Id())); });
    // Ends the loop when too few categories are left on the board to reach the cap.
    if (row.empty()) break;
    categories.push_back(_wordGrid->ParentOf(row[0]->Id()));
  }
  return categories;
}

void HintCoreSystem::ShowLens(Categories categories) {
  // Replaces the earlier categories instead of adding to them.
  _lensWords = std::move(categories);
  SaveLens();
  AnnounceLens();
}

bool HintCoreSystem::ApplyLensEffect(Categories categories) {
  // An empty list is refused before it can overwrite the lens already shown.
  if (categories.empty()) return false;
  // Stored as a bought lens is, so that a restart keeps what was paid for.
  ShowLens(std::move(categories));
  return true;
}

void HintCoreSystem::AnnounceLens() {
  std::vector<TileColor> colors;
  // Colours are built in the order of the categories, so subscribers can match the two lists by
  // index.
  for (const std::string& category : _lensWords) colors.push_back(_wordGrid->GetColor(category));
  _lensUsed.OnNext(_lensWords, colors);
}

void HintCoreSystem::OnCategoryCompleted(const std::string& category, const Ids& children) {
  // The row event goes out just for categories the lens had shown; the others change nothing here.
  if (std::erase(_lensWords, category) > 0) {
    SaveLens();
    _lensRowCompleted.OnNext(category);
  }
  // With hinted words a, b, c, d and a completed category of a, b, e, f, the words c and d remain.
  std::erase_if(_hintWords, [&](const std::string& id) { return Holds(children, id); });
  SaveHints();
}

void HintCoreSystem::RestoreHints(int levelIndex) {
  // Below the unlock level saved hints are not shown again.
  if (levelIndex < _game->GameplaySettings().HintsUnlockLevelIndex) return;
  for (const std::string& id : ProgressKeys::HintData.Get(*_progress)) {
    // Ids that are not on this board are left out, as the record may come from another level, and
    // repeated ids are taken once.
    if (_wordGrid->GetDraggableWidget(id) && !Holds(_hintWords, id)) _hintWords.push_back(id);
  }
  _wordGrid->ColorWidgets(_hintWords);
}

Task<> HintCoreSystem::RestoreLens() {
  Ids onBoard = IdsOf(_wordGrid->Grid().All());
  // Each tile id is replaced by its category, so the list can answer whether a category is still
  // on the board. Repeats in it do no harm.
  for (std::string& id : onBoard) id = _wordGrid->ParentOf(id);
  Categories categories;
  for (const std::string& category : ProgressKeys::LensData.Get(*_progress)) {
    // Saved categories A, B, A, C on a board with just A and C come back as A, C, if the cap
    // allows two.
    const bool fits = Holds(onBoard, category) && !Holds(categories, category);
    if (fits && categories.size() < MaxLensCount) categories.push_back(category);
  }
  if (categories.empty()) co_return;
  // By then the HUD has seen the new level too.
  co_await NextFrame(_lensRestore.Token());
  // Goes the same way as a new lens, so the filtered list is saved and subscribers are told.
  ShowLens(categories);
}

void HintCoreSystem::SaveHints() const {
  // The setting governs writing; RestoreHints does not look at it.
  if (_game->GameplaySettings().SaveHintsOnExit) ProgressKeys::HintData.Set(*_progress, _hintWords);
}

void HintCoreSystem::SaveLens() const {
  if (_game->GameplaySettings().SaveHintsOnExit) ProgressKeys::LensData.Set(*_progress, _lensWords);
}

}  // namespace Lexora
