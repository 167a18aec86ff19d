#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "platform_services/api/i_custom_localization_service.h"

namespace Corvane {

namespace LocalizationUtility {
// "en" of "en-US".
inline std::string GetCountryCode(const std::string& localeCode) {
  return localeCode.substr(0, localeCode.find('-'));
}
inline void CreateOrUpdateEntry(const std::string& table, const std::string& localeCode,
                                const std::string& entryName, std::string value) {
  StringTables::Get().SetEntry(table, entryName, localeCode, std::move(value));
}
}  // namespace LocalizationUtility

// Keeps one entry's text up to date in the interface language.
class LocalizationStringModel : public IDisposable {
 public:
  LocalizationStringModel(std::string tableName, std::string entryName,
                          std::function<void(const std::string&)> callback = {});
  LocalizationStringModel(const LocalizationStringModel&) = delete;

  const std::string& CurrentText() const { return _text; }
  void Dispose() override { _subscription.Dispose(); }

 private:
  std::string _text;
  Subscription _subscription;
};

// Shows an entry on the text of its own node.
class LocalizeStringEventScene : public Component {
 public:
  LocalizeStringEventScene(std::string table, std::string key) : _string{std::move(table), std::move(key)} {}

 protected:
  void OnCreate() override { GetNode().Get<Text>()->SetString(_string); }

 private:
  LocalizedString _string;
};

}  // namespace Corvane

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
