#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/widget.h"
#include "liveops/api/live_ops_icon.h"
#include "liveops/api/live_ops_view.h"

namespace Corvane {
class IHapticService;
class IIapService;
class ISystemService;
class ClockHandAnimation;
}  // namespace Corvane

namespace Lexora::LiveOps {

class PiggyBank;
struct PiggyBankSettings;

// Shows the coins that drop into the bank, and goes once the run is over.
class PiggyBankIcon : public BaseAnimatedLiveOpsIcon {
 public:
  using BaseAnimatedLiveOpsIcon::BaseAnimatedLiveOpsIcon;

  void Initialize(Ref<ILiveOps> liveOps) override;

 protected:
  void AppendAnimation(Sequence& sequence, int addend, bool debug) override;

 private:
  void UpdateDisplay();
};

// A mark along the bar, with the coins at which it stands.
class PiggyBankMilestoneItem : public Component {
 public:
  explicit PiggyBankMilestoneItem(Ref<Text> countText) : _countText(std::move(countText)) {}
  void SetData(int threshold);

 private:
  Ref<Text> _countText;
};

struct PiggyBankControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> purchaseButton;
  Ref<Node> lockedBubble;
  Ref<Text> lockedText;
  Ref<Node> lockedIcon;
  Ref<Text> coinsLabel;
  Ref<Text> priceLabel;
  Ref<Slider> progressSlider;
  Ref<CountdownTimerView> countdownTimerView;
  std::vector<Ref<PiggyBankMilestoneItem>> milestoneItems;
  Ref<Node> coinsBubble;
  float coinsBubbleOffset = 0;
  float coinsBubbleEdgeOffset = 0;
};

// The bank's coins against its cap and milestones, its time and its price.
class PiggyBankView : public ViewWith<LiveOpsView, PiggyBankControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IIapService> iapService, Ref<ISystemService> systemService,
                 Ref<IHapticService> hapticService);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  void Refresh();
  void PlaceCoinsBubble();
  void BuildMilestones();
  void OnPurchasePressed();
  void OnClosePressed();
  void ShowLockedBubble();
  void HideLockedBubble();

  Ref<PiggyBank> _piggyBank;
  Ref<IIapService> _iapService;
  Ref<ISystemService> _systemService;
  Ref<IHapticService> _hapticService;
};

// The home strip's icon, and the popup with a mark for each milestone and one for the cap.
Ref<LiveOpsIcon> BuildPiggyBankIcon(Node& parent);
ViewTemplate PiggyBankPopupTemplate(std::shared_ptr<const PiggyBankSettings> settings);
// The tutorial's pages: coins dropping into the bank, then the bank broken open.
inline constexpr Vec2 PiggyBankTutorialScreenSize{816, 500};
Kit::Widget PiggyBankTutorialScreen(bool broken);

}  // namespace Lexora::LiveOps
