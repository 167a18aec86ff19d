/*
 * Draws the ladder of the pass and turns presses on it into claims, purchases and scrolling.
 * OnOpenAsync builds a line per level, and presses climb from slot to line to view: the slot knows
 * its reward, the line adds index and track, and the view asks the pass to claim. A refused claim
 * or a purchase runs Initialize again on lines already shown, so it is written to be repeated. The
 * bottom panel compares the scroll position with one trigger per box line to show the next box,
 * using the same heights and gap as the builders at the end.
 */
#include "events/word_pass/word_pass_view.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "events/word_pass/event_widgets.h"
#include "events/word_pass/word_pass.h"
#include "framework/system/i_system_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/themes/theme_controllers.h"
#include "monetisation/api/i_iap_service.h"
#include "screens/api/i_animation_service.h"

namespace Lexora::LiveOps {

using namespace Kit;

namespace {

// Inside the card's padding, with room at each side for the current rung's edges.
constexpr float ListWidth = 800;
// Each line is its slot plus 24: 186 gives 210, 246 gives 270. PositionFor adds these up and the
// builders lay the list with them, so the two stay in step only through these constants.
constexpr float SmallLine = 210, LargeLine = 270, LineGap = 12;
constexpr Vec2 ListSize{ListWidth, 980};
constexpr Vec2 SlotSize{270, 186}, BoxSlotSize{270, 246};
// 400 - 135 - 22 = 243 from the line's centre to a slot's centre. A slot then reaches inward to
// 108, which clears the middle column's half width of 100.
constexpr float SlotX = ListWidth / 2 - SlotSize.x / 2 - 22;
constexpr float MiddleWidth = 200, IndexDisc = 116;
constexpr Vec2 BarSize{180, 40};
constexpr float ListEndHeight = 200;

// The list's own measures, so that positions can be worked out before layout settles.
float LineHeight(const WordPassLevel& level) { return level.HasBox() ? LargeLine : SmallLine; }

}  // namespace

// Sets up the slot from its state and may be called again on the same slot; the old click handlers
// go first, or one press would be reported twice. freeState is the state of the free slot on the
// same rung and matters to the paid slot's plate and glow.
void WordPassRewardSlot::Initialize(const WordPass& pass, const LiveOpsReward& reward, RewardState state,
                                    RewardState freeState, bool isBox, bool isPaid) {
  _buttons.Dispose();
  _rewardSettings = &pass.Settings().Rewards;
  _isBox = isBox;
  _isPaid = isPaid;
  _reward = pass.Resolve(reward);

  _controls.icon->SetSprite(pass.GetRewardSprite(_reward));
  _controls.amount->SetText(AmountText(_reward.Amount));
  _controls.amount->GetNode().SetActive(_reward.Type != RewardType::Box);
  _controls.claimButton->GetNode().SetActive(state == RewardState::Claimable);
  // A finished claim leaves the button at scale 0 and not interactable, so both are reset for the
  // next state.
  _controls.claimButton->GetNode().SetScale(Vec2(1));
  _controls.claimButton->SetInteractable(true);
  if (_controls.lockedButton) _controls.lockedButton->GetNode().SetActive(state == RewardState::PaidLocked);
  _controls.claimedSign->SetActive(state == RewardState::Claimed);
  _controls.claimedSign->SetScale(Vec2(1));
  SetThemeSprite(
      _controls.background->GetNode(),
      _rewardSettings->GetBackground(WordPassRewardSettings::StateOf(state, freeState), isBox, isPaid));
  // A claimed slot has no glow, and neither has a locked paid slot whose free neighbour is already
  // claimed.
  const bool glowOn = state != RewardState::Claimed &&
                      !(state == RewardState::PaidLocked && freeState == RewardState::Claimed);
  // A rung not yet in reach still glows and sparkles, faintly.
  const float dimmed = state == RewardState::Locked ? 0.4f : 1.f;
  Color glow = _rewardSettings->GetGlowColor(state, isPaid, freeState == RewardState::Claimable);
  glow.a *= dimmed;
  // A fade still running from AnimateToDim would overwrite the colour set next and switch the glow
  // off at its end.
  Tweens::Kill(*_controls.glow);
  _controls.glow->SetColor(glow);
  _controls.glow->GetNode().SetActive(glowOn);
  if (_controls.particles) {
    ParticleSystem& particles = *_controls.particles;
    // The first call stores the authored colours and each later one starts from them. Dimming the
    // current colours instead would compound: 0.4, then 0.16.
    if (_particleColors.empty()) _particleColors = particles.Settings().colors;
    particles.Settings().colors = _particleColors;
    for (Color& color : particles.Settings().colors) color.a *= dimmed;
    particles.GetNode().SetActive(glowOn && state != RewardState::Active);
  }

  _buttons += _controls.claimButton->OnClick().Subscribe([this] { OnClaimClicked(); });
  if (_controls.lockedButton)
    _buttons += _controls.lockedButton->OnClick().Subscribe([this] { _lockedPressed.OnNext(); });
  _controls.bubbleButton->SetInteractable(_reward.Type == RewardType::Box);
  if (_reward.Type == RewardType::Box) {
    _buttons += _controls.bubbleButton->OnClick().Subscribe(
        [this] { _rewardPressed.OnNext(_reward, Ref<Node>(&GetNode())); });
  }
}

void WordPassRewardSlot::OnClaimClicked() {
  const Ref<ButtonControl> button = _controls.claimButton;
  // Blocks a second press during the 0.3 s in which the button shrinks.
  button->SetInteractable(false);
  Tweens::Scale(button->GetNode(), 0, 0.3f).OnComplete([self = Ref(this), button] {
    if (!self || !button) return;
    button->GetNode().SetActive(false);
    Node& sign = *self->_controls.claimedSign;
    sign.SetActive(true);
    sign.SetScale(Vec2(0));
    Tweens::Scale(sign, 1, 0.3f).SetEase(Ease::OutBack);
  });
  // Dimmed before the claim is announced: a refusal makes the view run Initialize, which has to
  // set plate, glow and sparkles after this and not before.
  AnimateToDim();
  _clicked.OnNext(_reward, Ref<Node>(&_controls.icon->GetNode()));
}

void WordPassRewardSlot::AnimateToDim() {
  if (!_rewardSettings) return;
  SetThemeSprite(_controls.background->GetNode(),
                 _rewardSettings->GetBackground(BackgroundState::Dim, _isBox, _isPaid));
  const Ref<Image> glow = _controls.glow;
  Tweens::Fade(*glow, 0, 0.3f).OnComplete([glow] {
    if (glow) glow->GetNode().SetActive(false);
  });
  if (_controls.particles) _controls.particles->GetNode().SetActive(false);
}

// Fills one rung from the runtime and binds its slots. The subscriptions to the slots are dropped
// first, because this runs again after a refused claim and after a purchase.
void WordPassRewardLine::Initialize(const WordPass& pass, int index, const WordPassRuntime& runtime) {
  _slotSubscriptions.Dispose();
  _levelIndex = index;
  _data = pass.Settings().Rewards.Levels.at(index);
  const auto [free, paid] = runtime.GetLevelState(index);
  // A box on either track makes the whole rung a box rung, so both slots use the box plates.
  const bool isBox = _data.HasBox();
  _controls.freeSlot->Initialize(pass, _data.FreeReward, free, free, isBox, false);
  _controls.paidSlot->Initialize(pass, _data.PaidReward, paid, free, isBox, true);

  _controls.index->SetText(index <= 0 ? "WP" : std::to_string(index));
  // A rung not yet passed shows its progress bar; one already reached shows the filled track
  // instead.
  const bool climbing = free == RewardState::Locked || free == RewardState::Active;
  _controls.progress->GetNode().SetActive(climbing);
  _controls.binding->SetActive(!climbing);
  _controls.progressBarHandle->SetActive(free == RewardState::Active);
  _controls.progressText->GetNode().SetActive(free == RewardState::Active);
  _controls.progress->SetValue(0);
  _controls.progressBarFill->SetActive(false);
  if (free == RewardState::Active) {
    _controls.progress->SetValue(runtime.GetPercentDone(pass.Settings()));
    _controls.progressText->SetText(std::to_string(runtime.Value) + "/" + std::to_string(_data.Value));
    _controls.progressBarFill->SetActive(runtime.Value > 0);
  }

  // paidLocked is captured as it was at this Initialize. A locked paid plate is Light only while
  // the free reward waits, so claiming that one dims its neighbour too.
  _slotSubscriptions +=
      _controls.freeSlot->OnClicked().Subscribe([this, paidLocked = paid == RewardState::PaidLocked](
                                                    const LiveOpsReward& reward, const Ref<Node>& from) {
        _clicked.OnNext(reward, from, _levelIndex, false);
        if (paidLocked) _controls.paidSlot->AnimateToDim();
      });
  _slotSubscriptions +=
      _controls.paidSlot->OnClicked().Subscribe([this](const LiveOpsReward& reward, const Ref<Node>& from) {
        _clicked.OnNext(reward, from, _levelIndex, true);
      });
  _slotSubscriptions += _controls.paidSlot->OnLockedPressed().Subscribe([this] { _lockedPressed.OnNext(); });
  for (const auto& slot : {_controls.freeSlot, _controls.paidSlot}) {
    _slotSubscriptions +=
        slot->OnRewardPressed().Subscribe([this](const LiveOpsReward& reward, const Ref<Node>& target) {
          _rewardPressed.OnNext(reward, target);
        });
  }
}

// Takes the lines in ladder order and keeps those with a box in _items, with their level indices
// at the same places in _indices. Meant to be called once, since the subscriptions add up. rewards
// is kept by pointer and must outlive the panel's use of it.
void WordPassBottomPanel::Initialize(std::vector<Ref<WordPassRewardLine>> lines,
                                     const WordPassRewardSettings& rewards, int scrollIndex) {
  _lines = std::move(lines);
  _rewards = &rewards;
  _items.clear();
  _indices.clear();
  for (const auto& line : _lines) {
    if (!line || !line->Data().HasBox()) continue;
    _items.push_back(line);
    _indices.push_back(line->Index());
  }
  _disposables += _controls.button->OnClick().Subscribe([this] { ScrollToShown(); });
  _disposables += _controls.scroll->OnValueChanged().Subscribe([this](Vec2 value) { OnScroll(value.y); });
  // Once the list has its size.
  _startIndex = scrollIndex;
  // Out of sight until it knows which box it points to.
  GetNode().SetActive(false);
  // While the list has no size MaxOffset can be 0, and PositionFor would then answer 1 for every
  // line. The first scroll is therefore put off by 2/60 s.
  _delayedStart = Tweens::DelayedCall(Ref(this), 2.f / 60, [this] {
    _started = true;
    BuildThresholds();
    ApplyScroll(_startIndex);
  });
}

void WordPassBottomPanel::ShowLine(int lineIndex) {
  _startIndex = lineIndex;
  if (!_started) return;
  // A running ScrollToShown would pull the list away from the line again.
  _scrollAnimation.Kill();
  ApplyScroll(lineIndex);
}

void WordPassBottomPanel::OnDestroy() {
  _disposables.Dispose();
  _delayedStart.Kill();
  _bottomAnimation.Kill();
  _scrollAnimation.Kill();
}

// The ladder index of the box on the panel, or -1 when there is no box left to show.
int WordPassBottomPanel::ShownLevel() const {
  return _index >= 0 && _index < static_cast<int>(_indices.size()) ? _indices[_index] : -1;
}

// Turns a line into a scroll position, where 1 is the top of the list and 0 its end. share picks a
// point of the line: 0.5 brings its middle to the middle of the window, 1 its lower edge to the
// window's lower edge. With five small lines above, top is 5 * 222 = 1110; for a small line at
// 0.5, a window of 980 and a range of 1000, offset is 1110 + 105 - 490 = 725 and the result 0.275.
float WordPassBottomPanel::PositionFor(const WordPassRewardLine& line, float share) const {
  const ScrollView& scroll = *_controls.scroll;
  const float range = scroll.MaxOffset();
  if (range <= 0) return 1;
  float top = 0;
  for (const auto& other : _lines) {
    if (!other || other.Get() == &line) break;
    top += LineHeight(other->Data()) + LineGap;
  }
  const float height = LineHeight(line.Data());
  const float offset = top + share * height - scroll.GetNode().Size().y * (share == 1 ? 1.f : 0.5f);
  return std::clamp(1 - offset / range, 0.f, 1.f);
}

void WordPassBottomPanel::BuildThresholds() {
  _triggers.clear();
  // The position at which the line's middle meets the bottom edge.
  for (const auto& item : _items) _triggers.push_back(item ? PositionFor(*item, 1) : 0.f);
  // Half a line is added back to go from the lower edge to the middle. A large line after five
  // small ones, with a window of 980 and a range of 2000, first gives 1 - 400 / 2000 = 0.8, then
  // 0.8 + 135 / 2000 = 0.8675. Lines further down never have a higher trigger, an order OnScroll
  // relies on.
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i])
      _triggers[i] = std::clamp(
          _triggers[i] + (LineHeight(_items[i]->Data()) / 2) / std::max(1.f, _controls.scroll->MaxOffset()),
          0.f, 1.f);
  }
}

