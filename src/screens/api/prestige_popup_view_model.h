#pragma once

#include <functional>

#include "screens/api/popup_view_model.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

// Explains prestige, the replay of all levels, and may offer to start it.
class PrestigePopupUIViewModel : public PopupViewModel {
 public:
  // Called at most once.
  std::function<void(bool)> OnPrestigeAccepted;
  // Only informs.
  bool InfoState = false;

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                 Ref<IHapticService> hapticService);

  void OnClosePressed() override;
  void OnAccepted();
  void Clear() { OnPrestigeAccepted = nullptr; }

 private:
  void Answer(bool accepted);

  Ref<IProgressService> _progressService;
};

}  // namespace Lexora
