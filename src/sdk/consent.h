#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"

namespace Sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The form leaves the player's answer in the preferences, under the IAB TCF v2 names.
namespace Tcf {
// One '0' or '1' per purpose, purpose 1 first.
inline constexpr auto PurposeConsents = "IABTCF_PurposeConsents";
inline constexpr auto GdprApplies = "IABTCF_gdprApplies";
}  // namespace Tcf

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  // With any, the SDK runs in its debug mode, without a debug geography.
  std::vector<std::string> testDeviceHashedIds;
};

// The consent-management SDK. A step that goes wrong fails its task.
class IConsent : public virtual Engine::Object {
 public:
  virtual Engine::Task<> UpdateAsync(ConsentRequest request) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual Engine::Task<> LoadFormAsync() = 0;
  // Ends when the player has dismissed the loaded form.
  virtual Engine::Task<> ShowFormAsync() = 0;
};

}  // namespace Sdk
