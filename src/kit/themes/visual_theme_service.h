#pragma once

#include <map>
#include <string>

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "kit/themes/theme_data.h"

namespace Corvane {
class IProgressService;

inline namespace ProgressServiceExtensions {
// None when nothing, or a number that names no theme, is stored.
VisualThemeName GetVisualTheme(IProgressService& progress);
void SetVisualTheme(IProgressService& progress, VisualThemeName value);
}  // namespace ProgressServiceExtensions

namespace NativeSystemThemeModule {
inline constexpr const char* NativeClassName = "com.corvane.visualtheme.VisualThemeHelper";
bool IsDarkTheme();
}  // namespace NativeSystemThemeModule

class IVisualThemeService : public virtual IService {
 public:
  virtual const VisualThemeData& ThemeData() const = 0;
  virtual Task<> ChangeTheme(VisualThemeName name) = 0;
};

class VisualThemeService : public Initializable, public IVisualThemeService {
 public:
  // Every theme is read here: they are small, a broken one stops start-up, and a switch is instant.
  explicit VisualThemeService(const VisualThemesConfig& themesConfig);

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService) { _progressService = std::move(progressService); }

  const VisualThemeData& ThemeData() const override { return _themes.at(_current); }
  Task<> ChangeTheme(VisualThemeName name) override;

  // For components that are not injected. Null while no theme is loaded.
  static const Observable<>& OnThemeChanged();
  static const VisualThemeData* GetThemeData();
  static const IThemeObject* GetThemeObject(const std::string& key);

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  Ref<IProgressService> _progressService;
  std::map<VisualThemeName, VisualThemeData> _themes;
  VisualThemeName _current = VisualThemeName::None;
};

}  // namespace Corvane
