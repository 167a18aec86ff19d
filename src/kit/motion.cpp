/*
 * Builds entrance effects and moving decorations for templates. PopIn and FadeIn set a starting
 * value when their node is enabled and leave the rest to a tween, so they play again on each
 * enabling. The rays carry a component that steps its own rotation in Update, while confetti and
 * sparkles are settings handed to a ParticleSystem.
 */
#include "kit/motion.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "engine/ui/particles.h"
#include "kit/kit.h"

namespace Kit {
namespace {

// A large picture that turns repaints most of the window each time it moves: it turns on the ticks that
// the idle sways share, and comes to rest about when the confetti has fallen.
class SpinDown : public Component {
 protected:
  // The turn starts from wherever the node stands, so enabling it again adds another full Turn
  // instead of jumping back.
  void OnEnable() override {
    _from = GetNode().Rotation();
    _elapsed = 0;
  }
  void Update() override {
    if (_elapsed >= Duration) return;
    _elapsed = std::min(Duration, _elapsed + Time::DeltaTime());
    // Time adds up on each frame, but the picture moves only on a shared tick. The last frame goes
    // through regardless, so the turn ends at exactly _from - Turn; halfway through the time it
    // has covered about 42 of the 60.
    if (!Stage::IsSlowMotionTick(Time::Now(), _tick) && _elapsed < Duration) return;
    const Stage::SlowMotion slow;
    GetNode().SetRotation(_from - Turn * Evaluate(Ease::OutSine, _elapsed / Duration));
  }

 private:
  static constexpr float Duration = 3;
  static constexpr float Turn = 60;
  float _from = 0;
  float _elapsed = 0;
  int64_t _tick = -1;
};

}  // namespace

void PopIn::OnEnable() {
  GetNode().SetScale(_from);
  Tweens::Scale(GetNode(), 1, 0.3f).SetEase(Ease::OutBack).SetDelay(_delay);
}

void FadeIn::OnEnable() {
  CanvasGroup& group = *GetNode().GetOrAdd<CanvasGroup>();
  // Set before the delay begins, so a delayed node stays hidden while it waits.
  group.SetAlpha(_delay > 0 ? 0 : 0.1f);
  Tweens::Fade(group, 1, Seconds).SetDelay(_delay);
}

Widget Rays(float size) {
  return Picture("effects/rays", Vec2(size)).Tint("Rays").SpanningWidth().With<SpinDown>();
}

Widget Confetti() {
  return Widget("Confetti")
      .With<ParticleSystem>(
          ParticleSettings{.sprite = Sprite::Art("effects/confetti"),
                           .colors = {Color::Hex(0xffb05c), Color::Hex(0x5fd274), Color::Hex(0xb69df5),
                                      Color::Hex(0x5b93ee), Color::Hex(0xff7fa3), Color::Hex(0xffd95e)},
                           .burst = 110,
                           .duration = 0.1f,
                           .playOnEnable = true,
                           .lifetime = {1.6f, 2.6f},
                           .speed = {400, 1500},
                           .direction = {0, 180},
                           .size = {30, 52},
                           .spin = {-420, 420},
                           .gravity = 1100,
                           .drag = 1.4f,
                           .radius = 60});
}

// A speed of 1000 gives a range of 400 to 1000. With a burst of 0 nothing plays on enable.
Widget Sparkles(int burst, float speed) {
  return Widget("Sparkles")
      .With<ParticleSystem>(
          ParticleSettings{.sprite = Sprite::Art("effects/sparkle"),
                           .colors = {Color::White(), Color::Hex(0xffe27a), Color::Hex(0xffc93c)},
                           .burst = burst,
                           .duration = 0.1f,
                           .playOnEnable = burst > 0,
                           .speed = {speed * 0.4f, speed},
                           .size = {26, 58},
                           .drag = 2});
}

}  // namespace Kit
