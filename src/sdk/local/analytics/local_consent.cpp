/*
 * Plays the part of a consent service: UpdateAsync works out the status, and ShowFormAsync asks
 * the player and stores the answer in Preferences. The next update looks for that stored answer,
 * so the two methods are tied by the key as well as by _status.
 */
#include "sdk/local/analytics/local_consent.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {
namespace {
constexpr size_t PurposeCount = 11;
}  // namespace

// Being offline fails every step that calls this, whatever the mode.
void LocalConsent::FailIn(const std::string& mode) const {
  if (Mode() == mode || !Application::IsOnline())
    throw std::runtime_error("The consent server cannot be reached");
}

Task<> LocalConsent::UpdateAsync(ConsentRequest request) {
  Record("Update",
         Args()("underAge", request.tagForUnderAgeOfConsent)("testDevices", request.testDeviceHashedIds));
  return Answer([this] {
    FailIn("fail");
    // Only the presence of the key counts, so a stored refusal also gives Obtained.
    const bool answered = Preferences::Get().HasKey(Tcf::PurposeConsents);
    _status = answered         ? ConsentStatus::Obtained
              : Mode() == "ok" ? ConsentStatus::NotRequired
                               : ConsentStatus::Required;
  });
}

Task<> LocalConsent::LoadFormAsync() {
  Record("LoadForm");
  return Answer([this] { FailIn("fail_load"); });
}

Task<> LocalConsent::ShowFormAsync() {
  Record("ShowForm");
  // A form that has been loaded needs nothing more from the service, silent or not.
  co_await NextFrame();
  // Thrown before the dialog opens, so a failed form stores nothing and leaves the status alone.
  FailIn("fail_show");

  const bool agreed = co_await AskAsync("Your privacy",
                                        "May we and our partners use data from this device to personalise "
                                        "ads and to measure how the game is played?",
                                        "Consent", "Do not consent");

  Preferences::Get().SetInt(Tcf::GdprApplies, 1);
  // One character for each purpose: agreeing stores eleven '1's, refusing eleven '0's.
  Preferences::Get().SetString(Tcf::PurposeConsents, std::string(PurposeCount, agreed ? '1' : '0'));
  Preferences::Get().Flush();
  _status = ConsentStatus::Obtained;
}

}  // namespace Sdk
