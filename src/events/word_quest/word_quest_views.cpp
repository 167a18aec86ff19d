/*
 * Shows the quest as a home icon and a popup, and builds the widgets for both and for the board's
 * mark. Opening the popup draws the progress last seen, then PlayOpening fills the bar to the
 * present value and, if the stage is full, claims its box. The claim raises OnStage, whose handler
 * redraws the popup for the next stage. Runtime's LastSeenValue links the two drawings: it holds
 * what the player has already watched. Waits can outlast the quest or the view, so the code checks
 * the quest reference and the token after them.
 */
#include "events/word_quest/word_quest_views.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/unicode.h"
#include "engine/tween/tweens.h"
#include "events/word_quest/word_quest.h"
#include "framework/system/i_system_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/i_resources_service.h"
#include "screens/api/gift_popup_view_model.h"

namespace Lexora {
namespace {

using namespace Kit;

// The number of reward cells the popup has. RefreshQuestState fills no more than these, while the
// box's bubble is given the full list.
constexpr size_t MaxRewards = 4;

LocalizedString LiveOpsText(std::string key) { return {.table = "LiveOps", .key = std::move(key)}; }

}  // namespace

void WordQuestIcon::AppendAnimation(Sequence& sequence, int, bool) {
  // The callback holds its own reference to the audio service, so it does not depend on the icon
  // when the sequence reaches it.
  sequence.AppendCallback([audio = _audioService] {
    if (audio) audio->PlaySoundOneShot(AudioId::EventPointsEnd);
  });
}

void WordQuestView::Construct(Ref<ISystemService> systemService, Ref<IResourcesService> resourcesService,
                              Ref<IHapticService> hapticService,
                              std::optional<Ref<IAudioService>> audioService) {
  _systemService = std::move(systemService);
  _resourcesService = std::move(resourcesService);
  _hapticService = std::move(hapticService);
  // Audio is optional: an empty reference stands for none, and its users test it before playing.
  _audioService = audioService.value_or(Ref<IAudioService>());
}

Task<> WordQuestView::OnOpenAsync(CancellationToken token) {
  WordQuest& quest = DerivedModel().As<WordQuest>();
  const Ref<WordQuest> questRef(&quest);
  for (const Ref<ButtonControl>& button : {_controls.closeButton, _controls.continueButton}) {
    if (button) _disposables += button->OnClick().Subscribe([this] { OnClose(); });
  }
  if (_controls.countdownTimerView && _systemService) {
    _disposables += _controls.countdownTimerView->Initialize(
        [questRef] { return questRef ? questRef->GetRemainingTime() : TimeSpan::zero(); }, *_systemService);
  }
  if (_controls.boxButton) {
    _disposables += _controls.boxButton->OnClick().Subscribe([this, questRef] {
      if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
      // A tap during a running punch would otherwise start the next one from a half-grown scale.
      Tweens::Kill(_controls.boxButton->GetNode());
      _controls.boxButton->GetNode().SetScale(1);
      Tweens::PunchScale(_controls.boxButton->GetNode(), Vec2(0.1f), 0.3f, 1, 0);
      if (questRef) ShowBoxRewards(*questRef);
    });
  }
  // Subscribed before PlayOpening, because the claim made there is what raises this event.
  _disposables += quest.OnStage().Subscribe([this, questRef](const auto&) {
    if (!questRef) return;
    RefreshButtonStates(*questRef, false);
    // After expiry the popup keeps showing the finished stage instead of a next one that can no
    // longer be played.
    if (!questRef->IsExpiredNow()) RefreshQuestState(*questRef);
  });
  // Drawn before the first wait, so the popup opens with the old progress and the right buttons
  // rather than with the builder's blanks.
  RefreshQuestState(quest);
  RefreshButtonStates(quest, true);

  // The view's own going ends the opening too: nothing else cancels its waits.
  const auto open = CancellationTokenSource::Linked({token, DestroyToken()});
  try {
    co_await PlayOpening(questRef, open.Token());
  } catch (const OperationCancelled&) {
    co_return;
  }
  co_await LiveOpsView::OnOpenAsync(token);
}

// The bar must fill before the claim, because claiming resets both Value and LastSeenValue to 0
// and leaves nothing to animate.
Task<> WordQuestView::PlayOpening(Ref<WordQuest> questRef, CancellationToken token) {
  co_await Delay(0.5f, token);
  if (!questRef) co_return;
  co_await AnimateProgress(questRef, token);
  if (questRef && questRef->HasUnclaimedStage()) {
    co_await Delay(0.2f, token);
    if (_controls.boxButton)
      co_await Tweens::PunchScale(_controls.boxButton->GetNode(), Vec2(0.15f), 0.3f, 1, 0).AsTask(token);
    co_await Delay(0.2f, token);
    // A box already showing, under this view, has to be answered before this one can open.
    const Ref<IUIService> ui = DerivedModel().UiService();
    if (questRef && ui && ui->TryGetModel<GiftPopupUIViewModel>()) LetLeave(*questRef);
    // ClaimStage takes no token, so the view can close while it waits. That is why the token is
    // tested afterwards, before LetLeave touches the view.
    if (questRef) co_await questRef->ClaimStage();
    // Opened or not, the box must leave the player a way out.
    if (questRef && !token.IsCancellationRequested()) LetLeave(*questRef);
  }
}

// The flag outweighs a full stage in RefreshButtonStates, so the exits come back even when the box
// was not paid.
void WordQuestView::LetLeave(WordQuest& quest) {
  _mayLeave = true;
  RefreshButtonStates(quest, true);
}

// Reached from the box button's own click, which is why that button is used unchecked here.
void WordQuestView::ShowBoxRewards(WordQuest& quest) {
  if (!_controls.rewardBubble) return;
  const Ref<IResourcesService> wallet = _resourcesService;
  _controls.rewardBubble->Show(
      _controls.boxButton->GetNode(), quest.GetCurrentStage().Reward.Rewards,
      [wallet](const LiveOpsReward& reward) { return wallet ? wallet->GetRewardSprite(reward) : Sprite(); });
}

void WordQuestView::OnClose() {
  if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
  DerivedModel().Close();
}

void WordQuestView::SetProgressText(int seen, int total) {
  if (_controls.progressText) _controls.progressText->SetText(fmt::format("{}/{}", seen, total));
}

// Draws LastSeenValue, not Value, to leave AnimateProgress the difference to fill. With 4 seen, 9
// earned and 10 needed the popup opens at 4/10 and the bar at 0.4. A seen value above the need is
// cut to it, and a need below 1 counts as 1, so the division is sound.
void WordQuestView::RefreshQuestState(WordQuest& quest) {
  SetQuestIcons(quest);
  const WordQuestStage& stage = quest.GetCurrentStage();
  const int total = std::max(1, stage.Value);
  const int seen = std::clamp(quest.Runtime().LastSeenValue, 0, total);
  if (_controls.progressBar)
    _controls.progressBar->SetValue(std::clamp(float(seen) / float(total), 0.f, 1.f));
  SetProgressText(seen, total);

  const std::vector<LiveOpsReward>& rewards = stage.Reward.Rewards;
  for (size_t i = 0; i < _controls.rewards.size(); ++i) {
    const RewardSlot& slot = _controls.rewards[i];
    // Cells beyond the stage's rewards are hidden, and shown again when a later stage has more.
    const bool shown = i < rewards.size();
    if (slot.cell) slot.cell->SetActive(shown);
    if (!shown) continue;
    if (slot.icon && _resourcesService) slot.icon->SetSprite(_resourcesService->GetRewardSprite(rewards[i]));
    if (slot.amount) slot.amount->SetText(Kit::AmountText(rewards[i].Amount));
  }
  if (_controls.boxImage) {
    // The picture's name comes from the colour's name in lower case, so a new box colour needs art
    // under chest/ named that way.
    _controls.boxImage->SetSprite(Sprite::Art("chest/" + Unicode::ToLower(NameOf(stage.Reward.BoxColor))));
  }
}

void WordQuestView::SetQuestIcons(WordQuest& quest) {
  const std::vector<QuestType> kinds = GetIndividualTypes(quest.GetCurrentQuestTypes());
  for (size_t i = 0; i < _controls.questIcons.size(); ++i) {
    const Ref<Image>& icon = _controls.questIcons[i];
    if (!icon) continue;
    const bool used = i < kinds.size();
    // The icon's parent is its card; hiding just the icon would leave an empty card in the row.
    icon->GetNode().Parent()->SetActive(used);
    if (used) icon->SetSprite(quest.Settings().IconOf(kinds[i]));
  }
}

// While a stage is full, both exits are hidden and the box cannot be tapped, so the opening can
// run through to the claim. _mayLeave lifts this.
void WordQuestView::RefreshButtonStates(WordQuest& quest, bool animate) {
  const bool unclaimed = quest.HasUnclaimedStage() && !_mayLeave;
  for (const Ref<ButtonControl>& button : {_controls.closeButton, _controls.continueButton}) {
    if (button) button->GetNode().SetActive(!unclaimed);
  }
  if (_controls.boxButton) _controls.boxButton->SetInteractable(!unclaimed);
  if (!unclaimed && animate && _controls.continueText) {
    // Made transparent at once, so the text does not flash during the 0.4 seconds before it fades
    // in.
    _controls.continueText->SetAlpha(0);
    Tweens::Fade(*_controls.continueText, 1, 0.3f).SetDelay(0.4f);
  }
}

// Does nothing when no points have come in since the last look. From 4 to 9 out of 10 the bar runs
// from 0.4 to 0.9; a Value of 12 stops at 1.
Task<> WordQuestView::AnimateProgress(Ref<WordQuest> questRef, CancellationToken token) {
  if (!questRef) co_return;
  WordQuest& quest = *questRef;
  if (quest.Runtime().LastSeenValue >= quest.Runtime().Value) co_return;
  const int total = std::max(1, quest.GetCurrentStage().Value);
  const float from = _controls.progressBar ? _controls.progressBar->Value() : 0;
  const float to = std::clamp(float(quest.Runtime().Value) / float(total), 0.f, 1.f);
  if (_controls.progressBar) {
    if (_audioService) _audioService->PlaySoundOneShot(AudioId::ProgressBarFill);
    co_await Tweens::Float(_controls.progressBar, from, to, 0.5f,
                           [this, total](float value) {
                             _controls.progressBar->SetValue(value);
                             // Rounded, not truncated: at 0.66 of 10 the text reads 7/10, and a
                             // product just below a whole number does not end one short.
                             SetProgressText(static_cast<int>(std::nearbyint(total * value)), total);
                           })
        .SetEase(Ease::Linear)
        .AsTask(token);
  }
  if (!questRef) co_return;
  // Recorded after the fill, so a cancelled one plays again at the next opening. It is read
  // through questRef because the quest may have gone during the wait.
  questRef->Runtime().LastSeenValue = questRef->Runtime().Value;
  questRef->Save();
}

Ref<LiveOps::LiveOpsIcon> BuildWordQuestIcon(Node& parent) {
  constexpr Vec2 IconSize{150, 170};
  constexpr float Disc = 128;
  LiveOps::LiveOpsIcon::Parts parts;
  LiveOps::IconGain::Parts gain;
  const Widget disc =
      Box(Vec2(Disc), Widget().Stretch().Plate("LiveOpsIcon"), Picture("word_quest/quest", Vec2(Disc - 22)),
          Badge(Fixed("!"), nullptr).At(Anchor::TopRight, {-14, -14}).Hidden().Bind(&parts.indicator))
          .At(Anchor::Top, {0, -Disc / 2});
  const Widget caption =
      CountdownPill(IconCountdownSize, &gain.countdownTimerView).At(Anchor::Bottom, {0, 24});
  const Widget amount =
      Label(Fixed(""), TextStyle::Banner, &gain.amount).FontSize(52).At(Anchor::Center, {0, 40});
  const Widget face = Box(IconSize, disc, caption, amount);
  for (const char* kind : {"word_quest/word", "word_quest/image", "word_quest/category"}) {
    Ref<Image> image;
    // The three pictures land at x = -40, 0 and 40. The cast comes before the subtraction, since
    // an unsigned 0 - 40 would wrap round to a huge number.
    face.Holding(
        Picture(kind, Vec2(44)).Bind(&image).At(Anchor::Center, {float(gain.images.size() * 40) - 40, -10}));
    gain.images.push_back(image);
  }
  return Pressable(face, "WordQuest", &parts.button).Into(parent).Add<WordQuestIcon>(parts, gain);
}

Ref<WordQuestView> BuildWordQuestPopup(Node& parent) {
  WordQuestView::Controls c;
  const Widget timer = CountdownPill({300, 60}, &c.countdownTimerView);
  std::vector<Widget> kinds;
  // One card for each kind a stage can ask for; SetQuestIcons hides those the stage does not use.
  for (int i = 0; i < 3; ++i) {
    Ref<Image> icon;
    kinds.push_back(
        Box({120, 120}, Picture(Sprite(), {104, 104}, &icon).At(Anchor::Center)).Plate("DayCard"));
    c.questIcons.push_back(icon);
  }
  std::vector<Widget> rewards;
  for (size_t i = 0; i < MaxRewards; ++i) {
    // The cell is bound to the whole column, so hiding it takes the card and the amount away
    // together.
    WordQuestView::RewardSlot slot;
    // Each on a card: the coins and pre-boosts are discs of their own, the hint and the lens are not.
    rewards.push_back(
        Column({.gap = Space::XS},
               Box({104, 104}, Picture(Sprite(), Vec2(80), &slot.icon).At(Anchor::Center)).Plate("DayCard"),
               Label(Fixed(""), TextStyle::Heading, &slot.amount).MaxSize({120, 48}))
            .Bind(&slot.cell));
    c.rewards.push_back(slot);
  }
  const Widget box = Pressable(Picture(Sprite(), {220, 220}, &c.boxImage), "QuestBox", &c.boxButton);
  // The text is a placeholder until RefreshQuestState writes the real numbers.
  const Widget progress =
      Row({.gap = Space::S}, ProgressSlider({440, 44}, &c.progressBar).Plate("PopupBarTrack"),
          Label(Fixed("0/1"), TextStyle::Heading, &c.progressText).Named("QuestProgress"));
  Ref<Text> continueLabel;
  const Widget next =
      Button("Continue", LiveOpsText("word_quest_continue"), ButtonStyle::Primary, &c.continueButton)
          .Bind(&continueLabel);
  // Kept apart from the button because RefreshButtonStates fades the label alone.
  c.continueText = continueLabel;
  const Widget hint =
      Label(LiveOpsText("word_quest_hint"), TextStyle::Body).MaxSize({Metrics::PopupContentWidth, 180});
  const Widget root =
      Popup(parent, {.title = LiveOpsText("word_quest_title"), .close = &c.closeButton}, timer, hint,
            Row({.gap = Space::S}, kinds), progress, box, Row({.gap = Space::M}, rewards),
            // The box's bubble, over the rewards, stops short of the button with its shadow.
            Column({.padding = {.top = Space::S}}, next));
  // What the quest asks and how far it has come stay in sight: the box's bubble opens below it.
  c.rewardBubble = LiveOps::BuildRewardBubble(root.GetNode());
  // These calls need the nodes of widgets already placed in the popup, so they follow the building
  // of root. The controls are moved into the view last, once they are complete.
  c.rewardBubble->KeepClear(hint.GetNode());
  c.rewardBubble->KeepClear(progress.GetNode());
  c.rewardBubble->KeepClear(next.GetNode());
  return root.Add<WordQuestView>(std::move(c));
}

// Starts without a picture and in the corner: the core module's CreateBookmark gives a mark its
// sprite and offset.
Ref<Image> BuildWordQuestBookmark(Node& parent) {
  Ref<Image> image;
  Picture(Sprite(), {48, 48}, &image).Named("QuestMark").At(Anchor::TopLeft).Into(parent);
  return image;
}

}  // namespace Lexora
