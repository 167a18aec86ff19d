#include "liveops/core/live_ops_icons.h"

#include "kit/kit.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 IconSize{150, 170};
constexpr float Disc = 128;
// Wider than the disc, so that a countdown of days and hours fits.
constexpr float CaptionWidth = 172;

Widget Face(const IconLook& look, bool locked, LiveOpsIcon::Parts& parts) {
  Widget picture = Picture(look.art, Vec2(Disc - 22));
  if (locked) picture = picture.Tint("LiveOpsLockedArt");
  const Widget disc =
      Box(Vec2(Disc), Widget().Stretch().Plate(locked ? "LiveOpsIconLocked" : "LiveOpsIcon"), picture)
          .At(Anchor::Top, {0, -Disc / 2});
  if (locked) disc.Holding(Picture("live_ops/lock", Vec2(54)).At(Anchor::BottomRight, {-10, 10}));
  disc.Holding(Badge(Fixed("!"), nullptr).At(Anchor::TopRight, {-14, -14}).Hidden().Bind(&parts.indicator));
  const Widget caption =
      Box({CaptionWidth, 44},
          Label(locked ? Fixed("") : look.caption, TextStyle::Badge, &parts.counter).Stretch({8, 2, 8, 2}))
          .Plate("LiveOpsCaption")
          .At(Anchor::Bottom, {0, 24});
  return Box(IconSize, disc, caption);
}

}  // namespace

Ref<LiveOpsIcon> BuildBaseIcon(Node& parent, const IconLook& look) {
  LiveOpsIcon::Parts parts;
  const Widget face = Face(look, false, parts);
  return Pressable(face, look.name, &parts.button).Into(parent).Add<BaseLiveOpsIcon>(parts);
}

Ref<LiveOpsIcon> BuildLockedIcon(Node& parent, const IconLook& look) {
  LiveOpsIcon::Parts parts;
  const Widget face = Face(look, true, parts);
  return Pressable(face, look.name + "Locked", &parts.button)
      .Sound(AudioId::None)
      .Into(parent)
      .Add<BaseLiveOpsIcon>(parts);
}

Widget CountdownLabel(float fontSize, Vec2 size, Ref<CountdownTimerView>* out) {
  Ref<Text> text;
  const Widget label = Label(Fixed(""), TextStyle::Heading, &text).FontSize(fontSize).Size(size);
  const Ref<CountdownTimerView> countdown = label.Add<CountdownTimerView>(text);
  if (out) *out = countdown;
  return label;
}

Widget TickingClock(float size, Ref<ClockHandAnimation>* out) {
  const Widget hand = Icon("clock_hand", size);
  const Widget clock = Box(Vec2(size), Icon("clock_face", size), hand);
  const Ref<ClockHandAnimation> animation = clock.Add<ClockHandAnimation>(Ref<Node>(&hand.GetNode()));
  if (out) *out = animation;
  return clock;
}

}  // namespace Lexora::LiveOps
