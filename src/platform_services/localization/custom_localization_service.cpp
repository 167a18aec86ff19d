/*
 * Adds a second, foreign language on top of the player's own. Four sources, the own locale, the
 * foreign one and the two switches for game and tutorial, feed one update that recomputes every
 * derived value. The setters save to the progress service as well as changing the sources.
 */
#include "platform_services/localization/custom_localization_service.h"

#include "platform_services/localization/language_keys.h"

namespace Lexora {
namespace {
Ref<ICustomLocalizationService> s_instance;
}

Ref<ICustomLocalizationService> ICustomLocalizationService::Instance() { return s_instance; }

Task<> CustomLocalizationService::OnInitializeAsync(CancellationToken token) {
  co_await LocalizationService::OnInitializeAsync(token);
  if (Settings().Enabled)
    _overrideLocale.SetValue(FindLocale(GetLanguageOverride(*_progressService, LocaleModel::NoneName)));
  // A saved switch counts only together with a locale that was found. If the feature is off or the
  // saved language is no longer available, the override starts disabled.
  _overrideEnabled.SetValue(_overrideLocale.Value() && HasOverride(*_progressService));

  const auto update = [this] { UpdateDerivedValues(); };
  _disposables += Locale().Subscribe(update);
  _disposables += _overrideLocale.Subscribe(update);
  _disposables += _overrideEnabled.Subscribe(update);
  _disposables += _tutorialOverrideEnabled.Subscribe(update);
  // Set last, so Instance() returns null until the values are ready. An OverrideLocalizedString
  // created earlier does not follow this service.
  s_instance = this;
}

void CustomLocalizationService::OnRelease() { s_instance = nullptr; }

// Each value reads its sources afresh, since a subscriber of the one before may have changed them.
void CustomLocalizationService::UpdateDerivedValues() {
  const auto foreignWhile = [this](const ReactiveProperty<bool>& on) {
    return on.Value() ? _overrideLocale.Value() : std::nullopt;
  };
  // With English as own and French as foreign, switching on makes both active and enabled French.
  // Switching off makes active English and leaves enabled empty. The tutorial value depends on its
  // own switch alone.
  _activeLocale.SetValue(foreignWhile(_overrideEnabled).value_or(Locale().Value()));
  _enabledLocale.SetValue(foreignWhile(_overrideEnabled));
  _tutorialLocale.SetValue(foreignWhile(_tutorialOverrideEnabled));
  _state.SetValue({Locale().Value(), _overrideLocale.Value(), _overrideEnabled.Value()});
  _tutorialState.SetValue({Locale().Value(), _overrideLocale.Value(), _tutorialOverrideEnabled.Value()});
}

void CustomLocalizationService::SetOverrideLocale(LocaleModel locale) {
  const Preferences::Batch batch;
  const std::optional<LocaleModel>& current = _overrideLocale.Value();
  // Going from no language to a first one starts with the switch off, while replacing one language
  // by another keeps the switch as it is. This has to be checked before SetValue, because current
  // refers to the property's own value.
  if (!current || !current->Locale) SetOverrideEnabled(false);
  SetLanguageOverride(*_progressService, locale.ShortName);
  _overrideLocale.SetValue(std::move(locale));
}

void CustomLocalizationService::SetOverrideEnabled(bool enabled) {
  const Preferences::Batch batch;
  SetOverride(*_progressService, enabled);
  _overrideEnabled.SetValue(enabled);
  // Setting the switch either way, even from SetOverrideLocale, moves the tutorial mark beyond the
  // steps count.
  SetLanguageTutorial(*_progressService, LanguageTutorialStepsCount + 1);
}

}  // namespace Lexora
