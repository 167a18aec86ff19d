#pragma once

#include "platform_services/api/i_analytics_service.h"
#include "platform_services/api/i_custom_localization_service.h"

namespace Lexora {

// Reports the chosen languages, the switch and the tutorial's steps for as long as it lives.
class LanguagesAnalyticsModule {
 public:
  LanguagesAnalyticsModule(ICustomLocalizationService& languages, Ref<IAnalyticsService> analytics);

 private:
  DisposableBag _disposables;
};

// The level and the step are numbered from 1.
void LogLanguageTutorial(IAnalyticsService& analytics, int level, int step, const char* state);

}  // namespace Lexora
