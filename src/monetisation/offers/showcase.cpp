/*
 * Builds a rig that carries a picture of goods, scaled to a wanted height, and optionally sets it
 * on a clipped strip.
 */
#include "monetisation/offers/showcase.h"

#include "kit/kit.h"

namespace Lexora::Showcase {

Kit::Widget Build(Sprite art, float height, Ref<RigPlayer>* out) {
  const Kit::Widget showcase("Showcase");
  const Ref<RigPlayer> rig = showcase.Add<RigPlayer>("showcase");
  const Ref<Image> image = ArtOf(*rig);
  image->SetSprite(std::move(art));
  // The scale comes from the art's own node: 400 units tall and a height of 100 give 0.25.
  image->SetMode(Image::Mode::Fit);
  rig->SetAnimation(Active, false);
  return showcase.Size({}).Scaled(height / image->GetNode().Size().y).Bind(out);
}

Ref<Image> ArtOf(RigPlayer& showcase) { return showcase.Bone("art").Get<Image>(); }

Kit::Widget Stage(Sprite art, float height) {
  constexpr float Lip = 10;
  // Goods on a strip 200 tall are 184 tall.
  return Kit::Box(
      {Kit::Metrics::PopupContentWidth, height},
      Kit::Widget().Stretch({0, 0, 0, Lip}).With<RectMask>().Holding(Build(std::move(art), height * 0.92f)));
}

}  // namespace Lexora::Showcase
