#include "liveops/api/live_ops_runtime.h"

#include "framework/progress/progress_keys.h"

namespace Lexora::LiveOps {

LiveOpsRuntime::LiveOpsRuntime(std::string id)
    : Id(std::move(id)), State(LiveOps::State::Active), StartedAt(Clock::UtcNow()) {}

void LiveOpsRuntime::Bind(JsonFields& field) {
  field.Nullable("Id", Id);
  field("State", State);
  if (field.IsReading() && !IsDefined(State)) throw JsonError("State is out of range");
  field("Inner", Inner);
  field("Value", Value);
  field("Addend", Addend);
  field("LastSeenValue", LastSeenValue);
  BindDate(field, "StartedAt", StartedAt);
}

void BindDate(JsonFields& field, std::string_view name, DateTime& date) {
  std::string text = FormatIso(date);
  field(name, text);
  if (!field.IsReading()) return;
  const std::optional<DateTime> parsed = ParseIso(text);
  date = parsed ? *parsed : throw JsonError(std::string(name) + " is no date");
}

inline namespace ProgressServiceExtensions {
void ClearLiveOpsValue(IProgressService& progress, const std::string& postfix) {
  DeleteString(progress, GetLiveOpsKey(postfix));
}
}  // namespace ProgressServiceExtensions

}  // namespace Lexora::LiveOps
