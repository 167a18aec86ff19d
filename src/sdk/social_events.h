#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "sdk/text_parameters.h"

namespace Sdk {

// The social network's app-events SDK.
class ISocialEvents : public virtual Engine::Object {
 public:
  static constexpr auto CurrencyParameter = "fb_currency";

  virtual bool IsInitialized() const = 0;
  // `onHide` hears false while the SDK covers the game, and true when the game shows again.
  virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const TextParameters& parameters) = 0;
  virtual void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) = 0;
};

}  // namespace Sdk
