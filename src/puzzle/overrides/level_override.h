#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {
class IProgressService;
}

// What level patches and level sequences have in common.
namespace Lexora {

// For each overridden level, a hash of what overrides it.
using LevelHashes = std::map<std::string, int>;

// A board saved under other content cannot be resumed.
void CleanSaveIfContentChanged(IProgressService& progress, const LevelHashes& before, const LevelHashes& now);

// Sorted and joined with ",", so that the order of a remote list does not change its hash.
std::string CanonicalList(std::vector<std::string> ids);

// {"Entries": [...]}. Without that member the authored entries stay.
template <class Settings>
struct EntriesRemoteModel {
  std::optional<decltype(Settings::Entries)> Entries;

  void Bind(JsonFields& field) { field("Entries", Entries); }
  void FromSettings(const Settings& settings) { Entries = settings.Entries; }
  void ToSettings(Settings& settings) const {
    if (Entries) settings.Entries = *Entries;
  }
};

}  // namespace Lexora
