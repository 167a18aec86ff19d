/*
 * Works out what the player would have with the device's values and what a restore of the cloud
 * copy would leave, as two SaveSide values that can be compared. CopySide starts from DeviceSide
 * and lays over it what the copy may replace, with the counts going through RestoredProgress and
 * GoesOnFrom. The list of lost records is kept in the progress store itself as text, and
 * DeviceSide reads it so that those records do not count as held.
 */
#include "player_data/cloud/lost_progress.h"

#include <algorithm>
#include <sstream>

#include "framework/progress/key.h"
#include "framework/progress/progress_keys.h"

namespace Corvane {
namespace {

using enum ProgressIntProp;

// One key a line.
const Key<std::string> LostRecordsKey{"CloudSaveLostRecordsKey"};

}  // namespace

// The raw counts, possibly negative or past the table; GoesOnFrom settles them.
PlayerProgress StoredProgress(IProgressService& progress) {
  return {GetIntProp(progress, CyclesCompleted), GetIntProp(progress, CompletedLevelCount)};
}

// With a table of 50 levels, {3, 49} stays as it is, {3, 50} becomes {3, 0} and {-2, -1} becomes
// {0, 0}. When the table size is not above 0, a level has no upper limit.
PlayerProgress GoesOnFrom(PlayerProgress counts, IProgressService& progress) {
  const int levels = GetTotalLevels(progress);
  const bool pastTable = levels > 0 && counts.level >= levels;
  return {std::max(counts.cycles, 0), counts.level < 0 || pastTable ? 0 : counts.level};
}

PlayerProgress RestoredProgress(const ProgressSnapshot& snapshot, IProgressService& progress) {
  const PlayerProgress held = StoredProgress(progress);
  // Each count falls back by itself: a copy with 2 cycles and level -1 over a device at {1, 7}
  // gives {2, 7}.
  const auto count = [&](ProgressIntProp prop, int kept) {
    const auto found = snapshot.IntValues.find(std::string(NameOf(prop)));
    return found == snapshot.IntValues.end() || found->second < 0 ? kept : found->second;
  };
  // Settled after the merge, since a count kept from the device is raw as well.
  return GoesOnFrom({count(CyclesCompleted, held.cycles), count(CompletedLevelCount, held.level)}, progress);
}

std::optional<std::string> DeviceFault(IProgressService& progress, const std::string& key,
                                       const StoredValueRule& rule) {
  if (rule.store == StoredValueRule::Store::Int) {
    const std::optional<int> held = progress.IntValuesDictionary().TryGetValue(key);
    return held ? rule.FaultOf(*held) : std::nullopt;
  }
  const std::optional<std::string> held = progress.GetString(key);
  return held ? rule.FaultOf(*held) : std::nullopt;
}

// The set drops repeated keys, and empty lines are skipped, so an empty text gives an empty set.
std::set<std::string> LostRecords(IProgressService& progress) {
  std::set<std::string> keys;
  std::istringstream lines(LostRecordsKey.Get(progress));
  for (std::string key; std::getline(lines, key);) {
    if (!key.empty()) keys.insert(key);
  }
  return keys;
}

// A set iterates in sorted order, so equal sets give equal text ("a" and "b" become "a\nb\n") and
// an unchanged list causes no write. A key must not contain a line break, or it would be read back
// as two.
void StoreLostRecords(IProgressService& progress, const std::set<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += key + "\n";
  if (text != LostRecordsKey.Get(progress)) LostRecordsKey.Set(progress, text);
}

void ForgetLostRecords(IProgressService& progress) {
  if (!LostRecordsKey.Get(progress).empty()) LostRecordsKey.Clear(progress);
}

// Matches by key but returns labels, so two missing records with one label appear once.
std::set<std::string> SaveSide::RecordsBeyond(const SaveSide& other) const {
  std::set<std::string> labels;
  for (const auto& [key, label] : records) {
    if (!other.records.contains(key)) labels.insert(label);
  }
  return labels;
}

SaveSide DeviceSide(IProgressService& progress, const StoredValues& rules,
                    const std::function<int(const std::string& key)>& initial) {
  SaveSide side{.progress = GoesOnFrom(StoredProgress(progress), progress)};
  const std::set<std::string> lost = LostRecords(progress);
  for (const auto& [key, rule] : rules.Keys()) {
    if (!rule.progress) continue;
    if (rule.store == StoredValueRule::Store::Int) {
      const std::optional<int> held = progress.IntValuesDictionary().TryGetValue(key);
      // `initial` is called even when the device holds a value, because value_or evaluates its
      // argument first; it must cope with every balance key.
      side.balances[key] = rule.Settled(held.value_or(initial(key)));
    } else if (!lost.contains(key) && !progress.GetString(key).value_or("").empty() &&
               !DeviceFault(progress, key, rule)) {
      side.records.emplace(key, rule.label);
    }
  }
  return side;
}

SaveSide CopySide(const ProgressSnapshot& copy, IProgressService& progress, const StoredValues& rules,
                  const std::function<int(const std::string& key)>& initial) {
  // A restore keeps what the copy does not hold.
  SaveSide side = DeviceSide(progress, rules, initial);
  // Replaces the device's counts, while balances and records below change only key by key. If the
  // device holds 40 of a balance and the copy holds 100, the side shows 100; if the rule faults
  // the copy's value, 40 remains.
  side.progress = RestoredProgress(copy, progress);
  for (const auto& [key, rule] : rules.Keys()) {
    if (!rule.progress) continue;
    // What breaks its rule is not imported.
    if (const auto count = copy.IntValues.find(key); count != copy.IntValues.end()) {
      if (!rule.FaultOf(count->second)) side.balances[key] = count->second;
    } else if (const auto record = copy.StringValues.find(key); record != copy.StringValues.end() &&
                                                                !record->second.empty() &&
                                                                !rule.FaultOf(record->second)) {
      // A record already taken from the device's side keeps its entry. One that the device lost is
      // added here, and so shows up in RecordsBeyond.
      side.records.emplace(key, rule.label);
    }
  }
  return side;
}

}  // namespace Corvane
