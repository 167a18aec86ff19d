#pragma once

#include <string>

#include "liveops/api/live_ops_icon.h"

namespace Lexora::LiveOps {

// Unclaimed rewards on the badge, and the bar towards the next rung.
class WordPassIcon : public BaseAnimatedLiveOpsIcon {
 public:
  WordPassIcon(Parts parts, IconGain::Parts gain, Ref<Node> claimPanel)
      : BaseAnimatedLiveOpsIcon(std::move(parts), std::move(gain)), _claimPanel(std::move(claimPanel)) {}

  void Initialize(Ref<ILiveOps> liveOps) override;
  int AmountToClaim() const { return _amountToClaim; }

 protected:
  void AppendAnimation(Sequence& sequence, int addend, bool debug) override;

 private:
  void UpdateIconData();

  Ref<Node> _claimPanel;
  int _amountToClaim = 0;
};

class WordRaceIcon : public BaseAnimatedLiveOpsIcon {
 public:
  using BaseAnimatedLiveOpsIcon::BaseAnimatedLiveOpsIcon;
};

// A round plate with the event's art, its countdown under it and a gain that flies in.
struct EventIconLook {
  // What the driver taps.
  std::string name;
  // art/<key>.svg
  std::string art;
  bool progressBar = false;
};
Ref<LiveOpsIcon> BuildWordPassIcon(Node& parent);
Ref<LiveOpsIcon> BuildWordRaceIcon(Node& parent);

}  // namespace Lexora::LiveOps
