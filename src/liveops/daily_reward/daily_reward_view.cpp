/*
 * Builds the calendar popup and plays its claims. The builders collect control references into one
 * Controls value, OnOpenAsync fills them from the live-op's runtime and settings, and taps come
 * back through OnDayClicked and OnBoxClicked. Claiming a day runs in a fixed order: card
 * animation, payment, flying rewards, progress bar, then the week's box if one is due. The _busy
 * flag keeps two claims from overlapping, and since the popup can go away during an await, the
 * coroutines check a reference to themselves before touching members again.
 */
#include "liveops/daily_reward/daily_reward_view.h"

#include <fmt/format.h>

#include "engine/assets/string_tables.h"
#include "engine/async/waits.h"
#include "engine/core/unicode.h"
#include "engine/tween/tweens.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/views/i_ui_service.h"
#include "kit/widgets/resources_bar.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "screens/api/animation_utility.h"
#include "screens/api/i_animation_service.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 DaySize{172, 236};
// The seventh day takes the width of two cards and the gap between them, so the second row of
// three is as wide as the first row of four.
constexpr Vec2 WideDaySize{2 * DaySize.x + Space::S, DaySize.y};
constexpr float BarWidth = 560;
constexpr Vec2 BoxSize{118, 118};

LocalizedString LiveOpsText(std::string key, std::vector<std::string> arguments = {}) {
  return {.table = "LiveOps", .key = std::move(key), .arguments = std::move(arguments)};
}

Widget DayButton(int day, int slots, Vec2 size, DailyRewardView::Controls& c) {
  DailyRewardDayButton::Controls parts;
  std::vector<Widget> rewards;
  // The number of slots is fixed here, while pictures and amounts stay empty until
  // DailyRewardDayButton::Initialize fills them.
  for (int k = 0; k < slots; ++k) {
    RewardItemView slot;
    rewards.push_back(Column({.gap = 0}, Picture(Sprite(), Vec2(slots > 1 ? 104 : 116), &slot.Icon),
                             Label(Fixed(""), TextStyle::Heading, &slot.AmountText).MaxSize({150, 52})));
    parts.rewardItems.push_back(slot);
  }
  // The rewards share one CanvasGroup so that PlayAnimation can squash and fade them together,
  // leaving the card and its number in place.
  const Widget removable = Row({.gap = Space::XS}, rewards).At(Anchor::Bottom, {0, 100}).With<CanvasGroup>();
  const Widget face = Box(
      size, Widget("Glow").Stretch(Insets::All(-10)).Plate("DayGlow").Hidden().Bind(&parts.unlockedEffect),
      Widget().Stretch().Plate("DayCard"),
      Label(Fixed(""), TextStyle::Caption, &parts.number)
          .MaxSize({size.x - 24, 44})
          .At(Anchor::Top, {0, -30}),
      removable,
      Picture("live_ops/check", Vec2(104)).At(Anchor::Center, {0, -10}).Hidden().Bind(&parts.checkMark));
  parts.removable = removable.GetNode().Get<CanvasGroup>();
  const Widget button = Pressable(face, fmt::format("Day{}", day), &parts.button);
  // The order of these calls matters: OnOpenAsync takes the button at position i for item i of the
  // current week.
  c.dayButtons.push_back(button.Add<DailyRewardDayButton>(parts));
  return button;
}

Widget BoxItem(int week, DailyRewardView::Controls& c) {
  DailyRewardBoxItem::Controls parts;
  // Base and lid are separate pictures, so that the opening animation can lift the lid alone.
  const Widget face = Box(
      BoxSize, Picture(Sprite(), BoxSize, &parts.bottomImage), Picture(Sprite(), BoxSize, &parts.topImage),
      Picture("live_ops/check", Vec2(60)).At(Anchor::BottomRight, {-14, 14}).Hidden().Bind(&parts.checkMark),
      Box({64, 40}, Label(Fixed(""), TextStyle::Badge, &parts.thresholdText).Stretch())
          .Plate("LiveOpsCaption")
          .At(Anchor::Bottom, {0, -6}));
  const Widget button =
      Pressable(face, fmt::format("Box{}", week + 1), &parts.button).Sound(AudioId::ClickUIButton);
  c.boxItems.push_back(button.Add<DailyRewardBoxItem>(parts));
  return button;
}

