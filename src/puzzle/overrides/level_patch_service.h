#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "framework/settings/remote_serializable.h"
#include "puzzle/overrides/level_override.h"

namespace Lexora {

class LevelsTable;

// Makes a level easier: each listed sub-category loses its words and becomes a word itself.
struct LevelPatchEntry {
  // The short name.
  std::string Level;
  std::vector<std::string> Remove;

  int GetContentHash() const;
  void Bind(JsonFields& field) {
    field("Level", Level);
    field.Nullable("Remove", Remove);
  }
};

struct LevelPatchSettings {
  std::vector<LevelPatchEntry> Entries;

  // The first entry of each named level that removes something.
  std::vector<LevelPatchEntry> GetEffectiveEntries() const;
  LevelHashes GetLevelHashes() const;
  void Bind(JsonFields& field) { field("Entries", Entries); }
};

using LevelPatchRemoteModel = EntriesRemoteModel<LevelPatchSettings>;

class LevelPatchSettingsSerializable
    : public RemoteSerializableBase<LevelPatchSettings, LevelPatchRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "LevelPatch"; }
};

class ILevelPatchService : public virtual IService {};

// Applies the patches in memory, once, at start-up.
class LevelPatchService : public Initializable, public ILevelPatchService {
 public:
  INJECT_CONSTRUCT
  void Construct(std::shared_ptr<LevelPatchSettings> settings, std::shared_ptr<LevelsTable> levelsTable,
                 Ref<IProgressService> progressService);

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  std::shared_ptr<LevelPatchSettings> _settings;
  std::shared_ptr<LevelsTable> _levelsTable;
  Ref<IProgressService> _progressService;
};

}  // namespace Lexora
