/*
 * Copies the remotely tunable part of the offer settings into a flat model and back. FromSettings
 * takes a snapshot, Bind maps it to JSON fields and ToSettings writes it out again. Values that
 * belong to a condition are found by offer type and written only where that condition exists, so a
 * model cannot add conditions to an offer. The project model runs the base step first and then
 * handles the restock values.
 */
#include "monetisation/offers/offer_settings_serializable.h"

namespace Lexora {
namespace {

std::optional<std::vector<int>> LevelsOf(const OfferSettings& settings, OfferType type) {
  const auto* condition = settings.ConditionOf<LevelCompleteCondition>(type);
  return condition ? std::optional(condition->Levels) : std::nullopt;
}

// An empty list is still a value and is written, after which no level matches; an absent one
// leaves the levels alone.
void SetLevels(OfferSettings& settings, OfferType type, const std::optional<std::vector<int>>& levels) {
  auto* condition = settings.ConditionOf<LevelCompleteCondition>(type);
  if (condition && levels) condition->Levels = *levels;
}

}  // namespace

void OfferSettingsRemoteModel::FromSettings(const OfferSettings& settings) {
  ButtonOfferRarity = settings.ButtonOfferRarity;
  RaritySequence = settings.RaritySequence;
  StarterLevels = LevelsOf(settings, OfferType::Starter);
  MysteryLevels = LevelsOf(settings, OfferType::Mystery);
}

void OfferSettingsRemoteModel::ToSettings(OfferSettings& settings) const {
  settings.ButtonOfferRarity = ButtonOfferRarity;
  // OfferService builds its randomizer from this once, at initialisation, so a later change does
  // not reach the one in use.
  settings.RaritySequence = RaritySequence;
  SetLevels(settings, OfferType::Starter, StarterLevels);
  SetLevels(settings, OfferType::Mystery, MysteryLevels);
}

void OfferSettingsRemoteModel::Bind(JsonFields& field) {
  field("ButtonOfferRarity", ButtonOfferRarity);
  field.Nullable("RaritySequence", RaritySequence);
  field("StarterLevels", StarterLevels);
  field("MysteryLevels", MysteryLevels);
}

void ProjectOfferSettingsRemoteModel::FromSettings(const OfferSettings& settings) {
  OfferSettingsRemoteModel::FromSettings(settings);
  if (const auto* cooldown = settings.ConditionOf<CooldownCondition>(OfferType::Restock)) {
    RestockCooldown = cooldown->Cooldown;
  }
  if (const auto* restock = settings.ConditionOf<RestockCondition>(OfferType::Restock)) {
    RestockMin = restock->ResourcesMin;
  }
}

void ProjectOfferSettingsRemoteModel::ToSettings(OfferSettings& settings) const {
  OfferSettingsRemoteModel::ToSettings(settings);
  if (auto* cooldown = settings.ConditionOf<CooldownCondition>(OfferType::Restock)) {
    // Not optional, so it is written even if nothing was loaded into it, and then applies its
    // default of 1.
    cooldown->Cooldown = RestockCooldown;
  }
  auto* restock = settings.ConditionOf<RestockCondition>(OfferType::Restock);
  if (restock && RestockMin) restock->ResourcesMin = *RestockMin;
}

void ProjectOfferSettingsRemoteModel::Bind(JsonFields& field) {
  OfferSettingsRemoteModel::Bind(field);
  field("RestockCooldown", RestockCooldown);
  field("RestockMin", RestockMin);
}

}  // namespace Lexora
