#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/string_tables.h"
#include "engine/render/text_format.h"
#include "engine/ui/graphic.h"

namespace Engine {

// A label that wraps and shrinks to fit its node, or sizes the node to fit itself.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextFormat format = {}) : _text(std::move(text)), _format(format) {}

  const std::string& GetText() const { return _text; }
  // Shows fixed text, and stops following a string.
  void SetText(std::string text);
  // Follows a table entry through changes of language.
  void SetString(const LocalizedString& string);

  const TextFormat& Format() const { return _format; }
  void SetFormat(TextFormat format);
  // The locale code of the words, for their digits and syllables; the interface's when empty.
  void SetLanguage(std::string language);
  const TextMaterial& Material() const { return _material; }
  void SetMaterial(TextMaterial material);

  // The node takes the width of the text, up to `maxWidth`; 0 turns it off.
  void SetAutoWidth(float maxWidth) { Change(_autoWidth, maxWidth, true); }
  // The node takes the height of the text, up to `maxHeight`; 0 turns it off.
  void SetAutoHeight(float maxHeight) { Change(_autoHeight, maxHeight, true); }

  const TextMetrics& Metrics();
  // The size at which the text would stand in its box if its format allowed `size` at most: labels
  // that share one size ask each of theirs.
  float SizeToFit(float size);
  // Where the text stands inside the node.
  Rect Block();

  void Draw(Painter& painter) override;

 protected:
  void OnCreate() override;
  void OnLayoutEnd() override;
  void OnDestroy() override {
    _binding.Dispose();
    _languageWatch.Dispose();
  }

 private:
  void Show(std::string text);
  Vec2 FittingBox() const;
  // The interface's language, unless the text has its own.
  std::string LanguageOfWords() const;

  std::string _text;
  TextFormat _format;
  TextMaterial _material;
  float _autoWidth = 0;
  float _autoHeight = 0;
  Subscription _binding;
  // The same characters look different in another language (its digits, its syllables), so a switch
  // has to redraw the text even when nothing else on the screen changes.
  Subscription _languageWatch;

  std::string _language;
  std::optional<TextMetrics> _metrics;
  Vec2 _metricsBox{};
  std::shared_ptr<Texture> _texture;
  Color _textureColor;
  float _textureScale = 0;
};

}  // namespace Engine
