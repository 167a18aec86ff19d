/*
 * Builds the tutorial's pointing hand and plays its looping gestures. The node's own position is
 * the point shown and the picture hangs off it, so the gestures move and scale the node but fade
 * the image. PlayDrag, PlayTap and PlayPoke each start from BeginGesture, which replaces the
 * gesture before.
 */
#include "tutorials/api/tutorial_hand.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Lexora {

Kit::Widget Hand(Ref<TutorialHand>* out) {
  using namespace Kit;
  // The fingertip rests under the point, by the lower edge of a tile, and the hand hangs below it, so
  // that the word pointed at stays in sight.
  constexpr Vec2 PictureOffset{42, -132};
  Ref<Image> image;
  const Widget hand = Box({}, Picture("hand/point", {210, 210}, &image).At(Anchor::Center, PictureOffset));
  return hand.Named("Hand").With<TutorialHand>(image).Bind(out);
}

Ref<TutorialHand> BuildBoardHand(Node& parent) {
  Ref<TutorialHand> hand;
  Hand(&hand).OnLayer(Kit::Layer::AboveBars).Hidden().Into(parent);
  return hand;
}

Sequence TutorialHand::BeginGesture(float scale, float alpha) {
  const auto pose = [this, scale, alpha] {
    GetNode().SetScale(scale);
    _image->SetAlpha(alpha);
  };
  GetNode().SetActive(true);
  // Set at once for the first frame, and again by the callback at the start of each loop, since
  // PlayDrag ends with the image faded out.
  pose();
  _gesture.Kill();
  _gesture = Sequence(*this).AppendCallback(pose);
  _gesture.SetLoops(-1);
  return _gesture;
}

void TutorialHand::PlayDrag(Vec2 from, Vec2 to) {
  // Placed before BeginGesture shows the node, so that it doesn't appear at its former place. One
  // loop takes 0.2 + 1 + 0.2 + 0.5 = 1.9 s.
  GetNode().SetAnchoredPosition(from);
  BeginGesture(1, 1)
      .AppendInterval(0.2f)
      .Append(Tweens::AnchorPos(GetNode(), to, 1).SetEase(Ease::Linear))
      .Append(Tweens::Fade(*_image, 0, 0.2f))
      .AppendInterval(0.5f);
}

void TutorialHand::PlayTap() {
  BeginGesture(1, 1)
      .AppendInterval(0.2f)
      .Append(Tweens::Scale(GetNode(), 0.85f, 0.25f))
      .Append(Tweens::Scale(GetNode(), 1, 0.25f))
      .AppendInterval(0.5f);
}

void TutorialHand::PlayPoke() {
  BeginGesture(1.2f, 0)
      .Append(Tweens::Scale(GetNode(), 0.8f, 0.5f))
      .Join(Tweens::Fade(*_image, 1, 0.3f))
      .Append(Tweens::Scale(GetNode(), 1.2f, 0.5f))
      .Join(Tweens::Fade(*_image, 0, 0.4f))
      .AppendInterval(2);
}

}  // namespace Lexora
