/*
 * Declares the system that owns the running level's board and shows it to other code through
 * read-only getters and observables. The observables sit in one BoardEvents object that stays the
 * same for the system's whole life, while the board, colours and match player hang on pointers
 * that can change with the level. Tiles are looked up by position or id, and the processing state
 * comes straight from the callback queue. Construct must supply the services before any work that
 * needs them.
 */
#pragma once

#include <memory>
#include <optional>

#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/board/board_events.h"
#include "puzzle/board/match_player.h"
#include "puzzle/content/level_rules.h"
#include "utility/async/callback_queue.h"

namespace Corvane {
// Forward declarations suffice for these types and for those of Lexora below, since the header
// just holds them in Ref or shared_ptr or names them in a signature. std::optional<LevelSaveData>
// appears only behind a reference, so it is not instantiated here.
class ICloudSaveService;
class IProgressService;
struct LevelSaveData;
class IVisualThemeService;
}  // namespace Corvane

namespace Lexora {

class IDragWidgetCoreSystem;
class IGameGenericService;
class ILevelExecutionCoreSystem;
class IUICoreSystem;
class LevelExecutionData;

// Deals each level's board, applies swaps, checks rows one at a time, counts the steps and saves.
class WordGridCoreSystem : public Initializable, public IWordGridCoreSystem {
 public:
  WordGridCoreSystem(std::shared_ptr<const WordGridSettings> settings, Template<DraggableWidget> element)
      : _settings(std::move(settings)), _element(std::move(element)) {}

  // The constructor sets just the settings and the tile template. These eight services arrive in a
  // second step, so a method that uses one must not run before it.
  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IDragWidgetCoreSystem> drag,
                 Ref<IGameGenericService> game, Ref<IUICoreSystem> ui, Ref<IProgressService> progress,
                 Ref<IAudioService> audio, Ref<ICloudSaveService> cloudSave, Ref<IVisualThemeService> themes);

  const Observable<std::string, Ids>& OnCategoryCompleted() const override {
    return _events->categoryCompleted;
  }
  const Observable<std::string, Sprite, Ids>& OnCategoryCollapsedVisual() const override {
    return _events->categoryCollapsedVisual;
  }
  const Observable<>& OnWidgetsMoved() const override { return _events->widgetsMoved; }
  const Observable<int>& OnCategoryCollapsed() const override { return _events->categoryCollapsed; }
  const Observable<std::string, Ids>& OnCategoryCompletedStream() const override {
    return _events->categoryCompletedStream;
  }
  const Observable<Ref<DraggableWidget>>& OnElementCreated() const override {
    return _events->elementCreated;
  }
  const Observable<Ref<CategoryPanel>>& OnCategoryCreated() const override {
    return _events->categoryCreated;
  }
  const Observable<Ref<DraggableWidget>>& OnSubcategoryAppeared() const override {
    return _events->subcategoryAppeared;
  }
  const Observable<>& OnGridCreated() const override { return _events->gridCreated; }
  const Observable<>& OnGridAppeared() const override { return _events->gridAppeared; }
  const Observable<std::string>& OnCategoryMatched() const override { return _events->categoryMatched; }
  const ReactiveProperty<bool>& FieldProcessing() const override { return _callbackQueue.IsProcessing(); }

  void ColorWidgets(const Ids& elements) override;
  void ColorWidgets(DraggableWidget& first, DraggableWidget& second) override;
  TileColor GetColor(const std::string& categoryId) override;

  Tiles GetFullRow(const TileTest& extraCondition) const override;
  Ref<DraggableWidget> GetDraggableWidget(Vec2 localPosition) const override;
  Ref<DraggableWidget> GetDraggableWidget(const std::string& id) const override;
  // This and the next two getters hand on references from whichever board _board points to now, so
  // a caller that keeps one across levels may be looking at an old board.
  const TileGrid& Grid() const override { return _board->Grid(); }
  const Elements& LevelData() const override { return _board->Elements(); }
  const std::string& ParentOf(const std::string& id) const override { return _board->ParentOf(id); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  void DropBoard();
  Task<> Build(std::shared_ptr<LevelExecutionData> level);
  void CreateBoard(const std::optional<LevelSaveData>& save);
  void CreateMatchPlayer();
  Task<> PlayAppear();
  void SetLevelSave();

  void QueueCheck(Ref<DraggableWidget> tile);
  void QueueChecksFrom(int row);
  void QueueRestoreChecks();
  Task<> Check(Ref<DraggableWidget> tile);
  LevelRules::MatchOutcome OutcomeOf(const std::string& category) const;
  void IncrementWinCondition();

  std::shared_ptr<const WordGridSettings> _settings;
  Template<DraggableWidget> _element;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<IDragWidgetCoreSystem> _drag;
  Ref<IGameGenericService> _game;
  Ref<IUICoreSystem> _ui;
  Ref<IProgressService> _progress;
  Ref<IAudioService> _audio;
  Ref<ICloudSaveService> _cloudSave;
  Ref<IVisualThemeService> _themes;

  // The const pointer is set once, so a reference from one of the On getters keeps naming the same
  // observable from level to level.
  const std::shared_ptr<BoardEvents> _events = std::make_shared<BoardEvents>();
  CallbackQueue _callbackQueue;

  // These belong to the running level.
  std::shared_ptr<LevelExecutionData> _level;
  // Starts as a default board rather than null, because Grid, LevelData and ParentOf dereference
  // it without a test and may be called before a level is built.
  std::shared_ptr<Board> _board = std::make_shared<Board>();
  std::shared_ptr<CategoryColors> _colors;
  std::shared_ptr<MatchPlayer> _matchPlayer;
  Ref<Node> _wordGridParent;
  Ref<Node> _fieldBackground;
  bool _isAppearing = false;
  CancellationTokenSource _levelLife;
};

}  // namespace Lexora
