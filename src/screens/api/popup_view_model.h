#pragma once

#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"

namespace Lexora {

// Base of the models whose buttons answer with a light haptic and which close their own view.
class PopupViewModel : public IUIViewModel {
 public:
  virtual void OnClosePressed() {
    PlayLightHaptic();
    Close();
  }

 protected:
  void Construct(Ref<IUIService> uiService, Ref<IHapticService> hapticService) {
    _uiService = std::move(uiService);
    _hapticService = std::move(hapticService);
  }
  void PlayLightHaptic() const { _hapticService->PlayHaptic(HapticType::LightImpact); }
  void Close() { _uiService->CloseViewAsync(this).Forget(); }

  Ref<IUIService> _uiService;
  Ref<IHapticService> _hapticService;
};

}  // namespace Lexora
