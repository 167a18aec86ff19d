/*
 * Splits patching into a flow that knows only versions and ids, and a template that supplies typed
 * entries. The base asks through private virtual hooks whether there are entries, which one
 * matches and how to apply it. PatchServiceOf implements these hooks over a list, leaving a
 * concrete service to provide the list and the changes.
 */
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "puzzle/api/i_patch_service.h"
#include "sdk/install_identity.h"

namespace Corvane {
class ICloudSaveService;
class IProgressService;
}  // namespace Corvane

namespace Lexora {

// Any one of the identifiers names the player.
struct PatchEntryBase {
  // Applied only when greater than the last version applied on the device.
  int Version = 0;
  std::string DeviceId;
  std::string Uuid;
  std::string DeviceIdHash;

  bool MatchesPlayer(const Sdk::InstallIds& ids) const;
  void Bind(JsonFields& field);
};

// Finds this player's entry at start-up and applies it once.
class PatchServiceBase : public Initializable, public IPatchService {
 public:
  static constexpr const char* PatchVersionProgressKey = "PlayerPatchVersion";
  static constexpr int RequestTimeoutMs = 5000;

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<ICloudSaveService> cloudSaveService,
                 Ref<Sdk::IInstallIdentity> identity);

  const Observable<>& IdsUpdated() const override { return _idsUpdated; }

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;

  Ref<IProgressService> _progressService;

 private:
  virtual bool HasEntries() const = 0;
  // Null when no entry matches; the pointer borrows from the entry list, so it must not be kept
  // past a change to that list.
  virtual const PatchEntryBase* FindEntry(const Sdk::InstallIds& ids) const = 0;
  virtual void ApplyEntry(const PatchEntryBase& entry) = 0;

  bool TryPatch(const Sdk::InstallIds& ids);
  Task<Sdk::InstallIds> GetPlayerIdAsync(CancellationToken token);
  Task<Sdk::InstallIds> RequestIdsAsync(CancellationToken token);

  Subject<> _idsUpdated;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<Sdk::IInstallIdentity> _identity;
};

template <std::derived_from<PatchEntryBase> T>
class PatchServiceOf : public PatchServiceBase {
 protected:
  virtual const std::vector<T>& GetPatchEntries() const = 0;
  virtual void ApplyPatch(const T& entry) = 0;

 private:
  bool HasEntries() const final { return !GetPatchEntries().empty(); }
  const PatchEntryBase* FindEntry(const Sdk::InstallIds& ids) const final {
    for (const T& entry : GetPatchEntries()) {
      // The first match decides, whatever its version, so the order of the list matters.
      if (entry.MatchesPlayer(ids)) return &entry;
    }
    return nullptr;
  }
  // The cast holds because the base passes back only what FindEntry returned, which is a T.
  void ApplyEntry(const PatchEntryBase& entry) final { ApplyPatch(static_cast<const T&>(entry)); }
};

}  // namespace Lexora
