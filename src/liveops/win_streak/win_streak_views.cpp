/*
 * Builds the streak's strip icon, announce icon, start popup and tutorial page, and animates
 * points as they arrive. The Build functions create the nodes and collect references to them in
 * Controls, which the components read in Initialize or OnOpenAsync, using the services that
 * Construct stored. On the strip icon, Animate flies a flame to the panel and hands over to
 * AnimateBar, which fills the bar stage by stage through AnimateSegment and BounceStage.
 * _currentPoints holds the total at which the bar last settled and changes at the end of that
 * chain. The icon's coroutines test IsDestroyed after a wait before they touch members again.
 */
#include "liveops/win_streak/win_streak_views.h"

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/core/unicode.h"
#include "engine/tween/tweens.h"
#include "framework/system/i_system_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/widgets/decorations.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/core/live_ops_icons.h"
#include "liveops/win_streak/win_streak.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

// It fills the strip's wide slot between the book and the play button.
constexpr Vec2 PanelSize{640, 84};
constexpr Vec2 BarSize{184, 40};
constexpr float FillSeconds = 0.5f;
constexpr float ChestSize = 72;

// The lambda holds a Ref and tests it on each call, so a countdown that is asked after the run
// object has gone reads zero.
std::function<TimeSpan()> RemainingTimeOf(const Ref<WinStreak>& winStreak) {
  return [winStreak] { return winStreak ? winStreak->GetRemainingTime() : TimeSpan::zero(); };
}

Widget Timer(Ref<CountdownTimerView>* countdown) {
  // The strip's countdown size, which holds days and hours in every language.
  return CountdownPill(IconCountdownSize, countdown).At(Anchor::Right, {-IconCountdownSize.x / 2 - 12, 0});
}

// The picture is found by the enum's name in lower case, so a new chest colour needs art under
// that name.
Sprite ChestArt(const WinStreakStageData& stage) {
  return Sprite::Art("chest/" + Unicode::ToLower(NameOf(stage.ChestSkin)));
}

// Hands the slider back through the pointer, which must not be null. The fill lies 6 units inside
// the track on every side, and the slider takes no input because it only displays points.
Widget Track(Ref<Slider>* slider, Vec2 size = BarSize) {
  const Widget fill = Widget("Fill").Stretch().Plate("StreakFill");
  const Widget track = Box(size, Widget().Stretch(Insets::All(6)).Holding(fill)).Plate("StreakTrack");
  *slider = track.Add<Slider>(fill.GetNode());
  (*slider)->SetInteractable(false);
  return track;
}

}  // namespace

