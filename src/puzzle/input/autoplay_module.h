#pragma once

#include "engine/tween/tween.h"
#include "framework/core_systems/core_system.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

class IGameGenericService;
class IInputCoreSystem;
class IWordGridCoreSystem;

// Plays the level through the simulated pointer while the gameplay settings ask for it.
class AutoplayModule : public IExecutionModule {
 public:
  // With delays, it hesitates and moves at a varying pace, as a player does.
  explicit AutoplayModule(bool simulatePlayerDelays = false) : _simulatePlayerDelays(simulatePlayerDelays) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IGameGenericService> game, Ref<IInputCoreSystem> input,
                 Ref<IWordGridCoreSystem> wordGrid);

  void Initialize() override;
  void Release() override;

 private:
  bool CanPlay() const;
  Task<> Check();
  Task<> Step();
  Tiles ChoosePivots() const;
  Task<> Drag(Vec2 from, Vec2 to);
  Task<> MovePointer(Vec2 to);

  bool _simulatePlayerDelays;
  Ref<IGameGenericService> _game;
  Ref<IInputCoreSystem> _input;
  Ref<IWordGridCoreSystem> _wordGrid;
  // The category being gathered into the row of its first tile.
  Tiles _pivotWidgets;
  bool _isActiveSimulation = false;
  DisposableBag _disposables;
  CancellationTokenSource _cancellation;
};

}  // namespace Lexora
