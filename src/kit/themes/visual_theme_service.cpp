/*
 * Loads the configured themes up front, keeps the chosen one in the progress data and tells
 * listeners when it changes. Start-up takes the stored theme, or else follows the device's dark
 * mode. Later changes come through ChangeTheme, called directly or after a write to the stored
 * value. The static lookups go through a file-wide instance, which is set during initialization
 * and cleared on release.
 */
#include "kit/themes/visual_theme_service.h"

#include "engine/platform/device.h"
#include "framework/progress/key.h"

namespace Corvane {
namespace {

// The name under which the choice is saved; another name would lose the choices already stored.
constexpr Key<int> VisualTheme{"VisualThemeName"};

Ref<VisualThemeService> instance;
// Separate from the service, so components can subscribe before it exists and stay subscribed
// after its release.
Subject<> themeChanged;

}  // namespace

VisualThemeName ProgressServiceExtensions::GetVisualTheme(IProgressService& progress) {
  const auto stored = static_cast<VisualThemeName>(VisualTheme.Get(progress));
  return IsDefined(stored) ? stored : VisualThemeName::None;
}

void ProgressServiceExtensions::SetVisualTheme(IProgressService& progress, VisualThemeName value) {
  VisualTheme.Set(progress, static_cast<int>(value));
}

bool NativeSystemThemeModule::IsDarkTheme() { return Application::IsDarkMode(); }

VisualThemeService::VisualThemeService(const VisualThemesConfig& themesConfig) {
  // A theme listed twice keeps its first entry.
  for (const auto& theme : themesConfig.Themes)
    _themes.emplace(theme.ThemeName, VisualThemeData::Load(theme.Column));
}

Task<> VisualThemeService::OnInitializeAsync(CancellationToken) {
  // Set before the first ChangeTheme, whose listeners look the theme up through it.
  instance = this;
  // A cloud restore brings its theme in after this service has started.
  _disposables += _progressService->IntValuesDictionary().OnSetValue().Subscribe(
      [this](const std::string& key, int value) {
        const auto name = static_cast<VisualThemeName>(value);
        // This task is not awaited, so numbers without a loaded theme are filtered out here rather
        // than left to throw in ChangeTheme.
        if (key == VisualTheme.Name() && _themes.contains(name)) ChangeTheme(name).Forget();
      });
  const VisualThemeName stored = GetVisualTheme(*_progressService);
  if (stored != VisualThemeName::None) return ChangeTheme(stored);
  return ChangeTheme(NativeSystemThemeModule::IsDarkTheme() ? VisualThemeName::Dark : VisualThemeName::Light);
}

void VisualThemeService::OnRelease() { instance = nullptr; }

Task<> VisualThemeService::ChangeTheme(VisualThemeName name) {
  if (!_themes.contains(name)) throw std::invalid_argument("There is no theme " + NameOf(name));
  // Switched before the write below, which can come back through the subscription as a change to
  // the same theme and has to end here. Listeners are told last, when lookups already give the new
  // theme.
  if (std::exchange(_current, name) == name) co_return;
  SetVisualTheme(*_progressService, name);
  themeChanged.OnNext();
}

const Observable<>& VisualThemeService::OnThemeChanged() { return themeChanged; }

const VisualThemeData* VisualThemeService::GetThemeData() {
  // Until the first change the current theme is None, for which ThemeData would normally find no
  // entry and throw.
  return instance && instance->_current != VisualThemeName::None ? &instance->ThemeData() : nullptr;
}

const IThemeObject* VisualThemeService::GetThemeObject(const std::string& key) {
  const VisualThemeData* data = GetThemeData();
  return data && data->ThemeObjects.contains(key) ? &data->ThemeObjects.at(key) : nullptr;
}

}  // namespace Corvane