void WinStreakIcon::Construct(Ref<IProgressService> progressService, Ref<ISystemService> systemService,
                              Ref<IAudioService> audioService, Ref<IHapticService> hapticService) {
  BaseLiveOpsIcon::Construct(std::move(progressService));
  _systemService = std::move(systemService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
}

void WinStreakIcon::Initialize(Ref<ILiveOps> liveOps) {
  BaseLiveOpsIcon::Initialize(liveOps);
  _winStreak = LiveOps<WinStreak>();
  if (!_winStreak) return;
  _variant = &_winStreak->ActiveVariant();
  // Value leaves out the points still waiting in Addend, so the bar opens at the old total and
  // Animate adds the difference later.
  _currentPoints = _winStreak->Runtime().Value;
  if (_controls.currencyIcon) {
    // Read before any flight has moved the flame, since Animate puts it back at this place at the
    // start of each flight.
    _startPos = _controls.currencyIcon->AnchoredPosition();
    _controls.currencyIcon->SetActive(false);
  }
  if (_controls.currencyAmountText) _controls.currencyAmountText->GetNode().SetActive(false);

  // The chests stand where their stages lie along the bar.
  const size_t count = std::min(_variant->Stages.size(), _controls.stageItems.size());
  for (size_t i = 0; i < count; ++i) {
    if (!_controls.stageItems[i]) continue;
    Node& item = _controls.stageItems[i]->GetNode();
    // With stages at 5, 10 and 20 the chests stand at 0.25, 0.5 and 1 of the bar's width. The
    // lower bound of 1 keeps the divisor above zero.
    const float at = std::clamp(static_cast<float>(_variant->Stages[i].PointsRequired) /
                                    static_cast<float>(std::max(1, _variant->MaxPoints())),
                                0.f, 1.f);
    item.SetAnchors({at, 0.5f}, {at, 0.5f});
    // The anchor now carries the horizontal place, so x goes to zero, while y keeps the lift that
    // the builder gave the chest.
    item.SetAnchoredPosition({0, item.AnchoredPosition().y});
    if (const Ref<Image> chest = _controls.stageItems[i]->Icon())
      chest->SetSprite(ChestArt(_variant->Stages[i]));
    if (const Ref<ButtonControl> button = _controls.stageItems[i]->Button())
      _disposables += button->OnClick().Subscribe([this, i] { ShowChest(i); });
  }
  // The icon has a fixed number of chests, so those without a stage in this variant are hidden.
  for (size_t i = count; i < _controls.stageItems.size(); ++i) {
    if (_controls.stageItems[i]) _controls.stageItems[i]->GetNode().SetActive(false);
  }
  ShowPoints(_currentPoints);

  if (_systemService) {
    if (_controls.countdownTimerView)
      _disposables += _controls.countdownTimerView->Initialize(RemainingTimeOf(_winStreak), *_systemService);
  }
}

void WinStreakIcon::OnButtonPressed() {
  if (_liveOps) _liveOps->OpenTutorial(true).Forget();
}

void WinStreakIcon::SetProgressText(int points, int max) {
  if (_controls.progressText) _controls.progressText->SetText(fmt::format("{}/{}", points, max));
}

void WinStreakIcon::ShowPoints(int points) {
  if (!_variant) return;
  if (_controls.slider) {
    _controls.slider->SetRange(0, static_cast<float>(_variant->MaxPoints()));
    _controls.slider->SetValue(static_cast<float>(points));
  }
  // The text shows the next goal, not the bar's full range: with stages at 5, 10 and 20, 4 points
  // read "4/5" and 5 points read "5/10", while the slider runs from 0 to 20.
  SetProgressText(points, _variant->GetCurrentStageMax(points));
  const size_t count = std::min(_variant->Stages.size(), _controls.stageItems.size());
  for (size_t i = 0; i < count; ++i) {
    if (!_controls.stageItems[i] || !_controls.stageItems[i]->Icon()) continue;
    Image& chest = *_controls.stageItems[i]->Icon();
    // A chest leaves the bar as soon as its points are reached, whether or not it has been paid
    // out. Alpha is restored because BounceStage fades the picture to 0.
    chest.GetNode().SetActive(points < _variant->Stages[i].PointsRequired);
    chest.SetAlpha(1);
  }
}

void WinStreakIcon::ShowChest(size_t stage) {
  // The index is tested against both lists, since the variant may have more or fewer stages than
  // the icon has chests.
  if (!_controls.rewardBubble || !_variant || stage >= _variant->Stages.size() ||
      stage >= _controls.stageItems.size() || !_controls.stageItems[stage])
    return;
  const Ref<WinStreak> winStreak = _winStreak;
  _controls.rewardBubble->Show(_controls.stageItems[stage]->GetNode(), _variant->Stages[stage].Rewards,
                               [winStreak](const LiveOpsReward& reward) {
                                 return winStreak ? winStreak->GetRewardSprite(reward) : Sprite();
                               });
}

Task<> WinStreakIcon::Animate(int addend, bool) {
  const Ref<Node> icon = _controls.currencyIcon;
  const Ref<Text> amount = _controls.currencyAmountText;
  const Ref<Node> target = _controls.currencyFlyTarget;
  // Fixed before the first wait. _currentPoints still holds the total from before this gain,
  // although UpdateVisual has already saved the new one in the record.
  const int goal = SaturatingAdd(_currentPoints, addend);
  if (!icon || !target) {
    // Without a flame or a target there is nothing to fly, so the points go straight into the bar.
    AnimateBar(goal).Forget();
    co_return;
  }
  // Tweens left from an earlier flight would go on moving and scaling the flame, so they end
  // before it is put back at its start.
  Tweens::Kill(*icon);
  icon->SetAnchoredPosition(_startPos);
  icon->SetActive(true);
  if (amount) {
    amount->GetNode().SetActive(true);
    amount->SetText(InReadingOrder(fmt::format("+{}", addend)));
    amount->SetAlpha(1);
  }
  icon->SetScale(0);
  co_await Tweens::Scale(*icon, 1, 0.7f).SetEase(Ease::OutBack).AsTask(DestroyToken());
  if (IsDestroyed()) co_return;

  const Vec2 start = icon->Position();
  const Sequence flight(Ref<Object>(this));
  // The middle point lies 200 units to the left, so the flame swings out before it turns to the
  // target. The shrinking takes the same 0.7 seconds and the amount fades from 0.4 to 0.7, so all
  // three end together; the target's pulse then adds 0.1.
  flight.Append(Tweens::Path(*icon, {start, {start.x - 200, start.y}, target->Position()}, 0.7f)
                    .SetEase(Ease::InCubic));
  flight.Join(Tweens::Scale(*icon, 0, 0.7f).SetEase(Ease::InCubic));
  if (amount) flight.Join(Tweens::Fade(*amount, 0, 0.3f).SetDelay(0.4f));
  flight.Append(Tweens::Scale(*target, 0.85f, 0.05f));
  flight.Append(Tweens::Scale(*target, 1, 0.05f));
  co_await flight.AsTask(DestroyToken());
  if (IsDestroyed()) co_return;
  // Not awaited, so the caller's wait ends with the flight while the bar is still filling.
  AnimateBar(goal).Forget();
}

Task<> WinStreakIcon::AnimateBar(int target) {
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::WordStreakProgressFill);
  if (_controls.currencyIcon) _controls.currencyIcon->SetActive(false);
  if (_controls.currencyAmountText) _controls.currencyAmountText->GetNode().SetActive(false);
  if (!_variant) co_return;

  int from = _currentPoints;
  const float total = static_cast<float>(target - _currentPoints);
  const size_t count = std::min(_variant->Stages.size(), _controls.stageItems.size());
  // The fill takes half a second in all, shared among its segments by their lengths.
  const auto duration = [total](int a, int b) {
    // Going from 3 to 7 with a stage at 5, total is 4 and each of the two segments takes 2 * 0.5 /
    // 4 = 0.25 seconds. Bounces come on top of the half second. Without any gain the result is 0,
    // which makes AnimateSegment jump to its end.
    return total <= 0 ? 0.f : static_cast<float>(b - a) * FillSeconds / total;
  };
  for (size_t i = 0; i < count; ++i) {
    const int stage = _variant->Stages[i].PointsRequired;
    // Takes the stages that this gain crosses: those at or below the old total were shown before,
    // those above the target are still to come, and landing exactly on a stage counts as reaching
    // it.
    if (!(_currentPoints < stage && stage <= target)) continue;
    co_await AnimateSegment(from, stage, stage, duration(from, stage));
    if (IsDestroyed()) co_return;
    co_await BounceStage(i);
    if (IsDestroyed()) co_return;
    if (_controls.stageItems[i] && _controls.stageItems[i]->Icon())
      _controls.stageItems[i]->Icon()->GetNode().SetActive(false);
    from = stage;
    // The goal moves on only when the chest has gone: with stages at 5 and 10 the text stays at
    // "5/5" during the bounce and then becomes "5/10".
    SetProgressText(from, _variant->GetCurrentStageMax(from));
  }
  // Skipped when the target lies exactly on the last stage crossed, since the loop has then filled
  // the bar already.
  if (from < target) {
    co_await AnimateSegment(from, target, _variant->GetCurrentStageMax(target), duration(from, target));
    if (IsDestroyed()) co_return;
  }
  // Written last, because the loop compares the stages with the old total until it ends.
  _currentPoints = target;
}

