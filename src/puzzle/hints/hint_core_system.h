/*
 * Holds the state and the events of two aids a player can spend, a hint and a lens, which act on
 * the tiles of the word grid. The subjects stay private and go out as read-only streams, so others
 * can listen but not raise them. HintHighlightCoreModule is one such listener, and it also asks
 * for stock and lens state here when it picks a button to pulse.
 */
#pragma once

#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/tile_grid.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

class IGameGenericService;
class ILevelExecutionCoreSystem;
class IResourcesService;
class IWordGridCoreSystem;

// Must be initialised after the word grid: it restores the saved hints onto each new board.
class HintCoreSystem : public Initializable, public IHintCoreSystem {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IResourcesService> wallet, Ref<IWordGridCoreSystem> wordGrid,
                 Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IProgressService> progress,
                 Ref<IGameGenericService> game, Ref<IHintCategoryProvider> provider);

  const Observable<Categories, std::vector<TileColor>>& OnLensHintUsed() const override { return _lensUsed; }
  const Observable<>& OnHintUsed() const override { return _hintUsed; }
  const Observable<std::string>& OnLensHintRowCompleted() const override { return _lensRowCompleted; }

  const ReactiveProperty<int>& GetResourceCountProperty(ResourceType resourceType) override;
  // There is no separate flag: the lens is active exactly as long as _lensWords has entries, so
  // code that changes that container also starts or ends the lens.
  bool HasActiveLens() const override { return !_lensWords.empty(); }
  void UseResource(ResourceType resourceType) override;
  bool HasResource(ResourceType resourceType) const override;

  std::optional<HintPair> TryGetHintPair() const override;
  void ApplyHintEffect(DraggableWidget& first, DraggableWidget& second) override;
  Categories GetLensTargets() const override;
  bool ApplyLensEffect(Categories categories) override;
  void ShowHintDebug() override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override { _lensRestore.Cancel(); }

 private:
  std::optional<HintPair> FindPair(const Tiles& candidates) const;
  // The candidates come by value, so the search can narrow its own copy, while FindPair gets a
  // read-only view of the caller's tiles.
  std::optional<HintPair> FindPriorityPair(const IHintCategoryProvider& provider, Tiles candidates) const;
  bool Spend(ResourceType resourceType);
  void ShowHint(const HintPair& pair);
  void ShowLens(Categories categories);
  void AnnounceLens();
  void OnCategoryCompleted(const std::string& category, const std::vector<std::string>& children);
  void RestoreHints(int levelIndex);
  Task<> RestoreLens();
  void SaveHints() const;
  void SaveLens() const;

  Ref<IResourcesService> _wallet;
  Ref<IWordGridCoreSystem> _wordGrid;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<IProgressService> _progress;
  Ref<IGameGenericService> _game;
  std::vector<Ref<IHintCategoryProvider>> _hintCategoryProviders;

  Subject<Categories, std::vector<TileColor>> _lensUsed;
  Subject<> _hintUsed;
  Subject<std::string> _lensRowCompleted;
  Categories _lensWords;
  std::vector<std::string> _hintWords;
  CancellationTokenSource _lensRestore;
};

}  // namespace Lexora
