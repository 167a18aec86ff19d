#pragma once

#include <string>
#include <vector>

#include "engine/ui/art_primer.h"
#include "engine/ui/text.h"
#include "puzzle/api/tile_color.h"
#include "screens/api/core_hud_view_model.h"

namespace Corvane {
class UIProgressBar;
}

namespace Lexora {

class CategoryPanelUIComponent;
class LensHintUIComponent;
class ResourceButton;

struct CoreHudControls {
  Ref<ResourceButton> hintButton;
  Ref<ResourceButton> lensButton;
  Ref<Text> levelInfo;
  Ref<Text> progressInfo;
  Ref<UIProgressBar> progressBar;
  Ref<Node> levelDescriptionContainer;
  Ref<CategoryPanelUIComponent> categoryPanel;
  Ref<LensHintUIComponent> lensPanel;
};

// The level's title and progress above the board, and the hint and lens buttons below it.
class CoreHudUIView : public ViewWith<UIViewOf<CoreHudUIViewModel>, CoreHudControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;

 private:
  std::vector<Ref<ResourceButton>> Buttons() const { return {_controls.hintButton, _controls.lensButton}; }
  std::string LevelName() const;
  void BindUpperPanel();
  void BindButtons();
  void BindBoard();
  void OnLevelStarted(const LevelExecutionData& level);
  void ReadyLevelEnd();
  void ShowCategoryPanel(const std::string& id, const Sprite& icon);
  void CloseCategoryPanel();
  void ShowLens(const std::vector<std::string>& categories, const std::vector<TileColor>& colors);

  Subscription _closeCategoryOnMove;
  Subscription _lensEnd;
  // The level's pictures as the category card shows them, ready before the first is dragged or matched.
  std::vector<ArtPrimer::Hold> _cardIcons;
  std::vector<ArtPrimer::Hold> _levelEndArt;
  Subscription _lastStepWatch;
};

Ref<CoreHudUIView> BuildCoreHud(Node& parent);

}  // namespace Lexora
