/*
 * Builds the start page's open book with its trail of closed books, and plays their animations.
 * LevelBooks collects the widget references and hands them to the controller component. Initialize
 * must run before any tap or flip, since it supplies the sound and haptic services. Configure
 * chooses the idle animation that later calls return to, and must precede ApplyPrestigeState
 * because both set the skin. The numbers and the reward text have a sequence each, killed before a
 * restart and again in Kill.
 */
#include "screens/home/start_menu_animation_controller.h"

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr const char* OpenAnimationKey = "Open";
constexpr float NumberPopDuration = 0.3f;
// The reward text moves from y -30 to y 50 around its resting place, 80 units in all, while it
// fades in.
constexpr float RewardTextStartOffsetY = 30;
constexpr float RewardTextEndOffsetY = 50;
constexpr float RewardTextFadeInDuration = 0.2f;
constexpr float RewardTextFadeOutDuration = 0.25f;

// Every size and offset is multiplied by scale, so the book shrinks as a whole: at 0.86 the font
// size of 70 becomes 60.2. The references go straight into out.
Widget ClosedBook(float scale, StartMenuAnimationController::NextBook& out) {
  const Widget number =
      Label(Fixed(""), TextStyle::Button, &out.number).FontSize(70 * scale).Size(Vec2(140, 96) * scale);
  return Picture("book/blue_small", Vec2(220, 170) * scale, &out.image)
      .Holding(number.At(Anchor::Center, Vec2(14, 16) * scale))
      .Blocking()
      .With<RectBounceAnimation>()
      .Bind(&out.bounce);
}

// A winding path of dots into the distance, with a book at every bend.
Widget Trail(StartMenuAnimationController::Controls& parts) {
  constexpr int DotsPerBook = 6;
  // The sine is 1 or -1 at whole numbers, which puts the books at alternate bends. Books 1, 2 and
  // 3 land at (-136, 410), (122, 561) and (-108, 698), with the swing and the spacing both
  // shrinking.
  const auto placeAt = [](float books) {
    return Vec2(std::sin((books - 0.5f) * Pi) * (-150 + 14 * books), 245 + books * (172 - 7 * books));
  };
  // Gives 1, 0.86 and 0.72 for the three books. Dots between them take values in between.
  const auto scaleAt = [](float books) { return 1.14f - 0.14f * books; };
  const Widget trail("Trail");
  // Sized before any book is built, because ClosedBook receives references to the elements and a
  // later resize could move them.
  parts.nextBooks.resize(3);
  // Dots run from 1 to 17. Dots 6 and 12 share the places of books 1 and 2, and the path stops
  // just short of book 3.
  for (int dot = 1; dot < 3 * DotsPerBook; ++dot) {
    const float books = static_cast<float>(dot) / DotsPerBook;
    trail.Holding(Box(Vec2(22 * scaleAt(books))).Plate("TrailDot").At(Anchor::Center, placeAt(books)));
  }
  for (float books = 0; auto& book : parts.nextBooks) {
    ++books;
    trail.Holding(ClosedBook(scaleAt(books), book).At(Anchor::Center, placeAt(books)));
  }
  return trail.Bind(&parts.trail);
}

}  // namespace

Widget LevelBooks(Ref<StartMenuAnimationController>* out) {
  StartMenuAnimationController::Controls parts;
  const Widget book = Box({760, 540}).Named("Book").Blocking();
  parts.openBookButton = book.Add<ButtonControl>();
  parts.bookSkeleton = book.Add<RigPlayer>("book");
  // The words are placed in the skeleton's "text" bone rather than beside the book, which ties
  // them to the rig.
  Column({}, Label(Ui("level"), TextStyle::Heading).Tint("BookInkSoft").Size({270, 64}),
         Label(Fixed(""), TextStyle::Display, &parts.levelText)
             .Named("LevelNumber")
             .Tint("BookInk")
             .FontSize(150)
             .Size({280, 180}))
      .Into(parts.bookSkeleton->Bone("text"));

  const Widget reward =
      Box({}, Label(Fixed(""), TextStyle::Banner, &parts.rewardAmountText).FontSize(120).Tint("RewardGold"));
  const Widget books = Widget("Books").Holding(Picture("effects/glow", Vec2(1250)).Tint("BookGlow"),
                                               Trail(parts), book, reward.At(Anchor::Center, {0, 190}),
                                               Widget().Bind(&parts.rewardAnimationAnchor));
  // Handed over in a statement of its own, after the widgets above have filled parts.
  return books.With<StartMenuAnimationController>(parts).Bind(out);
}

void StartMenuAnimationController::Initialize(Ref<IAudioService> audioService,
                                              Ref<IHapticService> hapticService) {
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
  // These subscriptions capture this, and Kill ends them.
  _interactionDisposables += _controls.openBookButton->OnClick().Subscribe([this] { TryPlayPageFlip(); });
  for (const NextBook& book : _controls.nextBooks) {
    _interactionDisposables +=
        book.bounce->OnTapped().Subscribe([this] { _hapticService->PlayHaptic(HapticType::LightImpact); });
  }
}

