#pragma once

#include "engine/tween/tweens.h"
#include "utility/namespaces.h"

namespace Corvane {

struct TweenExplodeBounceData {
  // The first peak; each later one rises half as far.
  float InitialScaleIncrease = 1.2f;
  // Of each half of the first bounce.
  float Duration = 0.5f;
  int BouncesCount = 3;
  float IterationDecreaseMultiplier = 0.8f;
  Engine::Ease Ease = Engine::Ease::OutQuad;
};

namespace TweenUtility {

// Tweens::Kill(node) stops it.
Sequence ExplodeBounce(Node& node, const TweenExplodeBounceData& data = {});
inline Tween Fade(CanvasGroup& canvasGroup, float targetFade, float duration, Ease ease) {
  return Tweens::Fade(canvasGroup, targetFade, duration).SetEase(ease);
}

}  // namespace TweenUtility

// A sequence reads a tween's delay and loops as it takes it, so set those first.
inline namespace TweenExtensions {

inline Tween AppendTo(Tween tween, const Sequence& sequence) {
  sequence.Append(tween);
  return tween;
}
inline Tween InsertTo(Tween tween, const Sequence& sequence, float atPosition) {
  sequence.Insert(atPosition, tween);
  return tween;
}
inline Tween JoinTo(Tween tween, const Sequence& sequence) {
  sequence.Join(tween);
  return tween;
}
inline Subscription ToDisposable(Tween tween) {
  return Subscription([tween] { tween.Kill(); });
}

}  // namespace TweenExtensions
}  // namespace Corvane
