#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

class ISystemService;
class ClockHandAnimation;

namespace CountdownFormatUtility {
// "1d 5h" from a day up, in the interface language's units, "23:59:59" below. A negative span counts as zero.
std::string Format(TimeSpan remaining);
}  // namespace CountdownFormatUtility

// Shows a remaining time and refreshes it every second, and ticks the clock beside it, if it has one.
class CountdownTimerView : public Component, public IDisposable {
 public:
  explicit CountdownTimerView(Ref<Text> text, Ref<ClockHandAnimation> clock = {})
      : _text(std::move(text)), _clock(std::move(clock)) {}

  // Replaces an earlier countdown. This one, and the clock, run until the result is disposed.
  Subscription Initialize(std::function<TimeSpan()> getRemainingTime, const ISystemService& systemService);
  void Dispose() override { _subscription = nullptr; }

  // Called on every refresh for as long as no time is left.
  std::function<void()> OnExpired;

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void Show(TimeSpan remaining);

  Ref<Text> _text;
  Ref<ClockHandAnimation> _clock;
  std::shared_ptr<Subscription> _subscription;
};

}  // namespace Corvane
