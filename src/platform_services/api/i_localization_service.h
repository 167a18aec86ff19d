#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/string_tables.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

namespace LocalizationConstants {
inline constexpr const char* UITable = "UI";
inline constexpr const char* PushNotificationsTable = "PushNotifications";
inline constexpr const char* English = "English";
}  // namespace LocalizationConstants

// One selectable language.
struct LocaleModel {
  static constexpr const char* NoneName = "None";
  // Stands for no second language; never in the available list.
  static LocaleModel None();
  // The first word of the locale's display name: "German (de)" gives "German".
  static std::string ShortNameOf(const Engine::Locale& locale) {
    return locale.displayName.substr(0, locale.displayName.find(' '));
  }

  // "German": the language's key in the progress store and in analytics.
  std::string ShortName;
  std::optional<Engine::Locale> Locale;
  // "Deutsch".
  std::string LocalizedString;

  // Empty for None, which leaves a string in the interface language.
  std::string Code() const { return Locale ? Locale->code : std::string(); }
  bool operator==(const LocaleModel& other) const {
    return ShortName == other.ShortName && Locale == other.Locale;
  }
};

// The language of the interface.
class ILocalizationService : public virtual IService {
 public:
  virtual const ReactiveProperty<LocaleModel>& Locale() const = 0;
  virtual const LocaleModel& SelectedLocale() const = 0;
  virtual const std::vector<LocaleModel>& GetAvailableLocales() const = 0;
  virtual void SetSelectedLocale(LocaleModel locale) = 0;
};

}  // namespace Corvane
