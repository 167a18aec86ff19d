/*
 * Checks that the rectangles given for a changed frame cover what changed and little more. Scenes
 * are written as lists of items, and ListOf turns the old and the new one into draw lists for the
 * code under test. Covers then sets a lower bound on the answer and AreaOf an upper one, so both a
 * missed pixel and a needless repaint of the whole window fail.
 */
#include <gtest/gtest.h>

#include "engine/render/damage.h"

namespace Lexora {
namespace {

using Engine::DrawList;
using Engine::FindDamage;
using Engine::PixelRect;
using Engine::Rect;
using Engine::Texture;
using Engine::Vec2;

constexpr Vec2 Window{540, 960};
constexpr Rect WholeClip{{0, 0}, Window};

struct Item {
  Rect pixels;
  std::shared_ptr<Texture> texture;
  Rect clip = WholeClip;
  uint8_t alpha = 255;
};

DrawList ListOf(const std::vector<Item>& items) {
  DrawList list;
  for (const Item& item : items) {
    // The batch goes in before its corners, so the vertex count at this point is the index of its
    // first vertex: the third item starts at 12. Six vertices make two triangles an item.
    list.batches.push_back({item.texture, item.clip, list.vertices.size(), 6});
    const Rect& r = item.pixels;
    for (const Vec2 corner : {r.min, Vec2(r.max.x, r.min.y), r.max, r.min, r.max, Vec2(r.min.x, r.max.y)}) {
      list.vertices.push_back({corner, {255, 255, 255, item.alpha}, {}});
    }
  }
  return list;
}

bool Covers(const std::vector<PixelRect>& rects, Rect area) {
  // Every pixel centre of the area lies in some rectangle.
  for (float y = area.min.y + 0.5f; y < area.max.y; ++y) {
    for (float x = area.min.x + 0.5f; x < area.max.x; ++x) {
      if (std::ranges::none_of(rects, [&](const PixelRect& r) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
          })) {
        return false;
      }
    }
  }
  return true;
}

// Overlapping rectangles count twice, so an answer that repeats pixels uses up its limit sooner.
int64_t AreaOf(const std::vector<PixelRect>& rects) {
  int64_t area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return area;
}

TEST(DamageTest, CoversTheOldAndNewBoundsOfWhatChangedAndNoMore) {
  const auto scenery = std::make_shared<Texture>(), tile = std::make_shared<Texture>(),
             other = std::make_shared<Texture>();
  const Item background{WholeClip, scenery};
  const Rect here{{100, 100}, {200, 160}}, there{{300, 700}, {400, 760}}, near{{110, 100}, {210, 160}};
  const Rect boardClip{{0, 0}, {540, 130}};

  struct Case {
    const char* what;
    std::vector<Item> before, after;
    std::vector<Rect> changed;
    int64_t mostArea;
  };
  // The limits leave a margin of one pixel on each side: the nudge spans x 100 to 210 and y 100 to
  // 160, so 110 by 60 becomes 112 by 62. A jump gets two such boxes, as one round both places
  // would be far larger. Where items swap places, what must be covered is their overlap, x 110 to
  // 200. With two equal tiles the limit drops to 102 by 62, too little for the bounds of both
  // pictures.
  const std::vector<Case> cases = {
      {"nothing", {background, {here, tile}}, {background, {here, tile}}, {}, 0},
      {"a nudge", {background, {here, tile}}, {background, {near, tile}}, {here, near}, 112 * 62},
      {"a jump", {background, {here, tile}}, {background, {there, tile}}, {here, there}, 2 * 102 * 62},
      {"another texture", {background, {here, tile}}, {background, {here, other}}, {here}, 102 * 62},
      {"a fade", {background, {here, tile}}, {background, {here, tile, WholeClip, 128}}, {here}, 102 * 62},
      {"a new one", {background}, {background, {there, tile}}, {there}, 102 * 62},
      {"two swap places",
       {background, {here, tile}, {near, other}},
       {background, {near, other}, {here, tile}},
       {Rect{{110, 100}, {200, 160}}},
       112 * 62},
      {"an equal one goes over another",
       {background, {here, tile}, {here, tile}, {near, other}},
       {background, {here, tile}, {near, other}, {here, tile}},
       {Rect{{110, 100}, {200, 160}}},
       102 * 62},
      {"clipped",
       {background, {here, tile, boardClip}},
       {background, {near, tile, boardClip}},
       {Rect{{100, 100}, {210, 130}}},
       112 * 32},
      {"the scenery", {background, {here, tile}}, {{WholeClip, other}, {here, tile}}, {WholeClip}, 540 * 960},
  };
  for (const Case& c : cases) {
    const auto damage = FindDamage(ListOf(c.before), ListOf(c.after), Window);
    for (const Rect& changed : c.changed) EXPECT_TRUE(Covers(damage.rects, changed)) << c.what;
    EXPECT_LE(AreaOf(damage.rects), c.mostArea) << c.what;
    EXPECT_EQ(damage.rects.empty(), c.changed.empty()) << c.what;
  }
}

TEST(DamageTest, CountsTheUnchangedBottomAndSurvivesALongList) {
  const auto texture = std::make_shared<Texture>();
  std::vector<Item> before, after;
  for (int i = 0; i < 400; ++i) {
    const float x = static_cast<float>(i % 20) * 27, y = static_cast<float>(i / 20) * 48;
    before.push_back({{{x, y}, {x + 20, y + 40}}, texture});
  }
  after = before;
  // Items 300 and 310 lie in one row, 270 pixels apart, so one long box round both would break the
  // limit below.
  after[300].alpha = 10;
  after[310].alpha = 10;
  const auto one = FindDamage(ListOf(before), ListOf(after), Window);
  // Counted in triangles from the bottom up to the first change: 300 items of two each.
  EXPECT_EQ(one.unchanged, 600u);
  EXPECT_LE(AreaOf(one.rects), 2 * 22 * 42);

  // Half of them changed: their bounds count, not the whole window.
  for (int i = 200; i < 400; ++i) after[static_cast<size_t>(i)].alpha = 10;
  const auto many = FindDamage(ListOf(before), ListOf(after), Window);
  for (size_t i = 200; i < 400; ++i) EXPECT_TRUE(Covers(many.rects, after[i].pixels)) << i;
  // The 200 changed quads must be merged into a few boxes. They fill rows 10 to 19, y 480 to 952,
  // so the upper half need not be drawn.
  EXPECT_LE(many.rects.size(), 6u);
  EXPECT_LT(AreaOf(many.rects), 540 * 960);
}

TEST(DamageTest, FindsWhereAKeptBottomChangedUnlessMostOfItDid) {
  const auto scenery = std::make_shared<Texture>(), clock = std::make_shared<Texture>(),
             next = std::make_shared<Texture>(), cloud = std::make_shared<Texture>();
  const Rect face{{360, 740}, {430, 770}}, sky{{100, 300}, {210, 360}}, drifted{{100, 301}, {210, 361}};
  const std::vector<Item> before{{WholeClip, scenery}, {face, clock}, {sky, cloud}};

  // The countdown's next second under a bottom of two items, and a cloud drifting above them.
  std::vector<Item> after{{WholeClip, scenery}, {face, next}, {drifted, cloud}};
  // The 4 is in triangles, so it takes in the scenery and the clock face. The cloud's move lies
  // above them and must stay out of the rectangles: 72 by 32 has room just for the face and its
  // margin.
  const auto below = Engine::FindChangesBelow(ListOf(before), ListOf(after), 4, Window);
  ASSERT_TRUE(below);
  EXPECT_TRUE(Covers(below->rects, face));
  EXPECT_LE(AreaOf(below->rects), 72 * 32);
  EXPECT_EQ(below->unchangedAbove, 0u);

  // New scenery is drawn again whole.
  after.front().texture = cloud;
  EXPECT_FALSE(Engine::FindChangesBelow(ListOf(before), ListOf(after), 4, Window));
}

}  // namespace
}  // namespace Lexora
