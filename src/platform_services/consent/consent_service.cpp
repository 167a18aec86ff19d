/*
 * Runs the consent flow and turns its outcome into the personalization and area flags. Gathering
 * can fail at any step without stopping start-up: the failure becomes a log text, and the flags
 * are then read from the SDK's status and the stored consent. Resolution is published last,
 * because other services wait for it and then read the flags at once.
 */
#include "platform_services/consent/consent_service.h"

#include <algorithm>
#include <array>

#include "engine/async/waits.h"
#include "engine/platform/preferences.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

// TCF purposes 1 to 4, 7, 9 and 10.
constexpr std::array<size_t, 7> PurposeIndices = {0, 1, 2, 3, 6, 8, 9};
// For the steps that wait on the network; the player takes as long as they like.
constexpr float RequestTimeoutSeconds = 10;

}  // namespace

bool ConsentService::ArePurposesGranted(std::string_view purposeConsents) {
  return std::ranges::all_of(PurposeIndices, [&](size_t index) {
    // Purpose n stands at index n - 1. "1111001011" passes, as the zeros at indices 4, 5 and 7 are
    // not asked for. A text too short to reach index 9, the empty one included, counts as a
    // refusal.
    return index < purposeConsents.size() && purposeConsents[index] == '1';
  });
}

Task<> ConsentService::OnInitializeAsync(CancellationToken) {
  if (_settings->EnableUmp) {
    Log::Info("[Consent] Fetching UMP consent");
    const std::string outcome = co_await GatherAsync();
    Log::Info("[Consent] {}", outcome);
    ReadConsentState();
  }
  // Set even when gathering failed or is switched off, or those waiting for it would never go on.
  _isResolved.SetValue(true);
}

Task<std::string> ConsentService::GatherAsync() {
  // Names the step under way, so it must change before each new step for the one catch below to
  // report the right one.
  std::string failure = "UMP update failed: ";
  try {
    co_await WithTimeout(_sdk->UpdateAsync({_settings->IsForFamily, _settings->TestDeviceHashedIds}),
                         RequestTimeoutSeconds);
    if (_sdk->Status() != Sdk::ConsentStatus::Required) co_return "Consent already resolved or not required";
    failure = "Failed to load consent form: ";
    co_await WithTimeout(_sdk->LoadFormAsync(), RequestTimeoutSeconds);
    failure = "Failed to show consent form: ";
    // No time limit here, since this waits for the player.
    co_await _sdk->ShowFormAsync();
    co_return "Consent form shown";
  } catch (const std::exception& error) {
    co_return failure + error.what();
  }
}

void ConsentService::ReadConsentState() {
  using enum Sdk::ConsentStatus;
  const Sdk::ConsentStatus status = _sdk->Status();
  const int gdprApplies = Preferences::Get().GetInt(Sdk::Tcf::GdprApplies);

  // A failed update leaves the status unknown, and must not undo an earlier refusal.
  if (status == NotRequired || (status == Unknown && gdprApplies != 1)) {
    _isPersonalized.SetValue(true);
    _isEurArea.SetValue(false);
    Log::Info("[Consent] isPersonalized=True, isEurArea=False");
    return;
  }
  // Reached with an unknown status only if GDPR is stored as applying; the purposes kept on the
  // device then decide.
  const std::string purposes = Preferences::Get().GetString(Sdk::Tcf::PurposeConsents);
  _isEurArea.SetValue(gdprApplies == 1);
  _isPersonalized.SetValue(ArePurposesGranted(purposes));
  Log::Info("[Consent] isPersonalized={}, isEurArea={}, gdpr={}, purposes={}",
            BoolText(_isPersonalized.Value()), BoolText(_isEurArea.Value()), gdprApplies, purposes);
}

}  // namespace Corvane
