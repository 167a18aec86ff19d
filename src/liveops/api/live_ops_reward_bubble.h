#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/views/i_ui_service.h"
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
  // On the panel's edge, pointing at the target.
  Ref<Node> tail;
  Template<LiveOpsRewardItem> rewardItemTemplate;
  int maxElements = 4;
  int maxConstraint = 5;
  // Between the target and the tail's tip.
  float gap = 6;
};

// What a day, stage or box pays, in a bubble that points at what was tapped: above it, or below it when
// above would cover what must stay in sight. A tap anywhere closes it, and so does leaving its view for
// another or a popup's dim over it.
class LiveOpsRewardBubble : public ViewWith<Component, LiveOpsRewardBubbleControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(std::optional<Ref<IUIService>> uiService) { _uiService = uiService.value_or(nullptr); }

  // What the bubble must not cover: the text it explains, say.
  void KeepClear(Node& node) { _keepClear.emplace_back(&node); }
  void Show(const Node& target, const std::vector<LiveOpsReward>& rewards,
            const RewardSpriteResolver& resolveSprite);
  void SetData(const std::vector<LiveOpsReward>& rewards, const RewardSpriteResolver& resolveSprite);
  void Hide();
  bool IsShown() const { return GetNode().ActiveSelf(); }
  bool IsBelowTarget() const { return _below; }
  int ShownItems() const;
  // The panel's rectangle on the canvas.
  Rect PanelRect() const;

 protected:
  void OnCreate() override;
  void OnDisable() override { _tween.Kill(); }

 private:
  void Update() override;
  // How much of a panel at this place would cover what must stay clear, or lie off the canvas.
  float Cost(const Rect& panel) const;

  std::vector<Ref<LiveOpsRewardItem>> _items;
  std::vector<Ref<Node>> _keepClear;
  Ref<IUIService> _uiService;
  bool _below = false;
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
