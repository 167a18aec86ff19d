#include "liveops/core/live_ops_icons.h"

#include "kit/kit.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 IconSize{150, 170};
constexpr float Disc = 128;

Widget Face(const IconLook& look, bool locked, LiveOpsIcon::Parts& parts) {
  Widget picture = Picture(look.art, Vec2(Disc - 22));
  if (locked) picture = picture.Tint("LiveOpsLockedArt");
  const Widget disc =
      Box(Vec2(Disc), Widget().Stretch().Plate(locked ? "LiveOpsIconLocked" : "LiveOpsIcon"), picture)
          .At(Anchor::Top, {0, -Disc / 2});
  if (locked) disc.Holding(Picture("live_ops/lock", Vec2(54)).At(Anchor::BottomRight, {-10, 10}));
  disc.Holding(Badge(Fixed("!"), nullptr).At(Anchor::TopRight, {-14, -14}).Hidden().Bind(&parts.indicator));
  // Of the countdowns' size beside it, so that the captions along the strip read alike.
  const Widget caption = Box({172, IconCountdownSize.y},
                             Label(locked ? Fixed("") : look.caption, TextStyle::Badge, &parts.counter)
                                 .FontSize(IconCountdownSize.y * 0.58f)
                                 .Stretch({12, 2, 12, 2}))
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

}  // namespace Lexora::LiveOps
