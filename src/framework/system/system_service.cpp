/*
 * Turns engine callbacks and frame time into the application's signals. Focus changes travel from
 * the callbacks node to SystemService, which derives new sessions from the gaps between them;
 * frame time is summed into one-second ticks. A change to the remote settings stores the offline
 * flags that CanPlayOffline later consults.
 */
#include "framework/system/system_service.h"

#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "framework/progress/monetisation_keys.h"
#include "framework/system/game_start_settings.h"

namespace Corvane {

void EngineCallbacksService::OnCreate() {
  Own(Application::OnFocusChanged().Subscribe([this](bool focused) {
    OnApplicationFocusChanged.OnNext(focused);
    OnApplicationFocusChangedAction.OnNext(focused);
  }));
}

SystemService::SystemService(std::shared_ptr<GameStartSettings> staticSettings,
                             std::shared_ptr<SystemSettings> systemSettings)
    : _staticSettings(std::move(staticSettings)), _systemSettings(std::move(systemSettings)) {}

Task<> SystemService::OnInitializeAsync(CancellationToken) {
  // The node outlives scene loads, so a repeated initialisation uses the one it has instead of
  // adding another.
  if (!_engineCallbackService) {
    _engineCallbackService =
        Stage::Get().CreatePersistentRoot("EngineCallbacksService").Add<EngineCallbacksService>();
  }
  _disposables += _engineCallbackService->OnApplicationFocusChangedAction.Subscribe(
      [this](bool focused) { OnFocusChanged(focused); });
  // Only a broadcast after this point stores the flags; initialisation itself writes nothing.
  _disposables += _systemSettings->OnDataChanged.Subscribe([this] { StoreOfflineFlags(); });
  return {};
}

void SystemService::OnFocusChanged(bool focused) {
  const DateTime now = Clock::UtcNow();
  // The gap runs from the previous focus change, normally the loss of focus. It must exceed the
  // interval: with an interval of 30, a return after 30 seconds raises nothing and one after 31
  // starts a session.
  if (focused && TotalSeconds(now - _sessionTimeStamp) > _systemSettings->SessionInterval)
    _sessionStarted.OnNext();
  // Updated on loss as well as on return, and only after the comparison, which needs the old
  // stamp.
  _sessionTimeStamp = now;
}

void SystemService::Tick() {
  // A long frame raises several ticks and the remainder is carried over: 0.4 left over plus a
  // frame of 2.0 makes 2.4, so two ticks are raised and 0.4 stays.
  for (_elapsed += Time::DeltaTime(); _elapsed >= 1; _elapsed -= 1) _secondTick.OnNext();
}

// Stored, because the rule matters most on a start that cannot reach the remote settings.
void SystemService::StoreOfflineFlags() const {
  const Preferences::Batch batch;
  SetPlayOffline(*_progressService, _systemSettings->PlayOfflineForPayers);
  SetPlayOfflineNoAds(*_progressService, _systemSettings->PlayOfflineNoAds);
}

bool SystemService::CanPlayOffline() const {
  IProgressService& progress = *_progressService;
  // Each offline setting counts only together with its own player state, payer or ads disabled.
  // IgnoreConnection needs neither.
  return (GetPlayOffline(progress, _systemSettings->PlayOfflineForPayers) && GetIsPayer(progress)) ||
         (GetPlayOfflineNoAds(progress, _systemSettings->PlayOfflineNoAds) && GetAdsDisabled(progress)) ||
         _staticSettings->IgnoreConnection;
}

}  // namespace Corvane
