/*
 * Lets the player carry a tile with the pointer and swap it with the tile it is dropped on. An
 * input start leads to PickUp, Tick moves the tile and lifts the one under it, and an input end
 * leads to Drop, which either swaps or puts the tile back. _drag holds the whole state of the
 * carry and is empty between drags. Listeners learn of a swap before the two tiles glide to their
 * new places, and no new drag begins until that animation has ended.
 */
#include "puzzle/input/drag_widget_core_system.h"

#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"

namespace Lexora {
namespace {

// Compared with a squared distance, which spares a square root: 0.25 stands for a move of 0.5. A
// move of (0.3, 0.3) gives 0.18 and is ignored, while (0.4, 0.4) gives 0.32 and counts.
constexpr float InputMoveThresholdSqr = 0.25f;
constexpr float DragScale = 1.2f;

}  // namespace

void DragWidgetCoreSystem::Construct(Ref<IInputCoreSystem> input, Ref<IRaycastUICoreSystem> raycast,
                                     Ref<IWordGridCoreSystem> wordGrid, Ref<IUICoreSystem> ui,
                                     Ref<IVisualThemeService> themes, Ref<IGameGenericService> game) {
  _input = input;
  _raycast = raycast;
  _wordGrid = wordGrid;
  _ui = ui;
  _themes = themes;
  _game = game;
}

Task<> DragWidgetCoreSystem::OnInitializeAsync(CancellationToken) {
  _disposables += _input->OnScreenInputStart().Subscribe([this] { PickUp(); });
  _disposables += _input->OnScreenInputEnd().Subscribe([this](Vec2 position) {
    // TargetAt reads the carried tile, so it must not run without a drag.
    if (_drag) Drop(TargetAt(position));
  });
  // A match may move or lock the tile, so it has to be in its cell by then.
  _disposables += _wordGrid->FieldProcessing().Subscribe([this](bool processing) {
    if (processing) Drop(nullptr);
  });
  return {};
}

void DragWidgetCoreSystem::OnRelease() {
  // A tile still in the hand goes back to its place before the animations are killed.
  Drop(nullptr);
  _animated.Dispose();
  _swapped.Dispose();
  _animations.Kill();
}

void DragWidgetCoreSystem::PickUp() {
  // During a glide a tile is between two cells, and a position recorded then would be a wrong
  // place to return to.
  if (_drag || _animations.IsActive() || _wordGrid->FieldProcessing().Value()) return;
  const IRaycastUICoreSystem::Hits hits = _raycast->RaycastHitUI();
  const Ref<DraggableWidget> tile = hits.empty() || !hits[0] ? nullptr : hits[0]->Get<DraggableWidget>();
  if (!tile) return;

  // It may still be sinking back from the last drag.
  tile->ResetHighlight();
  Node& node = tile->GetNode();
  // Position and sibling index must be recorded before the next line changes the order, since Drop
  // restores both.
  _drag = Drag{tile, node.Position(), node.SiblingIndex()};
  node.SetAsLastSibling();
  node.SetScale(DragScale);
  tile->OnBeginDrag(_themes->ThemeData().ColorPalette.DragColor);
  _dragStarted.OnNext(tile);
}

void DragWidgetCoreSystem::Tick() {
  if (!_drag) return;
  // A release during a block is never reported, and would leave the tile hanging on the pointer.
  if (!_drag->tile || !_input->IsPointerDown()) return Drop(nullptr);

  const Vec2 position = _input->InputPosition();
  // The distance is taken from the last position applied, not from the last tick, so slow movement
  // adds up: at 0.2 a tick, the third tick reaches 0.6 and moves the tile.
  if (_drag->lastInputPosition) {
    const Vec2 move = position - *_drag->lastInputPosition;
    if (move.x * move.x + move.y * move.y < InputMoveThresholdSqr) return;
  }
  _drag->lastInputPosition = position;
  _drag->tile->GetNode().SetPosition(position);
  Hover(TargetAt(position));
}

void DragWidgetCoreSystem::Hover(const Ref<DraggableWidget>& target) {
  // Without this test, a tile that stays under the pointer would start its lift again on each
  // move.
  if (target == _drag->hovered) return;
  if (_drag->hovered) _drag->hovered->EndHighlight(_settings.HighlightLowerTime);
  if (target) target->BeginHighlight(_settings.HoverLiftY, _settings.HighlightLiftTime);
  _drag->hovered = target;
}

Ref<DraggableWidget> DragWidgetCoreSystem::TargetAt(Vec2 position) const {
  const IRaycastUICoreSystem::Hits hits = _raycast->RaycastHitTaggedUI(DroppableTag);
  if (hits.empty()) return {};
  const Ref<DraggableWidget> tile = _wordGrid->GetDraggableWidget(hits[0]->ToLocal(position));
  // The carried tile is not a target for itself, so dropping it on its own cell returns it like a
  // miss.
  return tile == _drag->tile ? nullptr : tile;
}

void DragWidgetCoreSystem::Drop(const Ref<DraggableWidget>& target) {
  if (!_drag) return;
  // Lowers the hovered tile while _drag still exists, because Hover works on it.
  Hover(nullptr);
  // The drag is cleared before anyone is notified. If a listener to the swap starts field
  // processing, the nested Drop(nullptr) finds no drag and returns, instead of putting the tile
  // back.
  const Drag drag = *std::exchange(_drag, std::nullopt);
  if (!drag.tile) return;

  Node& node = drag.tile->GetNode();
  node.SetSiblingIndex(drag.originalSiblingIndex);
  node.SetScale(1);
  drag.tile->OnEndDrag();
  target ? Swap(drag, *target) : node.SetPosition(drag.originalPosition);
  _dragStopped.OnNext(drag.tile);
}

void DragWidgetCoreSystem::Swap(const Drag& drag, DraggableWidget& target) {
  target.ResetHighlight();
  _ui->BlockUI(true);
  _animations = Sequence(*this);
  _animations.OnComplete([this] { _ui->BlockUI(false); });
  // Read before Glide makes the target the last sibling, or the index restored afterwards would be
  // the wrong one.
  const int targetSiblingIndex = target.GetNode().SiblingIndex();
  AnnounceSwap(drag.tile, target);

  _animations.Join(Glide(target, drag.originalPosition, targetSiblingIndex));
  // Created second, so the dragged tile comes after the target in sibling order while both move.
  // The tiles trade positions, but each gets its own sibling index back.
  _animations.Join(Glide(*drag.tile, target.GetNode().Position(), drag.originalSiblingIndex));
}

Tween DragWidgetCoreSystem::Glide(DraggableWidget& tile, Vec2 position, int siblingIndex) {
  tile.GetNode().SetAsLastSibling();
  // The callback holds a plain reference, so the tile has to outlive the tween.
  return Tweens::Move(tile.GetNode(), position, _game->GameplaySettings().WidgetMoveDuration)
      .OnComplete([this, &tile, siblingIndex] {
        tile.GetNode().SetSiblingIndex(siblingIndex);
        _animated.OnNext(tile);
      });
}

void DragWidgetCoreSystem::ChangeInstant(DraggableWidget& draggable, DraggableWidget& target) {
  // Any carried tile must be back in its cell first, or the pointer's position would be swapped in
  // as if it were a cell.
  Drop(nullptr);
  draggable.ResetHighlight();
  target.ResetHighlight();
  const Vec2 position = draggable.GetNode().LocalPosition();
  draggable.GetNode().SetLocalPosition(target.GetNode().LocalPosition());
  target.GetNode().SetLocalPosition(position);
  AnnounceSwap(draggable, target);
}

// The saved board and whatever a swap earns its listeners are stored in one commit.
void DragWidgetCoreSystem::AnnounceSwap(Ref<DraggableWidget> first, Ref<DraggableWidget> second) {
  // The batch stays open until the function returns, so what listeners store during OnNext falls
  // inside it.
  const Preferences::Batch batch;
  _swapped.OnNext(std::move(first), std::move(second));
}

}  // namespace Lexora
