/*
 * Writes a patch entry into the player's progress, resources first and then level and cycle, and
 * replaces the patch settings from a JSON document that may be null.
 */
#include "puzzle/overrides/patch_service.h"

#include "framework/progress/progress_keys.h"

namespace Lexora {

void PatchSettingsSerializable::DeserializeJson(const Json& token) {
  FromJson<std::optional<PatchRemoteModel>>(token).value_or(PatchRemoteModel{}).ToSettings(*_settings);
}

void PatchService::ApplyPatch(const PatchEntry& entry) {
  IProgressService& progress = *_progressService;
  for (const auto& [name, amount] : entry.Resources) {
    if (amount < 0) {
      Log::Error("[PlayerPatch] Skipped resource {}: {} is no balance", name, amount);
      continue;
    }
    SetResourceCount(progress, name, amount);
    Log::Info("[PlayerPatch] Set resource {} = {}", name, amount);
  }
  if (entry.Level >= 0) {
    SetLevelProgress(progress, entry.Level);
    // Index 0 becomes "1"; widening to 64 bits first keeps the addition from overflowing at the
    // largest int.
    SetVisualProgress(progress, std::to_string(int64_t{entry.Level} + 1));
  }
  // Written even when a negative level has left the position alone.
  SetIntProp(progress, ProgressIntProp::CyclesCompleted, entry.Cycle);
  Log::Info("[PlayerPatch] Set level={}, cycle={}", GetLevelProgress(progress), entry.Cycle);
}

}  // namespace Lexora
