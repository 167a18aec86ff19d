#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "engine/render/blend.h"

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

}  // namespace
}  // namespace Lexora
