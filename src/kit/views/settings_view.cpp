/*
 * Builds the settings popup and ties its rows to the audio and haptic services. On open, the view
 * asks the model for each row's data: a row without data is hidden, and one with data gets a
 * callback and its start state. The model reads the services for this, so Construct must have run
 * by then; UIService injects the model before it calls OpenAsync.
 */
#include "kit/views/settings_view.h"

#include "engine/platform/device.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"

namespace Corvane {
namespace {

using namespace Kit;

Widget ToggleRow(const std::string& name, const std::string& icon, const LocalizedString& text,
                 Ref<ToggleUIView>& out) {
  SwitchParts face;
  Ref<ButtonControl> button;
  // Fills face and button, which the toggle's controls take below, so the row has to be built
  // first.
  const Widget row = SettingRow(icon, text, Pressable(SwitchFace(face), name, &button));
  out = row.Add<DefaultMoveToggleUIView>(
      DefaultMoveToggleUIView::Controls{button, face.track, SwitchParts::OnColor, SwitchParts::OffColor,
                                        face.handle, face.onPosition, face.offPosition});
  return row;
}

}  // namespace

Ref<SettingsUIView> BuildSettingsPanel(Node& parent) {
  using enum SettingsToggleCode;
  SettingsUIView::Controls c;
  // Indexing c.toggles creates the entry for each code, so the view finds all three rows there,
  // shown or not.
  return Popup(parent, {.title = Ui("settings"), .close = &c.closeButton, .outside = &c.backgroundButton},
               ToggleRow("Music", "music", Ui("music"), c.toggles[Music]),
               ToggleRow("Sounds", "sound", Ui("sounds"), c.toggles[Sound]),
               ToggleRow("Haptics", "vibration", Ui("vibration"), c.toggles[Vibration]),
               Label(Fixed(""), TextStyle::Caption, &c.versionText))
      .Add<SettingsUIView>(c);
}

Task<> SettingsUIView::OnOpenAsync(CancellationToken) {
  const SettingsUIViewModel& model = DerivedModel();
  // Without OnClose, neither button gets a handler.
  if (model.OnClose) {
    _disposables += _controls.backgroundButton->OnClick().Subscribe(model.OnClose);
    _disposables += _controls.closeButton->OnClick().Subscribe(model.OnClose);
  }
  for (const auto& [code, toggle] : _controls.toggles) {
    const auto data = model.TryGetToggleData(code);
    toggle->GetNode().SetActive(data.has_value());
    if (data) toggle->Initialize(data->callback, data->startState);
  }
  _controls.versionText->SetText(FormatText(_controls.versionFormat, {Application::Version()}));
  return {};
}

Task<> SettingsUIView::OnCloseAsync(CancellationToken) {
  // Also reaches the hidden rows, on whose toggles Initialize was not called.
  for (const auto& [code, toggle] : _controls.toggles) toggle->Release();
  return {};
}

void SettingsUIViewModel::Construct(Ref<IAudioService> audioService, Ref<IHapticService> hapticService) {
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
}

bool SettingsUIViewModel::CheckToggleActive(SettingsToggleCode code) const {
  return std::ranges::find(_activeToggles, code) != _activeToggles.end();
}

std::optional<SettingsUIViewModel::ToggleData> SettingsUIViewModel::TryGetToggleData(
    SettingsToggleCode code) const {
  if (!CheckToggleActive(code)) return std::nullopt;
  switch (code) {
    case SettingsToggleCode::Music:
      // The callback captures the service, not the model, so it does not depend on the model's
      // lifetime.
      return ToggleData{[audio = _audioService](bool on) { audio->ChangeMusicMode(on); },
                        _audioService->MusicMode()};
    case SettingsToggleCode::Sound:
      return ToggleData{[audio = _audioService](bool on) { audio->ChangeSoundsMode(on); },
                        _audioService->SoundsMode()};
    case SettingsToggleCode::Vibration:
      return ToggleData{[haptics = _hapticService](bool on) {
                          // The new state goes in first, so that the sample vibration is played
                          // with haptics already on; switching off plays none.
                          haptics->SetHapticsActive(on, false);
                          if (on) haptics->PlayDefaultVibration();
                        },
                        _hapticService->IsHapticsActive()};
  }
  // Reached only with a value outside the enum.
  return std::nullopt;
}

}  // namespace Corvane
