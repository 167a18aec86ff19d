/*
 * Builds the behaviour of live-op icons: taps that open the view, a locked caption, and the
 * animation that shows gained progress. Initialize binds an icon to its live-op, after injection
 * has supplied the services, and lets IconGain store the resting positions of its parts. Animate
 * later replays the gain from those positions and lets the concrete icon append its own tweens to
 * the same sequence. Parts are optional, so steps for a missing part are skipped.
 */
#include "liveops/api/live_ops_icon.h"

#include <fmt/format.h>

#include "engine/assets/string_tables.h"
#include "engine/tween/tweens.h"
#include "framework/progress/progress_keys.h"
#include "framework/system/i_system_service.h"
#include "kit/mirroring.h"

namespace Lexora::LiveOps {
namespace {

// Gives an icon without a live-op a valid stream to return by reference; it is static so that the
// reference outlives the call.
const Observable<Ref<ILiveOps>>& Never() {
  static const Subject<Ref<ILiveOps>> never;
  return never;
}

}  // namespace

const Observable<Ref<ILiveOps>>& LiveOpsIcon::OnFinished() const {
  return _liveOps ? _liveOps->OnFinished() : Never();
}

Task<> LiveOpsIcon::Animate(int, bool) { return {}; }

void LiveOpsIcon::OnButtonPressed() {
  if (_liveOps) _liveOps->OpenView().Forget();
}

// Moves the bar straight to fillAmount, or, when the claimable amount grew, fills it up first,
// empties it and then fills the remainder. For a fillAmount of 0.25 with an increase the bar runs
// to 1, drops to 0 and climbs to 0.25.
void LiveOpsIcon::AddProgressAnimation(Sequence& sequence, float fillAmount, int amountToClaim,
                                       bool isAmountIncreased) {
  const Ref<Image> progress = _parts.progress;
  if (!progress) return;
  sequence.Append(Tweens::To<float>(
      progress, [progress] { return progress->FillAmount(); },
      [progress](float v) { progress->SetFillAmount(v); }, isAmountIncreased ? 1.0f : fillAmount, 0.3f));
  if (!isAmountIncreased) return;
  // Captures copies of the references and tests them again when it fires, since the icon's parts
  // may have gone by then.
  sequence.InsertCallback(sequence.Duration() + 0.05f, [parts = _parts, amountToClaim] {
    if (parts.indicator) parts.indicator->SetActive(true);
    if (parts.counter) parts.counter->SetText(std::to_string(amountToClaim));
    if (parts.progress) parts.progress->SetFillAmount(0);
  });
  if (fillAmount < 1) {
    sequence.Append(Tweens::To<float>(
        progress, [progress] { return progress->FillAmount(); },
        [progress](float v) { progress->SetFillAmount(v); }, fillAmount, 0.3f));
  }
  if (_parts.indicator) sequence.Append(Tweens::PunchScale(*_parts.indicator, Vec2(0.2f), 0.2f, 1, 0));
}

// Must run before the first Animate: it records where the amount and the images rest, and hides
// them until a gain is shown.
void IconGain::SetDefaultState(const ILiveOps& liveOps, const ISystemService& systemService,
                               DisposableBag& bag) {
  if (_parts.amount) {
    _parts.amount->GetNode().SetActive(false);
    _amountPosition = _parts.amount->GetNode().LocalPosition();
  }
  _imagePositions.clear();
  for (const Ref<Image>& image : _parts.images) {
    // A missing image still takes a slot, so that positions and images share the same index.
    _imagePositions.push_back(image ? image->GetNode().LocalPosition() : Vec2());
    if (image) image->GetNode().SetActive(false);
  }
  if (_parts.skeletonView) _parts.skeletonView->SetAnimation(IdleName, true);
  if (_parts.countdownTimerView) {
    const Ref<const ILiveOps> target(&liveOps);
    // The timer's callback tests the target on each read, so a live-op that is gone shows zero.
    bag += _parts.countdownTimerView->Initialize(
        [target] { return target ? target->GetRemainingTime() : TimeSpan::zero(); }, systemService);
  }
}

Task<> IconGain::Animate(Ref<Node> owner, int addend, std::function<void(Sequence&)> append) {
  // Ends a gain still running, or two sequences would move and fade the same nodes.
  _animations.Kill();
  const Sequence sequence(owner);
  _animations = sequence;
  if (_parts.amount) _parts.amount->SetText(Kit::InReadingOrder(fmt::format("+{}", addend)));

  // Local copies let the callbacks work without touching this object's members later.
  const Parts parts = _parts;
  const Vec2 amountPosition = _amountPosition;
  const std::vector<Vec2> imagePositions = _imagePositions;
  // The last run left the parts moved and faded out, so each run first puts them back, shrunk to
  // nothing but opaque.
  sequence.AppendCallback([parts, amountPosition, imagePositions] {
    if (parts.amount) {
      Node& node = parts.amount->GetNode();
      node.SetLocalPosition(amountPosition);
      node.SetScale(0);
      node.SetActive(true);
      parts.amount->SetAlpha(1);
    }
    for (size_t i = 0; i < parts.images.size(); ++i) {
      if (!parts.images[i]) continue;
      Node& node = parts.images[i]->GetNode();
      // Without recorded positions the image stays where it is.
      if (i < imagePositions.size()) node.SetLocalPosition(imagePositions[i]);
      node.SetScale(0);
      node.SetActive(true);
      parts.images[i]->SetAlpha(1);
    }
  });
  if (parts.amount) sequence.Append(Tweens::Scale(parts.amount->GetNode(), 1, 0.3f).SetEase(Ease::OutBack));
  for (size_t i = 0; i < parts.images.size(); ++i) {
    if (!parts.images[i]) continue;
    // The images pop up one after another while the amount is still growing: the first at 0.2
    // seconds, the third at 0.3.
    sequence.Insert(0.2f + 0.05f * i,
                    Tweens::Scale(parts.images[i]->GetNode(), 1, 0.2f).SetEase(Ease::OutBack));
  }
  sequence.AppendInterval(0.5f);
  // Read once, before the flight is added, because the inserts below are timed from this moment
  // and the sequence grows with them.
  const float length = sequence.Duration();
  if (parts.skeletonView) {
    // The rig reacts 0.35 seconds into the flight, shortly before the first image lands at 0.5,
    // and then returns to its idle loop.
    sequence.InsertCallback(length + 0.35f, [rig = parts.skeletonView] {
      if (!rig) return;
      rig->SetAnimation(ActiveName, false);
      rig->AddAnimation(IdleName, true);
    });
  }
  // The images fly to the owner's horizontal position as it is now; a later move of the owner is
  // not followed.
  const float ownX = owner->Position().x;
  for (size_t i = 0; i < parts.images.size(); ++i) {
    if (!parts.images[i]) continue;
    Node& node = parts.images[i]->GetNode();
    // The start delay and the insertion point both stagger the images, as the icons always did.
    sequence.Insert(length + 0.05f * i,
                    Tweens::MoveX(node, ownX, 0.5f).SetEase(Ease::InBack).SetDelay(0.05f * i));
    // Each fade covers the end of its flight. The third image sets off 0.2 seconds after length
    // and lands at 0.7, and its fade runs from 0.5 to 0.7.
    sequence.Insert(length + 0.4f + 0.05f * i,
                    Tweens::Fade(*parts.images[i], 0, 0.2f).SetEase(Ease::OutCubic));
  }
  if (parts.amount)
    sequence.Insert(length + 0.2f, Tweens::Fade(*parts.amount, 0, 0.3f).SetEase(Ease::OutCubic));
  // Called last, so the concrete icon's additions come after the gain's own tweens are in place.
  if (append) {
    Sequence extended = sequence;
    append(extended);
  }
  co_await sequence.AsTask();
}

void AnimatedLiveOpsIcon::Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService) {
  _systemService = std::move(systemService);
  _audioService = std::move(audioService);
}

