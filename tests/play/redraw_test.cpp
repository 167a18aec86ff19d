#include "drive/player.h"
#include "engine/platform/display.h"
#include "engine/render/painter.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using RedrawTest = GameTest;

// A window without a GPU paints only what changed over what it showed: through the menus, the
// tutorial and the collapses of a few levels, every frame must come out as a whole redraw would.
TEST_F(RedrawTest, PaintingTheChangesLooksLikePaintingEverything) {
  const Vec2 size(540, 960);
  const std::unique_ptr<IOffscreen> screen = CreateOffscreen(size);
  std::vector<uint32_t> actual;
  int frames = 0, painted = 0;
  std::string firstDifference;
  game->SetFrameRunner([&](const std::function<void()>& step) {
    step();
    ++frames;
    const DrawList* changes = game->GetRuntime().PaintChanges({size});
    if (!changes || !firstDifference.empty()) return;
    ++painted;
    actual = screen->DrawChanges(*changes).pixels;
    const std::vector<uint32_t>& expected = screen->Draw(*changes).pixels;
    const auto [at, _] = std::ranges::mismatch(expected, actual);
    if (at != expected.end()) {
      const auto index = at - expected.begin();
      firstDifference = fmt::format("frame {}: pixel ({}, {}) is {:08x}, not {:08x}", frames,
                                    index % static_cast<int>(size.x), index / static_cast<int>(size.x),
                                    actual[index], expected[index]);
    }
  });
  Player player(*game);
  for (int level = 1; level <= 3; ++level) player.WinLevel();
  player.ReachBoard();
  EXPECT_EQ(firstDifference, "");
  EXPECT_GT(painted, 100);
}

}  // namespace
}  // namespace Lexora
