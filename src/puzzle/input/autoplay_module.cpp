/*
 * Plays by gathering one category into one row, a swap at a time, through the simulated pointer.
 * Check is the gate: it runs on settings changes, on block mode changes and after a step, and lets
 * one step through at a time by means of _isActiveSimulation. Step picks a tile to move and a cell
 * to move it to, and Drag turns that into the same press, move and release that a real pointer
 * would produce. The chosen tiles are kept between steps, so the next step goes on with the same
 * category.
 */
#include "puzzle/input/autoplay_module.h"

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "utility/collections/list_extensions.h"

namespace Lexora {

void AutoplayModule::Construct(Ref<IGameGenericService> game, Ref<IInputCoreSystem> input,
                               Ref<IWordGridCoreSystem> wordGrid) {
  _game = game;
  _input = input;
  _wordGrid = wordGrid;
}

void AutoplayModule::Initialize() {
  const auto applySettings = [this] {
    _input->SetIsSimulated(_game->GameplaySettings().IsAutoplayEnabled);
    Check().Forget();
  };
  // Release cancels this source, so each start needs a new one whose token is still live.
  _cancellation = {};
  _disposables += _input->BlockModeProperty().Subscribe([this] { Check().Forget(); });
  _disposables += _game->GameplaySettings().OnDataChanged.Subscribe(applySettings);
  applySettings();
}

void AutoplayModule::Release() {
  // Release may come before Construct has supplied the input, hence the null test.
  if (_input) _input->SetIsSimulated(false);
  _disposables.Dispose();
  _cancellation.Cancel();
}

bool AutoplayModule::CanPlay() const {
  return _game->GameplaySettings().IsAutoplayEnabled && !_input->BlockModeProperty().Value();
}

Task<> AutoplayModule::Check() {
  if (!CanPlay()) co_return;
  co_await Delay(1, _cancellation.Token());
  // Several checks can be waiting at once, and the state may have changed meanwhile. The first to
  // resume sets the flag, and the others stop here.
  if (_isActiveSimulation || !CanPlay()) co_return;
  _isActiveSimulation = true;
  if (_simulatePlayerDelays) co_await DelayRealtime(Random::Value(), _cancellation.Token());
  co_await Step();
}

Task<> AutoplayModule::Step() {
  // The first tile fixes the target row, so a new category is chosen only when that tile is gone
  // or locked.
  if (_pivotWidgets.empty() || !_pivotWidgets[0] || _pivotWidgets[0]->IsLocked())
    _pivotWidgets = ChoosePivots();
  // Every tile is locked: the step stays under way, and the bot rests.
  if (_pivotWidgets.empty()) co_return;

  const int row = _pivotWidgets[0]->GridIndices().row;
  const Tiles& cells = _wordGrid->Grid().Row(row);
  // A swap needs a gathered tile outside the row and a cell inside it that holds none. With pivots
  // A and B in row 2 and C in row 4, and row 2 holding A, X, B, the stray is C and the filler is
  // X, so C is dragged onto X.
  const auto stray = std::ranges::find_if(
      _pivotWidgets, [&](const auto& tile) { return tile && tile->GridIndices().row != row; });
  const auto filler = std::ranges::find_if(
      cells, [&](const auto& tile) { return std::ranges::count(_pivotWidgets, tile) == 0; });
  if (stray != _pivotWidgets.end() && filler != cells.end() && *filler) {
    co_await Drag((*stray)->GetNode().Position(), (*filler)->GetNode().Position());
  } else {
    // The category is complete in its row or no swap can be made, so the next step chooses again.
    _pivotWidgets.clear();
  }
  _isActiveSimulation = false;
  // After a swap the end of its block starts the next check; this covers a step without one.
  Check().Forget();
}

// The category with the most unlocked tiles.
Tiles AutoplayModule::ChoosePivots() const {
  Tiles unlocked = _wordGrid->Grid().All();
  std::erase_if(unlocked, [](const auto& tile) { return tile->IsLocked(); });
  Tiles best;
  for (const Ref<DraggableWidget>& first : unlocked) {
    Tiles group = unlocked;
    std::erase_if(group, [&](const auto& tile) {
      return _wordGrid->ParentOf(tile->Id()) != _wordGrid->ParentOf(first->Id());
    });
    // The strict comparison keeps the earlier group on a tie: of two groups of 3, the first one
    // found stays.
    if (group.size() > best.size()) best = std::move(group);
  }
  // The order matters, because the first tile decides the row in which the category is gathered.
  return ListExtensions::Shuffle(best);
}

Task<> AutoplayModule::Drag(Vec2 from, Vec2 to) {
  if (_simulatePlayerDelays) {
    // Takes over the pointer where it is without pressing, so the way to the tile does not drag
    // anything.
    _input->StartInput(_input->InputPosition(), false);
    co_await MovePointer(from);
  }
  _input->StartInput(from, true);
  co_await MovePointer(to);
  _input->EndInput(to);
}

Task<> AutoplayModule::MovePointer(Vec2 to) {
  const float duration =
      _simulatePlayerDelays ? Random::Range(0.5f, 1.5f) : _game->GameplaySettings().SimulationMoveDuration;
  return Tweens::To(
             *this, [this] { return _input->SimulatedPosition(); },
             [this](Vec2 position) { _input->SetSimulatedPosition(position); }, to, duration)
      .AsTask(_cancellation.Token());
}

}  // namespace Lexora
