#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/progress/progress_keys.h"

// What level patches and level sequences have in common.
namespace Lexora {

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