void AnimatedLiveOpsIcon::Initialize(Ref<ILiveOps> liveOps) {
  // The base call comes first because it sets _liveOps, which the next line tests.
  LiveOpsIcon::Initialize(liveOps);
  if (_systemService && _liveOps) _gain.SetDefaultState(*_liveOps, *_systemService, _disposables);
}

Task<> AnimatedLiveOpsIcon::Animate(int addend, bool debug) {
  return _gain.Animate(Ref<Node>(&GetNode()), addend,
                       [this, addend, debug](Sequence& s) { AppendAnimation(s, addend, debug); });
}

void BaseLiveOpsIcon::Initialize(Ref<ILiveOps> liveOps) {
  LiveOpsIcon::Initialize(liveOps);
  if (!_liveOps) return;
  IProgressService& progress = *_progressService;
  // The caption shows only while prestige is neither reached nor available and the level progress
  // is below the start index. With a start index of 10, progress 9 shows it and progress 10 does
  // not.
  _lockedCaption = !CanPrestigeFirstTime(progress) && !GetIsPrestige(progress) &&
                   GetLevelProgress(progress) < _liveOps->Data().MinStartLevelIndex;
  if (_lockedCaption) {
    if (const Ref<Text> counter = _parts.counter) {
      const LocalizedString level{.table = "UI", .key = "level"};
      // The start index as it stands: "Level 10" opens once ten levels are won, on level 11.
      _disposables +=
          level.Subscribe([counter, index = _liveOps->Data().MinStartLevelIndex](const std::string& text) {
            if (counter) counter->SetText(fmt::format("{} {}", text, index));
          });
    }
    // Leaves before the click is subscribed, so a locked icon does not open the view.
    return;
  }
  if (_parts.button) _disposables += _parts.button->OnClick().Subscribe([this] { OnButtonPressed(); });
}

void BaseAnimatedLiveOpsIcon::Construct(Ref<IProgressService> progressService,
                                        Ref<ISystemService> systemService, Ref<IAudioService> audioService) {
  BaseLiveOpsIcon::Construct(std::move(progressService));
  _systemService = std::move(systemService);
  _audioService = std::move(audioService);
}

void BaseAnimatedLiveOpsIcon::Initialize(Ref<ILiveOps> liveOps) {
  BaseLiveOpsIcon::Initialize(liveOps);
  // Runs for a locked icon too, so its gain parts are hidden as well.
  if (_systemService && _liveOps) _gain.SetDefaultState(*_liveOps, *_systemService, _disposables);
}

Task<> BaseAnimatedLiveOpsIcon::Animate(int addend, bool debug) {
  return _gain.Animate(Ref<Node>(&GetNode()), addend,
                       [this, addend, debug](Sequence& s) { AppendAnimation(s, addend, debug); });
}

}  // namespace Lexora::LiveOps
