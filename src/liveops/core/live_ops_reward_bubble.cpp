/*
 * Shows a panel of rewards beside a target and picks the side where it hides less. OnCreate makes
 * the pool of items once; each Show fills them, sizes the panel by how many are in use, weighs a
 * place above the target against one below, and starts the opening tween. A tap on the dismiss
 * area, or a view that covers the bubble's own, hides it again. BuildRewardBubble supplies the
 * hidden root with the panel, grid and tail that these methods work on.
 */
#include "liveops/api/live_ops_reward_bubble.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/mirroring.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 ItemSize{128, 150};
// Kept from the canvas's edges.
constexpr float Margin = 16;
// The tail's art, how far it reaches under the panel's border, and how near a corner it may go.
constexpr Vec2 TailSize{60, 36};
constexpr float TailHeight = TailSize.y, TailOverlap = 6, TailInset = 60;

}  // namespace

void LiveOpsRewardItem::SetData(Sprite sprite, int amount) {
  if (_icon) _icon->SetSprite(std::move(sprite));
  // An amount below 1 is shown as 1.
  if (_amount) _amount->SetText(Kit::AmountText(std::max(1, amount)));
}

// The pool's size is the limit: with maxElements of 6, a seventh reward is not shown. Items go
// into the grid, or straight into the panel if there is no grid.
void LiveOpsRewardBubble::OnCreate() {
  for (int i = 0; i < _controls.maxElements && _controls.rewardItemTemplate; ++i) {
    const Ref<LiveOpsRewardItem> item =
        _controls.rewardItemTemplate(_controls.grid ? _controls.grid->GetNode() : *_controls.panel);
    if (item) item->GetNode().SetActive(false);
    _items.push_back(item);
  }
  if (_controls.dismiss) _dismiss = _controls.dismiss->OnClick().Subscribe([this] { Hide(); });
}

void LiveOpsRewardBubble::Show(const Node& target, const std::vector<LiveOpsReward>& rewards,
                               const RewardSpriteResolver& resolveSprite) {
  // A tween left from an earlier Show would go on scaling the panel.
  _tween.Kill();
  GetNode().SetActive(true);
  Node& panel = *_controls.panel;
  // Has to come before the sizing, because ShownItems counts the items that this call switches on.
  SetData(rewards, resolveSprite);
  // The number of columns. At least 1, as the row count below divides by it.
  const int shown = std::max(1, std::min(ShownItems(), _controls.maxConstraint));
  if (_controls.grid) _controls.grid->constraintCount = shown;
  // Rounds up: 5 items in 4 columns give (5 + 3) / 4 = 2 rows, 4 items give 7 / 4 = 1.
  const int rows = (std::max(1, ShownItems()) + shown - 1) / shown;
  panel.SetSize({shown * ItemSize.x + (shown - 1) * Space::XS + 2 * Space::M,
                 rows * ItemSize.y + (rows - 1) * Space::XS + 2 * Space::M});

  // Above the target, unless that covers what must stay in sight and below does not; kept on the canvas.
  const Rect aim = target.WorldRect();
  const Vec2 half = panel.Size() / 2.0f;
  // From the target's edge to the panel's centre: the gap, the tail, then half the panel.
  const float reach = _controls.gap + TailHeight + half.y;
  // The panel has to fit between the margins, since std::clamp needs a lower bound no greater than
  // the upper one.
  const float x = std::clamp(aim.Center().x, half.x + Margin, CanvasSize.x - half.x - Margin);
  const Rect above = Rect::Around({x, aim.max.y + reach}, panel.Size());
  const Rect below = Rect::Around({x, aim.min.y - reach}, panel.Size());
  // Both places are weighed before the vertical clamp, so that a part off the canvas counts
  // against its side. A tie goes to above.
  _below = Cost(below) < Cost(above);
  const Rect chosen = _below ? below : above;
  const float y = std::clamp(chosen.Center().y, half.y + Margin, CanvasSize.y - half.y - Margin);
  panel.SetPosition({x, y});
  if (_controls.tail) {
    Node& tail = *_controls.tail;
    // Follows the target from the panel's centre but stays off the corners. For a panel 300 wide
    // held at x = 166 and a target at 40, the offset is -126, kept to -90. Even a single 128 item
    // gives a half width of 64 or more, so the range stays valid.
    const float along = std::clamp(aim.Center().x - x, -half.x + TailInset, half.x - TailInset);
    tail.SetAnchors(_below ? Anchor::Top : Anchor::Bottom, _below ? Anchor::Top : Anchor::Bottom);
    // The tail's centre lies 18 - 6 = 12 outside the panel's edge, which leaves 6 of its height
    // under the border.
    tail.SetAnchoredPosition({along, _below ? TailHeight / 2 - TailOverlap : TailOverlap - TailHeight / 2});
    tail.SetRotation(_below ? 180.f : 0.f);
  }
  // The previous opening left the scale at or near 1, so each one is set back to zero first.
  panel.SetScale(0);
  _tween = Tweens::Scale(panel, 1, 0.2f).SetEase(Ease::OutBack);
}

