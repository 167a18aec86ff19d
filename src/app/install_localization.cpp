/*
 * Registers the localization service and the loader for the language choice. One service object
 * answers to two interfaces and is also what the loader holds, while the languages settings are
 * shared between that service and their remote serializable.
 */
#include "app/installers.h"
#include "platform_services/languages/custom_localization_service.h"
#include "platform_services/languages/language_view.h"

namespace Lexora {

void InstallLocalization(Composition& app) {
  const auto languages = app.Settings<LanguagesSettings>("languages");
  app.List<IRemoteSerializable>().push_back(std::make_shared<LanguagesSettingsSerializable>(languages));
  const auto service = std::make_shared<CustomLocalizationService>(
      *app.Settings<LocalizationSettings>("localization"), languages, &BuildLanguageTutorial);
  app.services.Add<ILocalizationService, ICustomLocalizationService>(ServiceSlot::Localization, service);
  app.services.Add(ServiceSlot::LanguageChoice, std::make_shared<LanguageChoiceLoader>(service));
}

}  // namespace Lexora
