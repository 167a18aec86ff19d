/*
 * Holds the player patches and plugs them into the shared patching flow. The remote model replaces
 * the whole list in the settings and then notifies observers. The service reads its entries from
 * the settings it was given, so a replaced list is what its next lookup sees.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "puzzle/overrides/patch_service_base.h"

namespace Lexora {

struct PatchEntry : PatchEntryBase {
  // The new amounts, by resource name.
  std::map<std::string, int> Resources;
  // The index of the level to play; a negative one leaves the player where they are.
  int Level = 0;
  int Cycle = 0;

  // Hides the base Bind, so the base fields have to be bound by the explicit call.
  void Bind(JsonFields& field) {
    PatchEntryBase::Bind(field);
    field.Nullable("resources", Resources);
    field("level", Level);
    field("cycle", Cycle);
  }
};

struct PatchSettings {
  std::vector<PatchEntry> Patches;
  Subject<PatchSettings*> OnDataChanged;

  // Observers receive a pointer to these settings themselves, not a snapshot.
  void BroadcastUpdate() { OnDataChanged.OnNext(this); }
  void Bind(JsonFields& field) { field("Patches", Patches); }
};

struct PatchRemoteModel {
  std::vector<PatchEntry> Patches;

  void Bind(JsonFields& field) { field.Nullable("Patches", Patches); }
  void FromSettings(const PatchSettings& settings) { Patches = settings.Patches; }
  void ToSettings(PatchSettings& settings) const {
    settings.Patches = Patches;
    // Comes after the assignment, so observers find the new list.
    settings.BroadcastUpdate();
  }
};

class PatchSettingsSerializable : public RemoteSerializableBase<PatchSettings, PatchRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "PatchSettings"; }
  // A null document withdraws every patch.
  void DeserializeJson(const Json& token) override;
};

class PatchService : public PatchServiceOf<PatchEntry> {
 public:
  explicit PatchService(std::shared_ptr<PatchSettings> settings) : _settings(std::move(settings)) {}

 protected:
  // A reference into the settings: replacing the list invalidates entries taken from it.
  const std::vector<PatchEntry>& GetPatchEntries() const override { return _settings->Patches; }
  void ApplyPatch(const PatchEntry& entry) override;

 private:
  std::shared_ptr<PatchSettings> _settings;
};

}  // namespace Lexora
