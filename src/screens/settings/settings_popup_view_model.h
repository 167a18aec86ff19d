#pragma once

#include <string>

#include "platform_services/api/i_custom_localization_service.h"
#include "screens/api/popup_view_model.h"
#include "screens/api/settings_type.h"

namespace Corvane {
class IAudioService;
class ICloudSaveService;
class IIapService;
class IProgressService;
class IVisualThemeService;
enum class VisualThemeName;
}  // namespace Corvane

namespace Lexora {

class IPatchService;
class ILevelExecutionCoreSystem;

// Every switch takes effect at once.
class SettingsPopupUIViewModel : public PopupViewModel, public IDisposable {
 public:
  struct SystemInfo {
    bool sounds;
    bool music;
    bool haptics;
  };
  explicit SettingsPopupUIViewModel(SettingsType type) : Type(type) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<IUIService> uiService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService, Ref<ICustomLocalizationService> localizationService,
                 Ref<IIapService> iapService, Ref<ICloudSaveService> cloudSaveService,
                 Ref<IProgressService> progressService, Ref<IPatchService> patchService,
                 Ref<IVisualThemeService> visualThemeService);
  void Dispose() override { _disposables.Dispose(); }

  const SettingsType Type;
  const ReactiveProperty<bool>& IsCloudSaveEnabled() const { return _isCloudSaveEnabled; }
  const ReactiveProperty<std::string>& PlayerInfo() const { return _playerInfo; }
  const ReactiveProperty<LocaleModel>& Locale() const { return _localizationService->Locale(); }
  const ICustomLocalizationService::OptionalLocale& OverrideLocale() const {
    return _localizationService->OverrideLocale();
  }
  const Lexora::LanguagesSettings& LanguagesSettings() const { return _localizationService->Settings(); }
  SystemInfo GetSystemInfo() const;
  VisualThemeName GetCurrentVisualTheme() const;
  std::string BuildPlayerInfoString() const;

  void CopyPlayerInfoToClipboard() const;
  void OnSoundsPressed(bool isOn);
  void OnMusicPressed(bool isOn);
  void OnHapticsPressed(bool isOn);
  void OnThemeChanged(bool isOn);
  Task<> OnCloudSaveToggled(bool isOn);
  void OnRestorePressed();
  void OnRestartPressed();
  void OnQuitPressed();
  void OnLanguagePressed(ViewTemplate languagePopup, LocaleType localeType);

 private:
  ReactiveProperty<bool> _isCloudSaveEnabled;
  ReactiveProperty<std::string> _playerInfo;
  Ref<IAudioService> _audioService;
  Ref<ICustomLocalizationService> _localizationService;
  Ref<IIapService> _iapService;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IProgressService> _progressService;
  Ref<IVisualThemeService> _visualThemeService;
  DisposableBag _disposables;
};

}  // namespace Lexora
