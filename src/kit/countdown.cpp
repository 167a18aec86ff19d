/*
 * Builds a clock widget and a countdown pill around it. The text and the clock's animation are
 * made first, because the countdown view at the end is given both.
 */
#include "kit/countdown.h"

namespace Kit {

Widget TickingClock(float size, Ref<Corvane::ClockHandAnimation>* out) {
  const Widget hand = Icon("clock_hand", size);
  const Widget clock = Box(Vec2(size), Icon("clock_face", size), hand);
  const Ref<Corvane::ClockHandAnimation> animation =
      clock.Add<Corvane::ClockHandAnimation>(Ref<Node>(&hand.GetNode()));
  if (out) *out = animation;
  return clock;
}

Widget CountdownPill(Vec2 size, Ref<Corvane::CountdownTimerView>* out) {
  // The clock is as tall as the pill, at its start, and stands out of it a little.
  const float clockSize = size.y * 1.05f;
  Ref<Corvane::ClockHandAnimation> clock;
  Ref<Text> text;
  // The left inset clears the clock: a pill 46 high has a clock of 48.3, and the text area starts
  // at about 49.9.
  const Widget label =
      Label(Fixed(""), TextStyle::Heading, &text).Stretch({clockSize * 0.95f + 4, 2, size.y * 0.3f, 2});
  // Starts from the style's own format, so that only size, minimum and wrapping differ.
  TextFormat format = text->Format();
  format.size = size.y * 0.58f;
  format.minSize = format.size * LeastReadableShare;
  format.wrap = false;
  text->SetFormat(format);
  const Widget pill =
      Box(size, label, TickingClock(clockSize, &clock).At(Anchor::Left, {clockSize * 0.45f, 0}))
          .Plate("CountdownPill")
          .Named("Countdown");
  const Ref<Corvane::CountdownTimerView> countdown = pill.Add<Corvane::CountdownTimerView>(text, clock);
  if (out) *out = countdown;
  return pill;
}

}  // namespace Kit
