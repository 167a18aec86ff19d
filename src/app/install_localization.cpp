#include "app/installers.h"
#include "platform_services/languages/language_view.h"
#include "platform_services/localization/custom_localization_service.h"

namespace Lexora {

void InstallLocalization(Composition& app) {
  const auto languages = app.Settings<LanguagesSettings>("languages");
  app.List<IRemoteSerializable>().push_back(std::make_shared<LanguagesSettingsSerializable>(languages));
  app.services.Add<ILocalizationService, ICustomLocalizationService>(
      ServiceSlot::Localization,
      std::make_shared<CustomLocalizationService>(*app.Settings<LocalizationSettings>("localization"),
                                                  languages, &BuildLanguageTutorial));
}

}  // namespace Lexora
