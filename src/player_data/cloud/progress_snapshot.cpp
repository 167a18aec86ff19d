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

// Longer than any record that a run keeps.
constexpr size_t MostTextBytes = 64 * 1024;

// A copy is taken field by field: what one field holds that no save writes leaves the others readable.
template <class T>
void BindEach(JsonFields& field, std::string_view name, std::map<std::string, T>& values,
              std::vector<std::string>& unreadable) {
  if (!field.IsReading()) return field(name, values);
  std::optional<JsonDocument> member;
  field(name, member);
  if (!member) return;
  if (!JsonTree::IsObject(member->Root())) {
    unreadable.emplace_back(name);
    return;
  }
  JsonTree::ForEachMember(member->Root(), [&](const std::string& key, const Json& item) {
    try {
      T value = FromJson<T>(item);
      if constexpr (std::is_same_v<T, std::string>) {
        if (value.size() > MostTextBytes) throw JsonError("longer than any record");
      }
      values.insert_or_assign(key, std::move(value));
    } catch (const JsonError&) {
      unreadable.push_back(fmt::format("{}.{}", name, key));
    }
  });
}

}  // namespace

void ProgressSnapshot::Bind(JsonFields& field) {
  // Only this schema has ever been written: another is read as if it were this one, and said so.
  try {
    field("SchemaVersion", SchemaVersion);
  } catch (const JsonError&) {
    SchemaVersion = 0;
  }
  if (field.IsReading() && SchemaVersion != CurrentSchemaVersion) {
    Unreadable.emplace_back("SchemaVersion");
    SchemaVersion = CurrentSchemaVersion;
  }
  field("UpdatedAtUnixMs", UpdatedAtUnixMs);
  // Every save stamps the time it was made, which lies in the calendar after 1970. The time decides
  // what is offered, so a copy without one is refused whole.
  if (field.IsReading() && (UpdatedAtUnixMs < 0 || UpdatedAtUnixMs > ToUnixMilliseconds(MaxDateTime)))
    throw JsonError(fmt::format("UpdatedAtUnixMs {} is no time of a save", UpdatedAtUnixMs));
  try {
    field("DeviceId", DeviceId);
  } catch (const JsonError&) {
    Unreadable.emplace_back("DeviceId");
  }
  BindEach(field, "IntValues", IntValues, Unreadable);
  BindEach(field, "BoolValues", BoolValues, Unreadable);
  BindEach(field, "StringValues", StringValues, Unreadable);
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
