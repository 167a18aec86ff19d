/*
 * Keeps a second language beside the interface language and works out which one the puzzle's words
 * use. The choices live in the progress store and in reactive properties; a change to any source
 * property recomputes the derived ones. Initialization prepares the texts and subscriptions, and
 * LoadChoices later fills in the stored choices. The setters write the store first and the
 * property after, so subscribers find both in agreement.
 */
#include "platform_services/languages/custom_localization_service.h"

#include "platform_services/api/language_keys.h"
#include "platform_services/languages/language_view_model.h"

namespace Lexora {
namespace {
// Set once initialization is through and dropped on release; Instance() gives an empty reference
// outside that time.
Ref<ICustomLocalizationService> s_instance;
}

Ref<ICustomLocalizationService> ICustomLocalizationService::Instance() { return s_instance; }

void CustomLocalizationService::Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService,
                                          Ref<IAnalyticsService> analyticsService) {
  LocalizationService::Construct(std::move(progressService));
  _uiService = std::move(uiService);
  _analyticsService = std::move(analyticsService);
}

Task<> CustomLocalizationService::OnInitializeAsync(CancellationToken token) {
  // Held from the first selection on, so that the stored second language's texts need no second reading.
  const std::string stored = GetLanguageOverride(*_progressService, LocaleModel::NoneName);
  for (const Engine::Locale& locale : StringTables::Get().Locales()) {
    if (LocaleModel::ShortNameOf(locale) == stored) StringTables::Get().SetSecond(locale.code);
  }
  co_await LocalizationService::OnInitializeAsync(token);
  // A subscription also replays the current value, so the derived values are filled in here,
  // before any change.
  const auto update = [this] { UpdateDerivedValues(); };
  _disposables += Locale().Subscribe(update);
  _disposables += _overrideLocale.Subscribe(update);
  _disposables += _overrideEnabled.Subscribe(update);
  _disposables += _tutorialOverrideEnabled.Subscribe(update);
  s_instance = this;
}

void CustomLocalizationService::LoadChoices() {
  SelectSavedLocale();
  if (Settings().Enabled) {
    const std::optional<LocaleModel> stored =
        FindLocale(GetLanguageOverride(*_progressService, LocaleModel::NoneName));
    StringTables::Get().SetSecond(stored ? stored->Code() : "");
    _overrideLocale.SetValue(stored);
  } else {
    // The second language set during initialization is dropped when the feature turns out to be
    // off. The stored choice remains for a later run.
    StringTables::Get().SetSecond("");
  }
  // Must follow the override locale: a stored switch without a language to switch to counts as
  // off.
  _overrideEnabled.SetValue(_overrideLocale.Value() && HasOverride(*_progressService));
  // Created after the values above are loaded, as it is handed this service to work with.
  _analyticsModule.emplace(*this, _analyticsService);
}

void CustomLocalizationService::OnRelease() {
  s_instance = nullptr;
  // The module was given a reference to this service, so it must not outlive it.
  _analyticsModule.reset();
}

// Each value reads its sources afresh, since a subscriber of the one before may have changed them.
void CustomLocalizationService::UpdateDerivedValues() {
  // The second language while the given switch is on, otherwise nothing.
  const auto foreignWhile = [this](const ReactiveProperty<bool>& on) {
    return on.Value() ? _overrideLocale.Value() : std::nullopt;
  };
  // With English as interface language and German as second, the switch on gives German here and
  // in the enabled locale; off gives English here and an empty enabled locale.
  _activeLocale.SetValue(foreignWhile(_overrideEnabled).value_or(Locale().Value()));
  _enabledLocale.SetValue(foreignWhile(_overrideEnabled));
  _tutorialLocale.SetValue(foreignWhile(_tutorialOverrideEnabled));
  _state.SetValue({Locale().Value(), _overrideLocale.Value(), _overrideEnabled.Value()});
  _tutorialState.SetValue({Locale().Value(), _overrideLocale.Value(), _tutorialOverrideEnabled.Value()});
}

void CustomLocalizationService::SetOverrideLocale(LocaleModel locale) {
  const Preferences::Batch batch;
  const std::optional<LocaleModel>& current = _overrideLocale.Value();
  // Coming from no second language, the switch starts off, whatever was stored. This must precede
  // the new locale, or its subscribers could see it switched on. It also ends the tutorial, as any
  // use of the switch does.
  if (!current || !current->Locale) SetOverrideEnabled(false);
  SetLanguageOverride(*_progressService, locale.ShortName);
  // Before anyone hears of it, so that its texts are there to be shown.
  StringTables::Get().SetSecond(locale.Code());
  _overrideLocale.SetValue(std::move(locale));
}

void CustomLocalizationService::SetOverrideEnabled(bool enabled) {
  const Preferences::Batch batch;
  SetOverride(*_progressService, enabled);
  _overrideEnabled.SetValue(enabled);
  // Stores 4, past the last step, so ShowTutorial never finds the tutorial due again while that
  // value stands.
  SetLanguageTutorial(*_progressService, LanguageTutorialStepsCount + 1);
}

Task<> CustomLocalizationService::ShowTutorial(int level) {
  // The level must be listed, steps must be left, and the tutorial must not have been shown on
  // this level already. With Levels {5} and stored step 0, level 5 is due unless it is the one
  // recorded; an empty list shows nothing.
  const bool isDue = Settings().Enabled && std::ranges::count(Settings().Levels, level) > 0 &&
                     GetLanguageTutorial(*_progressService) < LanguageTutorialStepsCount &&
                     GetTutorialShownOnLevel(*_progressService) != level;
  if (!isDue) co_return;

  const auto model = std::make_shared<LanguageUIViewModel>();
  const CompletionSource<> finalized;
  // Before the popup opens: the player can answer while it is still fading in.
  _disposables += model->OnFinalized().Subscribe([finalized] { finalized.TrySetResult(); });
  // Steps are passed on together with the level, which the view model does not get.
  _disposables += model->OnStep.Subscribe([this, level](int index) { _tutorialStep.OnNext(level, index); });
  co_await _uiService->OpenViewAsync(_tutorialView, model);
  // A declined open is never answered.
  if (_uiService->TryGetView(*model)) co_await finalized.GetTask();
}

}  // namespace Lexora
