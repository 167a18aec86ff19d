#pragma once

#include "events/api/preboosts.h"
#include "kit/widgets/custom_button.h"
#include "screens/home/start_menu_animation_controller.h"
#include "screens/home/start_menu_view_model.h"

namespace Lexora {

struct StartMenuButton {
  Ref<ButtonControl> button;
  Ref<CustomButton> skin;
  Ref<Text> text;
  Ref<Node> shimmer;

  void Show(bool visible, bool available) const;
};

struct StartMenuControls {
  StartMenuButton defaultPlay;
  StartMenuButton prestigeActivate;
  StartMenuButton prestigePlay;
  Ref<Node> prestigeHeader;
  Ref<ButtonControl> infoButton;
  Ref<Node> allLevelsDoneText;
  Ref<Node> comingSoonText;
  Ref<Node> prestigeNoticeText;
  Ref<StartMenuAnimationController> animationController;
  ViewTemplate prestigePopupUIView;
  // The pre-boost panels go on it when the page opens.
  Ref<Node> playArea;
};

// The start page: the next level's book and the way into it.
class StartMenuUIView : public ViewWith<UIViewOf<StartMenuUIViewModel>, StartMenuControls> {
 public:
  using StartButton = StartMenuButton;
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService, Ref<IHapticService> hapticService) {
    _controls.animationController->Initialize(std::move(audioService), std::move(hapticService));
  }

  // Presents the level reward once any pending offer has been shown. Closing the page ends it.
  Task<> PlayBookAnimation(int rewardAmount, CancellationToken token, bool debug);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken) override;

 private:
  void SetupPreboostsPanels();
  void ApplyPrestigeState();
  void BindPlayTexts();
  void OnPrestigeActivatePressed();

  std::vector<Ref<IPreboostsPanel>> _preboostsPanels;
  CancellationTokenSource _open;
};

Ref<StartMenuUIView> BuildStartMenu(Node& parent);

}  // namespace Lexora
