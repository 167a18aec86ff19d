/*
 * Builds a run of ever smaller scale pulses, each swinging away from 1 and back.
 */
#include "utility/animation/tween_utility.h"

namespace Corvane {

Sequence TweenUtility::ExplodeBounce(Node& node, const TweenExplodeBounceData& data) {
  const Sequence sequence(node);
  float rise = data.InitialScaleIncrease - 1;
  float duration = data.Duration;
  for (int i = 0; i < data.BouncesCount; ++i) {
    sequence.Append(Tweens::Scale(node, 1 + rise, duration).SetEase(data.Ease));
    sequence.Append(Tweens::Scale(node, 1, duration).SetEase(data.Ease));
    // The defaults give peaks of 1.2, 1.1 and 1.05, with halves of 0.5, 0.4 and 0.32.
    rise /= 2;
    duration *= data.IterationDecreaseMultiplier;
  }
  sequence.SetTarget(node);
  return sequence;
}

}  // namespace Corvane
