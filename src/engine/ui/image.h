#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/graphic.h"

namespace Engine {

// Colours along an axis: 0 is the bottom, or the left.
struct Gradient {
  struct Stop {
    float at = 0;
    Color color;

    void Bind(JsonFields& field) {
      field("At", at);
      field("Color", color);
    }
    bool operator==(const Stop&) const = default;
  };
  std::vector<Stop> stops;
  bool horizontal = false;

  Color Evaluate(float at) const;
  void Bind(JsonFields& field) {
    field("Stops", stops);
    field("Horizontal", horizontal);
  }
  bool operator==(const Gradient&) const = default;
};

// Shows a sprite, tinted by the colour; a plain rectangle without one. Plates always fill the node.
class Image : public Graphic {
 public:
  enum class Mode {
    Fit,      // As large as fits, keeping its aspect.
    Stretch,  // Fills the node.
    Sliced,   // Fills the node; the border keeps its size.
    Tiled,    // Repeats at its native size.
    Bleed,    // Covers the whole window: backgrounds and dims.
  };
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Fit) : _sprite(std::move(sprite)), _mode(mode) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode) { Change(_mode, mode); }
  Insets Border() const { return _border; }
  void SetBorder(Insets border) { Change(_border, border); }
  // In tiles.
  Vec2 TileOffset() const { return _tileOffset; }
  void SetTileOffset(Vec2 offset) { Change(_tileOffset, offset); }
  // Shows only a part: from the left, from the bottom, or clockwise from the top.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
  void SetFill(Fill fill) { Change(_fill, fill); }
  // Replaces the colour, but for its alpha. No stops: no gradient.
  const Gradient& GetGradient() const { return _gradient; }
  void SetGradient(Gradient gradient) { Change(_gradient, std::move(gradient)); }
  bool IsGrey() const { return _grey; }
  void SetGrey(bool grey);
  // Reaches out sideways to the window's edges, at the node's height. A tiled sprite keeps its tiles
  // where the node puts them and repeats them outwards; a fitted one grows about its middle by as much
  // as the window is wider than the canvas.
  void SetSpansWidth(bool spans) { Change(_spansWidth, spans); }
  // Has the picture rasterised ahead at the node's size while it is hidden, so that the frame that
  // shows it (a glow lit at a signal) only draws it.
  void KeepReady();

  // The size at which a picture of this native size fits into `box`, as the fitting mode draws it.
  static Vec2 Fitted(Vec2 native, Vec2 box);

  void Draw(Painter& painter) override;
  bool Bleeds() const override { return _mode == Mode::Bleed; }
  bool SpansWidth() const override { return _spansWidth; }

 private:
  // False while there is nothing to show yet. An outdated texture serves until the new one is ready.
  bool Rasterize(Painter& painter, Vec2 size);
  bool HasTexture(const Painter& painter, Vec2 size) const;
  // Kept, since a look-up by name each frame is dear.
  Vec2 NativeSize();
  void DrawCovering(Painter& painter, Rect window, Vec2 size);
  void DrawPlate(Painter& painter, Rect rect, const Plate& plate);
  void DrawSliced(Painter& painter, Rect rect, Insets border);
  void DrawTiled(Painter& painter, Rect rect, Rect own);
  void DrawRadial(Painter& painter, Rect rect);
  void DrawPatch(Painter& painter, Rect whole, Rect patch, Rect uv);

  Sprite _sprite;
  Mode _mode;
  Insets _border;
  Vec2 _tileOffset{};
  Fill _fill = Fill::Horizontal;
  float _fillAmount = 1;
  Gradient _gradient;
  bool _grey = false;
  bool _spansWidth = false;
  ArtPrimer::Hold _ready;

  std::shared_ptr<Texture> _texture;
  Vec2 _textureSize{};
  float _textureScale = 0;
  Vec2 _plateSize{};
  Vec2 _nativeSize{};
};

}  // namespace Engine
