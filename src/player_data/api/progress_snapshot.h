#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

// The three progress stores at one moment: what the cloud holds.
struct ProgressSnapshot {
  static constexpr int CurrentSchemaVersion = 1;

  int SchemaVersion = CurrentSchemaVersion;
  int64_t UpdatedAtUnixMs = 0;
  std::string DeviceId;
  std::map<std::string, int> IntValues;
  std::map<std::string, bool> BoolValues;
  std::map<std::string, std::string> StringValues;
  // What a read found but could not take, by name ("IntValues.Resource_Coins"): logged, never imported.
  std::vector<std::string> Unreadable;

  void Bind(JsonFields& field);
};

// All of these take a missing snapshot.
inline namespace ProgressSnapshotExtensions {
std::optional<std::string> GetVisualProgress(const ProgressSnapshot* snapshot);
int GetResourceCount(const ProgressSnapshot* snapshot, const std::string& resourceName, int defaultValue = 0);
void LogContents(const ProgressSnapshot* snapshot, const std::string& tag);
}  // namespace ProgressSnapshotExtensions

namespace ProgressSnapshotUtility {
bool IsEmpty(const ProgressSnapshot* snapshot);
}  // namespace ProgressSnapshotUtility

}  // namespace Corvane
