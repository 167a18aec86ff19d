/*
 * Applies the player's haptics setting to the SDK and plays feedback, with a rate limit for scene
 * sources.
 */
#include "platform_services/haptics/haptic_service.h"

#include "engine/core/game_time.h"
#include "utility/platform/preferences_utility.h"

namespace Corvane {

Task<> HapticService::OnInitializeAsync(CancellationToken) {
  // On unless the player has stored otherwise, and with no feedback at start-up.
  SetHapticsActive(PreferencesUtility::GetHapticSettings(true), false);
  return {};
}

void HapticService::SetHapticsActive(bool active, bool playHapticOnOff) {
  _isHapticsActive = active;
  PreferencesUtility::SetHapticSettings(active);
  _haptics->SetEnabled(active);
  if (playHapticOnOff) _haptics->Play(active ? HapticType::Success : HapticType::Failure);
}

void HapticService::PlayHaptic(HapticType type) {
  if (_isHapticsActive) _haptics->Play(type);
}

void HapticSource::Play() {
  // Dropped calls do not restart the interval: with 0.5, a play at 10.0 drops one at 10.4 and lets
  // 10.5 through.
  if (limitRate && Time::Now() - _lastPlayTime < limitRateInterval) return;
  _lastPlayTime = Time::Now();
  _hapticService->PlayVibration(isDefaultVibration, specificHapticType);
}

}  // namespace Corvane
