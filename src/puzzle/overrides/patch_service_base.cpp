/*
 * Obtains the install ids, finds the entry that names this player and applies it if its version is
 * newer than the saved one. Without entries the ids are still fetched and stored, but in the
 * background, so initialization does not wait. With entries, initialization waits for the ids, and
 * a cloud save follows only when a patch was applied.
 */
#include "puzzle/overrides/patch_service_base.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_service.h"
#include "player_data/api/i_cloud_save_service.h"

namespace Lexora {

bool PatchEntryBase::MatchesPlayer(const Sdk::InstallIds& ids) const {
  const auto same = [](const std::string& named, const std::string& own) {
    // A blank field must not match a blank id, or a patch would reach players whose ids could not
    // be obtained.
    return !named.empty() && Unicode::EqualsIgnoreCase(named, own);
  };
  return same(DeviceId, ids.deviceId) || same(Uuid, ids.uuid) || same(DeviceIdHash, ids.deviceIdHash);
}

void PatchEntryBase::Bind(JsonFields& field) {
  field("version", Version);
  field("deviceId", DeviceId);
  field("uuid", Uuid);
  field("deviceIdHash", DeviceIdHash);
}

void PatchServiceBase::Construct(Ref<IProgressService> progressService,
                                 Ref<ICloudSaveService> cloudSaveService,
                                 Ref<Sdk::IInstallIdentity> identity) {
  _progressService = progressService;
  _cloudSaveService = cloudSaveService;
  _identity = identity;
}

Task<> PatchServiceBase::OnInitializeAsync(CancellationToken token) {
  if (Application::IsEditor) co_return Log::Info("[PlayerPatch] Skip in editor.");
  if (!HasEntries()) {
    Log::Info("[PlayerPatch] No patch entries. Fetching IDs in background.");
    // Runs on the lifetime token, since the fetch can go on after initialization has returned.
    co_return GetPlayerIdAsync(LifetimeCancellationToken()).Forget();
  }
  if (!TryPatch(co_await GetPlayerIdAsync(token))) co_return;
  co_await _cloudSaveService->SaveAsync(token);
  Log::Info("[PlayerPatch] Patch applied and cloud save forced.");
}

bool PatchServiceBase::TryPatch(const Sdk::InstallIds& ids) {
  const PatchEntryBase* entry = FindEntry(ids);
  if (!entry) {
    Log::Info("[PlayerPatch] No matching patch for DeviceId={}, UUID={}. Skipping.", ids.deviceId, ids.uuid);
    return false;
  }
  const int saved = _progressService->GetInt(PatchVersionProgressKey);
  // With 3 saved, versions 2 and 3 are skipped and 4 is applied.
  if (entry->Version <= saved) {
    Log::Info("[PlayerPatch] Patch v{} already applied (saved={}). Skipping.", entry->Version, saved);
    return false;
  }
  Log::Info("[PlayerPatch] Applying patch v{} for DeviceId={}, UUID={}", entry->Version, ids.deviceId,
            ids.uuid);
  // Stays open until the return, so the version is written in the same batch as the patch it
  // marks.
  const Preferences::Batch batch;
  ApplyEntry(*entry);
  _progressService->SetInt(PatchVersionProgressKey, entry->Version);
  return true;
}

Task<Sdk::InstallIds> PatchServiceBase::GetPlayerIdAsync(CancellationToken token) {
  const Sdk::InstallIds ids = co_await RequestIdsAsync(token);
  if (ids.deviceId.empty() && ids.uuid.empty()) {
    Log::Info("[PlayerPatch] Could not obtain AppMetrica IDs. Skipping.");
  } else {
    const auto store = [this](const char* key, const std::string& id) {
      // An id missing from this answer leaves the one stored earlier in place.
      if (!id.empty()) _progressService->SetString(key, id);
    };
    store(DeviceIdProgressKey, ids.deviceId);
    store(UuidProgressKey, ids.uuid);
    store(DeviceIdHashProgressKey, ids.deviceIdHash);
  }
  // Raised even when the ids are empty.
  _idsUpdated.OnNext();
  co_return ids;
}

Task<Sdk::InstallIds> PatchServiceBase::RequestIdsAsync(CancellationToken token) {
  const CompletionSource<Sdk::InstallIds> answer;
  // The callback owns a copy of the completion source, so an answer after the timeout still has
  // something to complete.
  _identity->RequestIds(
      [answer](std::optional<Sdk::InstallIds> ids) { answer.TrySetResult(ids.value_or(Sdk::InstallIds{})); });
  // The 5000 ms become 5 seconds for the wait. A timeout turns into empty ids, which match no
  // entry; other exceptions pass to the caller.
  try {
    const Sdk::InstallIds ids =
        co_await WithCancellation(WithTimeout(answer.GetTask(), RequestTimeoutMs / 1000.f), token);
    Log::Info("[PlayerPatch] Got AppMetrica IDs: DeviceId={}, UUID={},  DeviceIdHash={} ", ids.deviceId,
              ids.uuid, ids.deviceIdHash);
    co_return ids;
  } catch (const TimeoutError&) {
    Log::Warning("[PlayerPatch] AppMetrica ID request timed out.");
    co_return Sdk::InstallIds{};
  }
}

}  // namespace Lexora
