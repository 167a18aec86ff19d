#pragma once

#include <memory>

#include "liveops/api/live_ops_base.h"
#include "liveops/win_streak/win_streak_data.h"

namespace Lexora {
class IResourcesService;
class IGameGenericService;
struct EndLevelMessageData;
}  // namespace Lexora

namespace Lexora::LiveOps {

// A timed run in which every won level earns points; each stage of points pays a chest through the
// gift popup. Runs follow each other through the variants, each once the last one's time is over.
class WinStreak : public LiveOpsBase<WinStreakData> {
 public:
  WinStreak(Container& container, std::shared_ptr<WinStreakData> data);

  const WinStreakVariant& ActiveVariant() const { return *_activeVariant; }
  bool IsAllStagesCompleted() const;
  bool HasUnclaimedStages() const;
  Sprite GetRewardSprite(const LiveOpsReward& reward) const;

  void UpdatePrepare(bool debug) override;
  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;
  Task<> StartEvent();
  Task<> ShowStartPopup();
  void OnLevelCompleted(const EndLevelMessageData& data);

 protected:
  std::vector<std::unique_ptr<ICondition>> CreateConditions() override;

 private:
  // The stage the record has reached, kept inside the variant's stages.
  int StageIndex() const;

  const WinStreakVariant* _activeVariant;
  Ref<IGameGenericService> _gameGenericService;
  Ref<IResourcesService> _resourcesService;
};

}  // namespace Lexora::LiveOps
