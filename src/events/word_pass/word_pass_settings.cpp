/*
 * Loads, validates and looks up the settings of the pass, and lays a remote document over them.
 * Reading WordPassSettings through Bind ends in Check, which also checks each season and throws
 * JsonError at the first problem. A remote model is optional member by member: FromSettings fills
 * it from the settings, while ToSettings merges it into a copy, checks that copy and only then
 * replaces the original. The sprite, plate and glow lookups fall back to an empty value or white
 * instead of failing.
 */
#include "events/word_pass/word_pass_settings.h"

#include <set>

namespace Lexora::LiveOps {

// A text of exactly ten characters is taken as a bare day and gets midnight appended, so an end
// given as a bare day falls at the start of that day, not at its close. Other lengths go to
// ParseIso as they are.
std::optional<DateTime> ParseSeasonDate(std::string_view text) {
  if (text.size() == 10) return ParseIso(std::string(text) + " 00:00:00");
  return ParseIso(text);
}

void WordPassVariant::Check() const {
  const std::optional<DateTime> start = StartDate(), end = EndDate();
  if (!start) throw JsonError("season \"" + Id + "\": the start \"" + StartString + "\" is not a date");
  if (!end) throw JsonError("season \"" + Id + "\": the end \"" + EndString + "\" is not a date");
  // An end equal to the start is refused too, so a season that passes has some length.
  if (*end <= *start) throw JsonError("season \"" + Id + "\" ends before it starts");
}

void WordPassVariant::Bind(JsonFields& field) {
  field("Id", Id);
  field("StartString", StartString);
  field("EndString", EndString);
}

void WordPassLevel::Bind(JsonFields& field) {
  field("Value", Value);
  field("FreeReward", FreeReward);
  field("PaidReward", PaidReward);
}

void BackgroundData::Bind(JsonFields& field) {
  field("Free", Free);
  field("Paid", Paid);
}

void GlowData::Bind(JsonFields& field) {
  field("Free", Free);
  field("Paid", Paid);
}

Sprite WordPassRewardSettings::GetRewardSprite(const LiveOpsReward& reward) const {
  if (reward.Type == RewardType::Box) {
    const auto found = BoxSprites.find(reward.BoxColor);
    return found == BoxSprites.end() ? Sprite() : found->second;
  }
  const auto found = RewardSprites.find(reward.Type);
  return found == RewardSprites.end() ? Sprite() : found->second;
}

// Only a locked paid slot looks at its free neighbour: it is Light while that one is Claimable and
// Dim otherwise. Claimed and Locked slots take the default, Dim.
BackgroundState WordPassRewardSettings::StateOf(RewardState slot, RewardState freeState) {
  switch (slot) {
    case RewardState::PaidLocked:
      return freeState == RewardState::Claimable ? BackgroundState::Light : BackgroundState::Dim;
    case RewardState::Claimable:
      return BackgroundState::Light;
    case RewardState::Active:
      return BackgroundState::Bright;
    default:
      return BackgroundState::Dim;
  }
}

std::string WordPassRewardSettings::GetBackground(BackgroundState state, bool isBox, bool isPaid) const {
  const BackgroundData& data = isBox ? BoxBackground : CommonBackground;
  const auto& map = isPaid ? data.Paid : data.Free;
  const auto found = map.find(state);
  return found == map.end() ? std::string() : found->second;
}

Color WordPassRewardSettings::GetGlowColor(RewardState slot, bool isPaid, bool isFreeClaimable) const {
  const auto& map = isPaid ? Glow.Paid : Glow.Free;
  // StateOf only asks whether the free slot is Claimable, so Locked stands in here for its other
  // states.
  const auto found = map.find(StateOf(slot, isFreeClaimable ? RewardState::Claimable : RewardState::Locked));
  return found == map.end() ? Color::White() : found->second;
}

void WordPassRewardSettings::Bind(JsonFields& field) {
  field("Levels", Levels);
  field("BoxSprites", BoxSprites);
  field("RewardSprites", RewardSprites);
  field("CommonBackground", CommonBackground);
  field("BoxBackground", BoxBackground);
  field("Glow", Glow);
}

// A type without an entry earns 0, and a negative entry counts as 0, so the result is never below
// zero.
int WordPassSettings::PointsFor(LevelVisualType type) const {
  const auto found = PointsPerLevel.find(type);
  return found == PointsPerLevel.end() ? 0 : std::max(0, found->second);
}

void WordPassSettings::Check() const {
  if (Rewards.Levels.empty()) throw JsonError("the ladder has no levels");
  // Without a season the stored one, bought or not, would be closed.
  if (Variants.empty()) throw JsonError("a pass needs at least one season");
  std::set<std::string> ids;
  for (const WordPassVariant& variant : Variants) {
    variant.Check();
    // insert reports false in second when the id is already in the set. Two seasons left at the
    // default id collide as well.
    if (!ids.insert(variant.Id).second) throw JsonError("two seasons share the id \"" + variant.Id + "\"");
  }
}

void WordPassSettings::Bind(JsonFields& field) {
  field("PointsPerLevel", PointsPerLevel);
  field("Rewards", Rewards);
  field("PurchaseKey", PurchaseKey);
  field("DaysBeforeEnd", DaysBeforeEnd);
  field("MinPaidClaimLevel", MinPaidClaimLevel);
  field("Variants", Variants);
  if (field.IsReading()) Check();
}

void WordPassLevelRewards::Bind(JsonFields& field) {
  field("Free", Free);
  field("Paid", Paid);
}

void WordPassRemoteModel::FromSettings(const WordPassSettings& settings) {
  Variants = settings.Variants;
  LevelValues.emplace();
  Rewards.emplace();
  for (const WordPassLevel& level : settings.Rewards.Levels) {
    LevelValues->push_back(level.Value);
    Rewards->push_back({level.FreeReward, level.PaidReward});
  }
  DaysBeforeEnd = settings.DaysBeforeEnd;
  MinPaidClaimLevel = settings.MinPaidClaimLevel;
}

void WordPassRemoteModel::ToSettings(WordPassSettings& settings) const {
  WordPassSettings next = settings;
  if (Variants) next.Variants = *Variants;
  auto& levels = next.Rewards.Levels;
  // A list is taken only when it matches the ladder rung for rung: with 30 levels, 29 values leave
  // the authored ones in place, while the document's other members still apply.
  if (LevelValues && LevelValues->size() == levels.size()) {
    for (size_t i = 0; i < levels.size(); ++i) levels[i].Value = (*LevelValues)[i];
  }
  if (Rewards && Rewards->size() == levels.size()) {
    for (size_t i = 0; i < levels.size(); ++i) {
      levels[i].FreeReward = (*Rewards)[i].Free;
      levels[i].PaidReward = (*Rewards)[i].Paid;
    }
  }
  if (DaysBeforeEnd) next.DaysBeforeEnd = *DaysBeforeEnd;
  if (MinPaidClaimLevel) next.MinPaidClaimLevel = *MinPaidClaimLevel;
  // Checked whole before anything is copied, so a bad date leaves the authored seasons.
  next.Check();
  settings = std::move(next);
}

void WordPassRemoteModel::Bind(JsonFields& field) {
  field("Variants", Variants);
  field("LevelValues", LevelValues);
  field("Rewards", Rewards);
  field("DaysBeforeEnd", DaysBeforeEnd);
  field("MinPaidClaimLevel", MinPaidClaimLevel);
}

}  // namespace Lexora::LiveOps