void WordPassBottomPanel::ApplyScroll(int lineIndex) {
  // An index outside the ladder, such as -1, hides the panel and leaves the scroll alone.
  if (lineIndex < 0 || lineIndex >= static_cast<int>(_lines.size()) || !_lines[lineIndex]) {
    GetNode().SetActive(false);
    return;
  }
  const float position = PositionFor(*_lines[lineIndex], 0.5f);
  _controls.scroll->SetNormalizedPosition({0, position});
  _scrollY = position;
  // Comes after the position is set: should that have fired OnScroll and started a slide, the
  // slide is cancelled and the panel placed directly.
  _bottomAnimation.Kill();
  // Triggers above the position belong to boxes already scrolled into view. With triggers 0.9, 0.6
  // and 0.3 and position 0.5, two are above, so _index is 2, the third box. A count equal to the
  // number of boxes means none is left.
  _index =
      static_cast<int>(std::ranges::count_if(_triggers, [&](float trigger) { return trigger > position; }));
  const bool shown = _index < static_cast<int>(_items.size());
  // Past the last box, or on a ladder without one, there is nothing to point to.
  GetNode().SetActive(shown);
  if (shown) {
    SetState(_index, true, true);
  } else {
    GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, _controls.hidePosition});
  }
}

void WordPassBottomPanel::OnScroll(float value) {
  // Without triggers, because the start is still pending or the ladder has no box, only the
  // position is noted.
  if (_triggers.empty()) {
    _scrollY = value;
    return;
  }
  // A fling or a wheel can pass several box lines in one step.
  const int count = static_cast<int>(_items.size());
  int index = _index;
  // Moving up lowers the index, moving down raises it. With triggers 0.9, 0.6 and 0.3, a jump from
  // 0.95 to 0.5 goes from 0 to 2, and a return to 0.7 stops at 1. The comparisons are strict, so
  // coming to rest exactly on a trigger does not cross it.
  if (value > _scrollY) {
    while (index > 0 && value > _triggers[index - 1]) --index;
  } else {
    while (index < count && value < _triggers[index]) ++index;
  }
  if (index != _index) ChangeTo(index);
  _scrollY = value;
}

