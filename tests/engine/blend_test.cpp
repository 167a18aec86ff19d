#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "engine/platform/display.h"
#include "engine/render/blend.h"
#include "engine/render/painter.h"

namespace Lexora {
namespace {

// Random texels, window pixels and tint for a trial.
struct Pictures {
  std::vector<uint32_t> texels, under;
  std::array<uint8_t, 4> tint{};
};
Pictures RandomPictures(std::mt19937& random, Uint32 format, int texelCount, int pixelCount, int trial) {
  Pictures pictures{std::vector<uint32_t>(texelCount), std::vector<uint32_t>(pixelCount)};
  for (uint32_t& texel : pictures.texels) {
    texel = random();
    // Clear and solid texels take shortcuts.
    if (random() % 4 == 0) texel &= 0xffffff;
    if (random() % 4 == 0) texel |= 0xff000000;
  }
  for (uint32_t& pixel : pictures.under)
    pixel = format == SDL_PIXELFORMAT_RGB888 ? random() & 0xffffff : random();
  for (uint8_t& channel : pictures.tint) channel = static_cast<uint8_t>(random());
  // A fading picture keeps its colours, and a plain one takes SDL's fast path, which rounds otherwise.
  if (trial % 3 == 0) pictures.tint[0] = pictures.tint[1] = pictures.tint[2] = 255;
  if (trial % 3 == 1) pictures.tint = {255, 255, 255, 255};
  return pictures;
}

// The picture as a blended texture, and the window's pixels under it.
SDL_Texture* Lay(SDL_Renderer* renderer, SDL_Surface* surface, const std::vector<uint32_t>& texels,
                 const std::vector<uint32_t>& under, int texelsX, int texelsY) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, texelsX, texelsY);
  SDL_UpdateTexture(texture, nullptr, texels.data(), texelsX * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::memcpy(surface->pixels, under.data(), under.size() * 4);
  return texture;
}

// A picture is blended by hand where the window's pixels can be reached, and by SDL elsewhere (on a
// texture it draws on): both must give the same pixels, or a partial redraw shows seams.
TEST(BlendTest, PicturesComeOutAsTheSoftwareRendererDrawsThem) {
  constexpr int Width = 64, Height = 48, TexelsX = 40, TexelsY = 30;
  std::mt19937 random(7);
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    for (int trial = 0; trial < 60; ++trial) {
      const auto [texels, under, tint] =
          RandomPictures(random, format, TexelsX * TexelsY, Width * Height, trial);

      SDL_Texture* texture = Lay(renderer, surface, texels, under, TexelsX, TexelsY);
      const int x = static_cast<int>(random() % 30), y = static_cast<int>(random() % 20);
      const SDL_Rect clip{static_cast<int>(random() % 10), static_cast<int>(random() % 10), 50, 35};
      SDL_RenderSetClipRect(renderer, &clip);
      const SDL_Color color{tint[0], tint[1], tint[2], tint[3]};
      const auto corner = [&](int right, int down) {
        return SDL_Vertex{{static_cast<float>(x + right * TexelsX), static_cast<float>(y + down * TexelsY)},
                          color,
                          {static_cast<float>(right), static_cast<float>(down)}};
      };
      const std::array quad{corner(0, 1), corner(1, 0), corner(1, 1),
                            corner(0, 1), corner(1, 1), corner(0, 0)};
      SDL_RenderGeometry(renderer, texture, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
      SDL_RenderFlush(renderer);
      SDL_DestroyTexture(texture);

      std::vector<uint32_t> blended = under;
      const int left = std::max(x, clip.x), top = std::max(y, clip.y);
      const int right = std::min(x + TexelsX, clip.x + clip.w),
                bottom = std::min(y + TexelsY, clip.y + clip.h);
      Engine::Blend(
          &texels[static_cast<size_t>((top - y) * TexelsX + left - x)], TexelsX,
          {&blended[static_cast<size_t>(top * Width + left)], Width, format == SDL_PIXELFORMAT_ARGB8888},
          right - left, bottom - top, tint);
      const auto* drawn = static_cast<const uint32_t*>(surface->pixels);
      const auto [at, _] = std::ranges::mismatch(blended, std::span(drawn, blended.size()));
      ASSERT_EQ(at, blended.end()) << "format " << SDL_GetPixelFormatName(format) << ", trial " << trial
                                   << ", pixel " << (at - blended.begin());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

// A turned picture (a flying coin) is blended by hand as SDL draws its triangles, where the window's pixels
// can be reached: at any angle, scale and clip, tinted, fading or plain, over a window with or without alpha.
TEST(BlendTest, TurnedPicturesComeOutAsTheSoftwareRendererDrawsThem) {
  constexpr int Width = 96, Height = 80, TexelsX = 37, TexelsY = 29;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  int turned = 0;
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    for (int trial = 0; trial < 300; ++trial) {
      const auto [texels, under, tint] =
          RandomPictures(random, format, TexelsX * TexelsY, Width * Height, trial);

      SDL_Texture* texture = Lay(renderer, surface, texels, under, TexelsX, TexelsY);
      const SDL_Rect clip{static_cast<int>(random() % 20), static_cast<int>(random() % 20), 70, 55};
      SDL_RenderSetClipRect(renderer, &clip);
      // Turned about a centre that may lie near an edge, scaled from a third to twice, the corners on
      // whole pixels as the renderer puts them; some trials show part of the picture only.
      const float angle = unit(random) * 6.3f, scale = 0.3f + unit(random) * 1.7f;
      const float centreX = unit(random) * Width, centreY = unit(random) * Height;
      const float uvLow = trial % 4 == 3 ? 0.25f : 0, uvHigh = trial % 4 == 3 ? 0.8f : 1;
      const SDL_Color color{tint[0], tint[1], tint[2], tint[3]};
      const auto corner = [&](int right, int down) {
        const float x = (static_cast<float>(right) - 0.5f) * TexelsX * scale,
                    y = (static_cast<float>(down) - 0.5f) * TexelsY * scale;
        return SDL_Vertex{{std::round(centreX + x * std::cos(angle) - y * std::sin(angle)),
                           std::round(centreY + x * std::sin(angle) + y * std::cos(angle))},
                          color,
                          {right ? uvHigh : uvLow, down ? uvHigh : uvLow}};
      };
      const std::array quad{corner(0, 1), corner(1, 0), corner(1, 1),
                            corner(0, 1), corner(1, 1), corner(0, 0)};
      // An upright quad SDL draws as a scaled rectangle.
      const auto level = [&](size_t i, size_t j) {
        return quad[i].position.x == quad[j].position.x || quad[i].position.y == quad[j].position.y;
      };
      if (level(0, 1) || level(0, 2) || level(1, 2) || level(3, 4) || level(3, 5) || level(4, 5)) {
        SDL_DestroyTexture(texture);
        continue;
      }
      ++turned;
      SDL_RenderGeometry(renderer, texture, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
      SDL_RenderFlush(renderer);
      SDL_DestroyTexture(texture);

      std::vector<uint32_t> blended = under;
      const Engine::PixelRows to{blended.data(), Width, format == SDL_PIXELFORMAT_ARGB8888};
      for (size_t triangle = 0; triangle < quad.size(); triangle += 3) {
        std::array<Engine::TriangleCorner, 3> corners{};
        for (size_t i = 0; i < 3; ++i) {
          const SDL_Vertex& v = quad[triangle + i];
          corners[i] = {static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                        static_cast<int>(v.tex_coord.x * TexelsX), static_cast<int>(v.tex_coord.y * TexelsY)};
        }
        ASSERT_TRUE(Engine::BlendTriangle({texels.data(), TexelsX, TexelsX, TexelsY}, to,
                                          {clip.x, clip.y, clip.w, clip.h}, corners, tint));
      }
      const auto* drawn = static_cast<const uint32_t*>(surface->pixels);
      const auto [at, _] = std::ranges::mismatch(blended, std::span(drawn, blended.size()));
      ASSERT_EQ(at, blended.end()) << "format " << SDL_GetPixelFormatName(format) << ", trial " << trial
                                   << ", pixel (" << (at - blended.begin()) % Width << ", "
                                   << (at - blended.begin()) / Width << ")";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  EXPECT_GT(turned, 500);
}

// A large turned picture goes in pieces that share their corners (the level end's sunburst), drawn in one
// call: SDL draws each as triangles all the same, so they are blended by hand one by one, and a changed
// rectangle that cuts them shows the pixels of the whole picture.
TEST(BlendTest, TheSharedCornersOfATurnedPicturesPiecesComeOutAsSdlDrawsThem) {
  constexpr int Width = 120, Height = 100, TexelsX = 41, TexelsY = 33, Pieces = 2;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0, 1);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();
  int drawn = 0;
  for (int trial = 0; trial < 120; ++trial) {
    const auto [texels, under, tint] =
        RandomPictures(random, SDL_PIXELFORMAT_ARGB8888, TexelsX * TexelsY, Width * Height, trial);
    const float angle = 0.1f + unit(random) * 6, scale = 1 + unit(random) * 1.5f;
    const SDL_Color color{tint[0], tint[1], tint[2], tint[3]};
    const auto corner = [&](float right, float down) {
      const float x = (right - 0.5f) * TexelsX * scale, y = (down - 0.5f) * TexelsY * scale;
      return SDL_Vertex{{std::round(Width / 2.f + x * std::cos(angle) - y * std::sin(angle)),
                         std::round(Height / 2.f + x * std::sin(angle) + y * std::cos(angle))},
                        color,
                        {right, down}};
    };
    std::vector<SDL_Vertex> quads;
    for (int row = 0; row < Pieces; ++row) {
      for (int column = 0; column < Pieces; ++column) {
        const float low = 1.f / Pieces, x = column * low, y = row * low;
        for (const auto [right, down] : {std::pair(x, y + low),
                                         {x + low, y},
                                         {x + low, y + low},
                                         {x, y + low},
                                         {x + low, y + low},
                                         {x, y}}) {
          quads.push_back(corner(right, down));
        }
      }
    }
    const auto level = [](const SDL_Vertex& a, const SDL_Vertex& b) {
      return a.position.x == b.position.x || a.position.y == b.position.y;
    };
    bool turned = true;
    for (size_t triangle = 0; triangle < quads.size(); triangle += 3) {
      const SDL_Vertex* v = &quads[triangle];
      turned = turned && !level(v[0], v[1]) && !level(v[0], v[2]) && !level(v[1], v[2]);
    }
    if (!turned) continue;
    ++drawn;
    const auto sdl = [&](const SDL_Rect* clip) {
      SDL_Texture* texture = Lay(renderer, surface, texels, under, TexelsX, TexelsY);
      SDL_RenderSetClipRect(renderer, clip);
      SDL_RenderGeometry(renderer, texture, quads.data(), static_cast<int>(quads.size()), nullptr, 0);
      SDL_RenderFlush(renderer);
      SDL_DestroyTexture(texture);
      const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
      return std::vector<uint32_t>(pixels, pixels + Width * Height);
    };
    const SDL_Rect window{0, 0, Width, Height};
    const SDL_Rect cut{static_cast<int>(random() % 50), static_cast<int>(random() % 40), 45, 38};
    const std::vector<uint32_t> whole = sdl(&window), part = sdl(&cut);
    std::vector<uint32_t> byHand = under;
    for (size_t triangle = 0; triangle < quads.size(); triangle += 3) {
      std::array<Engine::TriangleCorner, 3> corners{};
      for (size_t i = 0; i < 3; ++i) {
        const SDL_Vertex& v = quads[triangle + i];
        corners[i] = {static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                      static_cast<int>(v.tex_coord.x * TexelsX), static_cast<int>(v.tex_coord.y * TexelsY)};
      }
      ASSERT_TRUE(Engine::BlendTriangle({texels.data(), TexelsX, TexelsX, TexelsY},
                                        {byHand.data(), Width, true}, {0, 0, Width, Height}, corners, tint));
    }
    ASSERT_EQ(byHand, whole) << "trial " << trial;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
      for (int x = cut.x; x < cut.x + cut.w; ++x) {
        ASSERT_EQ(part[y * Width + x], whole[y * Width + x])
            << "trial " << trial << ", pixel (" << x << ", " << y << ")";
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  EXPECT_GT(drawn, 100);
}

// A plate inside a soft rim `rim` texels wide, in straight alpha: random colours, the rim's alpha rising
// towards the middle, where it is whole.
std::vector<uint32_t> SoftRimmed(std::mt19937& random, int width, int height, int rim) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int depth = std::min({x, y, width - 1 - x, height - 1 - y});
      const uint32_t alpha = depth >= rim ? 255 : static_cast<uint32_t>(depth + 1) * 250 / (rim + 1);
      pixels[static_cast<size_t>(y) * width + x] = alpha << 24 | (random() & 0xffffff);
    }
  }
  return pixels;
}

// Blending at full tint copies the solid middle of a picture (a plate, a panel) instead: the pixels must
// be those of blending all of it, and where the tint is not full, nothing is copied.
TEST(BlendTest, ASolidMiddleIsCopiedAsItWouldBeBlended) {
  constexpr int Width = 50, Height = 36, Rim = 5;
  std::mt19937 random(5);
  std::vector<uint32_t> plate = SoftRimmed(random, Width, Height, Rim);
  EXPECT_EQ(Engine::SolidMiddle(plate.data(), Width, Width, Height),
            (Engine::PixelRect{Rim, Rim, Width - 2 * Rim, Height - 2 * Rim}));
  std::vector<uint32_t> pierced = plate, ring = plate, solid = plate;
  pierced[(Height / 2) * Width + Width / 2] &= 0xfeffffff;
  for (int y = 10; y < 26; ++y) std::fill_n(&ring[static_cast<size_t>(y) * Width + 15], 20, 0u);
  for (uint32_t& pixel : solid) pixel |= 0xff000000;
  EXPECT_TRUE(Engine::SolidMiddle(pierced.data(), Width, Width, Height).IsEmpty());
  EXPECT_TRUE(Engine::SolidMiddle(ring.data(), Width, Width, Height).IsEmpty());
  EXPECT_EQ(Engine::SolidMiddle(solid.data(), Width, Width, Height),
            (Engine::PixelRect{0, 0, Width, Height}));

  for (const bool hasAlpha : {true, false}) {
    for (int trial = 0; trial < 6; ++trial) {
      const auto [_, under, tint] = RandomPictures(
          random, hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0, Width * Height, trial);
      // The middle as the renderer finds it, and one cut by the part of the picture that is drawn.
      const Engine::PixelRect drawn =
          trial < 3 ? Engine::PixelRect{0, 0, Width, Height} : Engine::PixelRect{12, 2, 30, 20};
      const Engine::PixelRect middle{Rim - drawn.x, Rim - drawn.y, Width - 2 * Rim, Height - 2 * Rim};
      const int width = drawn.width, height = drawn.height;
      const size_t from = static_cast<size_t>(drawn.y) * Width + drawn.x;
      std::vector<uint32_t> split = under, whole = under;
      Engine::Blend(&plate[from], Width, {split.data(), Width, hasAlpha}, width, height, tint, middle);
      Engine::Blend(&plate[from], Width, {whole.data(), Width, hasAlpha}, width, height, tint);
      ASSERT_EQ(split, whole) << "trial " << trial << (hasAlpha ? ", with alpha" : "");
    }
  }
}

// A plate with a solid middle, tinted or not, as the renderer draws it on the window (by hand) and into
// the picture it keeps of what lies still under the changes (by SDL), against SDL drawing all of it
// blended. A square moving over the plate and the panel under it has the kept picture copied back under
// it, frame by frame; the plate is tinted in between, and SDL's last colour for it must not stay on.
TEST(BlendTest, APictureWithASolidMiddleShowsAsSdlBlendsIt) {
  constexpr int Width = 200, Height = 160, PlateX = 60, PlateY = 44, PanelX = 170, PanelY = 130;
  std::mt19937 random(9);
  std::vector<uint32_t> scenery(static_cast<size_t>(Width) * Height);
  for (uint32_t& pixel : scenery) pixel = 0xff000000 | random();
  // The renderer is handed premultiplied pixels; those of the rim are white or black, so that taking
  // the alpha out again gives back the same straight pixels.
  std::vector<uint32_t> straight = SoftRimmed(random, PlateX, PlateY, 6), premultiplied = straight;
  for (size_t i = 0; i < straight.size(); ++i) {
    const uint32_t alpha = straight[i] >> 24, white = straight[i] & 0x10101;
    if (alpha == 255) continue;
    straight[i] = alpha << 24 | white * 255;
    premultiplied[i] = alpha << 24 | white * alpha;
  }
  // A large translucent panel under it, as the board's, which SDL blends slowly on the pictures it draws on.
  std::vector<uint32_t> panel(static_cast<size_t>(PanelX) * PanelY), panelPremultiplied = panel;
  for (size_t i = 0; i < panel.size(); ++i) {
    const uint32_t white = random() & 0x10101;
    panel[i] = 89u << 24 | white * 255;
    panelPremultiplied[i] = 89u << 24 | white * 89;
  }
  const auto textureOf = [](const std::vector<uint32_t>& pixels, int width, int height) {
    return std::make_shared<Engine::Texture>(Engine::Texture{Engine::Bitmap(width, height, pixels)});
  };
  const std::shared_ptr<Engine::Texture> sceneryTexture = textureOf(scenery, Width, Height),
                                         panelTexture = textureOf(panelPremultiplied, PanelX, PanelY),
                                         plateTexture = textureOf(premultiplied, PlateX, PlateY);
  const std::unique_ptr<Engine::IOffscreen> screen = Engine::CreateOffscreen({Width, Height});

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();
  const std::array<SDL_Texture*, 4> bySdl{Lay(renderer, surface, scenery, scenery, Width, Height),
                                          Lay(renderer, surface, panel, scenery, PanelX, PanelY),
                                          Lay(renderer, surface, straight, scenery, PlateX, PlateY), nullptr};
  for (int frame = 0; frame < 24; ++frame) {
    // Tinted and fading, plain, tinted, plain.
    const std::array<uint8_t, 4> tint = frame / 6 % 2 == 1 ? std::array<uint8_t, 4>{255, 255, 255, 255}
                                        : frame < 6        ? std::array<uint8_t, 4>{255, 200, 90, 170}
                                                           : std::array<uint8_t, 4>{255, 200, 90, 255};
    Engine::DrawList list;
    const Engine::Vec2 squareAt(8 + frame % 12 * 14, 18 + frame % 3 * 40);
    for (const auto& [texture, at, size, colour] :
         {std::tuple(sceneryTexture, Engine::Vec2(0, 0), Engine::Vec2(Width, Height),
                     std::array<uint8_t, 4>{255, 255, 255, 255}),
          std::tuple(panelTexture, Engine::Vec2(15, 20), Engine::Vec2(PanelX, PanelY),
                     std::array<uint8_t, 4>{255, 255, 255, 255}),
          std::tuple(plateTexture, Engine::Vec2(20, 12), Engine::Vec2(PlateX, PlateY), tint),
          std::tuple(std::shared_ptr<Engine::Texture>(), squareAt, Engine::Vec2(10, 10),
                     std::array<uint8_t, 4>{30, 200, 60, 255})}) {
      list.batches.push_back({texture, {{0, 0}, {Width, Height}}, list.vertices.size(), 6});
      for (const auto [right, down] :
           std::array<std::pair<int, int>, 6>{{{0, 1}, {1, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}}}) {
        list.vertices.push_back({at + size * Engine::Vec2(right, down),
                                 colour,
                                 {static_cast<float>(right), static_cast<float>(down)}});
      }
    }
    const std::span<const uint32_t> changed = screen->DrawChanges(list).Pixels();
    const std::vector<uint32_t> kept(changed.begin(), changed.end());
    const std::span<const uint32_t> whole = screen->Draw(list).Pixels();

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (size_t b = 0; b < list.batches.size(); ++b) {
      std::vector<SDL_Vertex> vertices;
      for (size_t i = list.batches[b].first; i < list.batches[b].first + list.batches[b].count; ++i) {
        const Engine::Vertex& v = list.vertices[i];
        vertices.push_back({{v.position.x, v.position.y},
                            {v.color[0], v.color[1], v.color[2], v.color[3]},
                            {v.uv.x, v.uv.y}});
      }
      SDL_RenderGeometry(renderer, bySdl[b], vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }
    SDL_RenderFlush(renderer);
    const std::span<const uint32_t> expected(static_cast<const uint32_t*>(surface->pixels),
                                             static_cast<size_t>(Width) * Height);
    for (const auto& [drawn, how] :
         {std::pair(std::span<const uint32_t>(kept), "over the kept picture"), std::pair(whole, "whole")}) {
      const auto [at, _] = std::ranges::mismatch(drawn, expected);
      ASSERT_EQ(at, drawn.end()) << how << ", frame " << frame << ", pixel (" << (at - drawn.begin()) % Width
                                 << ", " << (at - drawn.begin()) / Width << ")";
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Lexora
