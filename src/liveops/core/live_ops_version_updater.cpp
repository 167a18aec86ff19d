/*
 * Shifts the stored state numbers of two live-ops down by one, then has the data of each live-op
 * in the settings migrate its own older record. The records are edited as JSON text in the
 * progress store, so no live-op object is made here.
 */
#include "liveops/core/live_ops_version_updater.h"

#include "engine/core/log.h"
#include "liveops/api/live_ops_settings.h"

namespace Lexora::LiveOps::LiveOpsVersionUpdater {
void UpdateFrom_1_00_00(IProgressService& progress, const LiveOpsSettings& settings) {
  MigrateStateEnum(progress);
  for (const auto& data : settings.LiveOps) data->MigrateLegacyRecord(progress);
}

void MigrateStateEnum(IProgressService& progress) {
  MigrateState(progress, "WinStreak");
  MigrateState(progress, "WordPass");
}

void MigrateState(IProgressService& progress, const std::string& name) {
  const std::optional<std::string> text = progress.GetString(GetLiveOpsKey(name));
  if (!text || text->empty()) return;
  try {
    JsonDocument document = JsonDocument::Parse(*text);
    const Json* state = JsonTree::FindMember(document.Root(), "State");
    if (!state) return;
    int number = 0;
    ReadJson(*state, number);
    // A stored 3 becomes 2, and a 0 stays 0. The shift cannot be repeated: a second run would turn
    // that 2 into 1.
    WriteJson(JsonTree::AddMember(document.Root(), "State"), std::max(0, number - 1));
    progress.SetString(GetLiveOpsKey(name), document.Text());
  } catch (const std::exception& error) {
    Log::Error("[LiveOps] {}: the stored record is unreadable: {}", name, error.what());
  }
}

}  // namespace Lexora::LiveOps::LiveOpsVersionUpdater
