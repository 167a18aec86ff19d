/*
 * Declares the top bar's view and the handles it works on, which BuildTopBar fills while it lays
 * out the widgets.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "liveops/api/offer_button.h"
#include "screens/api/common_hud_view_model.h"

namespace Lexora {

struct CommonHudControls {
  Ref<Node> uiBlocker;
  Ref<ButtonControl> settingsButton;
  Ref<ButtonControl> shopButton;
  Ref<Node> shopIndicator;
  Ref<ButtonControl> coinsButton;
  Ref<Text> coinsInfo;
  // Kept here and passed to the model on a press, so the model can open the popup without knowing
  // how it is built.
  ViewTemplate settingsUIView;
  // Optional.
  Ref<LiveOps::OfferButton> offerButton;
};

class CommonHudUIView : public ViewWith<UIViewOf<CommonHudUIViewModel>, CommonHudControls> {
 public:
  using ViewWith::ViewWith;

  void OnSettingsPressed() { DerivedModel().OnSettingsPressed(_controls.settingsUIView); }

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<CommonHudUIView> BuildTopBar(Node& parent);

}  // namespace Lexora
