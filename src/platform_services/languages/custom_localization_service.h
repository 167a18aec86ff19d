/*
 * Declares the localization service with a second language, its remotely adjustable settings, and
 * the step that loads the player's choices. The service has three sources of its own (the second
 * language, its switch and the tutorial's preview switch) and adds the inherited interface
 * language. The public locales and states are derived from these four. The loader runs as a
 * separate service so that the choices are read after the remote settings and the cloud restore.
 */
#pragma once

#include "framework/settings/remote_serializable.h"
#include "kit/views/i_ui_service.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "platform_services/languages/languages_analytics_module.h"
#include "platform_services/localization/localization_service.h"

namespace Lexora {

struct LanguagesSettingsRemoteModel {
  bool Enabled = true;
  // Empty when the document names no levels, which keeps the current list; a list that is present
  // but empty replaces it.
  std::optional<std::vector<int>> Levels;

  void Bind(JsonFields& field) {
    field("Enabled", Enabled);
    field("Levels", Levels);
  }
  void FromSettings(const LanguagesSettings& settings) { *this = {settings.Enabled, settings.Levels}; }
  void ToSettings(LanguagesSettings& settings) const {
    settings = {Enabled, Levels.value_or(settings.Levels)};
  }
};

class LanguagesSettingsSerializable
    : public RemoteSerializableBase<LanguagesSettings, LanguagesSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "LanguagesSettings"; }
};

class CustomLocalizationService : public LocalizationService, public ICustomLocalizationService {
 public:
  CustomLocalizationService(LocalizationSettings localization, std::shared_ptr<LanguagesSettings> settings,
                            ViewTemplate tutorialView)
      : LocalizationService(std::move(localization)),
        _languagesSettings(std::move(settings)),
        _tutorialView(std::move(tutorialView)) {}

  // Passes the progress service to the base class, whose own Construct this one hides.
  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService,
                 Ref<IAnalyticsService> analyticsService);

  Subject<int, int>& OnTutorialStep() override { return _tutorialStep; }
  // Read through the shared pointer at each call, so a change to the shared settings shows at the
  // next look.
  const LanguagesSettings& Settings() const override { return *_languagesSettings; }
  const ReactiveProperty<bool>& OverrideEnabled() const override { return _overrideEnabled; }
  const OptionalLocale& OverrideLocale() const override { return _overrideLocale; }
  const ReactiveProperty<LocaleModel>& ActiveLocale() const override { return _activeLocale; }
  const OptionalLocale& EnabledLocale() const override { return _enabledLocale; }
  const OptionalLocale& TutorialLocale() const override { return _tutorialLocale; }
  const ReactiveProperty<LanguageState>& State() const override { return _state; }
  const ReactiveProperty<LanguageState>& TutorialState() const override { return _tutorialState; }
  const Observable<>& OnLocaleRefreshRequested() const override { return _localeRefreshRequested; }

  void SetOverrideLocale(LocaleModel locale) override;
  void SetOverrideEnabled(bool enabled) override;
  // A preview for the tutorial: neither stored nor counted as using the real switch, so it leaves
  // the tutorial progress alone.
  void SetTutorialOverrideEnabled(bool enabled) override { _tutorialOverrideEnabled.SetValue(enabled); }
  // Raises the event and changes no state.
  void RequestLocaleRefresh() override { _localeRefreshRequested.OnNext(); }
  Task<> ShowTutorial(int level) override;

  // Takes both languages from the stored progress, and starts reporting them.
  void LoadChoices();

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;
  void OnRelease() override;

 private:
  void UpdateDerivedValues();

  std::shared_ptr<LanguagesSettings> _languagesSettings;
  ViewTemplate _tutorialView;
  Ref<IUIService> _uiService;
  Ref<IAnalyticsService> _analyticsService;
  // Exists from LoadChoices until release, so the languages set before then are not reported by
  // it.
  std::optional<LanguagesAnalyticsModule> _analyticsModule;
  Subject<int, int> _tutorialStep;
  Subject<> _localeRefreshRequested;
  // Has two ways to mean no second language: empty when none was found in the store, or a None
  // model without a Locale once the player has picked that. Check for both, as SetOverrideLocale
  // does.
  OptionalLocale _overrideLocale;
  ReactiveProperty<bool> _overrideEnabled;
  // Starts off in every run, as nothing stores it.
  ReactiveProperty<bool> _tutorialOverrideEnabled;

  // This and the four below are written by UpdateDerivedValues alone. A value set elsewhere would
  // be lost at the next change of a source.
  ReactiveProperty<LocaleModel> _activeLocale;
  OptionalLocale _enabledLocale;
  OptionalLocale _tutorialLocale;
  ReactiveProperty<LanguageState> _state;
  ReactiveProperty<LanguageState> _tutorialState;
};

// The loading screen needs its texts at once, but the remote settings and a cloud restore come later
// and have a say in the languages. This stands behind them in the service order.
class LanguageChoiceLoader : public Initializable, public virtual IService {
 public:
  explicit LanguageChoiceLoader(Ref<CustomLocalizationService> languages)
      : _languages(std::move(languages)) {}

 protected:
  Task<> OnInitializeAsync(CancellationToken) override {
    // The service must be initialized by now: its subscriptions carry the loaded choices on to the
    // derived values.
    _languages->LoadChoices();
    return {};
  }

 private:
  Ref<CustomLocalizationService> _languages;
};

}  // namespace Lexora
