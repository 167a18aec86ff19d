#include "liveops/api/live_ops_runtime.h"

#include <fmt/format.h>

#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_base.h"

namespace Lexora::LiveOps {

LiveOpsRuntime::LiveOpsRuntime(std::string id)
    : Id(std::move(id)), State(LiveOps::State::Active), StartedAt(Clock::UtcNow()) {}

void LiveOpsRuntime::Bind(JsonFields& field) {
  field.Nullable("Id", Id);
  // Every record the game writes says whether its run goes on; without it the run would silently stop.
  field.Required("State", State);
  if (field.IsReading() && !IsDefined(State)) throw JsonError("State is out of range");
  field("Inner", Inner);
  field("Value", Value);
  field("Addend", Addend);
  field("LastSeenValue", LastSeenValue);
  BindDate(field, "StartedAt", StartedAt);
}

void LiveOpsRuntime::Check(DateTime now) const { CheckNotAhead("StartedAt", StartedAt, now); }

void CheckNotAhead(std::string_view name, DateTime date, DateTime now) {
  // Beyond that the run would wait for a time that, for the player, never comes.
  if (date > AddClamped(now, MostClockSetBack))
    throw JsonError(fmt::format("{} {} lies ahead of now", name, FormatIso(date)));
}

void BindDate(JsonFields& field, std::string_view name, DateTime& date) {
  std::string text = FormatIso(date);
  field(name, text);
  if (!field.IsReading()) return;
  const std::optional<DateTime> parsed = ParseIso(text);
  date = parsed ? *parsed : throw JsonError(std::string(name) + " is no date");
}

inline namespace ProgressServiceExtensions {
void CheckLiveOpsText(const std::string& text) {
  if (text.size() > MostLiveOpsRecordBytes)
    throw JsonError(fmt::format("the record is {} bytes, more than any run keeps", text.size()));
}

void ClearLiveOpsValue(IProgressService& progress, const std::string& postfix) {
  DeleteString(progress, GetLiveOpsKey(postfix));
}
}  // namespace ProgressServiceExtensions

}  // namespace Lexora::LiveOps
