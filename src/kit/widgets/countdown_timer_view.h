#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

class ISystemService;

namespace CountdownFormatUtility {
// "1d 5h" from a day up, in the interface language's units, "23:59:59" below. A negative span counts as zero.
std::string Format(TimeSpan remaining);
}  // namespace CountdownFormatUtility

// Shows a remaining time and refreshes it every second.
class CountdownTimerView : public Component, public IDisposable {
 public:
  explicit CountdownTimerView(Ref<Text> text) : _text(std::move(text)) {}

  // Replaces an earlier countdown. This one runs until the result is disposed.
  Subscription Initialize(std::function<TimeSpan()> getRemainingTime, const ISystemService& systemService);
  void Dispose() override { _subscription = nullptr; }

  // Called on every refresh for as long as no time is left.
  std::function<void()> OnExpired;

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void Show(TimeSpan remaining);

  Ref<Text> _text;
  std::shared_ptr<Subscription> _subscription;
};

}  // namespace Corvane
