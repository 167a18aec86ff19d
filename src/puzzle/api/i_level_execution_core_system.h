#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/reactive/subject.h"
#include "framework/core_systems/core_system.h"

namespace Corvane {
struct Camera;
}

namespace Lexora {

class LevelExecutionData;
class LevelSettings;

enum class LevelEndReason { Unknown, Win, Quit, Lost, Retry, Timeout };
ENUM_NAMES(LevelEndReason, Unknown, Win, Quit, Lost, Retry, Timeout)

// Where the player goes when a level is left.
enum class FlowAction { Restart, Next, Quit };

// Owns the running level.
class ILevelExecutionCoreSystem : public virtual ICoreSystem {
 public:
  using Level = std::shared_ptr<LevelExecutionData>;

  // Null before the first level and while one is being replaced.
  virtual const ReactiveProperty<Level>& ExecutionData() const = 0;
  virtual const std::vector<std::shared_ptr<LevelSettings>>& Levels() const = 0;

  // Each stream is raised right after its plain event.
  virtual const Observable<Level>& OnLevelStarted() const = 0;
  virtual const Observable<Level>& OnLevelStartedStream() const = 0;
  virtual const Observable<LevelEndReason>& OnLevelCompleted() const = 0;
  virtual const Observable<LevelEndReason>& OnLevelCompletedStream() const = 0;
  // The last level of the table was won; the new count of cycles.
  virtual const Observable<int>& OnCycleCompleted() const = 0;

  // These run together between the win and the level-end screen.
  virtual Subscription RegisterPreWinAction(std::function<Task<>()> action) = 0;
  // An index outside the table starts the first level.
  virtual void StartLevel(int levelIndex) = 0;
  virtual void Continue() = 0;
  virtual void ExitLevel(LevelEndReason reason) = 0;
  virtual void RestartLevel(bool isDebug) = 0;
  virtual void SetShouldSkipAd(bool shouldSkip) = 0;

  std::shared_ptr<Camera> TryGetCamera() const;
  // These throw when no level runs.
  int GetLevelIndex() const;
  int GetNextLevelIndex() const;
  void StartNextLevel() { StartLevel(GetNextLevelIndex()); }
};

}  // namespace Lexora