// Slides the panel out with the old box and back in with the new one. Either half is left out when
// that side has no box, and a change that comes during a slide kills it and goes on from the
// current height.
void WordPassBottomPanel::ChangeTo(int index) {
  _bottomAnimation.Kill();
  const int previous = _index;
  const int count = static_cast<int>(_items.size());
  Node& node = GetNode();
  _bottomAnimation = Sequence(Ref(this));
  if (previous < count && node.ActiveSelf()) {
    _bottomAnimation.AppendCallback([this, previous] { SetState(previous, false, false); });
    _bottomAnimation.Append(Tweens::AnchorPosY(node, _controls.hidePosition, 0.25f).SetEase(Ease::Linear));
  }
  if (index < count) {
    // SetState waits for this callback so that the contents change only after the slide out has
    // ended.
    _bottomAnimation.AppendCallback([this, index] {
      GetNode().SetActive(true);
      SetState(index, false, true);
    });
    _bottomAnimation.Append(Tweens::AnchorPosY(node, 0, 0.25f).SetEase(Ease::Linear));
  } else {
    _bottomAnimation.AppendCallback([this] { GetNode().SetActive(false); });
  }
  // Moves on at once, ahead of the animation, so that OnScroll and ScrollToShown already work with
  // the new box; the callbacks captured their indices by value.
  _index = index;
}

