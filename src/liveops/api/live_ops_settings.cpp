/*
 * Binds the live-op settings to JSON and lets a document of names and levels override start
 * levels. The same Bind serves reading and writing, so the range check runs only while reading.
 * Overrides go both to the authored entries and to the definitions made from them, which keeps the
 * two in step.
 */
#include "liveops/api/live_ops_settings.h"

#include <map>

namespace Lexora::LiveOps {

void LiveOpsEntry::Bind(JsonFields& field) {
  field.Required("Name", Name);
  field("MinStartLevelIndex", MinStartLevelIndex);
  if (field.IsReading() && MinStartLevelIndex < 0) throw JsonError("MinStartLevelIndex is negative");
}

void LiveOpsLayoutSettings::Bind(JsonFields& field) {
  field("Left", Left);
  field("Right", Right);
  field("SpecialPlacement", SpecialPlacement);
  field("SlotsPerSide", SlotsPerSide);
}

// The first match wins. The pointer leads into Entries, so it holds only until that vector
// changes.
const LiveOpsEntry* LiveOpsSettings::FindEntry(const std::string& name) const {
  for (const LiveOpsEntry& entry : Entries) {
    if (entry.Name == name) return &entry;
  }
  return nullptr;
}

void LiveOpsSettings::Bind(JsonFields& field) {
  // The "LiveOps" key carries Entries, not the LiveOps member, which is not bound.
  field("LiveOps", Entries);
  field("UpdateDelaySeconds", UpdateDelaySeconds);
  field("RegularUpdateDelaySeconds", RegularUpdateDelaySeconds);
  field("UpdateVisualIntervalSeconds", UpdateVisualIntervalSeconds);
  field("Layout", Layout);
}

void LiveOpsSerializable::DeserializeJson(const Json& token) {
  // Read whole before anything changes, so that a bad member leaves every level as authored.
  const auto levels = FromJson<std::map<std::string, int>>(token);
  for (const auto& [name, level] : levels) {
    if (level < 0) throw JsonError(name + " has a negative level");
  }
  for (LiveOpsEntry& entry : _settings->Entries) {
    // A name absent from the document keeps its level, and a name unknown here is ignored.
    if (const auto found = levels.find(entry.Name); found != levels.end())
      entry.MinStartLevelIndex = found->second;
  }
  for (const auto& data : _settings->LiveOps) {
    if (const auto found = levels.find(data->Name()); found != levels.end())
      data->MinStartLevelIndex = found->second;
  }
}

std::string LiveOpsSerializable::SerializeJson() const {
  // Written in the order of the list.
  struct Levels {
    const LiveOpsSettings* settings;
    void Bind(JsonFields& field) {
      for (const auto& data : settings->LiveOps) {
        // A copy is bound, so writing cannot alter the definition.
        int level = data->MinStartLevelIndex;
        field(data->Name(), level);
      }
    }
  };
  return ToJsonText(Levels{_settings.get()});
}

}  // namespace Lexora::LiveOps
