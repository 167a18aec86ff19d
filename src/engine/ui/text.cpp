/*
 * Measures a text to fit its node and draws it as one cached texture. Two caches build on each
 * other: the metrics, which setters and language changes drop, and the texture, which is rendered
 * from them. Metrics() refits when needed and then zeroes _textureScale, which makes the next Draw
 * ask for a new texture.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>

#include "engine/render/painter.h"

namespace Engine {
namespace {

// The raw bytes tell apart values that rounded decimals would merge. The view points into the
// argument, which has to outlive it.
template <class T>
std::string_view BytesOf(const T& floats) {
  return {reinterpret_cast<const char*>(&floats), sizeof floats};
}

}  // namespace

void Text::SetText(std::string text) {
  _binding.Dispose();
  Show(std::move(text));
}

void Text::SetString(const LocalizedString& string) {
  // Calls Show rather than SetText, which would dispose of this very binding.
  _binding = string.Subscribe([this](const std::string& text) { Show(text); });
}

void Text::Show(std::string text) {
  if (Change(_text, std::move(text), _autoWidth > 0 || _autoHeight > 0)) _metrics.reset();
}

void Text::SetFormat(TextFormat format) {
  if (Change(_format, format, true)) _metrics.reset();
}

void Text::SetLanguage(std::string language) {
  if (Change(_language, std::move(language), _autoWidth > 0 || _autoHeight > 0)) _metrics.reset();
}

void Text::SetMaterial(TextMaterial material) {
  // The material plays no part in fitting, so the metrics stay and only the texture is replaced.
  if (Change(_material, material)) _textureScale = 0;
}

void Text::OnCreate() {
  const StringTables* strings = Current<StringTables>::Find();
  if (!strings) return;
  _languageWatch = strings->OnChanged().Subscribe([this] {
    // Nothing to do for a text not measured yet, or for one with a language of its own.
    if (!_metrics || _metrics->language == LanguageOfWords()) return;
    _metrics.reset();
    if (IsActiveAndEnabled()) GetNode().Invalidate(_autoWidth > 0 || _autoHeight > 0);
  });
}

std::string Text::LanguageOfWords() const {
  const StringTables* strings = Current<StringTables>::Find();
  return !_language.empty() || !strings ? _language : strings->Selected().code;
}

Vec2 Text::FittingBox() const {
  const Vec2 size = GetNode().Size();
  return {_autoWidth > 0 ? _autoWidth : size.x, _autoHeight > 0 ? _autoHeight : size.y};
}

// Fits a copy of the format on every call and leaves the cached metrics alone.
float Text::SizeToFit(float size) {
  TextFormat format = _format;
  format.size = size;
  return Rasterizer::Get().FitText(_text, format, FittingBox(), LanguageOfWords()).fontSize;
}

const TextMetrics& Text::Metrics() {
  const Vec2 box = FittingBox();
  const std::string language = LanguageOfWords();
  if (!_metrics || Length(box - _metricsBox) > 0.1f || _metrics->language != language) {
    _metrics = Rasterizer::Get().FitText(_text, _format, box, language);
    _metricsBox = box;
    _textureScale = 0;
  }
  return *_metrics;
}

Rect Text::Block() {
  const TextMetrics& metrics = Metrics();
  const Rect box = GetNode().LocalRect();
  // The y axis points up, hence the 1 minus: a block 40 high in a box of 100 with a vertical align
  // of 0 starts 60 above the bottom, at the top of the box.
  const Vec2 place(AlignmentOf(_format.align, metrics.rightToLeft), 1 - _format.verticalAlign);
  const Vec2 corner = box.min + (box.Size() - metrics.size) * place;
  return {corner, corner + metrics.size};
}

void Text::OnLayoutEnd() {
  if (_autoWidth == 0 && _autoHeight == 0) return;
  const Vec2 natural = Metrics().size, size = GetNode().Size();
  // The next fit still uses the maximum, not the size set here: with a maximum of 300 and words
  // 180 wide, the node becomes 180 but the text is fitted to 300 again.
  GetNode().SetSize({_autoWidth > 0 ? natural.x : size.x, _autoHeight > 0 ? natural.y : size.y});
}

void Text::Draw(Painter& painter) {
  if (_text.empty() || !painter.CanSee(GetNode().LocalRect())) return;
  // Has to come before the key is built, since it fills _metrics through Metrics().
  const Rect block = Block();
  // Alpha is left out of the texture and applied to the quad, so a fade does not render the text
  // again.
  const Color color = GetColor().WithAlpha(1);
  const float scale = painter.PixelsPerUnit();
  if (!_texture || _textureScale != scale || _textureColor != color) {
    const std::string key =
        fmt::format("{} {} {} {} {} {} {} {} {} {} {}{}{}", scale, _metrics->fontSize, _metrics->wrapWidth,
                    _metrics->rightToLeft, _metrics->language, _metrics->hyphenated, _format.weight,
                    static_cast<int>(_format.align), _format.markup, _format.lineHeight, BytesOf(color),
                    BytesOf(_material), _text);
    auto texture = painter.GetTexture(
        key, [&] { return Rasterizer::Get().DrawText(_text, _format, *_metrics, color, _material, scale); });
    // Without a new texture the old one stays on screen, and the next Draw asks again.
    if (texture) {
      _texture = std::move(texture);
      _textureScale = scale;
      _textureColor = color;
    }
  }
  if (!_texture) return;
  painter.Quad(_texture, painter.Snap(Rect::Around(block.Center(), _texture->Size() / scale)),
               Color().WithAlpha(Alpha()));
}

}  // namespace Engine