void WordPassBottomPanel::ScrollToShown() {
  // Past the last box there is nothing to go to.
  if (_index < 0 || _index >= static_cast<int>(_items.size()) || !_items[_index]) return;
  _scrollAnimation.Kill();
  // Fixed before the scroll begins. When the list passes this line's trigger, OnScroll moves
  // _index to the next box, which lets repeated presses walk from box to box.
  const float target = PositionFor(*_items[_index], 0.5f);
  const Ref<ScrollView> scroll = _controls.scroll;
  _scrollAnimation =
      Tweens::Float(Ref(this), scroll->NormalizedPosition().y, target, 0.5f, [scroll](float value) {
        if (scroll) scroll->SetNormalizedPosition({0, value});
      }).SetEase(Ease::OutCubic);
}

// withTransform also puts the panel at its shown height of 0 at once; ChangeTo passes false
// because its tweens move it. interactable is false on the way out, so a leaving panel takes no
// press.
void WordPassBottomPanel::SetState(int index, bool withTransform, bool interactable) {
  if (index < 0 || index >= static_cast<int>(_items.size()) || !_items[index]) return;
  _controls.button->SetInteractable(interactable);
  _controls.level->SetText(std::to_string(_indices[index]));
  const WordPassLevel& level = _items[index]->Data();
  const auto boxSprite = [this](const LiveOpsReward& reward) {
    const auto found = _rewards->BoxSprites.find(reward.BoxColor);
    return found == _rewards->BoxSprites.end() ? Sprite() : found->second;
  };
  _controls.leftBox->SetSprite(boxSprite(level.FreeReward));
  _controls.rightBox->SetSprite(boxSprite(level.PaidReward));
  if (withTransform) GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, 0});
}