Task<> WinStreakIcon::AnimateSegment(int from, int to, int textMax, float duration) {
  // A segment without length is set at once, so that slider and text still end on the right values
  // without a tween.
  if (duration <= 0) {
    if (_controls.slider) _controls.slider->SetValue(static_cast<float>(to));
    SetProgressText(to, textMax);
    co_return;
  }
  const Sequence fill(Ref<Object>(this));
  if (const Ref<Slider> slider = _controls.slider) {
    // The bar starts from the value it shows at this moment, while the text counts from the from
    // argument. Both run linearly for the same time and so arrive together.
    fill.Join(Tweens::Float(slider, slider->Value(), static_cast<float>(to), duration, [slider](float value) {
                if (slider) slider->SetValue(value);
              }).SetEase(Ease::Linear));
  }
  fill.Join(Tweens::Float(Ref<Object>(this), static_cast<float>(from), static_cast<float>(to), duration,
                          [this, textMax](float count) { SetProgressText(Saturate<int>(count), textMax); })
                .SetEase(Ease::Linear));
  co_await fill.AsTask(DestroyToken());
}

Task<> WinStreakIcon::BounceStage(size_t index) {
  if (index >= _controls.stageItems.size() || !_controls.stageItems[index]) co_return;
  const Ref<WinStreakStageItem> item = _controls.stageItems[index];
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::EventReward);
  if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
  co_await Tweens::PunchScale(item->GetNode(), Vec2(0.3f), 0.4f, 6, 0.5f).AsTask(DestroyToken());
  if (IsDestroyed() || !item || !item->Icon()) co_return;
  // Leaves the picture at alpha 0 but its node active; AnimateBar switches the node off
  // afterwards, and ShowPoints undoes both for a chest that is not yet reached.
  co_await Tweens::Fade(*item->Icon(), 0, 0.3f).AsTask(DestroyToken());
}

