#include "liveops/api/live_ops_reward_bubble.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/mirroring.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 ItemSize{128, 150};

}  // namespace

void LiveOpsRewardItem::SetData(Sprite sprite, int amount) {
  if (_icon) _icon->SetSprite(std::move(sprite));
  if (_amount) _amount->SetText(Kit::AmountText(std::max(1, amount)));
}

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
  _tween.Kill();
  GetNode().SetActive(true);
  Node& panel = *_controls.panel;
  SetData(rewards, resolveSprite);
  const int shown = std::max(1, std::min(ShownItems(), _controls.maxConstraint));
  if (_controls.grid) _controls.grid->constraintCount = shown;
  const int rows = (std::max(1, ShownItems()) + shown - 1) / shown;
  panel.SetSize({shown * ItemSize.x + (shown - 1) * Space::XS + 2 * Space::M,
                 rows * ItemSize.y + (rows - 1) * Space::XS + 2 * Space::M});
  // Kept on the canvas, whichever element asked.
  const Vec2 wanted = target.Position() + _controls.positionOffset;
  const Vec2 half = panel.Size() / 2.0f;
  panel.SetPosition({std::clamp(wanted.x, half.x + 16.0f, CanvasSize.x - half.x - 16.0f),
                     std::clamp(wanted.y, half.y + 16.0f, CanvasSize.y - half.y - 16.0f)});
  panel.SetScale(0);
  _tween = Tweens::Scale(panel, 1, 0.2f).SetEase(Ease::OutBack);
}

void LiveOpsRewardBubble::SetData(const std::vector<LiveOpsReward>& rewards,
                                  const RewardSpriteResolver& resolveSprite) {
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
  const Widget panel = Box({4 * ItemSize.x + 3 * Space::XS + 2 * Space::M, ItemSize.y + 2 * Space::M},
                           grid.Stretch({Space::M, Space::M, Space::M, Space::M}))
                           .Plate("RewardBubble")
                           .Bind(&parts.panel);
  // The whole screen is the bubble's: the next tap anywhere closes it.
  const Widget root = Pressable(Widget().Stretch(), "BubbleDismiss", &parts.dismiss)
                          .Stretch()
                          .Sound(AudioId::None)
                          .Holding(panel)
                          .Hidden();
  root.Into(parent);
  return root.Add<LiveOpsRewardBubble>(std::move(parts));
}

}  // namespace Lexora::LiveOps
