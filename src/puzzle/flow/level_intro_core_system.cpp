/*
 * Plays the intro of a board. Each appearance of the grid starts RunAsync under a new token, which
 * ends with the system or when the level is completed, and Hold keeps the input blocked for as
 * long as the coroutine lives.
 */
#include "puzzle/flow/level_intro_core_system.h"

#include <algorithm>

#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"

namespace Lexora {
namespace {

// Adds a block, or lifts one, until the result is dropped.
Subscription Hold(Ref<IUICoreSystem> ui, bool blocked) {
  const auto apply = [ui](bool block) {
    if (!ui) return;
    ui->BlockUI(block);
    ui->BlockResourceButtons(block);
  };
  apply(blocked);
  // The opposite call undoes the first, which keeps the counters in UICoreSystem balanced.
  return Subscription([apply, blocked] { apply(!blocked); });
}

}  // namespace

void LevelIntroCoreSystem::Construct(Ref<IWordGridCoreSystem> wordGridCoreSystem,
                                     Ref<IUICoreSystem> uiCoreSystem,
                                     Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem) {
  _wordGridCoreSystem = wordGridCoreSystem;
  _uiCoreSystem = uiCoreSystem;
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
}

Task<> LevelIntroCoreSystem::OnInitializeAsync(CancellationToken) {
  _disposables += _wordGridCoreSystem->OnGridAppeared().Subscribe([this] {
    _runCts = CancellationTokenSource::Linked({LifetimeCancellationToken()});
    RunAsync(_runCts.Token()).Forget();
  });
  _disposables += _levelExecutionCoreSystem->OnLevelCompletedStream().Subscribe([this] { _runCts.Cancel(); });
  return {};
}

void LevelIntroCoreSystem::Register(Ref<ILevelIntroBlock> block) {
  if (block && std::ranges::find(_blocks, block) == _blocks.end()) _blocks.push_back(block);
}

Task<> LevelIntroCoreSystem::RunAsync(CancellationToken token) {
  const Subscription blocked = Hold(_uiCoreSystem, true);
  std::erase(_blocks, nullptr);
  // Works on a copy, so blocks can be registered or removed during the waits. The stable sort
  // keeps equal orders in order of registration.
  auto blocks = _blocks;
  std::ranges::stable_sort(blocks, {}, [](const Ref<ILevelIntroBlock>& block) { return block->Order(); });

  for (const Ref<ILevelIntroBlock>& block : blocks) {
    token.ThrowIfCancellationRequested();
    // Tested again because a block may have gone while an earlier one played.
    if (!block || !block->CanPlay()) continue;
    // Takes the count from 1 to 0 during play and back to 1 afterwards, unless others also hold a
    // block.
    const Subscription lifted = block->UnblockInputDuringPlay() ? Hold(_uiCoreSystem, false) : Subscription();
    co_await block->PlayAsync(token);
  }
}

}  // namespace Lexora
