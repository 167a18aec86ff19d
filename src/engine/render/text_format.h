#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

// Start and End follow the direction of the text; Left and Right do not.
enum class TextAlign { Center, Start, End, Left, Right };

// 0 for the left, 1 for the right.
constexpr float AlignmentOf(TextAlign align, bool rightToLeft) {
  if (align == TextAlign::Center) return 0.5f;
  return align == TextAlign::Right || align == (rightToLeft ? TextAlign::Start : TextAlign::End) ? 1 : 0;
}

struct TextFormat {
  // The text shrinks from `size` to fit its box, and counts as clipped below `minSize`.
  float size = 40;
  float minSize = 24;
  int weight = 800;
  TextAlign align = TextAlign::Center;
  // 0 is the top of the box and 1 the bottom.
  float verticalAlign = 0.5f;
  bool wrap = true;
  // A word too long for its line may break between syllables, with a hyphen, before the text shrinks.
  bool hyphenate = false;
  // Pango markup: <b>, <span color="#e5484d">...
  bool markup = false;
  float lineHeight = 1.2f;

  bool operator==(const TextFormat&) const = default;
};

// A long word breaks between syllables before the text shrinks, and the text counts as clipped once it is
// smaller than this share of its size.
inline constexpr float LeastReadableShare = 0.8f;
constexpr TextFormat BreakingWords(TextFormat format) {
  format.hyphenate = true;
  format.minSize = format.size * LeastReadableShare;
  return format;
}

// Outline and shadow, in units.
struct TextMaterial {
  Color outline = Color::Clear();
  float outlineWidth = 0;
  Color shadow = Color::Clear();
  Vec2 shadowOffset{};

  void Bind(JsonFields& field) {
    field("Outline", outline);
    field("OutlineWidth", outlineWidth);
    field("Shadow", shadow);
    field("ShadowOffset", shadowOffset);
  }
  bool operator==(const TextMaterial&) const = default;
};

struct TextMetrics {
  float fontSize = 0;
  // The width at which lines were broken; 0 when they were not.
  float wrapWidth = 0;
  Vec2 size{};
  bool rightToLeft = false;
  bool clipped = false;
  // The locale code whose digits the text shows and whose syllables its lines may break at.
  std::string language;
  bool hyphenated = false;
};

}  // namespace Engine
