/*
 * Shows a list of languages and applies the one tapped. The same popup serves two choices, told
 * apart by the view model's LocaleType: the player's own language and the second one for words. On
 * opening, the view asks the model for the choices and builds a button for each, marking the
 * selected one. A tap goes from the button through its callback to the model, which updates the
 * localization service and closes the popup.
 */
#include "screens/api/language_popup_view.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr float TopScrollSeconds = 0.2f;

// The row's own sound is turned off because OnLocaleSelected plays the click; with both, one tap
// would sound twice.
Ref<LanguageButton> BuildLanguageRow(Node& parent) {
  LanguageButton::Controls c;
  const Widget row = Button("", ButtonLabel(Fixed(""), ButtonStyle::Primary, &c.text).FontSize(52),
                            ButtonStyle::Primary, &c.button)
                         .Size({720, 124})
                         .Sound(AudioId::None)
                         .Holding(Icon("check", 60).At(Anchor::Right, {-70, 6}).Bind(&c.check));
  c.customButton = row.Add<CustomButton>(ChoiceSkins(ButtonStyle::Primary, c.text));
  return row.Into(parent).Add<LanguageButton>(c);
}

}  // namespace

Ref<LanguagePopupUIView> BuildLanguagePopup(Node& parent) {
  // Rows are not built here: the template is kept, and OnOpenAsync runs it once per choice, when
  // the model is at hand.
  LanguagePopupUIView::Controls c{.rowTemplate = &BuildLanguageRow};
  const Widget rows = Column({.gap = Space::S, .padding = Insets::Axes(0, Space::S)});
  // Above the language tutorial, which opens it too.
  return PopupRoot(parent,
                   {.title = Ui("language"),
                    .close = &c.closeButton,
                    .layer = Layer::Tutorial + 10,
                    .titleText = &c.title},
                   Column({.gap = Space::S}, Picture("illustrations/languages", {400, 300}),
                          Label(Ui("word_language_note"), TextStyle::Caption).Bind(&c.foreignNote),
                          Scroll(rows, &c.scrollRect).Size({Metrics::PopupContentWidth, 720})))
      .Add<LanguagePopupUIView>(c);
}

Task<> LanguagePopupUIView::OnOpenAsync(CancellationToken) {
  LanguagePopupUIViewModel& model = DerivedModel();
  _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });
  // The popup is built with the title and note for either choice. Only the foreign one shows the
  // note and replaces the title.
  const bool isForeign = model.LocaleType == LocaleType::Foreign;
  _controls.foreignNote->SetActive(isForeign);
  if (isForeign) _controls.title->SetString(Ui("word_language"));

  for (const LocaleModel& locale : model.Choices()) {
    _controls.rowTemplate(_controls.scrollRect->Content())
        ->SetInfo(
            locale, [&model](const LocaleModel& chosen) { model.OnLocaleSelected(chosen); },
            locale == model.Selected());
  }
  // Whatever the list held before, it opens on its first row.
  const Ref<ScrollView> scroll = _controls.scrollRect;
  // A normalized height of 1 is the top. The scroll view is tested at each step, since the popup
  // can be gone before the tween ends.
  Tweens::Float(scroll, scroll->NormalizedPosition().y, 1, TopScrollSeconds, [scroll](float value) {
    if (scroll) scroll->SetNormalizedPosition({0, value});
  });
  return {};
}

// The click is hooked once, here, and reads the stored callback when it comes. SetInfo can
// therefore run again without doubling the handler.
LanguageButton::LanguageButton(Controls controls) : ViewWith(std::move(controls)) {
  Own(_controls.button->OnClick().Subscribe([this] { OnButtonPressed(); }));
}

void LanguageButton::SetInfo(LocaleModel locale, std::function<void(const LocaleModel&)> onLocaleSelected,
                             bool isSelected) {
  _locale = std::move(locale);
  _onLocaleSelected = std::move(onLocaleSelected);
  GetNode().SetName(_locale.ShortName);
  _controls.text->SetText(_locale.LocalizedString);
  // The skin and the check mark switch together, so a row that is given new info also loses an old
  // mark.
  _controls.customButton->SetActive(isSelected);
  _controls.check->SetActive(isSelected);
}

void LanguageButton::OnButtonPressed() const {
  if (_onLocaleSelected) _onLocaleSelected(_locale);
}

void LanguagePopupUIViewModel::Construct(Ref<IUIService> uiService,
                                         Ref<ICustomLocalizationService> localizationService,
                                         Ref<IHapticService> hapticService, Ref<IAudioService> audioService) {
  PopupViewModel::Construct(std::move(uiService), std::move(hapticService));
  LocalizationService = std::move(localizationService);
  _audioService = std::move(audioService);
}

// The foreign list leaves out the player's own language and starts with an empty choice. With A, B
// and C available and A selected, it holds none, B, C; for one's own language it is A, B, C.
std::vector<LocaleModel> LanguagePopupUIViewModel::Choices() const {
  std::vector<LocaleModel> choices = LocalizationService->GetAvailableLocales();
  if (LocaleType == LocaleType::Foreign) {
    std::erase(choices, LocalizationService->SelectedLocale());
    choices.insert(choices.begin(), LocaleModel::None());
  }
  return choices;
}

// With no second language set, this gives the same empty choice that Choices puts first, so that
// row is marked.
LocaleModel LanguagePopupUIViewModel::Selected() const {
  return LocaleType == LocaleType::Foreign
             ? LocalizationService->OverrideLocale().Value().value_or(LocaleModel::None())
             : LocalizationService->SelectedLocale();
}

void LanguagePopupUIViewModel::OnLocaleSelected(LocaleModel locale) {
  _audioService->PlaySoundOneShot(AudioId::ClickUIButton);
  PlayLightHaptic();
  ICustomLocalizationService& languages = *LocalizationService;
  if (LocaleType == LocaleType::Foreign) {
    languages.SetOverrideLocale(locale);
  } else {
    // Taking the second language as one's own swaps the two.
    if (locale == languages.OverrideLocale().Value()) languages.SetOverrideLocale(languages.SelectedLocale());
    // Comes after the swap, which still has to read the old language. With A as own and B as
    // second, choosing B makes A the second and then B the own; set first, B would be read back
    // for both.
    languages.SetSelectedLocale(locale);
  }
  // Every choice closes the popup, also a tap on the language already selected.
  OnClosePressed();
}

}  // namespace Lexora
