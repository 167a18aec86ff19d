#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/i_live_ops.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora {

class IPreboosts;
class PreCoinView;
class PreboostsStartView;

// Marks the start page's play button with the pre-boosts the player owns.
class IPreboostsPanel : public virtual Object {
 public:
  virtual void SetVisible(bool visible) = 0;
  // What it subscribes goes into `disposables`, which the start page keeps.
  virtual void Initialize(Ref<IPreboosts> preboosts, DisposableBag& disposables) = 0;
};

struct PreboostsSettings {
  bool Enabled = true;
  // Paid by the coin that a pre-coin puts on a word.
  int CoinRewardAmount = 1;
  float StartActivationDelay = 0.2f;
  bool ShowTutorialOnFirstReceive = true;
  // Debug: counts as enabled, and plays on a level that has had its pre-boosts.
  bool ForceEnabled = false;
  bool ForcePlay = false;

  Template<PreCoinView> PreCoinViewTemplate;
  Template<PreboostsStartView> StartViewTemplate;
  // The start page puts one of each on its play button.
  std::vector<Template<IPreboostsPanel>> PlayButtonPanels;

  void Bind(JsonFields& field) {
    field("Enabled", Enabled);
    field("CoinRewardAmount", CoinRewardAmount);
    field("StartActivationDelay", StartActivationDelay);
    field("ShowTutorialOnFirstReceive", ShowTutorialOnFirstReceive);
  }
};

struct PreboostsRemoteModel {
  std::optional<bool> Enabled;
  std::optional<int> CoinRewardAmount;
  std::optional<float> StartActivationDelay;
  std::optional<bool> ShowTutorialOnFirstReceive;

  void FromSettings(const PreboostsSettings& settings) {
    Enabled = settings.Enabled;
    CoinRewardAmount = settings.CoinRewardAmount;
    StartActivationDelay = settings.StartActivationDelay;
    ShowTutorialOnFirstReceive = settings.ShowTutorialOnFirstReceive;
  }
  void ToSettings(PreboostsSettings& settings) const {
    if (CoinRewardAmount) LiveOpsReward::CheckAmount("CoinRewardAmount", *CoinRewardAmount);
    if (StartActivationDelay && !(*StartActivationDelay >= 0 && *StartActivationDelay < 10))
      throw JsonError("the pre-boosts' start delay is out of range");
    if (Enabled) settings.Enabled = *Enabled;
    if (CoinRewardAmount) settings.CoinRewardAmount = *CoinRewardAmount;
    if (StartActivationDelay) settings.StartActivationDelay = *StartActivationDelay;
    if (ShowTutorialOnFirstReceive) settings.ShowTutorialOnFirstReceive = *ShowTutorialOnFirstReceive;
  }
  void Bind(JsonFields& field) {
    field("Enabled", Enabled);
    field("CoinRewardAmount", CoinRewardAmount);
    field("StartActivationDelay", StartActivationDelay);
    field("ShowTutorialOnFirstReceive", ShowTutorialOnFirstReceive);
  }
};

class PreboostsSerializable : public RemoteSerializableBase<PreboostsSettings, PreboostsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "Preboosts"; }
};

// The pre-boosts live-op as the start page sees it.
class IPreboosts : public virtual Object {
 public:
  virtual LiveOps::ILiveOps& LiveOp() = 0;
  virtual bool Enabled() const = 0;
  virtual const PreboostsSettings& Settings() const = 0;
  // Whether the play button shows the counters. Once shown, they stay.
  virtual bool CheckShowCounters() = 0;
};

}  // namespace Lexora
