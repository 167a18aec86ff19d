#include "player_data/cloud/progress_cloud_save_serializer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"

namespace Corvane {

ProgressCloudSaveSerializer::ProgressCloudSaveSerializer(Ref<IProgressService> progressService,
                                                         const std::vector<std::string>& excludedKeys)
    : _progressService(std::move(progressService)) {
  for (const std::string& key : excludedKeys) {
    if (key.find_first_not_of(" \t\r\n") != key.npos) _excludedKeys.insert(key);
  }
}

template <class T>
std::map<std::string, T> ProgressCloudSaveSerializer::ExportValues(
    ICachedReactiveDictionary<T>& store) const {
  std::map<std::string, T> values;
  for (const std::string& key : store.GetCachedKeys()) {
    if (_excludedKeys.contains(key)) continue;
    if (std::optional<T> value = store.TryGetValue(key)) values.emplace(key, std::move(*value));
  }
  return values;
}

template <class T>
void ProgressCloudSaveSerializer::ImportValues(const std::map<std::string, T>& values,
                                               ICachedReactiveDictionary<T>& store) const {
  for (const auto& [key, value] : values) {
    if (!_excludedKeys.contains(key)) store.SetValue(key, value);
  }
}

template <class T>
bool ProgressCloudSaveSerializer::HoldsValues(const std::map<std::string, T>& values,
                                              ICachedReactiveDictionary<T>& store) const {
  return std::ranges::all_of(values, [&](const auto& entry) {
    return _excludedKeys.contains(entry.first) || store.TryGetValue(entry.first) == entry.second;
  });
}

ProgressSnapshot ProgressCloudSaveSerializer::Export() {
  return {
      .UpdatedAtUnixMs = ToUnixMilliseconds(Clock::UtcNow()),
      .DeviceId = Application::DeviceId(),
      .IntValues = ExportValues(_progressService->IntValuesDictionary()),
      .BoolValues = ExportValues(_progressService->BoolValuesDictionary()),
      .StringValues = ExportValues(_progressService->StringValuesDictionary()),
  };
}

namespace {

// What the game only ever counts up from nothing: a balance, the levels won, the cycles.
bool IsCount(const std::string& key) {
  using enum ProgressIntProp;
  return key.starts_with(ProgressKeys::ResourceKey) ||
         std::ranges::any_of(std::initializer_list{SessionsStarted, CompletedLevelCount, CyclesCompleted,
                                                   TotalAdsWatched, TotalLevels},
                             [&](ProgressIntProp prop) { return key == NameOf(prop); });
}

}  // namespace

void ProgressCloudSaveSerializer::Import(const ProgressSnapshot& snapshot) {
  std::map<std::string, int> ints = snapshot.IntValues;
  // A count below nothing is read as the device's own file would be: refused, keeping the value held.
  std::erase_if(ints, [](const auto& entry) {
    const bool refused = entry.second < 0 && IsCount(entry.first);
    if (refused) Log::Error("[CloudSave] Refused the count {} of {}", entry.second, entry.first);
    return refused;
  });
  ImportValues(ints, _progressService->IntValuesDictionary());
  ImportValues(snapshot.BoolValues, _progressService->BoolValuesDictionary());
  ImportValues(snapshot.StringValues, _progressService->StringValuesDictionary());
}

bool ProgressCloudSaveSerializer::IsHeld(const ProgressSnapshot& snapshot) {
  return HoldsValues(snapshot.IntValues, _progressService->IntValuesDictionary()) &&
         HoldsValues(snapshot.BoolValues, _progressService->BoolValuesDictionary()) &&
         HoldsValues(snapshot.StringValues, _progressService->StringValuesDictionary());
}

}  // namespace Corvane
