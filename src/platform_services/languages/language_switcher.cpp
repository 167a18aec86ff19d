/*
 * Builds the two-sided language switch and ties the in-game one to the localization state. Both
 * builders use the same template and differ in the component they attach and in the node's name.
 * LanguageToggle follows the state to set its position, its two country codes and its visibility,
 * and passes a change on only when it differs from that state.
 */
#include "platform_services/api/language_switcher.h"

#include "kit/kit.h"
#include "kit/widgets/button_scaler.h"
#include "platform_services/api/localized_strings.h"

namespace Lexora {
namespace {

using namespace Kit;

template <class Switcher>
Widget BuildSwitcher(std::string name) {
  // The halves are 112 wide with centres at -54 and 54, so they span -110 to 2 and -2 to 110. In a
  // track 240 wide that leaves 10 free at each end.
  constexpr Vec2 Travel{54, 0}, Half{112, 92};
  DirectionToggleData data{.EnabledTextData = {"TextOnPlate", 52, "OnPlate"},
                           .DisabledTextData = {"TextPlain", 44, "InkSoft"}};
  const auto side = [&](Vec2 offset, Ref<Node>* position, Ref<Text>* text) {
    return Box(Half, Label(Fixed(""), TextStyle::Heading, text).Stretch({4, 0, 4, 12}))
        .At(Anchor::Center, offset)
        .Bind(position);
  };
  // Building the track fills the references in data, so the data can be used and handed to the
  // component only after this.
  const Widget track =
      Box({240, 112}, Box(Half).Plate("LanguageHandle").At(Anchor::Center, -Travel).Bind(&data.Handle),
          side(-Travel, &data.PositionOff, &data.DisabledText),
          side(Travel, &data.PositionOn, &data.EnabledText));
  data.UpdateTexts(false);
  return track.Named(std::move(name))
      .Plate("LanguageTrack")
      .Blocking()
      .With<Switcher>(data)
      .template With<ButtonScaler>();
}

}  // namespace

Widget BuildLanguageSwitcher() { return BuildSwitcher<LanguageSwitcher>("LanguageSwitch"); }

Widget BuildTutorialSwitcher(Ref<TutorialSwitcher>* out) {
  return BuildSwitcher<TutorialSwitcher>("PreviewSwitch").Bind(out);
}

void LanguageToggle::OnStart() {
  Own(State().Subscribe([this](const LanguageState& state) {
    const std::string foreign = state.foreign ? state.foreign->Code() : "";
    SetIsOn(state.enabled);
    _data.DisabledText->SetText(LocalizationUtility::GetCountryCode(state.own.Code()));
    _data.EnabledText->SetText(LocalizationUtility::GetCountryCode(foreign));
    // Without a second language there is nothing to switch to, so the whole switch disappears.
    GetNode().SetActive(!foreign.empty());
  }));
}

void LanguageToggle::OnValueChanged(bool isOn) {
  DirectionToggle::OnValueChanged(isOn);
  // Following the service raises this too, and passing that back would count as using the switch.
  if (isOn != State().Value().enabled) Forward(isOn);
}

// Only a tap is heard, not a change from code.
void LanguageToggle::OnPointerClick(const PointerEvent& event) {
  // The sound depends on CanInteract, but the base receives the tap either way.
  if (CanInteract()) _audioService->PlaySoundOneShot(AudioId::LanguageSwitch);
  DirectionToggle::OnPointerClick(event);
}

}  // namespace Lexora
