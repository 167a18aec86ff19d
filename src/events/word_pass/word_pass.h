#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "events/word_pass/word_pass_settings.h"
#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_base.h"

namespace Lexora {
class IGameGenericService;
class IResourcesService;
}  // namespace Lexora

namespace Lexora::LiveOps {

// One player's season: Inner is the rung being climbed, Value the points towards it.
struct WordPassRuntime : LiveOpsRuntime {
  bool IsPaid = false;
  std::vector<bool> ClaimedFree;
  std::vector<bool> ClaimedPaid;

  WordPassRuntime() = default;
  // A fresh season: nothing claimed, and leading rungs of no value reached at once.
  WordPassRuntime(const WordPassSettings& settings, std::string id);

  // Fits a stored record to a ladder of n rungs. True when it changed anything.
  bool FitTo(int n);
  void Claim(int index, bool isPaid);
  void ClaimAll();
  void UnclaimAll();
  bool IsClaimed(int index, bool isPaid) const;
  bool IsAllClaimed() const;
  bool IsAllDone() const;
  // The free and the paid state of one rung.
  std::pair<RewardState, RewardState> GetLevelState(int index) const;
  // Unclaimed rewards of reached rungs, and the fill towards the current one.
  std::pair<int, float> GetIconData(const WordPassSettings& settings) const;
  float GetPercentDone(const WordPassSettings& settings) const { return GetIconData(settings).second; }
  void Bind(JsonFields& field);
};

class WordPassData : public LiveOpsData, public std::enable_shared_from_this<WordPassData> {
 public:
  explicit WordPassData(std::shared_ptr<WordPassSettings> settings) : Settings(std::move(settings)) {}

  ViewTemplate ClaimView;
  std::shared_ptr<WordPassSettings> Settings;

  std::string Name() const override { return "WordPass"; }
  std::shared_ptr<ILiveOps> Create(Container& container) override;
  std::optional<std::string> RecordFault(const std::string& text, DateTime now) const override;
  // The season's end; MinDateTime without one.
  DateTime GetEndTime(const LiveOpsRuntime& runtime) const override;

  const WordPassVariant* GetVariant(const std::optional<std::string>& id) const;
  // The first season that may be entered now.
  const WordPassVariant* GetActivatableVariant() const;
  // That one, unless it is the season already held.
  const WordPassVariant* GetActivatableVariant(const std::optional<std::string>& currentId) const;
  bool IsVariantOver(const std::optional<std::string>& id) const;
};

// A season pass: won levels earn points up a ladder with a free and a paid track.
class WordPass : public LiveOpsBase<WordPassData, WordPassRuntime> {
 public:
  WordPass(Container& container, std::shared_ptr<WordPassData> data);

  const WordPassSettings& Settings() const { return *TypedData().Settings; }
  int LevelCount() const { return Settings().Rewards.Count(); }
  bool IsLocked() const override;
  std::pair<int, float> GetIconData() const { return Runtime().GetIconData(Settings()); }
  // The picture of a reward after the wallet's conversion rules.
  Sprite GetRewardSprite(const LiveOpsReward& reward) const;
  LiveOpsReward Resolve(const LiveOpsReward& reward) const;

  // Pays one slot. A box is recorded once its popup has granted it, and while it is open no other
  // slot can be claimed. False when the claim was refused.
  bool ClaimReward(const LiveOpsReward& reward, int index, bool isPaid);
  bool IsClaimPending() const { return _pendingBox.has_value(); }
  // Marks the pass bought and, outside a running season, pays the reached paid rewards not yet claimed.
  void ActivatePaid();

  Task<> OpenClaimView(ClaimPopupMode mode);
  const WordPassVariant* CanActivateVariant();
  void SetEndTime(DateTime endTime) override;
  bool ShouldUpdateVisual() const override;
  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;
  void Refresh() { BroadcastUpdate(); }

 private:
  void OnLevelCompleted(int levelIndex);
  void StartSeason(const WordPassVariant& variant);
  Task<> StartLiveOps();
  Task<> FinishLiveOps(ClaimPopupMode mode) { return OpenClaimView(mode); }
  Task<> ClaimBox(LiveOpsReward box, int index, bool isPaid);
  void CloseIfAllDone();
  void AfterClaim();

  Ref<IGameGenericService> _gameGenericService;
  Ref<IResourcesService> _resourcesService;
  // The slot whose box popup is open.
  std::optional<std::pair<int, bool>> _pendingBox;
};

// Adds whether the pass was bought to the end event.
class WordPassAnalyticsModule : public LiveOpsAnalyticsModule<WordPass> {
 public:
  using LiveOpsAnalyticsModule::LiveOpsAnalyticsModule;

 protected:
  void OnFinished(const Ref<ILiveOps>& liveOps) override;
};

// The pass's part of its debug block: whether the pass is owned, and claiming or unclaiming all.
class WordPassDebugExtension : public Component, public ILiveOpsDebugExtension {
 public:
  // Tapping the claim button steps through the actions. Any control may be missing.
  WordPassDebugExtension(Ref<ButtonControl> claimState, Ref<Text> claimLabel, Ref<Toggle> paid)
      : _claimState(std::move(claimState)), _claimLabel(std::move(claimLabel)), _paid(std::move(paid)) {}

  void Initialize(Ref<ILiveOps> liveOps) override;
  void Read(ILiveOps& liveOps) override;
  void Apply(ILiveOps& liveOps) override;
  void Dispose() override { _clicks.Dispose(); }

  ClaimAction SelectedAction() const { return _action; }
  void SelectAction(ClaimAction action);

 private:
  Ref<ButtonControl> _claimState;
  Ref<Text> _claimLabel;
  Ref<Toggle> _paid;
  ClaimAction _action = ClaimAction::Nothing;
  DisposableBag _clicks;
};

// Grants rewards grouped by type, one wallet call each, in the order types first occur.
void AddGrouped(IResourcesService& wallet, const std::vector<LiveOpsReward>& rewards,
                const std::string& reason, ResourceAcquireType acquireType);

}  // namespace Lexora::LiveOps
