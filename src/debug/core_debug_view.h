#pragma once

#include "debug/api/core_debug_view_model.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Lexora {

struct CoreDebugControls {
  Ref<Node> contentContainer;
  Ref<ButtonControl> restartLevelButton;
  Ref<ButtonControl> startLevelButton;
  Ref<TextInput> levelInputField;
  Ref<ButtonControl> addHints, subtractHints, useMaxHints;
  Ref<ButtonControl> addLens, subtractLens;
  Ref<ButtonControl> addCoins, subtractCoins;
  Ref<Toggle> skipAds;
  Ref<Toggle> autoplayToggle;
  Ref<Toggle> hudAutoplayToggle;
  Ref<ButtonControl> resetTutorial, resetLanguageTutorial;
  Ref<ButtonControl> resetRateMe, openRateMe;
  Ref<ButtonControl> resetNoAds;
  Ref<ButtonControl> resetShopTimers, rewindShopTimers;
  Ref<Toggle> isPayer;
  Ref<ButtonControl> endLevel;
  Ref<ButtonControl> deleteCloudSave;
  Ref<Text> sequencesInfo;
  // May be left out of the template.
  Ref<Toggle> forceCoinTimer;
  // Both call ToggleVisibility.
  Ref<ButtonControl> openButton, closeButton;
};

// The level's debug panel: a tab and an autoplay switch at the edge, and the cheats behind them.
class CoreDebugUIView : public ViewWith<UIViewOf<CoreDebugUIViewModel>, CoreDebugControls> {
 public:
  using ViewWith::ViewWith;

  void ToggleVisibility();
  bool IsContentShown() const;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  void BindButtons();
  void UpdateAutoplay(bool isEnabled);
};

Ref<CoreDebugUIView> BuildCoreDebugPanel(Node& parent);

}  // namespace Lexora