void StartMenuAnimationController::Configure(LevelVisualType currentType,
                                             std::span<const LevelVisualType> nextTypes) {
  const bool isRed = currentType == LevelVisualType::Red;
  _controls.bookSkeleton->SetSkin(isRed ? "Red" : "Blue");
  _idleAnimationKey = isRed ? "RedIdle" : "Idle";
  for (size_t i = 0; i < _controls.nextBooks.size(); ++i) {
    // A book with no matching entry in nextTypes falls back to blue: with two types given, index 2
    // fails the bound check.
    const bool nextIsRed = i < nextTypes.size() && nextTypes[i] == LevelVisualType::Red;
    _controls.nextBooks[i].image->SetSprite(Sprite::Art(nextIsRed ? "book/red_small" : "book/blue_small"));
  }
}

void StartMenuAnimationController::ApplyLevelText(int levelNumber) {
  _controls.levelText->SetText(std::to_string(levelNumber));
  // The number is raised before each use, so level 12 labels the books 13, 14 and 15.
  for (const NextBook& book : _controls.nextBooks) book.number->SetText(std::to_string(++levelNumber));
}

void StartMenuAnimationController::ApplyPrestigeState(bool isPrestige) {
  _controls.trail->SetActive(!isPrestige);
  if (isPrestige) _controls.bookSkeleton->SetSkin("Gold");
}

void StartMenuAnimationController::SetIdleState() {
  _controls.bookSkeleton->SetAnimation(_idleAnimationKey, true);
}

void StartMenuAnimationController::ResetRewardAmountTextState() {
  // Killed first, or a running tween would go on changing the position and alpha set below.
  _rewardAmountSequence.Kill();
  _controls.rewardAmountText->GetNode().SetAnchoredPosition({});
  _controls.rewardAmountText->SetAlpha(0);
}

Task<> StartMenuAnimationController::PlayLevelCompleteFlowAsync(int rewardAmount,
                                                                std::function<void(Vec2)> onReward,
                                                                CancellationToken token) {
  // Waits for half of the opening: a 2 second animation gives 1 second. The callback below runs
  // even when the amount is zero, where only the text is skipped.
  co_await Delay(PlayBookOpenAnimation() * 0.5f, token);
  PlayRewardAmountAnimation(rewardAmount);
  onReward(_controls.rewardAnimationAnchor->Position());
}

void StartMenuAnimationController::TryPlayPageFlip() {
  // A tap during the opening is ignored, so the animation does not restart and the sound does not
  // repeat.
  if (_controls.bookSkeleton->CurrentAnimation() == OpenAnimationKey) return;
  PlayBookAnimation();
  PlayFlipFeedback();
}

void StartMenuAnimationController::PlayFlipFeedback() const {
  _audioService->PlaySoundOneShot(AudioId::BookFlip);
  _hapticService->PlayHaptic(HapticType::LightImpact);
}

float StartMenuAnimationController::PlayBookAnimation() {
  _controls.bookSkeleton->SetAnimation(OpenAnimationKey, false);
  // Queued behind the opening, so the book returns to its idle loop without another call.
  _controls.bookSkeleton->AddAnimation(_idleAnimationKey, true);
  return _controls.bookSkeleton->DurationOf(OpenAnimationKey);
}

float StartMenuAnimationController::PlayBookOpenAnimation() {
  _levelTextsSequence.Kill();
  const float duration = PlayBookAnimation();
  // The first number finishes popping as the opening ends, and the others follow one by one. With
  // a 1.5 second opening the pops start at 1.2, 1.5 and 1.8, and the last ends at 2.1.
  _levelTextsSequence = Sequence(this).AppendInterval(duration - NumberPopDuration);
  for (const NextBook& book : _controls.nextBooks) {
    book.number->SetAlpha(0);
    book.number->GetNode().SetScale(0);
    _levelTextsSequence
        .Append(Tweens::Scale(book.number->GetNode(), 1, NumberPopDuration).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*book.number, 1, NumberPopDuration));
  }
  return duration;
}

void StartMenuAnimationController::PlayRewardAmountAnimation(int amount) {
  if (amount <= 0) return;
  // Ends an earlier run and hides the text before the new amount is written.
  ResetRewardAmountTextState();
  Text& text = *_controls.rewardAmountText;
  text.SetText("+" + std::to_string(amount));
  text.GetNode().SetAnchoredPosition({0, -RewardTextStartOffsetY});
  _rewardAmountSequence =
      Sequence(this)
          .Append(Tweens::Fade(text, 1, RewardTextFadeInDuration))
          .Join(Tweens::AnchorPosY(text.GetNode(), RewardTextEndOffsetY, RewardTextFadeInDuration)
                    .SetEase(Ease::OutCubic))
          .Append(Tweens::Fade(text, 0, RewardTextFadeOutDuration).SetEase(Ease::InQuad));
  // Or a change of theme would restore its colour, and with it the text.
  _rewardAmountSequence.OnComplete([&text] { text.SetText(""); });
}

void StartMenuAnimationController::Kill() {
  _levelTextsSequence.Kill();
  _rewardAmountSequence.Kill();
  // After this, taps on the books no longer reach the controller.
  _interactionDisposables.Dispose();
}

}  // namespace Lexora
