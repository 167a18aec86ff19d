/*
 * Builds and animates two short effects for the pre-boost icons: a flash that grows and fades
 * once, and sparks that flicker and vanish. Both leave their node in place at alpha 0, and do
 * nothing without an image.
 */
#include "events/preboosts/preboosts_effects.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Lexora {

using namespace Kit;

void HitFlash::Play() {
  Node& node = GetNode();
  const Ref<Image> image = node.Get<Image>();
  if (!image) return;
  node.SetScale(0.4f);
  Sequence(*this)
      .Append(Tweens::Scale(node, 1.5f, 0.35f).SetEase(Ease::OutQuad))
      .Join(Tweens::Fade(*image, 0, 0.35f).SetEase(Ease::InQuad));
}

Task<> Electrify::PlayAsync(CancellationToken token) {
  Node& node = GetNode();
  const Ref<Image> image = node.Get<Image>();
  if (!image) co_return;
  // AddElectrify creates the sparks hidden, so the first play has to switch them on.
  node.SetActive(true);
  image->SetAlpha(0);
  const Sequence crackle = Sequence(*this)
                               .Append(Tweens::Fade(*image, 1, 0.06f))
                               .Append(Tweens::Fade(*image, 0.25f, 0.08f))
                               .Append(Tweens::Fade(*image, 1, 0.06f))
                               .Join(Tweens::PunchScale(node, Vec2(0.12f), 0.3f, 3, 0))
                               .Append(Tweens::Fade(*image, 0, 0.2f));
  co_await crackle.AsTask(token);
}

Template<HitFlash> HitFlashTemplate() {
  return [](Node& parent) { return Picture("effects/hit_flash", {160, 160}).Into(parent).Add<HitFlash>(); };
}

Ref<Electrify> AddElectrify(Node& icon) {
  // The sparks reach beyond the icon: a 100 wide icon gets 130 wide sparks.
  const Widget sparks = Picture("effects/electrify", icon.Size() * 1.3f).At(Anchor::Center).Hidden();
  sparks.Into(icon);
  return sparks.Add<Electrify>();
}

}  // namespace Lexora