void WordPassView::Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService,
                             Ref<IHapticService> hapticService, Ref<IIapService> iapService,
                             Ref<IAnimationService> animationService) {
  _systemService = std::move(systemService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
  _iapService = std::move(iapService);
  _animationService = std::move(animationService);
}

// The view's model is the pass itself, so this cast requires the view to be opened with a
// WordPass.
WordPass& WordPassView::Pass() const { return DerivedModel().As<WordPass>(); }

void WordPassView::Haptic() const {
  if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
}

// Both refs are empty while no lines exist, that is before opening and after closing. The buttons
// may be inactive, which the caller has to test.
std::pair<Ref<ButtonControl>, Ref<ButtonControl>> WordPassView::GetFirstLineButtons() const {
  if (_rewardLevels.empty() || !_rewardLevels.front()) return {};
  const auto& line = _rewardLevels.front();
  return {line->FreeSlot()->ClaimButton(), line->PaidSlot()->LockedButton()};
}

Task<> WordPassView::OnOpenAsync(CancellationToken token) {
  LiveOpsViewModel& model = DerivedModel();
  WordPass& pass = Pass();
  const WordPassRuntime& runtime = pass.Runtime();
  const int n = pass.LevelCount();

  _disposables += _controls.closeButton->OnClick().Subscribe([this] {
    Haptic();
    DerivedModel().Close();
  });
  _disposables += _controls.infoButton->OnClick().Subscribe([this] {
    Haptic();
    DerivedModel().OpenInfo();
  });
  _disposables += _controls.purchaseButton->OnClick().Subscribe([this] { OpenPurchase(); });
  _controls.purchaseButton->GetNode().SetActive(CanBuy());
  _controls.activatedLabel->SetActive(runtime.IsPaid);
  if (_iapService) {
    _disposables += _iapService->OnPurchaseSuccess().Subscribe(
        [this](const std::string& key) { OnPurchaseSuccess(key); });
  }

  for (int i = 0; i < n; ++i) {
    const WordPassLevel& level = pass.Settings().Rewards.Levels[i];
    // The choice must match the one in LineHeight, or PositionFor would miscount the lines above
    // its target.
    const auto& lineTemplate = level.HasBox() ? _controls.largeLineTemplate : _controls.smallLineTemplate;
    const Ref<WordPassRewardLine> line = lineTemplate(*_controls.content);
    if (model.DiContainer()) line->GetNode().InjectTree(*model.DiContainer());
    line->Initialize(pass, i, runtime);
    _disposables +=
        line->OnClicked().Subscribe([this](const LiveOpsReward& reward, const Ref<Node>& from, int index,
                                           bool isPaid) { OnClaim(reward, from, index, isPaid); });
    _disposables += line->OnLockedPressed().Subscribe([this] { OpenPurchase(); });
    _disposables += line->OnRewardPressed().Subscribe(
        [this](const LiveOpsReward& reward, const Ref<Node>& target) { ShowBubble(reward, target); });
    _rewardLevels.push_back(line);
  }
  // Appended after the last rung, since Line takes its index from the number of children already
  // in the content.
  const Ref<Node> listEnd = _controls.backgroundBottomTemplate(*_controls.content);
  if (runtime.Inner >= 0 && runtime.Inner < n) {
    // The rung being climbed stands out between two edges.
    Node& current = _rewardLevels[runtime.Inner]->GetNode();
    // A line holds its free slot, middle column and paid slot in that order, so index 2 puts the
    // edge between the middle and the paid slot.
    _controls.topBorderTemplate(current)->SetSiblingIndex(2);
    // The lower edge hangs on the following rung, or on the list end when the last rung is the
    // current one: with 30 levels and Inner at 29 there is no rung 30.
    _controls.bottomBorderTemplate(runtime.Inner + 1 < n ? _rewardLevels[runtime.Inner + 1]->GetNode()
                                                         : *listEnd);
  }
  if (_systemService) {
    _disposables += _controls.countdownTimerView->Initialize(
        [self = Ref(&pass)] { return self ? self->GetRemainingTime() : TimeSpan::zero(); }, *_systemService);
  }
  // min keeps an Inner past the ladder on the last line; a negative one passes through, and
  // ApplyScroll then hides the panel.
  _controls.bottomPanel->Initialize(_rewardLevels, pass.Settings().Rewards, std::min(runtime.Inner, n - 1));
  _disposables += pass.OnDataChanged().Subscribe([this] {
    _controls.purchaseButton->GetNode().SetActive(CanBuy());
    _controls.activatedLabel->SetActive(Pass().Runtime().IsPaid);
  });
  co_await LiveOpsView::OnOpenAsync(std::move(token));
}

Task<> WordPassView::OnCloseAsync(CancellationToken token) {
  _rewardLevels.clear();
  _purchaseAnimation.Kill();
  co_await LiveOpsView::OnCloseAsync(std::move(token));
}

void WordPassView::OpenPurchase() {
  Haptic();
  Pass().OpenClaimView(ClaimPopupMode::Purchase).Forget();
}

void WordPassView::OnClaim(const LiveOpsReward& reward, const Ref<Node>& from, int index, bool isPaid) {
  // ClaimReward decides before any effect is shown: the floating resource, the sound and the
  // haptic follow only a claim that went through.
  if (!Pass().ClaimReward(reward, index, isPaid)) {
    // Refused while a box is being opened: show the slot as it really is.
    if (index >= 0 && index < static_cast<int>(_rewardLevels.size()) && _rewardLevels[index])
      _rewardLevels[index]->Initialize(Pass(), index, Pass().Runtime());
    return;
  }
  if (reward.IsCommon() && _animationService && from) {
    _animationService
        ->FloatUpResource(ToResourceType(reward.Type), reward.Amount, from, from->Position(), false)
        .Play();
  }
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::EventReward);
  Haptic();
}

