/*
 * Holds the behaviour of a running level's data and the lookups that depend on it. Each change to
 * the state notifies through one shared subject, and Release takes the view apart.
 */
#include "puzzle/api/level_execution_data.h"

#include "engine/core/log.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "utility/math/math_utility.h"

namespace Lexora {

int LevelStateData::AddStepDone() {
  // The count is kept aside so the caller gets its own number even if a subscriber adds a step.
  const int stepsDone = ++_stepsDone;
  _onDataChanged.OnNext(this);
  return stepsDone;
}

// Notifies even when the state is unchanged.
void LevelStateData::SetState(Lexora::LevelState state) {
  _levelState = state;
  _onDataChanged.OnNext(this);
}

void LevelExecutionData::Release() {
  // Emptying the field first makes a second call return early.
  const Ref<Lexora::LevelView> view = std::exchange(LevelView, nullptr);
  if (!view) return;
  for (const auto& module : view->LevelModules()) Log::Guard([&] { module->Release(); });
  // Hidden now: the next level's view stands in its place within this frame.
  view->GetNode().SetActive(false);
  view->GetNode().Destroy();
}

std::shared_ptr<Camera> ILevelExecutionCoreSystem::TryGetCamera() const {
  const Level& level = ExecutionData().Value();
  return level ? level->Camera() : nullptr;
}

int ILevelExecutionCoreSystem::GetLevelIndex() const {
  const Level& level = ExecutionData().Value();
  // Callers must make sure a level is running; there is no index to fall back on.
  return level ? level->LevelIndex : throw std::logic_error("No level is running");
}

int ILevelExecutionCoreSystem::GetNextLevelIndex() const {
  return MathUtility::LoopClamp(GetLevelIndex() + 1, std::ssize(Levels()));
}

}  // namespace Lexora
