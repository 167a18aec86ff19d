/*
 * Runs two kinds of node animation: a rig's named animations, queued in one go on its player, and
 * a list of sprites, stepped by a coroutine. The coroutine checks one token, linked to the
 * caller's, after each wait.
 */
#include "kit/animation/sequence_players.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Corvane {

void SkeletalSequencePlayer::Play() {
  const Ref<RigPlayer>& rig = AnimationState();
  if (!rig) return Log::Warning("{} has no skeletal animation to play", GetNode().Name());
  if (_settings.startAnimation.empty()) return;

  const std::vector<std::string>& next = _settings.nextAnimations;
  // The start animation may loop just when nothing follows it; otherwise the queue would never
  // move on.
  rig->SetAnimation(_settings.startAnimation, next.empty() && _settings.loopLastAnimation);
  for (const std::string& name : next) {
    // Comparing addresses rather than names finds the last entry even when a name occurs twice, as
    // in walk, jump, walk.
    if (!name.empty()) rig->AddAnimation(name, &name == &next.back() && _settings.loopLastAnimation);
  }
}

void SkeletalSequencePlayer::Stop() {
  if (AnimationState()) AnimationState()->ClearTrack();
}

Task<> SpriteSheetAnimation::PlayAsync(CancellationToken token) {
  const Ref<Image> image = _settings.image;
  if (!image || _settings.frames.empty() || token.IsCancellationRequested()) co_return;
  _playback = CancellationTokenSource::Linked({token});
  // This run keeps its own token, because _playback may be reset or replaced while the coroutine
  // waits.
  const CancellationToken playback = _playback->Token();
  image->SetEnabled(true);
  do {
    for (const Sprite& frame : _settings.frames) {
      image->SetSprite(frame);
      // Always at least one frame, or a loop without a delay would never yield.
      co_await SuppressCancellation(_settings.frameDelay > 0 ? Delay(_settings.frameDelay, playback)
                                                             : NextFrame(playback));
      if (!image || playback.IsCancellationRequested()) co_return;
    }
  } while (_settings.loop);
  if (_settings.hideOnComplete) image->SetEnabled(false);
}

}  // namespace Corvane
