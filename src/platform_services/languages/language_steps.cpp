/*
 * Connects the buttons of the tutorial panels and the state of the localization service to what
 * the player sees while a step is active. The base step only passes its two clicks on as signals,
 * and whoever shows the step decides what they lead to. Subscriptions are made in OnEnable and go
 * into the bag that OnDisable empties, so a panel can be shown again without reacting twice.
 */
#include "platform_services/languages/language_steps.h"

#include "kit/kit.h"
#include "puzzle/api/draggable_widget.h"
#include "screens/api/language_popup_view.h"
#include "tutorials/api/tutorial_hand.h"
#include "utility/async/task_utility.h"

namespace Lexora {

void LanguageTutorial::OnEnable() {
  if (_step.acceptButton)
    _disposables += _step.acceptButton->OnClick().Subscribe([this] { _accepted.OnNext(); });
  if (_step.rejectButton)
    _disposables += _step.rejectButton->OnClick().Subscribe([this] { _rejected.OnNext(); });
}

void LanguageTutorial3::OnEnable() {
  LanguageTutorial::OnEnable();
  _disposables +=
      _controls.languageButton->OnClick().Subscribe([this] { OnLanguagePressed(LocaleType::Yours); });
  _disposables += _controls.foreignLanguageButton->OnClick().Subscribe(
      [this] { OnLanguagePressed(LocaleType::Foreign); });
  _controls.hand->PlayPoke();
  // The hand starts poking before this, so a state that already holds a second language can hide
  // it again through ShowForeignLanguage.
  _disposables += _localizationService->State().Subscribe([this](const LanguageState& state) {
    _controls.languageText->SetText(state.own.LocalizedString);
    ShowForeignLanguage(state.foreign.value_or(LocaleModel::None()));
  });
}

// A locale without a Locale value counts as no choice, so a missing second language and
// LocaleModel::None() end up alike: the accept button is hidden and the step cannot be passed.
void LanguageTutorial3::ShowForeignLanguage(const LocaleModel& locale) {
  const bool isChosen = locale.Locale.has_value();
  _controls.foreignLanguageText->SetString(isChosen ? Kit::Fixed(locale.LocalizedString) : Kit::Ui("none"));
  _controls.foreignLanguageSkin->SetActive(isChosen);
  if (_step.acceptButton) _step.acceptButton->GetNode().SetActive(isChosen);
  if (isChosen) _controls.hand->Hide();
}

void LanguageTutorial3::OnLanguagePressed(LocaleType localeType) {
  _controls.hand->Hide();
  _uiService
      ->OpenViewAsync(_controls.languagePopupUIView, std::make_shared<LanguagePopupUIViewModel>(localeType))
      .Forget();
}

void LanguageTutorial4::OnEnable() {
  LanguageTutorial::OnEnable();
  // Words are paired with tiles by index. Fewer words than tiles makes at() throw, while surplus
  // words are ignored.
  for (size_t i = 0; i < _demo.elements.size(); ++i) {
    _demo.elements[i]->TutorialInitialize(_demo.words.at(i), _demo.localizationTable);
  }
  _disposables += TaskUtility::LoopedTask(
      _demo.switchTime, [switcher = _demo.languageSwitcher] { switcher->SetIsOn(!switcher->IsOn()); });
}

}  // namespace Lexora
