#pragma once

#include <vector>

#include "engine/ui/art_primer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/api/level_end_view_model.h"

namespace Lexora {

class GiftProgressUIComponent;
class WordPanelUIComponent;

struct LevelEndControls {
  Ref<ButtonControl> continueButton;
  Ref<Text> levelText;
  Ref<WordPanelUIComponent> wordPanel;
  Ref<GiftProgressUIComponent> giftProgress;
};

// Shows what a won level held. It grants nothing, and stays until the level flow closes it.
class LevelEndUIView : public ViewWith<UIViewOf<LevelEndUIViewModel>, LevelEndControls> {
 public:
  using ViewWith::ViewWith;

  void OnContinuePressed();

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<LevelEndUIView> BuildLevelEndScreen(Node& parent);
// Its largest pictures, rasterised before it opens: drawn on the frame that first shows them, they
// stalled its entrance.
std::vector<ArtPrimer::Hold> ReadyLevelEndArt();

}  // namespace Lexora
