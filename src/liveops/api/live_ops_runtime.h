#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "framework/progress/progress_service.h"

namespace Lexora::LiveOps {

// Stored as its number.
enum class State { NotStarted, Active, Finished };
ENUM_NAMES(State, NotStarted, Active, Finished)

// The unit of durations sent to analytics and of the debug end-time field.
enum class LiveOpsTimeUnit { Minutes, Days };
ENUM_NAMES(LiveOpsTimeUnit, Minutes, Days)

// One player's state of one live-op, kept as JSON under "LiveOps" + its name. A live-op with more
// to keep derives from it and binds its own members after these.
struct LiveOpsRuntime {
  std::optional<std::string> Id;
  LiveOps::State State = LiveOps::State::NotStarted;
  // The stage of the current run.
  int Inner = 0;
  int Value = 0;
  // Earned but not yet shown by the icon.
  int Addend = 0;
  int LastSeenValue = 0;
  // MinDateTime when the live-op never ran.
  DateTime StartedAt = MinDateTime;

  LiveOpsRuntime() = default;
  // A new run of that variant, from now.
  explicit LiveOpsRuntime(std::string id);
  virtual ~LiveOpsRuntime() = default;

  bool HasStarted() const { return StartedAt != MinDateTime; }
  // Throws JsonError for what no run of the game leaves behind, such as a start later than now.
  virtual void Check(DateTime now) const;
  void Bind(JsonFields& field);
};

// Binds a date as ISO text, refusing what does not read as one.
void BindDate(JsonFields& field, std::string_view name, DateTime& date);
// How far behind a record's dates a clock may have been set and still find its runs: up to a year back a
// run waits for the clock, rather than lose what it holds.
inline constexpr auto MostClockSetBack = std::chrono::days(366);
// Throws JsonError for a date of the record further after now than that.
void CheckNotAhead(std::string_view name, DateTime date, DateTime now);

inline namespace ProgressServiceExtensions {

inline constexpr auto LiveOpsKey = "LiveOps";
inline std::string GetLiveOpsKey(const std::string& postfix) { return LiveOpsKey + postfix; }
// The largest record, a pass's, is under a kilobyte.
inline constexpr size_t MostLiveOpsRecordBytes = 64 * 1024;
// Throws a JsonError for a text too long to be a record.
void CheckLiveOpsText(const std::string& text);

// A stored record as its live-op reads it: within the size of any record, parsed, and checked against now.
// Throws a JsonError for one that no run leaves behind.
template <class T>
T ReadLiveOpsRecord(const std::string& text, DateTime now) {
  CheckLiveOpsText(text);
  T record = FromJsonText<T>(text);
  record.Check(now);
  return record;
}
// Why a live-op would refuse the record; none for one it reads.
template <class T>
std::optional<std::string> LiveOpsRecordFault(const std::string& text, DateTime now) {
  try {
    ReadLiveOpsRecord<T>(text, now);
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

// Empty when nothing is stored. A record that cannot be read throws a JsonError.
template <class T>
std::optional<T> GetLiveOpsValue(IProgressService& progress, const std::string& postfix) {
  const std::optional<std::string> text = progress.GetString(GetLiveOpsKey(postfix));
  if (!text || text->empty()) return std::nullopt;
  CheckLiveOpsText(*text);
  return FromJsonText<T>(*text);
}
template <class T>
void SetLiveOpsValue(IProgressService& progress, const T& value, const std::string& postfix) {
  progress.SetString(GetLiveOpsKey(postfix), ToJsonText(value));
}
void ClearLiveOpsValue(IProgressService& progress, const std::string& postfix);

}  // namespace ProgressServiceExtensions
}  // namespace Lexora::LiveOps
