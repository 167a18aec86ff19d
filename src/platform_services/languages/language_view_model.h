#pragma once

#include "framework/progress/progress_service.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {
class IAdsService;
class IAnalyticsService;
}  // namespace Corvane

namespace Lexora {

class ILevelExecutionCoreSystem;

// The language tutorial. The banner stays away while it is open.
class LanguageUIViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                 Ref<IAdsService> adsService, Ref<IAnalyticsService> analyticsService,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem);

  // The index of each step shown.
  Subject<int> OnStep;
  Ref<IProgressService> ProgressService;

  const Observable<>& OnFinalized() const { return _finalized; }
  // Of the running level, from 1.
  int LevelNumber() const;
  void OnAccept(int stepIndex, int stepsCount);
  void OnReject(int stepIndex);
  void OnFinalize();

 private:
  Subject<> _finalized;
  Ref<IUIService> _uiService;
  Ref<IAdsService> _adsService;
  Ref<IAnalyticsService> _analyticsService;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  bool _areBannersShown = false;
};

}  // namespace Lexora
