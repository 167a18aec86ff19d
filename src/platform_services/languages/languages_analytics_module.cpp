/*
 * Turns changes in the language settings and the tutorial into analytics events. All of them share
 * one event name and nest their details under "Language". The module's subscriptions hold their
 * own reference to the analytics service.
 */
#include "platform_services/languages/languages_analytics_module.h"

namespace Lexora {
namespace {

void LogLanguage(IAnalyticsService& analytics, std::string key, EventValue value) {
  const EventParams language = {{std::move(key), std::move(value)}};
  analytics.LogEvent("CommonData", {{"Language", language}});
}

}  // namespace

// Level 12, step 2 and "quit" give Language: {Tutorial_12: {Step_2: quit}}.
void LogLanguageTutorial(IAnalyticsService& analytics, int level, int step, const char* state) {
  LogLanguage(analytics, "Tutorial_" + std::to_string(level),
              EventParams{{"Step_" + std::to_string(step), state}});
}

LanguagesAnalyticsModule::LanguagesAnalyticsModule(ICustomLocalizationService& languages,
                                                   Ref<IAnalyticsService> analytics) {
  // The first value is the state at subscription and not a use of the switch, so it is skipped.
  // The two locale subscriptions below skip nothing and so report their starting values too.
  _disposables += languages.OverrideEnabled().Skip(1).Subscribe(
      [analytics](bool isOn) { LogLanguage(*analytics, "State", isOn ? "On" : "Off"); });
  _disposables += languages.OnTutorialStep().Subscribe([analytics](int level, int stepIndex) {
    LogLanguageTutorial(*analytics, level, stepIndex + 1, "start");
  });
  _disposables += languages.Locale().Subscribe(
      [analytics](const LocaleModel& locale) { LogLanguage(*analytics, "Locale", locale.ShortName); });
  _disposables += languages.OverrideLocale().Subscribe([analytics](const std::optional<LocaleModel>& locale) {
    LogLanguage(*analytics, "Override", locale ? locale->ShortName : LocaleModel::NoneName);
  });
}

}  // namespace Lexora
