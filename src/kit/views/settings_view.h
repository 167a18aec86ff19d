/*
 * Lets one panel serve different sets of settings: the model is given the codes to show and turns
 * each into a start state and a callback, and the view maps the same codes to its toggles.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "kit/views/ui_view.h"
#include "kit/widgets/toggles.h"

// The framework's plain settings panel. The game has its own, in screens/settings/.
namespace Corvane {

class IAudioService;
class IHapticService;

// A new code needs a case in TryGetToggleData and a row in BuildSettingsPanel; without the case
// its row stays hidden.
enum class SettingsToggleCode { Music, Sound, Vibration };

class SettingsUIViewModel : public IUIViewModel {
 public:
  struct ToggleData {
    std::function<void(bool)> callback;
    bool startState;
  };
  SettingsUIViewModel(std::function<void()> onClose, std::vector<SettingsToggleCode> activeToggles)
      : OnClose(std::move(onClose)), _activeToggles(std::move(activeToggles)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService, Ref<IHapticService> hapticService);

  // The panel does not close itself.
  const std::function<void()> OnClose;

  bool CheckToggleActive(SettingsToggleCode code) const;
  std::optional<ToggleData> TryGetToggleData(SettingsToggleCode code) const;

 private:
  // Only searched, so order and duplicates make no difference; an empty list hides every row.
  std::vector<SettingsToggleCode> _activeToggles;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
};

struct SettingsControls {
  Ref<ButtonControl> backgroundButton;
  Ref<ButtonControl> closeButton;
  Ref<Text> versionText;
  // The application's version replaces {0}.
  std::string versionFormat = "version {0}";
  std::map<SettingsToggleCode, Ref<ToggleUIView>> toggles;
};

class SettingsUIView : public ViewWith<FadingView<SettingsUIViewModel>, SettingsControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;
};

Ref<SettingsUIView> BuildSettingsPanel(Node& parent);

}  // namespace Corvane
