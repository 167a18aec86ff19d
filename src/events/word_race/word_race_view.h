/*
 * Declares the parts of the race screen, the controls that tie them together and the view that
 * runs them. The view passes a snapshot of the track to the track component, which hands each
 * participant's share to a balloon and an avatar component. The cloud mover works by itself from
 * its own Update. BuildWordRaceView is the way to get a complete view, since it creates the
 * controls the view relies on.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "engine/ui/text.h"
#include "events/word_race/word_race.h"
#include "kit/widgets/countdown_timer_view.h"
#include "liveops/api/live_ops_icon.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/api/live_ops_view.h"

namespace Corvane {
class IAudioService;
class IHapticService;
class ISystemService;
}  // namespace Corvane

namespace Lexora {
class IGameGenericService;
class IResourcesService;
}  // namespace Lexora

namespace Lexora::LiveOps {

class WordRaceBalloonUIComponent : public Component {
 public:
  // The skeleton may be null, and then no skin or sway is set; the number text is used unchecked.
  WordRaceBalloonUIComponent(Ref<Text> numberText, Ref<RigPlayer> skeleton)
      : _numberText(std::move(numberText)), _skeleton(std::move(skeleton)) {}
  void SetInfo(BalloonSkinType skin, int trackId, int racePosition);

 private:
  Ref<Text> _numberText;
  Ref<RigPlayer> _skeleton;
};

class AvatarUIComponent : public Component {
 public:
  AvatarUIComponent(Ref<Image> image, Ref<Image> frame, Ref<Text> name)
      : _image(std::move(image)), _frame(std::move(frame)), _name(std::move(name)) {}
  void SetInfo(Sprite avatar, Sprite frame, const std::string& nickname);
  void SetName(const LocalizedString& name);

 private:
  Ref<Image> _image;
  Ref<Image> _frame;
  Ref<Text> _name;
};

// The balloons and avatars of every participant, by place in the field.
class WordRaceTrackUIComponent : public Component {
 public:
  WordRaceTrackUIComponent(std::vector<Ref<WordRaceBalloonUIComponent>> balloons,
                           std::vector<Ref<AvatarUIComponent>> avatars)
      : _balloons(std::move(balloons)), _avatars(std::move(avatars)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService) { _audioService = std::move(audioService); }

  const std::vector<Ref<WordRaceBalloonUIComponent>>& Balloons() const { return _balloons; }
  // Everyone climbs from where they were last seen, in the order they got there.
  Task<> SetInfo(WordRaceRuntime& runtime, const WordRaceSettings& settings, WordRaceTrackStateData state,
                 CancellationToken token);

 private:
  // Both lists are indexed by place and may be shorter than the field or hold null entries, which
  // SetInfo allows for.
  std::vector<Ref<WordRaceBalloonUIComponent>> _balloons;
  std::vector<Ref<AvatarUIComponent>> _avatars;
  Ref<IAudioService> _audioService;
  // Killed and built anew by each SetInfo, so at most one climb runs.
  Sequence _climb;
};

// Decoration: items drift down and wrap round.
class LoopVerticalMover : public Component {
 public:
  // Items move from startY down to startY - moveDistance at `speed` units a second, then start
  // again at the top.
  explicit LoopVerticalMover(std::vector<Ref<Node>> items, float startY = 500, float moveDistance = 1000,
                             float speed = 200)
      : _items(std::move(items)), _startY(startY), _moveDistance(moveDistance), _speed(speed) {}

 protected:
  void Update() override;

 private:
  std::vector<Ref<Node>> _items;
  float _startY, _moveDistance, _speed;
  // Time saved up from frames without a move, used up by the next step.
  float _pending = 0;
  int64_t _tick = -1;
};

// Filled in by BuildWordRaceView. The view uses these without null checks, so a control added here
// must be set there too.
struct WordRaceControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> backgroundCloseButton;
  Ref<ButtonControl> startButton;
  Ref<Node> descriptionView;
  Ref<Node> raceView;
  Ref<WordRaceTrackUIComponent> trackUIComponent;
  Ref<CountdownTimerView> countdownTimerView;
  Ref<ButtonControl> medal;
  Ref<Text> descriptionText1;
  Ref<Text> descriptionText2;
  Ref<Node> raceEndContainer;
  Ref<ButtonControl> claimRewardButton;
  Ref<LiveOpsRewardBubble> rewardBubble;
  Ref<Node> lostLabel;
  Ref<Node> lostNote;
};

class WordRaceView : public ViewWith<LiveOpsView, WordRaceControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<IResourcesService> resourcesService,
                 Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                 Ref<IGameGenericService> gameGenericService);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken token) override;

 private:
  WordRace& Race() const;
  void OpenRaceView();
  Task<> InitRaceView(CancellationToken token);
  void UpdateMedal(const WordRaceTrackStateData& state);
  void ShowRewardsBubble();
  void OnClaimRewardPressed();
  Task<> ShowRewards(CancellationToken token);
  void SetCloseInteractable(bool interactable);

  // Each service is checked for null before use, so the view also runs without them.
  Ref<ISystemService> _systemService;
  Ref<IResourcesService> _resourcesService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
  Ref<IGameGenericService> _gameGenericService;
  // The track of the race on screen, kept through the lowering of Inner after a loss.
  int _shownTrack = 0;
  // True from a press on claim until the box has given its answer; it blocks a second claim.
  bool _claiming = false;
  // Carries a loss over to the description page, until the player starts the next race.
  bool _lostLast = false;
};

Ref<WordRaceView> BuildWordRaceView(Node& parent, int participants);

}  // namespace Lexora::LiveOps
