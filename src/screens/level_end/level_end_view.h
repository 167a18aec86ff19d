#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/api/level_end_view_model.h"

namespace Lexora {

class GiftProgressUIComponent;
class WordPanelUIComponent;

// Shows what a won level held. It grants nothing, and stays until the level flow closes it.
class LevelEndUIView : public UIViewOf<LevelEndUIViewModel> {
 public:
  struct Controls {
    Ref<ButtonControl> continueButton;
    Ref<Text> levelText;
    Ref<WordPanelUIComponent> wordPanel;
    Ref<GiftProgressUIComponent> giftProgress;
  };
  explicit LevelEndUIView(Controls controls) : _controls(std::move(controls)) {}

  void OnContinuePressed();

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Controls _controls;
};

Ref<LevelEndUIView> BuildLevelEndScreen(Node& parent);

}  // namespace Lexora
