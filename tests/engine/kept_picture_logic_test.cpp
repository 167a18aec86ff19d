#include <gtest/gtest.h>

#include <optional>

#include "engine/render/base_height.h"
#include "engine/render/shown_frame.h"

namespace Lexora {
namespace {

using Engine::BaseHeight;
using Engine::DrawList;
using Engine::Rect;
using Engine::ShownFrame;
using Engine::Texture;
using Engine::Vec2;

constexpr Vec2 Window{540, 960};

DrawList QuadAt(Vec2 corner, std::shared_ptr<Texture> texture) {
  DrawList list;
  list.batches.push_back({std::move(texture), Rect{{0, 0}, Window}, 0, 6});
  const Vec2 far = corner + Vec2(100, 60);
  for (const Vec2 at : {corner, Vec2(far.x, corner.y), far, corner, far, Vec2(corner.x, far.y)}) {
    list.vertices.push_back({at, {255, 255, 255, 255}, {}});
  }
  return list;
}

// Shows `list` after whatever was shown before, and gives what changed.
std::vector<Engine::PixelRect> Show(ShownFrame& shown, const DrawList& list) {
  const DrawList& drawn = shown.AsDrawn(list);
  const Engine::Damage damage = shown.Compare(drawn, Window);
  shown.Keep(list, Window);
  return damage.rects;
}

TEST(ShownFrameTest, ComparesFramesAsDrawn) {
  const auto tile = std::make_shared<Texture>();
  ShownFrame shown(/*wholePixels=*/true);
  EXPECT_EQ(Show(shown, QuadAt({100, 100}, tile)), (std::vector<Engine::PixelRect>{{0, 0, 540, 960}}));
  // Less than half a pixel on whole pixels draws the same.
  EXPECT_TRUE(Show(shown, QuadAt({100.3f, 100.2f}, tile)).empty());
  EXPECT_FALSE(Show(shown, QuadAt({101, 100}, tile)).empty());

  // After the window lost its pixels.
  shown.Forget();
  EXPECT_EQ(Show(shown, QuadAt({101, 100}, tile)).size(), 1u);
}

TEST(ShownFrameTest, APictureGoneIsNotTakenForANewOneAtItsAddress) {
  Texture storage;
  ShownFrame shown(/*wholePixels=*/true);
  // Two pictures at one address, each owned apart: the first is gone when the second comes.
  Show(shown, QuadAt({100, 100}, std::shared_ptr<Texture>(std::make_shared<int>(), &storage)));
  EXPECT_FALSE(
      Show(shown, QuadAt({100, 100}, std::shared_ptr<Texture>(std::make_shared<int>(), &storage))).empty());
}

TEST(BaseHeightTest, RisesUnderChangesThatKeepWellAboveIt) {
  constexpr size_t Base = 10;
  struct Case {
    const char* what;
    // How many triangles at the bottom stayed the same in each frame, and how far apart the frames are.
    std::vector<size_t> heads;
    double seconds;
    bool holdsLarge;
    std::optional<size_t> risen;
  };
  const auto frames = [](std::initializer_list<std::pair<size_t, size_t>> runs) {
    std::vector<size_t> heads;
    for (const auto [count, height] : runs) heads.insert(heads.end(), count, height);
    return heads;
  };
  const std::vector<Case> cases = {
      {"not yet", frames({{59, 40}}), 0.01, false, std::nullopt},
      {"after so many frames", frames({{60, 40}}), 0.01, false, 40},
      {"two frames below it", frames({{58, 40}, {2, 5}}), 0.01, false, 40},
      {"three frames below it", frames({{57, 40}, {3, 5}}), 0.01, false, std::nullopt},
      {"slow frames over a while", frames({{20, 40}}), 0.08, false, 40},
      {"slow frames, too soon", frames({{20, 40}}), 0.05, false, std::nullopt},
      {"too little above it", frames({{60, 20}}), 0.01, false, std::nullopt},
      {"past a large picture", frames({{60, 20}}), 0.01, true, 20},
      {"past a large picture, once below", frames({{59, 20}, {1, 5}}), 0.01, true, std::nullopt},
  };
  for (const Case& c : cases) {
    BaseHeight height;
    std::optional<size_t> risen;
    for (size_t frame = 0; frame < c.heads.size() && !risen; ++frame) {
      height.Note(c.heads[frame]);
      risen = height.Rise(Base, static_cast<double>(frame) * c.seconds,
                          [&](size_t from, size_t to) { return c.holdsLarge && from == Base && to > from; });
    }
    EXPECT_EQ(risen, c.risen) << c.what;
    if (risen) EXPECT_EQ(height.Steady(), *risen) << c.what;
  }
}

}  // namespace
}  // namespace Lexora