void WordPassView::ShowBubble(const LiveOpsReward& reward, const Ref<Node>& target) {
  Haptic();
  if (!target) return;
  const Ref<WordPass> pass(&Pass());
  _controls.rewardBubble->Show(*target, reward.Rewards, [pass](const LiveOpsReward& content) {
    return pass ? pass->GetRewardSprite(content) : Sprite();
  });
}

// A pass is sold for a running season only: one bought in between would go to no season.
bool WordPassView::CanBuy() const {
  const WordPassRuntime& runtime = Pass().Runtime();
  return !runtime.IsPaid && runtime.State != State::NotStarted;
}

void WordPassView::OnPurchaseSuccess(const std::string& key) {
  WordPass& pass = Pass();
  // The event names the product bought, and a key other than the pass's own leaves the ladder as
  // it is.
  if (key != pass.Settings().PurchaseKey) return;
  for (const auto& line : _rewardLevels) {
    if (line) line->Initialize(pass, line->Index(), pass.Runtime());
  }
  Node& button = _controls.purchaseButton->GetNode();
  Node& label = *_controls.activatedLabel;
  _purchaseAnimation.Kill();
  _purchaseAnimation = Sequence(Ref(this));
  _purchaseAnimation.Append(Tweens::Scale(button, 0, 0.3f).SetEase(Ease::InBack));
  _purchaseAnimation.AppendCallback([&button, &label] {
    button.SetActive(false);
    label.SetActive(true);
    label.SetScale(Vec2(0));
  });
  _purchaseAnimation.Append(Tweens::Scale(label, 1, 0.3f).SetEase(Ease::OutBack));
}