Widget Progress(DailyRewardView::Controls& c) {
  const Widget track = Box({BarWidth + BoxSize.x, 190});
  track.Holding(ProgressSlider({BarWidth, 34}, &c.progressBar)
                    .Plate("DailyBarTrack")
                    .At(Anchor::BottomLeft, {BarWidth / 2, 30}));
  for (int week = 0; week < DailyRewardSettings::TotalWeeks; ++week) {
    // Puts each box where the bar stands when its week is complete. The bar covers 28 days over
    // 560 units, so the first box sits at 560 * 1 / 4 = 140, the same point as 7 days, and the
    // last at 560. The track is one box wider than the bar to leave room for that last one.
    const float x = BarWidth * static_cast<float>(week + 1) / DailyRewardSettings::TotalWeeks;
    track.Holding(BoxItem(week, c).At(Anchor::BottomLeft, {x, 120}));
  }
  const Widget calendar = Box({150, 190}, Picture("live_ops/calendar", Vec2(150)).At(Anchor::Top, {0, -75}),
                              Box({96, 44}, Label(Fixed(""), TextStyle::Badge, &c.totalDaysText).Stretch())
                                  .Plate("LiveOpsCaption")
                                  .At(Anchor::Bottom, {0, 24}));
  return Row({.gap = Space::XS}, calendar, track);
}

}  // namespace

Ref<DailyRewardView> BuildDailyRewardPopup(Node& parent) {
  DailyRewardView::Controls c;
  for (const BoxColor color :
       {BoxColor::Green, BoxColor::Blue, BoxColor::Purple, BoxColor::Red, BoxColor::Combo}) {
    // The colour's name in lower case picks the art, so Green loads chest/green_lid and
    // chest/green_base. A colour missing from this list has no chest pictures to show.
    const std::string name = Unicode::ToLower(NameOf(color));
    c.boxTopSprites[color] = Sprite::Art("chest/" + name + "_lid");
    c.boxBottomSprites[color] = Sprite::Art("chest/" + name + "_base");
  }
  const Widget firstRow = Row({.gap = Space::S}, DayButton(1, 1, DaySize, c), DayButton(2, 1, DaySize, c),
                              DayButton(3, 1, DaySize, c), DayButton(4, 1, DaySize, c));
  const Widget secondRow = Row({.gap = Space::S}, DayButton(5, 1, DaySize, c), DayButton(6, 1, DaySize, c),
                               DayButton(7, 2, WideDaySize, c));
  const Widget hint = Label(LiveOpsText("daily_rewards_hint"), TextStyle::Body).MaxSize({760, 100});
  const Widget root = Popup(parent, {.title = LiveOpsText("daily_rewards_title"), .close = &c.closeButton},
                            hint, Progress(c), Column({.gap = Space::S}, firstRow, secondRow));
  c.rewardBubble = BuildRewardBubble(root.GetNode());
  c.rewardBubble->KeepClear(hint.GetNode());
  // Shown only once nothing waits: a waiting day must be claimed.
  c.closeButton->GetNode().SetActive(false);
  return root.Add<DailyRewardView>(std::move(c));
}

void DailyRewardDayButton::Initialize(int index, const std::vector<LiveOpsReward>& rewards, DayState state,
                                      const SpriteOf& getSprite) {
  _index = index;
  // Numbers start again each week: item 6 shows 7, and item 8, the first after the box, shows 1.
  const int number = index % DailyRewardSettings::ItemsPerWeek + 1;
  if (_controls.number) {
    // Only the wide seventh card has room for the word before its number. The text is set through
    // a subscription, and the label is captured on its own so that the callback does not need the
    // button.
    if (index % DailyRewardSettings::ItemsPerWeek == DailyRewardSettings::DaysPerWeek - 1) {
      _disposables += LocalizedString{.table = "LiveOps", .key = "daily_rewards_day"}.Subscribe(
          [text = _controls.number, number](const std::string& day) {
            if (text) text->SetText(fmt::format("{} {}", day, number));
          });
    } else {
      _controls.number->SetText(std::to_string(number));
    }
  }
  if (_controls.unlockedEffect) _controls.unlockedEffect->SetActive(state == DayState::Unlocked);
  if (_controls.checkMark) _controls.checkMark->SetActive(state == DayState::Claimed);
  if (_controls.button) _controls.button->SetInteractable(state == DayState::Unlocked);
  if (_controls.removable) _controls.removable->GetNode().SetActive(state != DayState::Claimed);
  // A day with fewer rewards than slots hides the rest; one with more pays them unseen.
  _shown = 0;
  for (size_t k = 0; k < _controls.rewardItems.size(); ++k) {
    const RewardItemView& slot = _controls.rewardItems[k];
    const bool shown = k < rewards.size();
    // The icon's parent is the column that also holds the amount, so both are shown or hidden
    // together.
    if (slot.Icon) slot.Icon->GetNode().Parent()->SetActive(shown);
    if (!shown) continue;
    ++_shown;
    if (slot.Icon && getSprite) slot.Icon->SetSprite(getSprite(rewards[k].Type, rewards[k].Amount));
    if (slot.AmountText) slot.AmountText->SetText(Kit::AmountText(rewards[k].Amount));
  }
  if (_controls.button) {
    _disposables += _controls.button->OnClick().Subscribe([this] {
      // Only the first tap claims: a second would take whatever waits next.
      if (_tapped) return;
      _tapped = true;
      std::vector<Ref<Node>> icons;
      for (int k = 0; k < _shown; ++k) {
        const Ref<Image>& icon = _controls.rewardItems[k].Icon;
        // A missing icon still takes a place in the list, because OnDayClicked pairs icons with
        // rewards by position.
        icons.push_back(icon ? Ref<Node>(&icon->GetNode()) : Ref<Node>());
      }
      _onClicked.OnNext(_index, icons);
    });
  }
}

