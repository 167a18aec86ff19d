/*
 * Checks pictures whose pixels are lent by a screen against copies that hold the same texels in
 * memory of their own. Scribbled makes the texels, Shown draws a texture on a given screen and
 * returns the frame, and the frames of both kinds must be equal. The last test sets out when a
 * lease is granted: on the thread of a screen that still exists.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "engine/platform/display.h"
#include "engine/render/painter.h"

namespace Lexora {
namespace {

using namespace Engine;

constexpr Vec2 ScreenSize{96, 64};

// Premultiplied, with clear, solid and partly clear texels.
Bitmap Scribbled(Bitmap bitmap) {
  // The fixed seed gives two bitmaps of one size the same texels, which the first test relies on.
  // No colour channel exceeds its alpha, as premultiplied texels require: with alpha 100 a channel
  // lies in 0 to 100.
  std::mt19937 random(3);
  for (uint32_t& texel : bitmap.Pixels()) {
    const uint32_t alpha = random() % 3 == 0 ? 0 : random() % 3 == 0 ? 255 : random() % 256;
    texel = alpha << 24;
    for (const int shift : {0, 8, 16}) texel |= (alpha == 0 ? 0 : random() % (alpha + 1)) << shift;
  }
  return bitmap;
}

std::shared_ptr<Texture> TextureOf(Bitmap bitmap) {
  return std::make_shared<Texture>(Texture{std::move(bitmap)});
}

std::shared_ptr<Texture> OwnCopyOf(const Bitmap& bitmap) {
  const std::span<const uint32_t> pixels = bitmap.Pixels();
  return TextureOf(Bitmap(bitmap.width, bitmap.height, {pixels.begin(), pixels.end()}));
}

// Drawn texel for pixel at a scale of 1, stretched otherwise.
std::vector<uint32_t> Shown(IOffscreen& screen, const std::shared_ptr<Texture>& texture, float scale) {
  const Vec2 at(7, 5), size = texture->Size() * scale;
  const auto corner = [&](float right, float down) {
    return Vertex{at + size * Vec2(right, down), {255, 255, 255, 255}, {right, down}};
  };
  DrawList list;
  list.vertices = {corner(0, 1), corner(1, 0), corner(1, 1), corner(0, 1), corner(1, 1), corner(0, 0)};
  list.batches.push_back({texture, {{0, 0}, ScreenSize}, 0, list.vertices.size()});
  const std::span<const uint32_t> frame = screen.Draw(list).Pixels();
  return {frame.begin(), frame.end()};
}

// In software a picture is drawn straight into its texture's pixels: it must show as one drawn in
// memory of its own does, on the screen that lent them and, copied, on another.
TEST(LentPixelsTest, APictureDrawnInLentPixelsShowsAsOneDrawnInItsOwn) {
  const std::unique_ptr<IOffscreen> lender = CreateOffscreen(ScreenSize);
  Bitmap lent = Scribbled(Bitmap(40, 30));
  ASSERT_TRUE(lent.Lease());
  // The copies are taken before `lent` is moved away. `ownThere` also serves as the model for
  // `lentForThere`, which is scribbled afresh from the same seed.
  const std::shared_ptr<Texture> own = OwnCopyOf(lent), ownThere = OwnCopyOf(lent);
  const std::shared_ptr<Texture> lentHere = TextureOf(std::move(lent)),
                                 lentForThere = TextureOf(Scribbled(Bitmap(40, 30)));
  for (const float scale : {1.f, 1.5f})
    EXPECT_EQ(Shown(*lender, lentHere, scale), Shown(*lender, own, scale));

  const std::unique_ptr<IOffscreen> other = CreateOffscreen(ScreenSize);
  for (const float scale : {1.f, 1.5f})
    EXPECT_EQ(Shown(*other, lentForThere, scale), Shown(*other, ownThere, scale));
}

TEST(LentPixelsTest, OnlyTheScreensThreadBorrowsAndOnlyWhileItStands) {
  {
    const std::unique_ptr<IOffscreen> screen = CreateOffscreen(ScreenSize);
    // Declared after the screen, so it is destroyed before the screen that lends its pixels.
    const Bitmap lent(4, 4);
    EXPECT_TRUE(lent.Lease());
    EXPECT_EQ(std::ranges::count(lent.Pixels(), 0u), 16);
    std::thread([] { EXPECT_FALSE(Bitmap(4, 4).Lease()); }).join();
  }
  const Bitmap own(4, 4);
  // With the screen gone the lease is refused, yet the bitmap still has its 16 texels.
  EXPECT_FALSE(own.Lease());
  EXPECT_EQ(own.Pixels().size(), 16u);
}

}  // namespace
}  // namespace Lexora
