/*
 * Carries out what the player does in the settings popup by calling the sound, haptic, theme,
 * purchase, cloud save and level services. Construct stores the services and fills the two
 * observable values, the cloud save state and the player info, before the view reads them. After
 * that the view calls one method per control, and changes flow back through those values. Restart
 * and quit also close the popup.
 */
#include "screens/settings/settings_popup_view_model.h"

#include "engine/platform/device.h"
#include "framework/progress/progress_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/themes/visual_theme_service.h"
#include "monetisation/api/i_iap_service.h"
#include "player_data/api/i_cloud_save_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_patch_service.h"
#include "screens/api/language_popup_view.h"

namespace Lexora {

void SettingsPopupUIViewModel::Construct(Ref<Container> container, Ref<IUIService> uiService,
                                         Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                                         Ref<ICustomLocalizationService> localizationService,
                                         Ref<IIapService> iapService, Ref<ICloudSaveService> cloudSaveService,
                                         Ref<IProgressService> progressService,
                                         Ref<IPatchService> patchService,
                                         Ref<IVisualThemeService> visualThemeService) {
  PopupViewModel::Construct(std::move(uiService), std::move(hapticService));
  _audioService = std::move(audioService);
  _localizationService = std::move(localizationService);
  _iapService = std::move(iapService);
  _cloudSaveService = std::move(cloudSaveService);
  _progressService = std::move(progressService);
  _visualThemeService = std::move(visualThemeService);
  // Resolved from the container only for a popup over a level, so Type has to be set before
  // Construct runs. Otherwise the reference stays empty, which restart and quit test for.
  if (Type == SettingsType::Game) _levelExecutionCoreSystem = container->Resolve<ILevelExecutionCoreSystem>();

  _isCloudSaveEnabled.SetValue(_cloudSaveService->IsEnabled());
  _playerInfo.SetValue(BuildPlayerInfoString());
  // The id hash can change while the popup is open, so the text is built again at each update.
  _disposables +=
      patchService->IdsUpdated().Subscribe([this] { _playerInfo.SetValue(BuildPlayerInfoString()); });
}

SettingsPopupUIViewModel::SystemInfo SettingsPopupUIViewModel::GetSystemInfo() const {
  return {_audioService->SoundsMode(), _audioService->MusicMode(), _hapticService->IsHapticsActive()};
}

VisualThemeName SettingsPopupUIViewModel::GetCurrentVisualTheme() const {
  return GetVisualTheme(*_progressService);
}

std::string SettingsPopupUIViewModel::BuildPlayerInfoString() const {
  // A missing hash and an empty one both give an empty text, so the "DeviceId: " prefix never
  // stands alone.
  const std::string hash = _progressService->GetString(IPatchService::DeviceIdHashProgressKey).value_or("");
  return hash.empty() ? "" : "DeviceId: " + hash;
}

void SettingsPopupUIViewModel::CopyPlayerInfoToClipboard() const {
  Application::CopyToClipboard(_playerInfo.Value());
}

void SettingsPopupUIViewModel::OnSoundsPressed(bool isOn) {
  PlayLightHaptic();
  _audioService->ChangeSoundsMode(isOn, false);
}

void SettingsPopupUIViewModel::OnMusicPressed(bool isOn) {
  PlayLightHaptic();
  _audioService->ChangeMusicMode(isOn, false);
}

void SettingsPopupUIViewModel::OnHapticsPressed(bool isOn) { _hapticService->SetHapticsActive(isOn, false); }

void SettingsPopupUIViewModel::OnThemeChanged(bool isOn) {
  _visualThemeService->ChangeTheme(isOn ? VisualThemeName::Dark : VisualThemeName::Light).Forget();
}

// Turning off is done at once. Turning on shows the switch as on straight away, then lets the
// service's real state decide when the task ends: if enabling fails and the service is still off,
// the value returns to false.
Task<> SettingsPopupUIViewModel::OnCloudSaveToggled(bool isOn) {
  PlayLightHaptic();
  if (!isOn) _cloudSaveService->Disable();
  _isCloudSaveEnabled.SetValue(isOn);
  if (!isOn) co_return;

  const Task<CloudSaveOperationResult> enabling = _cloudSaveService->EnableAsync();
  // Also when it throws: the switch must not stay on for nothing.
  enabling.WhenDone([self = Ref(this)] {
    if (self) self->_isCloudSaveEnabled.SetValue(self->_cloudSaveService->IsEnabled());
  });
  // Awaited after the callback is attached, so that a failure still reaches the caller of this
  // task.
  co_await enabling;
}

void SettingsPopupUIViewModel::OnRestorePressed() {
  PlayLightHaptic();
  _iapService->RestoreProducts();
}

// A level that ended under the popup, as the debug autoplay can make it, is not restarted or left
// again: the popup only closes.
void SettingsPopupUIViewModel::OnRestartPressed() {
  PlayLightHaptic();
  if (_levelExecutionCoreSystem) _levelExecutionCoreSystem->RestartLevel(false);
  OnClosePressed();
}

// Without a level system the exit is skipped, but the haptic plays and the popup closes as usual.
void SettingsPopupUIViewModel::OnQuitPressed() {
  PlayLightHaptic();
  if (_levelExecutionCoreSystem) _levelExecutionCoreSystem->ExitLevel(LevelEndReason::Quit);
  OnClosePressed();
}

// The new popup gets its own view model, and the type given to it decides whether it edits the
// player's language or the second one.
void SettingsPopupUIViewModel::OnLanguagePressed(ViewTemplate languagePopup, LocaleType localeType) {
  PlayLightHaptic();
  _uiService->OpenViewAsync(std::move(languagePopup), std::make_shared<LanguagePopupUIViewModel>(localeType))
      .Forget();
}

}  // namespace Lexora