Task<> DailyRewardDayButton::PlayAnimation() {
  const Ref<DailyRewardDayButton> self(this);
  if (_controls.button) _controls.button->SetInteractable(false);
  if (_controls.unlockedEffect) _controls.unlockedEffect->SetActive(false);
  if (const Ref<CanvasGroup> group = _controls.removable) {
    Node& node = group->GetNode();
    // Squashed towards its left edge, where it stays put.
    const float width = node.Size().x;
    node.SetPivot({0, 0.5f});
    node.SetAnchoredPosition(node.AnchoredPosition() - Vec2(width / 2, 0));
    const Sequence sequence{Ref<Object>(&node)};
    sequence.Append(Tweens::Scale(node, {1, 1.1f}, 0.1f));
    sequence.Append(Tweens::Scale(node, {1, 0}, 0.2f));
    // The fade starts at 0.1 s together with the second scaling and lasts as long, so both end at
    // 0.3 s.
    sequence.Insert(0.1f, Tweens::Fade(*group, 0, 0.2f));
    co_await sequence.AsTask();
  }
  if (!self) co_return;
  if (_controls.checkMark) {
    _controls.checkMark->SetActive(true);
    Tweens::PunchScale(*_controls.checkMark, Vec2(1.3f), 0.2f, 10, 1);
  }
}

void DailyRewardBoxItem::Initialize(int index, Sprite topSprite, Sprite bottomSprite, DayState state) {
  _index = index;
  if (_controls.topImage) _controls.topImage->SetSprite(std::move(topSprite));
  if (_controls.bottomImage) _controls.bottomImage->SetSprite(std::move(bottomSprite));
  if (_controls.checkMark) _controls.checkMark->SetActive(state == DayState::Claimed);
  if (_controls.thresholdText) {
    // Shows how many days lead to the box, not its item index: item 7 shows 7, item 15 shows 14
    // and item 31 shows 28.
    _controls.thresholdText->SetText(
        std::to_string(index / DailyRewardSettings::ItemsPerWeek * DailyRewardSettings::DaysPerWeek +
                       DailyRewardSettings::DaysPerWeek));
  }
  if (_controls.button) {
    // A box can be pressed in every state, since a press only previews its contents and claims
    // nothing.
    _disposables +=
        _controls.button->OnClick().Subscribe([this] { _onClicked.OnNext(_index, Ref<Node>(&GetNode())); });
  }
}

Task<> DailyRewardBoxItem::PlayAnimation() {
  if (_controls.thresholdText) _controls.thresholdText->GetNode().SetActive(false);
  if (_controls.checkMark) {
    _controls.checkMark->SetActive(true);
    Tweens::PunchScale(*_controls.checkMark, Vec2(1.3f), 0.2f, 10, 1);
  }
  if (!_controls.topImage) co_return;
  Node& lid = _controls.topImage->GetNode();
  // No member is used after this wait, so the coroutine needs no check that the item still exists.
  co_await Tweens::LocalMoveY(lid, lid.LocalPosition().y + 30, 0.3f).AsTask();
}

