/*
 * Moves progress between the device's three value stores (int, bool and string) and a snapshot.
 * Export collects the cached values except the excluded keys. Importable filters a copy by the
 * same exclusions and by the stored-value rules, and both Import and IsHeld go through it, so the
 * check before a restore and the restore itself agree on which values count.
 */
#include "player_data/cloud/progress_cloud_save_serializer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"

namespace Corvane {

ProgressCloudSaveSerializer::ProgressCloudSaveSerializer(Ref<IProgressService> progressService,
                                                         Ref<StoredValues> rules,
                                                         const std::vector<std::string>& excludedKeys)
    : _progressService(std::move(progressService)), _rules(std::move(rules)) {
  // A key of nothing but whitespace is dropped. Others are stored untrimmed, so " gold" excludes
  // only a key that starts with that space.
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
    // A cached key may have no value, for instance after a read that found nothing; it is left out
    // instead of exported as a default.
    if (std::optional<T> value = store.TryGetValue(key)) values.emplace(key, std::move(*value));
  }
  return values;
}

template <class T>
std::map<std::string, T> ProgressCloudSaveSerializer::ImportableValues(const std::map<std::string, T>& values,
                                                                       bool logged) const {
  std::map<std::string, T> taken;
  for (const auto& [key, value] : values) {
    if (_excludedKeys.contains(key)) continue;
    std::optional<std::string> fault;
    // Bool values are not checked against rules, and without a rule set no value is refused.
    // Excluded keys have been skipped by then, so they are never logged as refused.
    if constexpr (!std::is_same_v<T, bool>) fault = _rules ? _rules->FaultOf(key, value) : std::nullopt;
    if (!fault) {
      taken.emplace(key, value);
    } else if (logged) {
      // Read as the device's own file would be: refused, keeping the value held.
      Log::Error("[CloudSave] Refused the copy's {}: {}", key, *fault);
    }
  }
  return taken;
}

// Expects values that Importable has already filtered: nothing is checked here.
template <class T>
void ProgressCloudSaveSerializer::ImportValues(const std::map<std::string, T>& values,
                                               ICachedReactiveDictionary<T>& store) const {
  for (const auto& [key, value] : values) store.SetValue(key, value);
}

template <class T>
bool ProgressCloudSaveSerializer::HoldsValues(const std::map<std::string, T>& values,
                                              ICachedReactiveDictionary<T>& store) const {
  // An absent value is an empty optional, which differs even from 0 or false, so a missing key
  // makes the result false. An empty map gives true.
  return std::ranges::all_of(
      values, [&](const auto& entry) { return store.TryGetValue(entry.first) == entry.second; });
}

// Takes the current time on each call, so two exports of unchanged progress still differ in
// UpdatedAtUnixMs. IsHeld compares values only and is not misled by that.
ProgressSnapshot ProgressCloudSaveSerializer::Export() {
  return {
      .UpdatedAtUnixMs = ToUnixMilliseconds(Clock::UtcNow()),
      .DeviceId = Application::DeviceId(),
      .IntValues = ExportValues(_progressService->IntValuesDictionary()),
      .BoolValues = ExportValues(_progressService->BoolValuesDictionary()),
      .StringValues = ExportValues(_progressService->StringValuesDictionary()),
  };
}

ProgressSnapshot ProgressCloudSaveSerializer::Importable(const ProgressSnapshot& snapshot,
                                                         bool logged) const {
  // Starts from a full copy so that the time, device id and schema version carry over; just the
  // three maps are replaced.
  ProgressSnapshot taken = snapshot;
  taken.IntValues = ImportableValues(snapshot.IntValues, logged);
  taken.BoolValues = ImportableValues(snapshot.BoolValues, logged);
  taken.StringValues = ImportableValues(snapshot.StringValues, logged);
  return taken;
}

void ProgressCloudSaveSerializer::Import(const ProgressSnapshot& snapshot) {
  // All three maps are filtered before the first write, so the rules judge the copy before any
  // store changes. Refusals are logged here, while IsHeld filters silently.
  const ProgressSnapshot taken = Importable(snapshot, true);
  ImportValues(taken.IntValues, _progressService->IntValuesDictionary());
  ImportValues(taken.BoolValues, _progressService->BoolValuesDictionary());
  ImportValues(taken.StringValues, _progressService->StringValuesDictionary());
}

// Compares after filtering: if the copy's only difference is a value that its rule refuses, the
// answer is true, because an import would skip that value. Keys that only the device holds do not
// matter.
bool ProgressCloudSaveSerializer::IsHeld(const ProgressSnapshot& snapshot) {
  const ProgressSnapshot taken = Importable(snapshot);
  return HoldsValues(taken.IntValues, _progressService->IntValuesDictionary()) &&
         HoldsValues(taken.BoolValues, _progressService->BoolValuesDictionary()) &&
         HoldsValues(taken.StringValues, _progressService->StringValuesDictionary());
}

}  // namespace Corvane
