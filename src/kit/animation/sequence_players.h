#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "utility/namespaces.h"

namespace Corvane {

// Plays a rig's animations one after another.
class SkeletalSequencePlayer : public Component {
 public:
  struct Settings {
    Ref<RigPlayer> skeleton;
    std::string startAnimation;
    std::vector<std::string> nextAnimations;
    bool loopLastAnimation = false;
    bool playOnStart = true;
  };
  explicit SkeletalSequencePlayer(Settings settings) : _settings(std::move(settings)) {}

  const Ref<RigPlayer>& AnimationState() const { return _settings.skeleton; }
  void Play();
  void Stop();

 protected:
  void OnStart() override {
    if (_settings.playOnStart) Play();
  }

 private:
  Settings _settings;
};

// Flips an image through a list of sprites.
class SpriteSheetAnimation : public Component {
 public:
  struct Settings {
    Ref<Image> image;
    std::vector<Sprite> frames;
    float frameDelay = 0.04f;
    bool playOnEnable = false;
    bool loop = false;
    bool hideOnComplete = true;
  };
  explicit SpriteSheetAnimation(Settings settings) : _settings(std::move(settings)) {}

  void Play() { PlayAsync(DestroyToken()).Forget(); }
  // Ends quietly when it is stopped or cancelled, leaving the image as it is.
  Task<> PlayAsync(CancellationToken token);
  void Stop() { _playback.reset(); }

 protected:
  void OnEnable() override {
    if (_settings.playOnEnable) Play();
  }
  void OnDisable() override { Stop(); }

 private:
  Settings _settings;
  std::optional<CancellationTokenSource> _playback;
};

}  // namespace Corvane
