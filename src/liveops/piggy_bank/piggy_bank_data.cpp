/*
 * Ties the bank's settings and its saved run to their JSON fields, and works out which variant may
 * run and when it ends. Settings go through Check both when they are read and when a remote model,
 * which carries only the values to replace, is merged into them. A run keeps its variant's Id
 * rather than the duration, so GetEndTime looks the days up in the current settings.
 */
#include "liveops/piggy_bank/piggy_bank_data.h"

#include <algorithm>
#include <cmath>

#include "liveops/api/live_ops_base.h"
#include "liveops/piggy_bank/piggy_bank.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora::LiveOps {

void PiggyBankVariant::Bind(JsonFields& field) {
  field("Id", Id);
  field("DurationDays", DurationDays);
}

void PiggyBankSettings::Check() const {
  // NaN is not below 0, so only the finite check stops it.
  if (!std::isfinite(CoinMultiplier) || CoinMultiplier < 0)
    throw JsonError("CoinMultiplier must be 0 or more");
  // The bank pays what it holds.
  LiveOpsReward::CheckAmount("MaxCoins", MaxCoins);
  // An empty list passes, and so do equal neighbours: with 500 and 500, reaching 500 passes both
  // milestones together.
  if (!std::ranges::is_sorted(MilestoneThresholds) ||
      std::ranges::any_of(MilestoneThresholds, [](int threshold) { return threshold < 0; }))
    throw JsonError("MilestoneThresholds must ascend from 0");
  for (const PiggyBankVariant& variant : Variants) {
    if (variant.DurationDays < 0) throw JsonError("the variant " + variant.Id + " has a negative duration");
  }
}

void PiggyBankSettings::Bind(JsonFields& field) {
  field("CoinMultiplier", CoinMultiplier);
  field("MaxCoins", MaxCoins);
  field("MilestoneThresholds", MilestoneThresholds);
  field("ProductId", ProductId);
  field("Variants", Variants);
  // The members already hold the new values when this throws.
  if (field.IsReading()) Check();
}

void PiggyBankRuntime::Bind(JsonFields& field) {
  LiveOpsRuntime::Bind(field);
  field("IsPurchased", IsPurchased);
  field("IsRunOnce", IsRunOnce);
}

std::optional<std::string> PiggyBankData::RecordFault(const std::string& text, DateTime now) const {
  return LiveOps::LiveOpsRecordFault<PiggyBankRuntime>(text, now);
}

std::shared_ptr<ILiveOps> PiggyBankData::Create(Container& container) {
  // Needs this data to be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
  return std::make_shared<PiggyBank>(container, shared_from_this());
}

// An empty id matches nothing. The result points into the settings' list and must not be kept
// across a change to that list.
const PiggyBankVariant* PiggyBankData::GetVariant(const std::optional<std::string>& id) const {
  const auto found = std::ranges::find_if(_settings->Variants,
                                          [&](const PiggyBankVariant& variant) { return id == variant.Id; });
  return found == _settings->Variants.end() ? nullptr : &*found;
}

DateTime PiggyBankData::GetEndTime(const LiveOpsRuntime& runtime) const {
  if (!runtime.HasStarted()) return MinDateTime;
  const PiggyBankVariant* variant = GetVariant(runtime.Id);
  // A variant that has left the settings falls back to 14 days: a run started on day 1 then ends
  // on day 15.
  const int days = variant ? variant->DurationDays : DefaultDurationDays;
  return AddClamped(runtime.StartedAt, std::chrono::days(days));
}

const PiggyBankVariant* PiggyBankData::GetActivatableVariant() const {
  return _settings->Variants.empty() ? nullptr : &_settings->Variants.front();
}

const PiggyBankVariant* PiggyBankData::GetActivatableVariant(
    const std::optional<std::string>& currentVariantId) const {
  const PiggyBankVariant* first = GetActivatableVariant();
  return first && currentVariantId != first->Id ? first : nullptr;
}

bool PiggyBankData::IsVariantOver(const LiveOpsRuntime& runtime) const {
  // Without the first test, a bank that has not started, whose end is MinDateTime, would count as
  // over.
  return runtime.HasStarted() && Clock::UtcNow() >= GetEndTime(runtime);
}

void PiggyBankRemoteModel::FromSettings(const PiggyBankSettings& settings) {
  CoinMultiplier = settings.CoinMultiplier;
  MaxCoins = settings.MaxCoins;
  MilestoneThresholds = settings.MilestoneThresholds;
  ProductId = settings.ProductId;
  Variants = settings.Variants;
}

void PiggyBankRemoteModel::ToSettings(PiggyBankSettings& settings) const {
  // Checked whole before anything changes.
  PiggyBankSettings changed = settings;
  changed.CoinMultiplier = CoinMultiplier.value_or(changed.CoinMultiplier);
  changed.MaxCoins = MaxCoins.value_or(changed.MaxCoins);
  if (MilestoneThresholds) changed.MilestoneThresholds = *MilestoneThresholds;
  changed.ProductId = ProductId.value_or(changed.ProductId);
  if (Variants) changed.Variants = *Variants;
  // Throws while settings is still untouched. A model with only MaxCoins keeps the other four
  // values, but a list that is present and empty does replace the old one.
  changed.Check();
  settings = std::move(changed);
}

void PiggyBankRemoteModel::Bind(JsonFields& field) {
  field("CoinMultiplier", CoinMultiplier);
  field("MaxCoins", MaxCoins);
  field("MilestoneThresholds", MilestoneThresholds);
  field("ProductId", ProductId);
  field("Variants", Variants);
}

}  // namespace Lexora::LiveOps