void LiveOpsRewardBubble::Update() {
  // A view in front of its own (the shop, a popup's dim) has taken the player away from what it points
  // at, and it would still stand there on the way back.
  if (Stage::Get().IsCovered(GetNode())) Hide();
}

// Counts area: what lies outside the margins plus what overlaps each node to keep clear. A 300 by
// 200 panel with 50 of its height outside costs 15000, and hiding a 100 by 40 button adds 4000.
float LiveOpsRewardBubble::Cost(const Rect& panel) const {
  const auto covered = [&panel](const Rect& other) {
    const Rect common = panel.Intersection(other);
    return common.IsEmpty() ? 0.f : common.Width() * common.Height();
  };
  const Rect canvas{{Margin, Margin}, CanvasSize - Margin};
  float cost = panel.Width() * panel.Height() - covered(canvas);
  std::vector<Ref<Node>> clear = _keepClear;
  // Without a UI service only the nodes in _keepClear count.
  if (_uiService) {
    if (const Ref<Node> main = _uiService->ShibariContext().Find(Kit::MainActionAnchor))
      clear.push_back(main);
  }
  for (const Ref<Node>& node : clear) {
    // A control under a dim is out of play while the bubble shows.
    if (!node || !node->ActiveInHierarchy() || Stage::Get().IsCovered(*node)) continue;
    cost += covered(node->WorldRect());
  }
  return cost;
}

Rect LiveOpsRewardBubble::PanelRect() const { return _controls.panel->WorldRect(); }

void LiveOpsRewardBubble::SetData(const std::vector<LiveOpsReward>& rewards,
                                  const RewardSpriteResolver& resolveSprite) {
  // Runs over the pool rather than the rewards, so that items left on by a longer list are
  // switched off.
  for (size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i]) continue;
    const bool shown = i < rewards.size();
    _items[i]->GetNode().SetActive(shown);
    if (shown) _items[i]->SetData(resolveSprite ? resolveSprite(rewards[i]) : Sprite(), rewards[i].Amount);
  }
}

void LiveOpsRewardBubble::Hide() {
  _tween.Kill();
  GetNode().SetActive(false);
}

// Asks for each item's own flag, so an inactive parent does not change the count.
int LiveOpsRewardBubble::ShownItems() const {
  return static_cast<int>(
      std::ranges::count_if(_items, [](const auto& item) { return item && item->GetNode().ActiveSelf(); }));
}

Ref<LiveOpsRewardItem> BuildRewardItem(Node& parent, const RewardItemLook& look) {
  Ref<Image> icon;
  Ref<Text> amount;
  const Widget item = Column({.gap = 2}, Picture(Sprite(), Vec2(look.picture), &icon),
                             Label(Fixed(""), TextStyle::Heading, &amount).MaxSize({look.size.x - 8, 50}))
                          .Size(look.size);
  if (!look.plate.empty()) item.Plate(look.plate);
  return item.Into(parent).Add<LiveOpsRewardItem>(icon, amount);
}

Ref<LiveOpsRewardBubble> BuildRewardBubble(Node& parent) {
  LiveOpsRewardBubble::Controls parts{.rewardItemTemplate = [](Node& grid) { return BuildRewardItem(grid); }};
  const Widget grid = Grid(4, ItemSize, {.gap = Space::XS}).Bind(&parts.grid);
  // Placed by the code towards the target, whichever way the language reads.
  const Widget tail = Widget("Tail")
                          .Size(TailSize)
                          .With<Image>()
                          .Plate("RewardBubbleTail")
                          .With<KeepsDirection>()
                          .Bind(&parts.tail);
  // One row of four is only the starting size; Show sets the real one.
  const Widget panel = Box({4 * ItemSize.x + 3 * Space::XS + 2 * Space::M, ItemSize.y + 2 * Space::M},
                           grid.Stretch({Space::M, Space::M, Space::M, Space::M}), tail)
                           .Plate("RewardBubble")
                           .Bind(&parts.panel);
  // The whole screen is the bubble's: the next tap anywhere closes it.
  const Widget root = Pressable(Widget().Stretch(), "BubbleDismiss", &parts.dismiss)
                          .Stretch()
                          .Sound(AudioId::None)
                          .Holding(panel)
                          .Hidden();
  root.Into(parent);
  // The component sits on the root, so Show and Hide switch the dismiss area together with the
  // panel.
  return root.Add<LiveOpsRewardBubble>(std::move(parts));
}

}  // namespace Lexora::LiveOps
