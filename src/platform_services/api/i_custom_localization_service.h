#pragma once

#include <optional>
#include <vector>

#include "platform_services/api/i_localization_service.h"

namespace Lexora {

struct LanguagesSettings {
  bool Enabled = true;
  // The level numbers, from 1, on which the language tutorial may be shown.
  std::vector<int> Levels;

  void Bind(JsonFields& field) {
    field("Enabled", Enabled);
    field("Levels", Levels);
  }
};

struct LanguageState {
  LocaleModel own;
  std::optional<LocaleModel> foreign;
  bool enabled = false;

  bool operator==(const LanguageState&) const = default;
};

// Adds the second language, in which the puzzle's words can be shown.
class ICustomLocalizationService : public virtual ILocalizationService {
 public:
  using OptionalLocale = ReactiveProperty<std::optional<LocaleModel>>;

  // For objects that are not injected; empty outside the service's life.
  static Ref<ICustomLocalizationService> Instance();

  // The level number and the index of the step shown.
  virtual Subject<int, int>& OnTutorialStep() = 0;
  virtual const LanguagesSettings& Settings() const = 0;
  virtual const ReactiveProperty<bool>& OverrideEnabled() const = 0;
  virtual const OptionalLocale& OverrideLocale() const = 0;
  // The language of the words.
  virtual const ReactiveProperty<LocaleModel>& ActiveLocale() const = 0;
  // The second language while its switch is on, and while the tutorial's preview switch is.
  virtual const OptionalLocale& EnabledLocale() const = 0;
  virtual const OptionalLocale& TutorialLocale() const = 0;
  virtual const ReactiveProperty<LanguageState>& State() const = 0;
  virtual const ReactiveProperty<LanguageState>& TutorialState() const = 0;
  virtual const Observable<>& OnLocaleRefreshRequested() const = 0;

  virtual void SetOverrideLocale(LocaleModel locale) = 0;
  // Also ends the language tutorial for good.
  virtual void SetOverrideEnabled(bool enabled) = 0;
  virtual void SetTutorialOverrideEnabled(bool enabled) = 0;
  // Makes the live word strings read their tables again.
  virtual void RequestLocaleRefresh() = 0;
  // Ends when the player has left the language tutorial; at once when it is not due on this level number.
  virtual Task<> ShowTutorial(int level) = 0;
};

}  // namespace Lexora
