#include "player_data/api/progress_snapshot.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/progress/progress_keys.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

template <class T>
std::optional<T> Find(const std::map<std::string, T>& values, const std::string& key) {
  const auto found = values.find(key);
  return found != values.end() ? std::optional(found->second) : std::nullopt;
}

template <class T>
std::string Describe(const char* title, const std::map<std::string, T>& values) {
  if (values.empty()) return "";
  std::string text = fmt::format("  {} ({}):\n", title, values.size());
  for (const auto& [key, value] : values) {
    if constexpr (std::is_same_v<T, bool>) {
      text += fmt::format("    {} = {}\n", key, BoolText(value));
    } else {
      text += fmt::format("    {} = {}\n", key, value);
    }
  }
  return text;
}

}  // namespace

void ProgressSnapshot::Bind(JsonFields& field) {
  field("SchemaVersion", SchemaVersion);
  // Only this schema has ever been written; another would be imported as if it were this one.
  if (field.IsReading() && SchemaVersion != CurrentSchemaVersion)
    throw JsonError(fmt::format("SchemaVersion {} is not the schema of any save", SchemaVersion));
  field("UpdatedAtUnixMs", UpdatedAtUnixMs);
  // Every save stamps the time it was made, which lies in the calendar after 1970.
  if (field.IsReading() && (UpdatedAtUnixMs < 0 || UpdatedAtUnixMs > ToUnixMilliseconds(MaxDateTime)))
    throw JsonError(fmt::format("UpdatedAtUnixMs {} is no time of a save", UpdatedAtUnixMs));
  field("DeviceId", DeviceId);
  field.Nullable("IntValues", IntValues);
  field.Nullable("BoolValues", BoolValues);
  field.Nullable("StringValues", StringValues);
}

inline namespace ProgressSnapshotExtensions {

std::optional<std::string> GetVisualProgress(const ProgressSnapshot* snapshot) {
  return snapshot ? Find(snapshot->StringValues, NameOf(ProgressIntProp::VisualProgress)) : std::nullopt;
}

int GetResourceCount(const ProgressSnapshot* snapshot, const std::string& resourceName, int defaultValue) {
  return snapshot ? Find(snapshot->IntValues, CreateResourceKey(resourceName)).value_or(defaultValue)
                  : defaultValue;
}

void LogContents(const ProgressSnapshot* snapshot, const std::string& tag) {
  // A save follows every swap: build no text that the filter would drop.
  if (Logger::Get().Filter() < LogLevel::Info) return;
  if (!snapshot) return Log::Info("{} Snapshot is null.", tag);
  Log::Info("{} Snapshot contents (UpdatedAt={}, DeviceId={}):\n{}{}{}", tag, snapshot->UpdatedAtUnixMs,
            snapshot->DeviceId, Describe("IntValues", snapshot->IntValues),
            Describe("BoolValues", snapshot->BoolValues), Describe("StringValues", snapshot->StringValues));
}

}  // namespace ProgressSnapshotExtensions

bool ProgressSnapshotUtility::IsEmpty(const ProgressSnapshot* snapshot) {
  return !snapshot ||
         (snapshot->IntValues.empty() && snapshot->BoolValues.empty() && snapshot->StringValues.empty());
}

}  // namespace Corvane