void WinStreakAnnounceIcon::Construct(Ref<IProgressService> progressService,
                                      Ref<ISystemService> systemService) {
  BaseLiveOpsIcon::Construct(std::move(progressService));
  _systemService = std::move(systemService);
}

void WinStreakAnnounceIcon::Initialize(Ref<ILiveOps> liveOps) {
  BaseLiveOpsIcon::Initialize(liveOps);
  _winStreak = LiveOps<WinStreak>();
  if (!_winStreak) return;
  if (_controls.slider) {
    const float full = static_cast<float>(_winStreak->ActiveVariant().MaxPoints());
    // This bar measures no progress: its value equals its range, so it stands full behind its
    // label.
    _controls.slider->SetRange(0, full);
    _controls.slider->SetValue(full);
  }
  if (!_systemService) return;
  if (_controls.countdownTimerView)
    _disposables += _controls.countdownTimerView->Initialize(RemainingTimeOf(_winStreak), *_systemService);
  _disposables += _winStreak->OnStarted().Subscribe([this](const Ref<ILiveOps>&) { Finish(); });
  // The remaining time is polled on each tick, because its running out sends no message to this
  // icon.
  _disposables += _systemService->OnTick().Subscribe([this] {
    if (_winStreak && _winStreak->GetRemainingTime() == TimeSpan::zero()) Finish();
  });
}

void WinStreakAnnounceIcon::Finish() {
  // The start of a run and a tick at zero can both lead here, so the flag lets only the first one
  // announce the end.
  if (std::exchange(_finished, true)) return;
  _announceFinished.OnNext(_liveOps);
}

