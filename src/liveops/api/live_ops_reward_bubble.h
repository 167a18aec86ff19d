#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora::LiveOps {

// One reward in a bubble: its picture and "x{0}".
class LiveOpsRewardItem : public Component {
 public:
  LiveOpsRewardItem(Ref<Image> icon, Ref<Text> amount) : _icon(std::move(icon)), _amount(std::move(amount)) {}
  void SetData(Sprite sprite, int amount);

 private:
  Ref<Image> _icon;
  Ref<Text> _amount;
};

using RewardSpriteResolver = std::function<Sprite(const LiveOpsReward&)>;

struct LiveOpsRewardBubbleControls {
  // The panel that moves to the target; the bubble's own node catches the dismissing tap.
  Ref<Node> panel;
  Ref<GridLayout> grid;
  Ref<ButtonControl> dismiss;
  Template<LiveOpsRewardItem> rewardItemTemplate;
  int maxElements = 4;
  int maxConstraint = 5;
  Vec2 positionOffset{0, 150};
};

// What a day, stage or box pays, in a bubble beside what was tapped. A tap anywhere closes it.
class LiveOpsRewardBubble : public ViewWith<Component, LiveOpsRewardBubbleControls> {
 public:
  using ViewWith::ViewWith;

  void Show(const Node& target, const std::vector<LiveOpsReward>& rewards,
            const RewardSpriteResolver& resolveSprite);
  void SetData(const std::vector<LiveOpsReward>& rewards, const RewardSpriteResolver& resolveSprite);
  void Hide();
  bool IsShown() const { return GetNode().ActiveSelf(); }
  int ShownItems() const;

 protected:
  void OnCreate() override;
  void OnDisable() override { _tween.Kill(); }

 private:
  std::vector<Ref<LiveOpsRewardItem>> _items;
  Tween _tween;
  Subscription _dismiss;
};

// The bubble, hidden, filling its parent so that a tap anywhere closes it.
Ref<LiveOpsRewardBubble> BuildRewardBubble(Node& parent);

struct RewardItemLook {
  Vec2 size{128, 150};
  float picture = 88;
  // Empty for none.
  std::string plate;
};
// One reward item: the bubble's by default, or a card of its own size on a popup.
Ref<LiveOpsRewardItem> BuildRewardItem(Node& parent, const RewardItemLook& look = {});

}  // namespace Lexora::LiveOps
