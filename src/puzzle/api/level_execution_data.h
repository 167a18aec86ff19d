#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "puzzle/api/level_settings.h"
#include "puzzle/api/level_view.h"

namespace Lexora {

enum class LevelState { Active, Pause, Won, Lost };

class LevelStateData {
 public:
  // After every counted step and every SetState.
  const Observable<LevelStateData*>& OnDataChanged() const { return _onDataChanged; }
  int StepsDone() const { return _stepsDone; }
  int StepsTotal() const { return _stepsTotal; }
  Lexora::LevelState LevelState() const { return _levelState; }
  bool IsOver() const { return _stepsDone >= _stepsTotal; }

  void Initialize(int stepsTotal, int stepsDone) {
    _stepsTotal = stepsTotal;
    _stepsDone = stepsDone;
  }
  void SetStepsTotal(int value) { _stepsTotal = value; }
  int AddStepDone();
  void SetState(Lexora::LevelState state);

 private:
  Subject<LevelStateData*> _onDataChanged;
  int _stepsDone = 0;
  int _stepsTotal = 0;
  Lexora::LevelState _levelState = Lexora::LevelState::Active;
};

// The running level. It owns the view, and through it the modules, until it is released.
class LevelExecutionData {
 public:
  LevelExecutionData(std::shared_ptr<Lexora::LevelSettings> levelSettings, Ref<Lexora::LevelView> levelView,
                     int levelIndex)
      : LevelSettings(std::move(levelSettings)), LevelView(std::move(levelView)), LevelIndex(levelIndex) {}

  std::shared_ptr<Corvane::Camera> Camera() const { return LevelView->GetCamera(); }
  void Release();
  void ResourceSpent(const std::string& resourceName, int value) {
    OnResourceSpent.OnNext(resourceName, value);
  }

  Subject<std::string, int> OnResourceSpent;
  const std::shared_ptr<Lexora::LevelSettings> LevelSettings;
  Ref<Lexora::LevelView> LevelView;
  // From 0.
  const int LevelIndex;
  Lexora::LevelStateData LevelStateData;
  // The board was dealt from a save. Known from the moment the grid is created.
  bool IsRestored = false;
};

}  // namespace Lexora