void WinStreakStartView::Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService,
                                   Ref<IHapticService> hapticService) {
  _systemService = std::move(systemService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
}

Task<> WinStreakStartView::OnOpenAsync(CancellationToken token) {
  _disposables += _controls.closeButton->OnClick().Subscribe([this] { OnClosePressed(); });
  _disposables += _controls.continueButton->OnClick().Subscribe([this] { OnClosePressed(); });
  WinStreak& winStreak = DerivedModel().As<WinStreak>();
  // The countdown's function outlives this call, so it gets a Ref that it can test instead of the
  // plain reference above.
  const Ref<WinStreak> target(&winStreak);
  if (_controls.countdownTimerView)
    _disposables += _controls.countdownTimerView->Initialize(RemainingTimeOf(target), *_systemService);
  // The chests of this run, in their colours.
  const std::vector<WinStreakStageData>& stages = winStreak.ActiveVariant().Stages;
  for (size_t i = 0; i < _controls.chests.size(); ++i) {
    if (!_controls.chests[i]) continue;
    // Hides the whole cell, not just the picture, so the builder must keep the cell's box as the
    // picture's direct parent. A run with two stages shows two cells.
    if (Node* cell = _controls.chests[i]->GetNode().Parent()) cell->SetActive(i < stages.size());
    if (i < stages.size()) _controls.chests[i]->SetSprite(ChestArt(stages[i]));
  }
  // Opens only after the chests and the countdown are filled in, so the popup already has this
  // run's content when it appears.
  co_await LiveOpsView::OnOpenAsync(token);
  co_await NextFrame(DestroyToken());
  // Moves the popup behind its siblings in the order one frame after opening; it may have been
  // destroyed during that frame, hence the test.
  if (!IsDestroyed()) GetNode().SetAsLastSibling();
}

void WinStreakStartView::OnClosePressed() {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  _audioService->PlaySoundOneShot(AudioId::ClickUIButton);
  DerivedModel().Close();
}

Ref<LiveOpsIcon> BuildWinStreakIcon(Node& parent) {
  LiveOpsIcon::Parts parts;
  WinStreakIcon::Controls c;
  const Widget track = Track(&c.slider);
  // The green picture is a stand-by until Initialize sets the art of the real stage, and
  // Initialize also moves the chests, which all start at the same place, along the bar.
  for (int i = 0; i < 3; ++i) {
    Ref<Image> chest;
    Ref<ButtonControl> button;
    const Widget item = Pressable(Box(Vec2(ChestSize), Picture("chest/green", Vec2(ChestSize), &chest)),
                                  "WinStreakChest" + std::to_string(i + 1), &button)
                            .Sound(AudioId::None);
    item.GetNode().SetAnchoredPosition({0, 14});
    track.Holding(item);
    c.stageItems.push_back(item.Add<WinStreakStageItem>(chest, button));
  }
  // The amount is a child of the flame's box, so it travels and shrinks with the flame. The box is
  // a sibling of the panel, and its place 84 units below centre is the start that Initialize
  // records.
  const Widget flying = Box(Vec2(56), Icon("flame", 56),
                            Label(Fixed(""), TextStyle::Banner, &c.currencyAmountText)
                                .FontSize(40)
                                .Tint("RewardGold")
                                .Material("TextOnDim")
                                .At(Anchor::Center, {52, 0}))
                            .At(Anchor::Center, {0, -84})
                            .Bind(&c.currencyIcon);
  // Wide enough for "10/10".
  const Widget points = Label(Fixed(""), TextStyle::Heading, &c.progressText)
                            .FontSize(32)
                            .Size({84, 44})
                            .At(Anchor::Left, {124, 0});
  const Widget panel =
      Box(PanelSize, Icon("flame", 84).At(Anchor::Left, {46, 6}).Bind(&c.currencyFlyTarget), points,
          track.At(Anchor::Left, {170 + BarSize.x / 2, 0}), Timer(&c.countdownTimerView))
          .Plate("StreakPanel");
  const Widget root = Pressable(Box(PanelSize, panel, flying), "WinStreak", &parts.button).Into(parent);
  c.rewardBubble = BuildRewardBubble(root.GetNode());
  return root.Add<WinStreakIcon>(parts, c);
}

Ref<LiveOpsIcon> BuildWinStreakAnnounceIcon(Node& parent) {
  LiveOpsIcon::Parts parts;
  WinStreakAnnounceIcon::Controls c;
  // With no points beside it, the bar takes their room for its words.
  constexpr Vec2 AnnounceBarSize{264, BarSize.y};
  // The bar is placed by its centre at 120 + 264 / 2 = 252, so it spans 120 to 384. The strip
  // icon's bar starts at 170 instead, to leave room for the points text.
  const Widget track = Track(&c.slider, AnnounceBarSize);
  track.Holding(Label(Ui("win_streak_next"), TextStyle::Banner)
                    .FontSize(28)
                    .Material("TextOnDim")
                    .MaxSize({AnnounceBarSize.x - 12, 38})
                    .At(Anchor::Center, {0, 1}));
  const Widget panel =
      Box(PanelSize, Icon("flame", 84).At(Anchor::Left, {46, 6}),
          track.At(Anchor::Left, {120 + AnnounceBarSize.x / 2, 0}), Timer(&c.countdownTimerView))
          .Plate("StreakPanel");
  const Widget root = Pressable(panel, "WinStreakAnnounce", &parts.button).Sound(AudioId::None).Into(parent);
  return root.Add<WinStreakAnnounceIcon>(parts, c);
}

Ref<UIView> BuildWinStreakStartPopup(Node& parent) {
  WinStreakStartView::Controls c;
  std::vector<Widget> chests;
  for (int i = 0; i < 3; ++i) {
    Ref<Image> chest;
    chests.push_back(Box({200, 170}, Picture("chest/green", {170, 170}, &chest)).Plate("Inset"));
    c.chests.push_back(chest);
  }
  return Popup(parent, {.title = Ui("win_streak_title"), .close = &c.closeButton},
               Box({Metrics::PopupContentWidth, 320}, Picture("effects/rays", {520, 520}).Tint("Rays"),
                   Picture("live_ops/streak", {320, 320}),
                   // Inside the card, clear of the title ribbon and the close button.
                   CountdownPill({280, 60}, &c.countdownTimerView).At(Anchor::TopRight, {-150, -40})),
               Label(Ui("win_streak_text"), TextStyle::Body), Row({.gap = Space::S}, chests),
               Button("Continue", Ui("continue"), ButtonStyle::Primary, &c.continueButton))
      .Add<WinStreakStartView>(c);
}

namespace {

// Plays its steps again and again while its page is shown.
class LoopWhileShown : public Component {
 public:
  // The function must append finite steps only and set its own starting state, since it is called
  // again each time the page is enabled.
  explicit LoopWhileShown(std::function<void(Sequence&)> build) : _build(std::move(build)) {}

 protected:
  void OnEnable() override {
    // Ends a sequence that may still be running, so that two loops never drive the same nodes at
    // once.
    _sequence.Kill();
    Sequence sequence(Ref<Object>(this));
    _build(sequence);
    // -1 repeats without end, which leaves OnDisable to stop the loop when the page is hidden.
    sequence.SetLoops(-1);
    _sequence = sequence;
  }
  void OnDisable() override { _sequence.Kill(); }

 private:
  std::function<void(Sequence&)> _build;
  Tween _sequence;
};

}  // namespace

Kit::Widget WinStreakTutorialScreen(bool chests) {
  Ref<Slider> slider;
  const Widget track = Track(&slider);
  std::vector<Ref<Node>> marks;
  // Shares of the bar's width. With the slider's range of 0 to 10 set below, the chests stand at
  // 3, 6 and 10.
  constexpr float Places[] = {0.3f, 0.6f, 1.f};
  constexpr const char* Colours[] = {"green", "blue", "purple"};
  for (int i = 0; i < 3; ++i) {
    const Widget chest = Picture(std::string("chest/") + Colours[i], Vec2(ChestSize));
    chest.GetNode().SetAnchors({Places[i], 0.5f}, {Places[i], 0.5f});
    track.Holding(chest);
    marks.push_back(Ref<Node>(&chest.GetNode()));
  }
  Ref<Node> flying;
  const Widget stage = Box(WinStreakTutorialScreenSize,
                           Picture("effects/glow", {420, 420}).Tint("CoinGlow").At(Anchor::Center, {0, 60}),
                           track.Scaled(1.5f).At(Anchor::Center, {0, -80}),
                           Icon("flame", 150).At(Anchor::Center, {0, 110}).Bind(&flying))
                           .Plate("DemoField");
  slider->SetRange(0, 10);
  stage.Add<LoopWhileShown>([slider, flying, marks, chests](Sequence& sequence) {
    if (!slider || !flying) return;
    // The chest page fills from 5 to 6, exactly the second chest's place, which is why marks[1] is
    // the one that bounces. The other page goes from 1 to 2 and stays short of the first chest at
    // 3.
    slider->SetValue(chests ? 5 : 1);
    for (const Ref<Node>& mark : marks) {
      if (mark) mark->SetScale(1);
    }
    flying->SetScale(0);
    sequence.Append(Tweens::Scale(*flying, 1, 0.4f).SetEase(Ease::OutBack));
    sequence.AppendInterval(0.3f);
    sequence.Append(Tweens::Float(slider, chests ? 5.f : 1.f, chests ? 6.f : 2.f, 0.5f, [slider](float v) {
      if (slider) slider->SetValue(v);
    }));
    if (chests && marks[1]) sequence.Append(Tweens::PunchScale(*marks[1], Vec2(0.3f), 0.4f, 6, 0.5f));
    // The pause lets the result be seen before the loop starts over. One round takes 0.4 + 0.3 +
    // 0.5 + 1.2 = 2.4 seconds, or 2.8 with the bounce.
    sequence.AppendInterval(1.2f);
  });
  return stage;
}

}  // namespace Lexora::LiveOps
