/*
 * Binds the coin timer's settings to JSON and merges remote overrides into them. Each Bind serves
 * reading and writing, with plain values in the settings and optional ones in the remote models.
 * FromSettings fills a remote model with a value for each of its members. ToSettings goes the
 * other way and touches only what is present, so a partial remote document changes part of the
 * settings.
 */
#include "tutorials/coin_timer/coin_timer_settings.h"

#include "player_data/api/live_ops_reward.h"

namespace Lexora {

void CoinTimerTierConfig::Bind(JsonFields& field) {
  field("Moves", Moves);
  field("Reward", Reward);
  field("Amount", Amount);
  // The checks judge the values just read, so they follow the fields; writing skips them.
  if (field.IsReading() && !IsDefined(Reward)) throw JsonError("unknown reward " + NameOf(Reward));
  if (field.IsReading()) LiveOpsReward::CheckAmount("Amount", Amount);
}

const CoinTimerTierConfig& CoinTimerSettings::GetTierConfig(int tier) const {
  return tier == 2 ? Gold : tier == 1 ? Silver : Bronze;
}

const Template<CoinTimerView>& CoinTimerSettings::GetViewTemplate(int tier) const {
  return tier == 2 ? ViewTemplateGold : tier == 1 ? ViewTemplateSilver : ViewTemplateBronze;
}

void CoinTimerSettings::Bind(JsonFields& field) {
  field("Enabled", Enabled);
  field("FromLevel", FromLevel);
  field("FromCategories", FromCategories);
  field("BronzeCategoryCount", BronzeCategoryCount);
  field("SilverCategoryCount", SilverCategoryCount);
  field("GoldCategoryCount", GoldCategoryCount);
  field("MinUnmergedCategories", MinUnmergedCategories);
  field("Bronze", Bronze);
  field("Silver", Silver);
  field("Gold", Gold);
  field("SpawnDelay", SpawnDelay);
  field("CountdownStartDelay", CountdownStartDelay);
  // The remote model has no such member, so an override leaves this shift alone.
  field("EdgeArrowShiftX", EdgeArrowShiftX);
}

void CoinTimerTierRemoteModel::Bind(JsonFields& field) {
  field("Moves", Moves);
  field("Reward", Reward);
  field("Amount", Amount);
  // Tests whether an amount was given, not its value: a 0 still reaches the check.
  if (field.IsReading() && Amount) LiveOpsReward::CheckAmount("Amount", *Amount);
}

void CoinTimerTierRemoteModel::FromSettings(const CoinTimerTierConfig& config) {
  Moves = config.Moves;
  // The name goes in as a JSON string because ToSettings takes no other kind.
  Reward.emplace();
  WriteJson(Reward->Root(), NameOf(config.Reward));
  Amount = config.Amount;
}

void CoinTimerTierRemoteModel::ToSettings(CoinTimerTierConfig& config) const {
  if (Moves) config.Moves = *Moves;
  if (Amount) config.Amount = *Amount;
  // Moves and Amount are already set by now, so an unusable reward doesn't hold them back: 4 moves
  // with a numeric reward turn the default bronze tier into 4 moves for 50 coins.
  if (!Reward || !JsonTree::IsString(Reward->Root())) return;
  std::string name;
  ReadJson(Reward->Root(), name);
  if (const std::optional<ResourceType> reward = EnumNamed<ResourceType>(name)) config.Reward = *reward;
}

void CoinTimerSettingsRemoteModel::Bind(JsonFields& field) {
  field("Enabled", Enabled);
  field("FromLevel", FromLevel);
  field("FromCategories", FromCategories);
  field("BronzeCategoryCount", BronzeCategoryCount);
  field("SilverCategoryCount", SilverCategoryCount);
  field("GoldCategoryCount", GoldCategoryCount);
  field("MinUnmergedCategories", MinUnmergedCategories);
  field("Bronze", Bronze);
  field("Silver", Silver);
  field("Gold", Gold);
  field("SpawnDelay", SpawnDelay);
  field("CountdownStartDelay", CountdownStartDelay);
}

void CoinTimerSettingsRemoteModel::FromSettings(const CoinTimerSettings& settings) {
  Enabled = settings.Enabled;
  FromLevel = settings.FromLevel;
  FromCategories = settings.FromCategories;
  BronzeCategoryCount = settings.BronzeCategoryCount;
  SilverCategoryCount = settings.SilverCategoryCount;
  GoldCategoryCount = settings.GoldCategoryCount;
  MinUnmergedCategories = settings.MinUnmergedCategories;
  Bronze.emplace().FromSettings(settings.Bronze);
  Silver.emplace().FromSettings(settings.Silver);
  Gold.emplace().FromSettings(settings.Gold);
  SpawnDelay = settings.SpawnDelay;
  CountdownStartDelay = settings.CountdownStartDelay;
}

void CoinTimerSettingsRemoteModel::ToSettings(CoinTimerSettings& settings) const {
  const auto apply = [](const auto& value, auto& setting) {
    // Tests presence, not value, so a remote false or 0 still overrides the setting.
    if (value) setting = *value;
  };
  apply(Enabled, settings.Enabled);
  apply(FromLevel, settings.FromLevel);
  apply(FromCategories, settings.FromCategories);
  apply(BronzeCategoryCount, settings.BronzeCategoryCount);
  apply(SilverCategoryCount, settings.SilverCategoryCount);
  apply(GoldCategoryCount, settings.GoldCategoryCount);
  apply(MinUnmergedCategories, settings.MinUnmergedCategories);
  // Tiers merge member by member: a Gold that holds only an Amount of 2 keeps its default 4 moves
  // and Lens reward.
  if (Bronze) Bronze->ToSettings(settings.Bronze);
  if (Silver) Silver->ToSettings(settings.Silver);
  if (Gold) Gold->ToSettings(settings.Gold);
  apply(SpawnDelay, settings.SpawnDelay);
  apply(CountdownStartDelay, settings.CountdownStartDelay);
}

}  // namespace Lexora
