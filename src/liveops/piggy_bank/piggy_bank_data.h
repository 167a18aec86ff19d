#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_data.h"

namespace Lexora::LiveOps {

struct PiggyBankVariant {
  std::string Id = "default";
  int DurationDays = 14;

  void Bind(JsonFields& field);
};

// settings/piggy_bank.json, and the remote "PiggyBank".
struct PiggyBankSettings {
  // Coins into the bank for each coin of the level reward.
  float CoinMultiplier = 3;
  int MaxCoins = 5000;
  // Ascending. The first is also where the bank can be bought.
  std::vector<int> MilestoneThresholds;
  // The offer that buys the bank.
  std::string ProductId = "piggy_bank";
  // Only the first is ever run.
  std::vector<PiggyBankVariant> Variants;

  // Throws JsonError for numbers that would break the bank.
  void Check() const;
  void Bind(JsonFields& field);
};

struct PiggyBankRuntime : LiveOpsRuntime {
  bool IsPurchased = false;
  // Never cleared: the bank runs once in the life of the progress.
  bool IsRunOnce = false;

  PiggyBankRuntime() = default;
  explicit PiggyBankRuntime(std::string id) : LiveOpsRuntime(std::move(id)) {}
  void Bind(JsonFields& field);
};

class PiggyBankData : public LiveOpsData, public std::enable_shared_from_this<PiggyBankData> {
 public:
  static constexpr auto LiveOpsName = "PiggyBank";
  static constexpr int DefaultDurationDays = 14;

  explicit PiggyBankData(std::shared_ptr<PiggyBankSettings> settings) : _settings(std::move(settings)) {}

  const PiggyBankSettings& Settings() const { return *_settings; }
  std::string Name() const override { return LiveOpsName; }
  std::shared_ptr<ILiveOps> Create(Container& container) override;
  std::optional<std::string> RecordFault(const std::string& text, DateTime now) const override;
  DateTime GetEndTime(const LiveOpsRuntime& runtime) const override;

  const PiggyBankVariant* GetVariant(const std::optional<std::string>& id) const;
  const PiggyBankVariant* GetActivatableVariant() const;
  // The first variant, unless it is the one that ran already.
  const PiggyBankVariant* GetActivatableVariant(const std::optional<std::string>& currentVariantId) const;
  bool IsVariantOver(const LiveOpsRuntime& runtime) const;

 private:
  std::shared_ptr<PiggyBankSettings> _settings;
};

// Every member is optional; the two lists replace the authored ones whole.
struct PiggyBankRemoteModel {
  std::optional<float> CoinMultiplier;
  std::optional<int> MaxCoins;
  std::optional<std::vector<int>> MilestoneThresholds;
  std::optional<std::string> ProductId;
  std::optional<std::vector<PiggyBankVariant>> Variants;

  void FromSettings(const PiggyBankSettings& settings);
  void ToSettings(PiggyBankSettings& settings) const;
  void Bind(JsonFields& field);
};

class PiggyBankSerializable : public RemoteSerializableBase<PiggyBankSettings, PiggyBankRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return PiggyBankData::LiveOpsName; }
};

}  // namespace Lexora::LiveOps