namespace {

Widget SlotSparkles(Ref<ParticleSystem>* out) {
  return Widget("Sparkles")
      .With<ParticleSystem>(
          ParticleSettings{.sprite = Sprite::Art("effects/sparkle"),
                           .colors = {Color::White(), Color::Hex(0xfff1b8), Color::Hex(0xffd85a)},
                           .rate = 2.5f,
                           .playOnEnable = true,
                           .lifetime = {0.8f, 1.4f},
                           .speed = {10, 40},
                           .direction = {60, 120},
                           .size = {16, 30},
                           .spin = {-90, 90},
                           .radius = 95,
                           .slow = true,
                           .slowEvery = 3})
      .Bind(out);
}

Ref<WordPassRewardSlot> Slot(Node& parent, bool isPaid, bool isBox, int index) {
  WordPassRewardSlot::Controls p;
  const Vec2 size = isBox ? BoxSlotSize : SlotSize;
  const std::string track = isPaid ? "Paid" : "Free";
  const Widget claim =
      Pressable(Box({180, 64}, Label(LiveOpsText("word_pass_claim"), TextStyle::Button).MaxSize({160, 54}))
                    .Plate("ButtonGreen"),
                "Claim" + track + std::to_string(index), &p.claimButton)
          .At(Anchor::Bottom, {0, 28});
  // The plate fills the slot whatever its height; its colours follow the theme.
  const Widget background = Widget("Background").Stretch().With<Image>().Bind(&p.background);
  const Widget slot =
      Box(size, background, Picture("effects/glow", size * 1.1f, &p.glow).At(Anchor::Center),
          SlotSparkles(&p.particles).At(Anchor::Center),
          Pressable(Picture(Sprite(), Vec2(isBox ? 150 : 96), &p.icon), "Box" + track + std::to_string(index),
                    &p.bubbleButton)
              .At(Anchor::Center, {isBox ? 0.f : -58.f, isBox ? 30.f : 22.f}),
          // One size for every amount, "x5" or "x150", beside the picture.
          Label(Fixed(""), TextStyle::Heading, &p.amount)
              .Tint("PassSlotText")
              .FontSize(40)
              .Size({124, 56})
              .At(Anchor::Center, {isBox ? 0.f : 58.f, 22}),
          claim, Picture("live_ops/check", Vec2(80)).At(Anchor::BottomRight, {-40, 40}).Bind(&p.claimedSign));
  // Only the paid track gets a cover that stretches over the whole slot; on a free slot
  // p.lockedButton stays empty, which Initialize allows for.
  if (isPaid) {
    slot.Holding(Pressable(Box({size.x, size.y},
                               Picture("live_ops/lock", Vec2(66)).At(Anchor::BottomRight, {-40, 40})),
                           "Locked" + std::to_string(index), &p.lockedButton)
                     .Sound(AudioId::None)
                     .Stretch());
  }
  return slot.Into(parent).Add<WordPassRewardSlot>(p);
}

// The line that runs down the ladder behind the discs, across the gaps.
Widget TrackLine(float height, Ref<Node>* binding = nullptr) {
  // Longer than its line by the gap, 222 for a line of 210, so neighbouring tracks meet.
  const Widget track = Widget("Track").Size({14, height + LineGap}).Plate("PassTrack");
  if (binding) track.Holding(Widget("Binding").Stretch().Plate("PassBinding").Bind(binding));
  return track;
}

Ref<WordPassRewardLine> Line(Node& parent, bool isBox) {
  // Lines are laid in rung order into an empty list, so a line's place names its buttons alike at every
  // opening.
  const int index = static_cast<int>(parent.Children().size());
  WordPassRewardLine::Controls p;
  const float height = isBox ? LargeLine : SmallLine;
  const Widget fill = Widget("Fill").Stretch().Plate("BarFill");
  const Widget handle = Picture("word_pass/bar_handle", Vec2(46)).Named("Handle");
  const Widget bar = Box(BarSize, Widget().Stretch(Insets::All(6)).Holding(fill), handle,
                         Label(Fixed(""), TextStyle::Caption, &p.progressText)
                             .FontSize(26)
                             .Tint("PassSlotText")
                             .Size({BarSize.x - 40, BarSize.y}))
                         .Plate("PassBarTrack")
                         .Named("Progress");
  p.progress = bar.Add<Slider>(fill.GetNode(), Ref<Node>(&handle.GetNode()));
  p.progress->SetInteractable(false);
  p.progressBarFill = Ref<Node>(&fill.GetNode());
  p.progressBarHandle = Ref<Node>(&handle.GetNode());
  const Widget middle =
      Box({MiddleWidth, height}, TrackLine(height, &p.binding),
          Box(Vec2(IndexDisc),
              Label(Fixed(""), TextStyle::Title, &p.index).Tint("PassIndexText").FontSize(54).Size({88, 72}))
              .Plate("PassIndex")
              .At(Anchor::Center, {0, 26}),
          bar.At(Anchor::Center, {0, -64}));
  const Widget line = Box({ListWidth, height}).Named("PassLine");
  line.Into(parent);
  p.freeSlot = Slot(line.GetNode(), false, isBox, index);
  p.freeSlot->GetNode().SetAnchoredPosition({-SlotX, 0});
  // The middle goes in between the two slots, because OnOpenAsync counts on that child order when
  // it places the top edge.
  middle.Into(line.GetNode());
  p.paidSlot = Slot(line.GetNode(), true, isBox, index);
  p.paidSlot->GetNode().SetAnchoredPosition({SlotX, 0});
  return line.Add<WordPassRewardLine>(p);
}

// Where the track ends: the season's medal.
Ref<Node> ListEnd(Node& parent) {
  const Widget end =
      Box({ListWidth, ListEndHeight},
          TrackLine(ListEndHeight / 2).At(Anchor::Top, {0, -(ListEndHeight / 2 + LineGap) / 2}),
          Picture("word_pass/list_end", {220, 160}).At(Anchor::Center, {0, -4}))
          .Named("ListEnd");
  end.Into(parent);
  return Ref<Node>(&end.GetNode());
}

// Drawn in the gap above a line: the top edge on the line being climbed, the bottom edge on the next.
Ref<Node> Border(Node& line, const char* art, float offset) {
  const Widget border = Picture(art, {ListWidth, 48}).At(Anchor::Top, {0, offset});
  border.Into(line);
  return Ref<Node>(&border.GetNode());
}

}  // namespace