void DailyRewardView::Construct(Ref<IAnimationService> animationService, Ref<IAudioService> audioService,
                                Ref<IHapticService> hapticService, Ref<IResourcesService> resourcesService,
                                Ref<IUIService> uiService, Ref<IGameGenericService> gameGenericService) {
  _animationService = std::move(animationService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
  _resourcesService = std::move(resourcesService);
  _uiService = std::move(uiService);
  _projectResourcesSettings = gameGenericService->GameplaySettings().ProjectResourcesSettings;
}

Task<> DailyRewardView::OnOpenAsync(CancellationToken) {
  LiveOpsViewModel& model = DerivedModel();
  _dailyReward = Ref<DailyReward>(&model.As<DailyReward>());
  const DailyRewardRuntime& runtime = _dailyReward->Runtime();
  const DailyRewardSettings& settings = _dailyReward->Settings();
  if (_controls.closeButton)
    _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.Close(); });

  // Turns a count of items into a count of days by leaving out the boxes: 7 items and 8 items both
  // give 7 days, and 9 give 8. Claiming a box therefore does not change the figure.
  const auto days = [](int items) {
    return items / DailyRewardSettings::ItemsPerWeek * DailyRewardSettings::DaysPerWeek +
           items % DailyRewardSettings::ItemsPerWeek;
  };
  if (_controls.totalDaysText) _controls.totalDaysText->SetText(std::to_string(days(runtime.Value)));
  if (_controls.progressBar) {
    _controls.progressBar->SetRange(0, DailyRewardSettings::TotalDays);
    // The bar follows the claimed items, while the text above counts the earned ones, so a waiting
    // day is in the text before the bar reaches it.
    _controls.progressBar->SetValue(static_cast<float>(days(runtime.Inner)));
  }

  // While the box waits, Inner is 7 and the finished week stays on show; once it is claimed, Inner
  // is 8 and the next week's cards appear at the next opening.
  const int week = runtime.Inner / DailyRewardSettings::ItemsPerWeek;
  const auto getSprite = [daily = _dailyReward](RewardType type, int count) {
    return daily ? daily->GetRewardSprite(type, count) : Sprite();
  };
  for (size_t i = 0; i < _controls.dayButtons.size(); ++i) {
    const int index = week * DailyRewardSettings::ItemsPerWeek + static_cast<int>(i);
    _controls.dayButtons[i]->Initialize(index, settings.GetDayRewards(index), runtime.StateOf(index),
                                        getSprite);
    _disposables += _controls.dayButtons[i]->OnClicked().Subscribe(
        [this](int item, const std::vector<Ref<Node>>& icons) { OnDayClicked(item, icons).Forget(); });
  }
  for (size_t k = 0; k < _controls.boxItems.size(); ++k) {
    const Ref<DailyRewardBoxItem>& box = _controls.boxItems[k];
    // A shorter calendar has fewer boxes.
    box->GetNode().SetActive(k < settings.BoxRewards.size());
    if (k >= settings.BoxRewards.size()) continue;
    const int index =
        static_cast<int>(k) * DailyRewardSettings::ItemsPerWeek + DailyRewardSettings::DaysPerWeek;
    const BoxColor color = settings.BoxRewards[k].BoxColor;
    box->Initialize(index, _controls.boxTopSprites[color], _controls.boxBottomSprites[color],
                    runtime.StateOf(index));
    _disposables +=
        box->OnClicked().Subscribe([this](int item, const Ref<Node>& node) { OnBoxClicked(item, node); });
  }
  // Started last, because it may animate a box at once and the boxes must have their pictures by
  // then. It is not awaited, so the popup opens without waiting for the claim.
  PendingBoxFlow().Forget();
  return {};
}

Task<> DailyRewardView::PendingBoxFlow() {
  const Ref<DailyRewardView> self(this);
  // A waiting box is opened without a tap. For a waiting day GiveOutBox returns straight away, as
  // the item is not a box position.
  if (_dailyReward->Runtime().Inner < _dailyReward->Runtime().Value) {
    try {
      co_await GiveOutBox();
    } catch (const std::exception& error) {
      Log::Error("[LiveOps] DailyReward: the box could not be given out: {}", error.what());
    }
  }
  // A waiting day still has Inner below Value here, so the close button stays hidden until
  // OnDayClicked has paid it.
  if (self && _dailyReward && _dailyReward->Runtime().Inner >= _dailyReward->Runtime().Value) ShowClose();
}

Task<> DailyRewardView::GiveOutBox() {
  const Ref<DailyRewardView> self(this);
  const int item = _dailyReward->Runtime().Inner;
  // The flag is tested and set with no await in between, so a second call cannot slip in and open
  // the same box twice.
  if (!DailyRewardSettings::IsBoxPosition(item) || _busy) co_return;
  _busy = true;
  const size_t box = DailyRewardSettings::GetBoxIndex(item);
  if (box < _controls.boxItems.size()) co_await _controls.boxItems[box]->PlayAnimation();
  if (!self) co_return;
  // A local reference, so that the claim does not reach through the view once the wait has begun.
  const Ref<DailyReward> daily = _dailyReward;
  try {
    co_await daily->ClaimBox();
  } catch (...) {
    // Releases the flag before passing the error on, as otherwise later taps on a day would be
    // ignored. Both callers log the error.
    if (self) _busy = false;
    throw;
  }
  if (self) _busy = false;
}

