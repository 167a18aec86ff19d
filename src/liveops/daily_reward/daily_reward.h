#pragma once

#include <memory>

#include "engine/ui/controls.h"
#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_base.h"
#include "liveops/daily_reward/daily_reward_settings.h"
#include "player_data/api/resource_type.h"

namespace Corvane {
class IUIService;
}

namespace Lexora {
class IGameGenericService;
class IResourcesService;
}  // namespace Lexora

namespace Lexora::LiveOps {

class LiveOpsDebugComponent;

enum class DayState { Locked, Unlocked, Claimed };

struct DailyRewardRuntime : LiveOpsRuntime {
  // When the last item was earned.
  DateTime EarnedAt = MinDateTime;

  DailyRewardRuntime() = default;
  // A new calendar, with its first day earned.
  explicit DailyRewardRuntime(const DailyRewardSettings& settings);

  // The UTC date has moved on since the last earn.
  bool IsNewDay() const;
  // Inner is the next item to claim, Value the items earned.
  DayState StateOf(int index) const;
  void Check(DateTime now) const override;
  void Bind(JsonFields& field);
};

class DailyRewardData : public LiveOpsData, public std::enable_shared_from_this<DailyRewardData> {
 public:
  explicit DailyRewardData(std::shared_ptr<DailyRewardSettings> settings) : Settings(std::move(settings)) {}

  std::shared_ptr<DailyRewardSettings> Settings;

  std::string Name() const override { return "DailyReward"; }
  std::shared_ptr<ILiveOps> Create(Container& container) override;
  std::optional<std::string> RecordFault(const std::string& text, DateTime now) const override;
  // The UTC midnight after the last earn.
  DateTime GetEndTime(const LiveOpsRuntime& runtime) const override;
};

// A login calendar: one item a UTC day, paid when claimed, a box after every seventh day. It waits
// for the player and never expires.
class DailyReward : public LiveOpsBase<DailyRewardData, DailyRewardRuntime> {
 public:
  DailyReward(Container& container, std::shared_ptr<DailyRewardData> data);

  const DailyRewardSettings& Settings() const { return *TypedData().Settings; }
  Task<> UpdatePopups() override;
  void TryEarnDaily();
  // Pays the waiting day. Nothing when nothing waits or a box does.
  void ClaimReward();
  // Opens the waiting box in the gift popup and claims it once that closes.
  Task<> ClaimBox();
  Sprite GetRewardSprite(RewardType type, int count) const;
  Sprite GetResourceSprite(ResourceType type) const;
  // Stops a stored calendar that no longer fits the settings.
  void Normalise();

 private:
  Ref<IResourcesService> _resourcesService;
  Ref<IGameGenericService> _gameGenericService;
};

// The debug block's extra: replays yesterday's claim, and keeps the record within the calendar.
class DailyRewardDebugExtension : public Component, public ILiveOpsDebugExtension {
 public:
  explicit DailyRewardDebugExtension(Ref<ButtonControl> button) : _button(std::move(button)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService) { _uiService = std::move(uiService); }

  void Initialize(Ref<ILiveOps> liveOps) override;
  void Read(ILiveOps&) override {}
  void Apply(ILiveOps& liveOps) override;
  void Dispose() override { _disposables.Dispose(); }
  void OpenView();

 private:
  Ref<ButtonControl> _button;
  Ref<IUIService> _uiService;
  Ref<DailyReward> _liveOps;
  Ref<LiveOpsDebugComponent> _component;
  DisposableBag _disposables;
};

}  // namespace Lexora::LiveOps
