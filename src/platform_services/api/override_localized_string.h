#pragma once

#include <string>

#include "engine/ui/text.h"
#include "platform_services/api/i_custom_localization_service.h"

namespace Lexora {

// An entry in the language of the puzzle's words, kept up to date for as long as this object lives.
class OverrideLocalizedString : public IDisposable {
 public:
  // With `label`, the text is shown there.
  OverrideLocalizedString(std::string table, std::string entry, Ref<Text> label = {});
  OverrideLocalizedString(const OverrideLocalizedString&) = delete;

  // Replays the current text and raises every change.
  const ReactiveProperty<std::string>& LocalizedString() const { return _text; }
  const std::string& GetLocalizedString() const { return _text.Value(); }
  void Dispose() override { _disposables.Dispose(); }

 protected:
  using LocaleProperty =
      const ICustomLocalizationService::OptionalLocale& (ICustomLocalizationService::*)() const;
  OverrideLocalizedString(std::string table, std::string entry, Ref<Text> label,
                          LocaleProperty getLocaleProperty);

 private:
  void Refresh() { _text.SetValue(_string.Resolve()); }

  Engine::LocalizedString _string;
  ReactiveProperty<std::string> _text;
  DisposableBag _disposables;
};

// Follows the language tutorial's preview switch instead of the real one.
class TutorialLocalizedString : public OverrideLocalizedString {
 public:
  TutorialLocalizedString(std::string table, std::string entry, Ref<Text> label = {})
      : OverrideLocalizedString(std::move(table), std::move(entry), std::move(label),
                                &ICustomLocalizationService::TutorialLocale) {}
};

}  // namespace Lexora
