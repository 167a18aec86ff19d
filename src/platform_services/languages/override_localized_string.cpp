/*
 * Keeps a text in the language given by a chosen locale property of the localization service, and
 * writes it to a label if there is one. Changes of locale, refresh requests and changes of the
 * string tables all lead to Refresh. The callbacks hold this object's address, so it must not move
 * while subscribed.
 */
#include "platform_services/api/override_localized_string.h"

namespace Lexora {

OverrideLocalizedString::OverrideLocalizedString(std::string table, std::string entry, Ref<Text> label)
    : OverrideLocalizedString(std::move(table), std::move(entry), std::move(label),
                              &ICustomLocalizationService::EnabledLocale) {}

OverrideLocalizedString::OverrideLocalizedString(std::string table, std::string entry, Ref<Text> label,
                                                 LocaleProperty getLocaleProperty)
    : _string{std::move(table), std::move(entry)} {
  if (const Ref<ICustomLocalizationService> service = ICustomLocalizationService::Instance()) {
    _disposables +=
        (*service.*getLocaleProperty)().Subscribe([this](const std::optional<LocaleModel>& locale) {
          _string.localeCode = locale ? locale->Code() : "";
          Refresh();
        });
    _disposables += service->OnLocaleRefreshRequested().Subscribe([this] { Refresh(); });
  } else {
    // With no service there is no locale to follow, so the text is resolved once here and then
    // follows only the string tables.
    Refresh();
  }
  _disposables += StringTables::Get().OnChanged().Subscribe([this] { Refresh(); });
  _disposables += _text.Subscribe([this, label](const std::string& text) {
    if (!label) return;
    // The language is set before the text, so the label never gets new text while still marked
    // with the old language.
    label->SetLanguage(_string.localeCode);
    label->SetText(text);
  });
}

}  // namespace Lexora
