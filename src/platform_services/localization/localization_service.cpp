/*
 * Loads the available locales, sorts them and selects the one to start with, then keeps the
 * selection, the string tables and the saved choice in step. Initialization has to fill the list
 * before a locale can be found in it.
 */
#include "platform_services/localization/localization_service.h"

#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"

namespace Corvane {

// The name is resolved at the time of the call, so a kept copy stays in the language selected
// then.
LocaleModel LocaleModel::None() {
  return {NoneName, std::nullopt,
          LocalizationService::GetLocalizedString(LocalizationConstants::UITable, "none")};
}

std::string LocalizationService::GetLanguageLocalizedName(const std::string& shortName) const {
  if (_settings.LanguageNames.contains(shortName)) return _settings.LanguageNames.at(shortName);
  return shortName == LocaleModel::NoneName ? LocaleModel::None().LocalizedString : shortName;
}

Task<> LocalizationService::OnInitializeAsync(CancellationToken) {
  _localeModels.clear();
  for (const Engine::Locale& locale : StringTables::Get().Locales()) {
    const std::string shortName = LocaleModel::ShortNameOf(locale);
    _localeModels.push_back({shortName, locale, GetLanguageLocalizedName(shortName)});
  }
  // Sorts by position in the configured order. Unlisted locales all compare as the end, so they
  // come last and keep their table order: with the order en, fr, the locales de, fr, en become en,
  // fr, de.
  std::ranges::stable_sort(_localeModels, {}, [&](const LocaleModel& model) {
    return std::ranges::find(_settings.LanguageSortingOrder, model.ShortName);
  });
  SelectSavedLocale();
  return {};
}

void LocalizationService::SelectSavedLocale() {
  // at(0) is evaluated even when English is found, so an empty locale list throws here.
  const LocaleModel fallback = FindLocale(LocalizationConstants::English).value_or(_localeModels.at(0));
  SetSelectedLocale(
      FindLocale(GetLocale(*_progressService, Application::SystemLanguage())).value_or(fallback));
}

std::optional<LocaleModel> LocalizationService::FindLocale(const std::string& shortName) const {
  const auto found = std::ranges::find(_localeModels, shortName, &LocaleModel::ShortName);
  return found == _localeModels.end() ? std::nullopt : std::optional(*found);
}

// Right-to-left needs no switch: every text finds its own direction.
void LocalizationService::SetSelectedLocale(LocaleModel locale) {
  _selectedLocale = locale;
  // The tables switch before _locale announces the change, so its subscribers already read strings
  // in the new language.
  StringTables::Get().Select(locale.Code());
  _locale.SetValue(locale);
  // Also runs for the locale picked at startup, so a fallback is saved like a choice of the
  // player's.
  SetLocale(*_progressService, locale.ShortName);
}

}  // namespace Corvane
