#include "liveops/core/live_ops_icons.h"

#include "kit/audio/control_feedback.h"
#include "kit/kit.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

constexpr Vec2 IconSize{150, 170};
constexpr float Disc = 128;

Widget Plate(const IconLook& look, bool locked) {
  Widget picture = Picture(look.art, Vec2(Disc - 22));
  if (locked) picture = picture.Tint("LiveOpsLockedArt");
  return Box(Vec2(Disc), Widget().Stretch().Plate(locked ? "LiveOpsIconLocked" : "LiveOpsIcon"), picture);
}

Widget Face(const Widget& disc, const LocalizedString& caption, LiveOpsIcon::Parts& parts) {
  disc.At(Anchor::Top, {0, -Disc / 2});
  disc.Holding(Badge(Fixed("!"), nullptr).At(Anchor::TopRight, {-14, -14}).Hidden().Bind(&parts.indicator));
  // Of the countdowns' size beside it, so that the captions along the strip read alike.
  const Widget label = Box({172, IconCountdownSize.y}, Label(caption, TextStyle::Badge, &parts.counter)
                                                           .FontSize(IconCountdownSize.y * 0.58f)
                                                           .Stretch({12, 2, 12, 2}))
                           .Plate("LiveOpsCaption")
                           .At(Anchor::Bottom, {0, 24});
  return Box(IconSize, disc, label);
}

// The icon of a live-op that has not started: greyed and padlocked below its start level, and the plain
// icon, which opens the live-op, for a player in prestige.
class LockableLiveOpsIcon : public BaseLiveOpsIcon {
 public:
  LockableLiveOpsIcon(Parts parts, Ref<Node> lockedLook, IconLook look)
      : BaseLiveOpsIcon(std::move(parts)), _lockedLook(std::move(lockedLook)), _look(std::move(look)) {}

  void Initialize(Ref<ILiveOps> liveOps) override {
    BaseLiveOpsIcon::Initialize(std::move(liveOps));
    const bool locked = IsLockedCaption();
    if (_lockedLook) _lockedLook->SetActive(locked);
    GetNode().SetName(locked ? _look.name + "Locked" : _look.name);
    // A padlocked icon answers a tap with silence; the plain one clicks like every button.
    if (const Ref<Corvane::ButtonAudio> audio = GetNode().Get<Corvane::ButtonAudio>()) {
      audio->SetAudioId(locked ? AudioId::None : AudioId::ClickUIButton);
      audio->SetEnabled(!locked);
    }
    if (const Ref<Text> counter = _parts.counter; counter && !locked) {
      _disposables += _look.caption.Subscribe([counter](const std::string& text) {
        if (counter) counter->SetText(text);
      });
    }
  }

 private:
  Ref<Node> _lockedLook;
  IconLook _look;
};

}  // namespace

Ref<LiveOpsIcon> BuildBaseIcon(Node& parent, const IconLook& look) {
  LiveOpsIcon::Parts parts;
  const Widget face = Face(Plate(look, false), look.caption, parts);
  return Pressable(face, look.name, &parts.button).Into(parent).Add<BaseLiveOpsIcon>(parts);
}

Ref<LiveOpsIcon> BuildLockedIcon(Node& parent, const IconLook& look) {
  LiveOpsIcon::Parts parts;
  Ref<Node> lockedLook;
  const Widget locked = Plate(look, true).Stretch().Bind(&lockedLook);
  locked.Holding(Picture("live_ops/lock", Vec2(54)).At(Anchor::BottomRight, {-10, 10}));
  const Widget face = Face(Plate(look, false).Holding(locked), Fixed(""), parts);
  return Pressable(face, look.name + "Locked", &parts.button)
      .Sound(AudioId::None)
      .Into(parent)
      .Add<LockableLiveOpsIcon>(parts, lockedLook, look);
}

}  // namespace Lexora::LiveOps
