/*
 * Declares the base service for the game's own language, together with the settings it is
 * configured by. The progress service must be injected before initialization, which reads the
 * saved locale through it. Derived services can extend initialization and look up locales, but the
 * list and the selection stay private, so they change the language through SetSelectedLocale.
 */
#pragma once

#include <map>

#include "platform_services/api/i_localization_service.h"

namespace Corvane {

class IProgressService;

// Both are keyed by short name.
struct LocalizationSettings {
  // Names missing here are still offered, after the listed ones.
  std::vector<std::string> LanguageSortingOrder;
  // A language without an entry is shown by its short name.
  std::map<std::string, std::string> LanguageNames;

  void Bind(JsonFields& field) {
    field("LanguageSortingOrder", LanguageSortingOrder);
    field("LanguageNames", LanguageNames);
  }
};

class LocalizationService : public Initializable, public virtual ILocalizationService {
 public:
  explicit LocalizationService(LocalizationSettings settings) : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService) { _progressService = std::move(progressService); }

  static std::string GetLocalizedString(std::string tableName, std::string entryName) {
    return LocalizedString{std::move(tableName), std::move(entryName)}.Resolve();
  }
  std::string GetLanguageLocalizedName(const std::string& shortName) const;

  const ReactiveProperty<LocaleModel>& Locale() const override { return _locale; }
  const LocaleModel& SelectedLocale() const override { return _selectedLocale; }
  const std::vector<LocaleModel>& GetAvailableLocales() const override { return _localeModels; }
  void SetSelectedLocale(LocaleModel locale) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  // Without one, the device's language, or else English.
  void SelectSavedLocale();
  std::optional<LocaleModel> FindLocale(const std::string& shortName) const;

  Ref<IProgressService> _progressService;

 private:
  LocalizationSettings _settings;
  // Holds the same locale as _locale but is set first, so code that runs while the string tables
  // switch already sees the new one here.
  LocaleModel _selectedLocale;
  std::vector<LocaleModel> _localeModels;
  ReactiveProperty<LocaleModel> _locale;
};

}  // namespace Corvane
