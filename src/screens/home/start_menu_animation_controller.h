#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "kit/widgets/touch_widgets.h"
#include "puzzle/api/levels_table.h"

namespace Lexora {

// A closed book of a level to come.
struct StartMenuNextBook {
  Ref<Image> image;
  Ref<RectBounceAnimation> bounce;
  Ref<Text> number;
};

struct StartMenuAnimationControls {
  Ref<RigPlayer> bookSkeleton;
  Ref<ButtonControl> openBookButton;
  Ref<Text> levelText;
  Ref<Node> trail;
  std::vector<StartMenuNextBook> nextBooks;
  Ref<Text> rewardAmountText;
  Ref<Node> rewardAnimationAnchor;
};

// The start page's open book, with the closed books of the levels to come above it.
class StartMenuAnimationController : public ViewWith<Component, StartMenuAnimationControls> {
 public:
  using NextBook = StartMenuNextBook;
  using ViewWith::ViewWith;

  void Initialize(Ref<IAudioService> audioService, Ref<IHapticService> hapticService);
  void Configure(LevelVisualType currentType, std::span<const LevelVisualType> nextTypes);
  void ApplyLevelText(int levelNumber);
  // In prestige the book turns gold and no further levels are shown.
  void ApplyPrestigeState(bool isPrestige);
  void SetIdleState();
  void ResetRewardAmountTextState();

  // Opens the book and, half way through, calls back with the place the reward flies from.
  Task<> PlayLevelCompleteFlowAsync(int rewardAmount, std::function<void(Vec2)> onReward,
                                    CancellationToken token);
  void TryPlayPageFlip();
  void PlayFlipFeedback() const;
  // These two answer the opening's duration; the second also brings in the following numbers.
  float PlayBookAnimation();
  float PlayBookOpenAnimation();
  void PlayRewardAmountAnimation(int amount);
  void Kill();

 private:
  std::string _idleAnimationKey = "Idle";
  Sequence _levelTextsSequence;
  Sequence _rewardAmountSequence;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
  DisposableBag _interactionDisposables;
};

// Centred on the open book.
Kit::Widget LevelBooks(Ref<StartMenuAnimationController>* out);

}  // namespace Lexora
