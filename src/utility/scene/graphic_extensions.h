#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "utility/namespaces.h"

namespace Engine {
class Bitmap;
}

namespace Corvane {

struct Camera;

namespace ImageExtensions {
inline void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
inline float GetAlpha(const Graphic& graphic) { return graphic.Alpha(); }
}  // namespace ImageExtensions

namespace ColorExtensions {
// One offset for all three channels.
Color RandomizeColor(Color color, float darkenAmount, float lightenAmount);
inline Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
}  // namespace ColorExtensions

namespace SpriteExtensions {

// At its native size.
Bitmap ToTexture2D(const Sprite& sprite);
// A sprite's shape is its rectangle.
std::vector<Vec2> GetPhysicsShape(const Sprite& sprite);
// The largest size of the sprite's aspect that fits.
Vec2 GetAspectFitRect(const Sprite& sprite, Vec2 bounds);
inline Rect GetAspectFitRect(const Sprite& sprite, Rect rect) {
  return {rect.min, rect.min + GetAspectFitRect(sprite, rect.Size())};
}

}  // namespace SpriteExtensions

// An Image is this engine's sprite renderer.
namespace SpriteRendererExtensions {

using ImageExtensions::SetAlpha;

inline Vec2 GetSize(const Image& image) { return image.GetSprite().NativeSize(); }
float GetRadius(const Image& image);
// Clockwise from the bottom left.
std::array<Vec2, 4> GetWorldCorners(const Image& image);
bool IsFullyInView(const Image& image, const Camera& camera);

inline void AdjustRectSize(Image& image, Vec2 sourceSize, float leftRightOffset, float topBottomOffset) {
  image.GetNode().SetSize(sourceSize - 2.f * Vec2(leftRightOffset, topBottomOffset));
}
// Scales the sprite to cover that many of the camera's pixels.
void AdjustToScreenSize(Image& image, Vec2 screenSize, const Camera& camera);
void CopyTo(const Image& image, Node& target);

}  // namespace SpriteRendererExtensions

// Over the active images on and below a node.
namespace SizeUtility {

// Includes the node's own position.
Vec2 GetCombinedSize(const Node& parent);
// Throws without an image.
Vec2 GetCenteredPosition(const Node& parent);
void CenterBySpriteRenderers(Node& parent);

}  // namespace SizeUtility
}  // namespace Corvane