Ref<WordPassView> BuildWordPassView(Node& parent) {
  WordPassView::Controls c;
  c.smallLineTemplate = [](Node& content) { return Line(content, false); };
  c.largeLineTemplate = [](Node& content) { return Line(content, true); };
  c.backgroundBottomTemplate = [](Node& content) { return ListEnd(content); };
  // Both edges lie 6 inside the current rung: the upper one 6 below its top, the lower one 18
  // above the next rung's top, which is 18 - 12 = 6 above the current rung's bottom.
  c.topBorderTemplate = [](Node& line) { return Border(line, "word_pass/border_top", -6); };
  c.bottomBorderTemplate = [](Node& line) { return Border(line, "word_pass/border_bottom", 18); };
  Ref<ScrollView> scroll;
  WordPassBottomPanel::Controls bottom;
  const Widget list = Column({.gap = LineGap, .padding = {0, 24, 0, 0}}).Named("Ladder").Bind(&c.content);
  const Widget timer = CountdownPill({320, 64}, &c.countdownTimerView);
  const Widget header =
      Row({.gap = Space::M}, timer, IconButton("Info", "info", ButtonStyle::Secondary, &c.infoButton, 96));
  const Widget tracks = Row({.gap = 280}, Label(LiveOpsText("word_pass_free"), TextStyle::Heading),
                            Label(LiveOpsText("word_pass_paid"), TextStyle::Heading).Tint("PassGold"));
  // Its plate stands clear of the window's lower edge, which would cut its lip and shadow.
  const Widget panel =
      Box({ListWidth - 40, 176},
          Box({ListWidth - 40, 150},
              Row({.gap = Space::M}, Picture(Sprite(), Vec2(110), &bottom.leftBox),
                  Column({}, Label(LiveOpsText("word_pass_next_box"), TextStyle::Caption).MaxSize({300, 44}),
                         Label(Fixed(""), TextStyle::Title, &bottom.level)),
                  Picture(Sprite(), Vec2(110), &bottom.rightBox)))
              .Plate("PassBottom")
              .Pinned(Anchor::Top));
  // The panel slides out of sight behind the window's lower edge.
  const Widget window =
      Box(ListSize, Scroll(list, &scroll).Stretch(),
          Pressable(panel, "NextBox", &bottom.button).Pinned(Anchor::Bottom).Named("BottomPanel"))
          .With<RectMask>();
  // scroll is filled when the window is built, so the copy has to wait until here.
  bottom.scroll = scroll;
  // back() finds the panel because it is the window's last child; a widget added after it would
  // receive the component instead.
  c.bottomPanel = window.GetNode().Children().back()->Add<WordPassBottomPanel>(bottom);
  const Widget purchase = Box(
      {ListWidth, 150}, Button("GetPass", LiveOpsText("word_pass_get"), ButtonStyle::Gold, &c.purchaseButton),
      Label(LiveOpsText("word_pass_activated"), TextStyle::Title)
          .Tint("PassGold")
          .Hidden()
          .Bind(&c.activatedLabel));
  const Widget root = Popup(parent, {.title = LiveOpsText("word_pass_title"), .close = &c.closeButton},
                            header, tracks, window, purchase);
  c.rewardBubble = BuildRewardBubble(root.GetNode());
  return root.Add<WordPassView>(c);
}

}  // namespace Lexora::LiveOps
