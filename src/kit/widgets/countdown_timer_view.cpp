/*
 * Turns a remaining time into text and keeps a label up to date with it on the system service's
 * tick. Initialize subscribes, shows a first value and hands back one handle that stops the
 * countdown and the clock beside it.
 */
#include "kit/widgets/countdown_timer_view.h"

#include <fmt/core.h>

#include "engine/assets/string_tables.h"
#include "framework/system/i_system_service.h"
#include "kit/widgets/decorations.h"

namespace Corvane {

std::string CountdownFormatUtility::Format(TimeSpan remaining) {
  // Rounds down, while Show tests the exact span: with 0.4 seconds left the label reads 00:00:00
  // and OnExpired still waits.
  const int64_t seconds = std::chrono::floor<std::chrono::seconds>(std::max(remaining, TimeSpan())).count();
  const int64_t hours = seconds / 3600;
  if (hours < 24) return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
  // The unit letters are the language's own; the clock form above reads alike everywhere.
  const StringTables* tables = Current<StringTables>::Find();
  // 90061 seconds are 25 hours, which give 1 day and 1 hour.
  const std::optional<std::string> format = tables ? tables->Find("UI", "countdown_days") : std::nullopt;
  return FormatText(format.value_or("{0}d {1}h"), {std::to_string(hours / 24), std::to_string(hours % 24)});
}

Subscription CountdownTimerView::Initialize(std::function<TimeSpan()> getRemainingTime,
                                            const ISystemService& systemService) {
  const auto refresh = [this, getRemainingTime] { Show(getRemainingTime()); };
  // The member holds the lasting reference, so replacing or clearing it leaves older handles with
  // nothing to stop.
  _subscription = std::make_shared<Subscription>(systemService.OnTick().Subscribe(refresh));
  // Weak, so that the handle of a replaced countdown cannot stop the new one.
  Subscription handle([weak = std::weak_ptr(_subscription)] {
    if (const auto subscription = weak.lock()) subscription->Dispose();
  });
  // Fills the label before the first tick. With no time left, an OnExpired that is already set
  // runs inside this call.
  refresh();
  if (!_clock) return handle;
  Subscription ticking = _clock->Initialize(systemService);
  return Subscription([handle = std::make_shared<Subscription>(std::move(handle)),
                       ticking = std::make_shared<Subscription>(std::move(ticking))] {
    handle->Dispose();
    ticking->Dispose();
  });
}

void CountdownTimerView::Show(TimeSpan remaining) {
  _text->SetText(CountdownFormatUtility::Format(remaining));
  if (remaining <= TimeSpan() && OnExpired) OnExpired();
}

}  // namespace Corvane
