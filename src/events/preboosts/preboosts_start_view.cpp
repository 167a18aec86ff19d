/*
 * Plays the pre-boosts' fly-in at a level's start and pops in the coin marker. PlayOpenAsync must
 * come first, since it shows the icons and stores the audio service that the flights' sounds use;
 * the Fly methods follow, then CloseAsync. Each flight is a sequence filled by AddFly, which takes
 * its bend from ArcPoint. The flights and waits stop with the caller's token, while the opening
 * sound runs on the view's own.
 */
#include "events/preboosts/preboosts_start_view.h"

#include <cmath>

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "kit/audio/i_audio_service.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "puzzle/api/board_style.h"

namespace Lexora {

// Half the angle lies between the straight line and the way to the returned point. From (0, 0) to
// (100, 0) at 30 degrees the rise is 50 * tan(15 degrees), about 13.4, which gives (50, 13.4).
Vec2 PreboostsStartView::ArcPoint(Vec2 from, Vec2 to, float arcAngleDegrees) {
  const Vec2 d = to - from;
  const float length = std::hypot(d.x, d.y);
  const Vec2 middle = from + d * 0.5f;
  // Equal ends have no direction, and the division below would be by zero.
  if (length <= 1e-5f) return middle;
  const Vec2 normal{-d.y / length, d.x / length};
  const float rise = length / 2 * std::tan(arcAngleDegrees / 2 * std::numbers::pi_v<float> / 180);
  return middle + normal * rise;
}

Task<> PreboostsStartView::PlayOpenAsync(Ref<IAudioService> audioService, bool hint, bool lens, bool coin,
                                         CancellationToken token) {
  _audioService = std::move(audioService);
  for (const Ref<Image>& icon : {_controls.hintIcon, _controls.lensIcon, _controls.coinIcon}) {
    if (icon) icon->GetNode().SetActive(false);
  }
  if (_controls.skeleton && !_controls.openAnimation.empty()) {
    _controls.skeleton->ClearTrack();
    _controls.skeleton->SetAnimation(_controls.openAnimation, false);
    PlayAppearSound().Forget();
  }
  co_await Delay(_timings.iconsAppearDelay, token);
  if (hint) ShowIcon(_controls.hintIcon, _timings.hintIconPosition);
  if (lens) ShowIcon(_controls.lensIcon, _timings.lensIconPosition);
  if (coin) ShowIcon(_controls.coinIcon, _timings.coinIconPosition);
  co_await Delay(_timings.iconAppearDuration, token);
}

Task<> PreboostsStartView::PlayAppearSound() {
  const Ref<PreboostsStartView> self(this);
  if (_timings.appearSoundOffset > 0) co_await Delay(_timings.appearSoundOffset, DestroyToken());
  // The view may go during the wait, so self is tested before the member is read.
  if (self && _audioService) _audioService->PlaySoundOneShot(AudioId::PreboostsCoreShow);
}

void PreboostsStartView::ShowIcon(const Ref<Image>& icon, Vec2 position) {
  if (!icon) return;
  Node& node = icon->GetNode();
  node.SetAnchoredPosition(position);
  node.SetScale(0);
  node.SetActive(true);
  Tweens::Scale(node, 1, _timings.iconAppearDuration).SetEase(Ease::OutBack);
}

// Everything is inserted by its time from the start, so several calls on one sequence fly
// together.
void PreboostsStartView::AddFly(const Sequence& sequence, Image& icon, Vec2 target) {
  Node& node = icon.GetNode();
  const Vec2 arc = ArcPoint(node.Position(), target, _timings.flyArcAngle);
  sequence.Insert(0, Tweens::Path(node, {arc, target}, _timings.flyDuration).SetEase(_timings.flyEase));
  // With the defaults the fade runs from 0.35 s to 0.5 s and ends on arrival. The bound keeps a
  // fade longer than the flight from getting a negative start.
  sequence.Insert(std::max(0.f, _timings.flyDuration - _timings.fadeDuration),
                  Tweens::Fade(icon, 0, _timings.fadeDuration));
  const float hit = std::max(_timings.flyDuration, _timings.fadeDuration) - _timings.hitOffset;
  // Sounds at 0.35 s by default, a little ahead of the landing. The service itself is captured, so
  // the callback does not reach into the view.
  sequence.InsertCallback(std::max(0.f, hit), [audio = _audioService] {
    if (audio) audio->PlaySoundOneShot(AudioId::PreboostsCoreLand);
  });
}

Task<> PreboostsStartView::FlyHintAsync(Vec2 firstTarget, Vec2 secondTarget, CancellationToken token) {
  if (!_controls.hintIcon) co_return;
  Node& icon = _controls.hintIcon->GetNode();
  // One icon serves two targets, so a copy with the same sprite, size, place and scale takes the
  // second flight.
  Ref<Image> copy;
  Kit::Picture(_controls.hintIcon->GetSprite(), icon.Size()).Bind(&copy).Into(*icon.Parent());
  copy->GetNode().SetPosition(icon.Position());
  copy->GetNode().SetScale(icon.Scale());
  const Sequence flight(*this);
  AddFly(flight, *_controls.hintIcon, firstTarget);
  AddFly(flight, *copy, secondTarget);
  flight.AppendCallback([audio = _audioService] {
    if (audio) audio->PlaySoundOneShot(AudioId::WordTouch);
  });
  co_await flight.AsTask(token);
}

Task<> PreboostsStartView::FlyLensAsync(Vec2 target, CancellationToken token) {
  if (!_controls.lensIcon) co_return;
  const Sequence flight(*this);
  AddFly(flight, *_controls.lensIcon, target);
  co_await flight.AsTask(token);
}

Task<> PreboostsStartView::FlyCoinAsync(Vec2 target, CancellationToken token) {
  if (!_controls.coinIcon) co_return;
  const Sequence flight(*this);
  AddFly(flight, *_controls.coinIcon, target);
  co_await flight.AsTask(token);
}

Task<> PreboostsStartView::CloseAsync(CancellationToken token) {
  if (!_controls.canvasGroup) co_return;
  co_await Tweens::Fade(*_controls.canvasGroup, 0, _timings.fadeDuration).AsTask(token);
}

void PreCoinView::PlaySpawnAnimation() {
  // A pop still running is stopped first, or two tweens would set the same scale.
  _tween.Kill();
  GetNode().SetScale(0);
  _tween = Tweens::Scale(GetNode(), 1, _spawnDuration).SetEase(Ease::OutBack);
}

namespace {
using namespace Kit;
}

Ref<PreboostsStartView> BuildPreboostsStartView(Node& parent) {
  PreboostsStartView::Controls c{.openAnimation = "Open"};
  const Widget rig = Widget("Opening").Size({600, 600}).At(Anchor::Center, {0, 80});
  c.skeleton = rig.Add<RigPlayer>("preboosts_opening");
  for (const char* bone : {"glow", "rays"}) {
    if (const Ref<Image> image = c.skeleton->Bone(bone).Get<Image>()) image->SetColor(Color::Hex(0xffd23e));
  }
  const Widget shade = Widget("Shade")
                           .Stretch()
                           .With<Image>(Sprite(), Image::Mode::Bleed)
                           .Tint("PreboostsShade")
                           .With<FadeIn>();
  // The box has the rig's size and offset, which keeps the icons in step with the rig when either
  // is moved together.
  const Widget icons =
      Box({600, 600}, Icon("pre_hint", 120).Bind(&c.hintIcon).Hidden(),
          Icon("pre_lens", 120).Bind(&c.lensIcon).Hidden(), Icon("pre_coin", 120).Bind(&c.coinIcon).Hidden())
          .At(Anchor::Center, {0, 80});
  const Widget root = Widget("PreboostsStart").Stretch().Holding(shade, rig, icons).Into(parent);
  // Sits on the root, so that CloseAsync fades the shade, rig and icons as one.
  c.canvasGroup = root.Add<CanvasGroup>();
  return root.Add<PreboostsStartView>(c);
}

// The marker's middle on its tile: in the top right corner, clear of the word as the timed coin's
// badge is. It is placed there at no offset.
constexpr Vec2 MarkerSize{76, 76};
// 24 units in from the right and top edges, as a share of the tile: on a tile 240 wide, x would be
// 0.9.
constexpr Vec2 MarkerAnchor{1 - 24 / BoardStyle::TileSize.x, 1 - 24 / BoardStyle::TileSize.y};

Ref<PreCoinView> BuildPreCoinView(Node& parent) {
  return Box(MarkerSize, Icon("coin", 60).At(Anchor::Center))
      .Plate("PreCoinMarker")
      .Named("PreCoin")
      .At(MarkerAnchor)
      .Into(parent)
      .Add<PreCoinView>();
}

}  // namespace Lexora
