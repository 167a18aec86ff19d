/*
 * Measures, copies, recolours and places sprites and images. CornersOf gives the sprite shape and
 * the view test the same corner order. EncloseImages merges the world rectangles of active images
 * into one box, from which SizeUtility takes its sizes and centres.
 */
#include "utility/scene/graphic_extensions.h"

#include "engine/core/random.h"
#include "engine/render/rasterizer.h"
#include "utility/geometry/camera.h"

namespace Corvane {
namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, rect.At({0, 1}), rect.max, rect.At({1, 0})};
}

// `bounds` seeds the box and always stays inside it. Without a seed the result is empty when no
// image is active. On one axis, images over 0 to 2 and 5 to 6 give 0 to 6.
std::optional<Rect> EncloseImages(const Node& parent, std::optional<Rect> bounds) {
  for (const Ref<Image>& image : parent.GetAllInChildren<Image>()) {
    if (!image->GetNode().ActiveInHierarchy()) continue;
    const Rect rect = image->GetNode().WorldRect();
    bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
  }
  return bounds;
}

}  // namespace

Color ColorExtensions::RandomizeColor(Color color, float darkenAmount, float lightenAmount) {
  const float offset = Random::Range(-darkenAmount, lightenAmount);
  // Each channel is clamped alone, so the hue can shift: (0.9, 0.5, 0.1) with an offset of 0.2
  // becomes (1, 0.7, 0.3). Alpha is kept.
  return {Clamp01(color.r + offset), Clamp01(color.g + offset), Clamp01(color.b + offset), color.a};
}

namespace SpriteExtensions {

Bitmap ToTexture2D(const Sprite& sprite) {
  const Vec2 size = sprite.NativeSize();
  return Rasterizer::Get().DrawSprite(sprite, Saturate(size.x), Saturate(size.y), 1);
}

std::vector<Vec2> GetPhysicsShape(const Sprite& sprite) {
  const auto corners = CornersOf(Rect::Around({}, sprite.NativeSize()));
  return {corners.begin(), corners.end()};
}

Vec2 GetAspectFitRect(const Sprite& sprite, Vec2 bounds) {
  const Vec2 size = sprite.NativeSize();
  // The smaller ratio satisfies both sides: a 200 by 100 sprite in 100 by 100 has ratios 0.5 and
  // 1, and becomes 100 by 50. Small sprites are scaled up.
  return size * std::min(bounds.x / size.x, bounds.y / size.y);
}

}  // namespace SpriteExtensions

namespace SpriteRendererExtensions {

float GetRadius(const Image& image) {
  const Vec2 size = GetSize(image);
  const Vec2 scale = image.GetNode().WorldScale();
  // Half the shorter side times the mean scale: 4 by 6 at scale (1, 3) gives 2 * 2 = 4.
  return std::min(size.x, size.y) / 2 * (scale.x + scale.y) / 2;
}

std::array<Vec2, 4> GetWorldCorners(const Image& image) { return CornersOf(image.GetNode().WorldRect()); }

bool IsFullyInView(const Image& image, const Camera& camera) {
  return std::ranges::all_of(GetWorldCorners(image), [&](Vec2 corner) {
    const Vec3 seen = camera.WorldToScreenPoint({corner, 0});
    // Both comparisons are strict, so a corner exactly on the screen's edge or on a clip distance
    // counts as out of view.
    return glm::all(glm::greaterThan(seen, Vec3(0, 0, camera.nearClip))) &&
           glm::all(glm::lessThan(seen, Vec3(camera.pixelSize, camera.farClip)));
  });
}

void AdjustToScreenSize(Image& image, Vec2 screenSize, const Camera& camera) {
  // On one axis, a camera size of 10 over 1000 pixels, 500 wanted pixels and a sprite size of 2
  // give 10 * 500 / 1000 / 2 = 2.5.
  image.GetNode().SetScale(CameraExtensions::GetSize(camera) * screenSize / camera.pixelSize /
                           GetSize(image));
}

void CopyTo(const Image& image, Node& target) {
  Image& copy = *target.GetOrAdd<Image>();
  copy.SetSprite(image.GetSprite());
  copy.SetColor(image.GetColor());
  copy.SetGradient(image.GetGradient());
  copy.SetGrey(image.IsGrey());
  copy.SetMode(image.GetMode());
  copy.SetBorder(image.Border());
  // Only the size is taken from the source node; the target keeps its own position and scale.
  target.SetSize(image.GetNode().Size());
  copy.SetEnabled(image.Enabled());
}

}  // namespace SpriteRendererExtensions

namespace SizeUtility {

Vec2 GetCombinedSize(const Node& parent) {
  // The seed is an empty rectangle, so the optional always holds a value and a node without images
  // yields a zero size.
  return EncloseImages(parent, Rect::Around(parent.Position(), {}))->Size();
}

Vec2 GetCenteredPosition(const Node& parent) {
  const std::optional<Rect> bounds = EncloseImages(parent, std::nullopt);
  return bounds ? bounds->Center() : throw std::out_of_range("There is no image under " + parent.Name());
}

void CenterBySpriteRenderers(Node& parent) {
  // Measured once before the parent moves, because moving it also shifts the images below it.
  const Vec2 center = GetCenteredPosition(parent);
  parent.SetPosition(center);
  for (const auto& child : parent.Children()) child->SetPosition(child->Position() - center);
}

}  // namespace SizeUtility
}  // namespace Corvane
