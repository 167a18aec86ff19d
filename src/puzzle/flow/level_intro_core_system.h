/*
 * Keeps a list of intro blocks that outlasts a single run, so the same blocks are considered again
 * whenever the grid appears. Blocks may come and go at any time, as a run uses its own copy.
 */
#pragma once

#include <vector>

#include "puzzle/api/i_level_intro_core_system.h"

namespace Lexora {

class ILevelExecutionCoreSystem;
class IUICoreSystem;
class IWordGridCoreSystem;

// Plays the registered blocks one after another, with input blocked, once the board has appeared.
class LevelIntroCoreSystem : public Initializable, public ILevelIntroCoreSystem {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IWordGridCoreSystem> wordGridCoreSystem, Ref<IUICoreSystem> uiCoreSystem,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem);

  // Null and blocks already in the list are ignored, so registering twice does not play a block
  // twice.
  void Register(Ref<ILevelIntroBlock> block) override;
  void Unregister(Ref<ILevelIntroBlock> block) override { std::erase(_blocks, block); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override { _blocks.clear(); }

 private:
  Task<> RunAsync(CancellationToken token);

  Ref<IWordGridCoreSystem> _wordGridCoreSystem;
  Ref<IUICoreSystem> _uiCoreSystem;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  std::vector<Ref<ILevelIntroBlock>> _blocks;
  // Belongs to the latest run and is cancelled by the end of the level.
  CancellationTokenSource _runCts;
};

}  // namespace Lexora
