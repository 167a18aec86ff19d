#pragma once

#include "engine/core/clock.h"
#include "framework/progress/progress_service.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Corvane {
class IAdsService;
class IAnalyticsService;
class IIapService;
}  // namespace Corvane

namespace Lexora {

class IResourcesService;

// The counters of one attempt at a level, which may span several visits.
struct AnalyticsData {
  int IapCount = 0;
  int RewardedCount = 0;
  int HintCount = 0;
  int LensCount = 0;
  // Seconds played in earlier visits.
  int PlayTime = 0;

  void Bind(JsonFields& field);
};

inline namespace ProgressServiceExtensions {
// A new record when none is stored, or none that can be read.
AnalyticsData GetAnalyticsData(IProgressService& progress);
void SetAnalyticsData(IProgressService& progress, const AnalyticsData& data);
void ClearAnalyticsData(IProgressService& progress);
}  // namespace ProgressServiceExtensions

// Reports the start and the end of each level.
class AnalyticsCoreModule : public Initializable, public virtual ICoreSystem {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelsCoreSystem, Ref<IAnalyticsService> analyticsService,
                 Ref<IResourcesService> resourcesService, Ref<IProgressService> progressService,
                 Ref<IAdsService> adsService, Ref<IIapService> iapService);

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  void OnLevelStarted(const LevelExecutionData& level);
  void OnLevelCompleted(LevelEndReason reason);
  int TotalPlayTime() const;

  Ref<ILevelExecutionCoreSystem> _levelsCoreSystem;
  Ref<IAnalyticsService> _analyticsService;
  Ref<IResourcesService> _resourcesService;
  Ref<IProgressService> _progressService;
  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  // Empty until a level has started in this scene.
  std::optional<DateTime> _startTime;
  AnalyticsData _data;
};

}  // namespace Lexora