// The icons are taken by value: the click handler only lends its list, and this coroutine goes on
// after the handler has returned.
Task<> DailyRewardView::OnDayClicked(int index, std::vector<Ref<Node>> icons) {
  const Ref<DailyRewardView> self(this);
  if (_busy) co_return;
  _busy = true;
  const size_t button = static_cast<size_t>(index % DailyRewardSettings::ItemsPerWeek);
  if (button < _controls.dayButtons.size()) co_await _controls.dayButtons[button]->PlayAnimation();
  // If the popup goes away during the card's animation, nothing has been claimed yet and the day
  // still waits.
  if (!self) co_return;
  const std::vector<LiveOpsReward> rewards = _dailyReward->Settings().GetDayRewards(index);
  // Paid and saved before the rewards fly, so closing the popup during the show costs the player
  // nothing.
  _dailyReward->ClaimReward();
  _audioService->PlaySoundOneShot(AudioId::EventReward);
  _hapticService->PlayHaptic(HapticType::LightImpact);

  std::vector<Task<>> flights;
  for (size_t k = 0; k < rewards.size() && k < icons.size(); ++k)
    flights.push_back(FlyReward(rewards[k], icons[k]));
  // The flights run side by side, and the bar moves only when the last has landed.
  co_await WhenAll(std::move(flights));
  if (!self) co_return;

  if (_controls.progressBar) {
    const Ref<Slider> bar = _controls.progressBar;
    // One step is one day on the bar's scale of 28, the same change OnOpenAsync would show after
    // this claim.
    co_await Tweens::Float(bar, bar->Value(), bar->Value() + 1, 0.3f,
                           [bar](float value) {
                             if (bar) bar->SetValue(value);
                           })
        .SetEase(Ease::OutQuad)
        .AsTask();
  }
  if (!self) co_return;
  // Must be cleared before GiveOutBox, which returns at once while the flag is set and would leave
  // the week's box unopened.
  _busy = false;
  try {
    co_await GiveOutBox();
  } catch (const std::exception& error) {
    // The box stays waiting for the next opening; the player must still be able to leave.
    Log::Error("[LiveOps] DailyReward: the box could not be given out: {}", error.what());
  }
  if (self) ShowClose();
}

Task<> DailyRewardView::FlyReward(LiveOpsReward reward, Ref<Node> icon) {
  // ClaimReward skips rewards that are not common, so showing one in flight would promise
  // something that was not paid.
  if (!icon || !reward.IsCommon()) co_return;
  const ResourceType type = ToResourceType(reward.Type);
  const Vec2 start = icon->Position();
  if (type == ResourceType::Coins && _projectResourcesSettings) {
    // The scene may be going, its container with it: the reward is paid, only its show is lost.
    const Ref<Container> container = DerivedModel().DiContainer();
    if (!container) co_return;
    // Holds the resources bar up for as long as this block runs, including the wait for the coins.
    const Subscription raised = ResourcesBar::Raise(*_uiService);
    const std::optional<Sequence> flight = AnimationUtility::PlayFlyingCoins(
        {_animationService, _resourcesService, _audioService, _hapticService, _uiService},
        *_projectResourcesSettings, reward.Amount, start);
    if (flight) {
      co_await flight->AsTask();
      co_return;
    }
  }
  // Used for resources other than coins, and for coins when no flying sequence could be made.
  co_await _animationService->FloatUpResource(type, reward.Amount, Ref<Node>(&GetNode()), start, false)
      .AsTask();
}

void DailyRewardView::OnBoxClicked(int index, Ref<Node> box) {
  if (!_dailyReward || !box || !_controls.rewardBubble) return;
  const LiveOpsReward* reward = _dailyReward->Settings().GetBoxReward(index);
  if (!reward) return;
  // The wallet knows every kind's picture, boxes and offers too.
  _controls.rewardBubble->Show(*box, reward->Rewards, [wallet = _resourcesService](const LiveOpsReward& r) {
    return wallet->GetRewardSprite(r);
  });
}

void DailyRewardView::ShowClose() {
  if (_controls.closeButton) _controls.closeButton->GetNode().SetActive(true);
}

}  // namespace Lexora::LiveOps
