/*
 * Draws plates, SVG art, emoji and text into bitmaps with Cairo, librsvg, Pango and HarfBuzz. Text
 * takes two steps that must agree: FitText shapes it, looks for the largest size that fits the box
 * and returns metrics, and DrawText repeats the same shaping and line breaks from those metrics,
 * then scales the result. Art sizes, Pango contexts, the emoji font and the outlines of recent
 * texts are kept between calls, while the mapped pages of font files are given back.
 */
#include <cairo-ft.h>
#include <hb-ot.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <fmt/core.h>

#include <charconv>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/unicode.h"
#include "engine/render/rasterizer.h"
#include "engine/render/syllables.h"

namespace Engine {
namespace {

// Pango tries the families in this order for each letter that the ones before lack.
constexpr const char* FontFamilies = "M PLUS 1,Noto Sans,Noto Sans Arabic";
constexpr const char* EmojiFont = "Noto Color Emoji 64";
// All text is shaped at this size and scaled, so that shrinking to fit loads no further fonts.
constexpr float ShapingSize = 64;
constexpr size_t MaxTextBytes = 4096;
constexpr float MaxBitmapSide = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;
// A unique_ptr whose deleter is a function pointer cannot be default-constructed, so empty holders
// are made with Own<T>(nullptr) too. The deleter is not called for null.
template <class T>
Owned<T> Own(T* object) {
  return {object, &g_object_unref};
}

template <class Draw>
Bitmap Paint(int width, int height, Draw draw) {
  // Cairo draws straight into this bitmap's memory, without a copy, which relies on rows of
  // exactly width * 4 bytes.
  Bitmap bitmap(width, height);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface), &cairo_destroy);
  cairo_surface_destroy(surface);  // The context holds it.
  draw(cr.get());
  return bitmap;
}

void SetSource(cairo_t* cr, Color color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void RoundedPath(cairo_t* cr, Rect rect, float radius) {
  // A rect of 10 by 40 with a radius of 8 gets 5, so that opposite corners meet and do not cross.
  // A negative radius, which a shrunken plate can ask for, becomes a square corner.
  radius = std::max(std::min({radius, rect.Width() / 2, rect.Height() / 2}), 0.f);
  const Rect centers = rect.Grown(-radius);
  cairo_new_path(cr);
  // From the bottom right corner clockwise on screen, as y points down. Cairo joins each arc to
  // the one before with a straight line, which makes the sides.
  cairo_arc(cr, centers.max.x, centers.max.y, radius, 0, Pi / 2);
  cairo_arc(cr, centers.min.x, centers.max.y, radius, Pi / 2, Pi);
  cairo_arc(cr, centers.min.x, centers.min.y, radius, Pi, 1.5 * Pi);
  cairo_arc(cr, centers.max.x, centers.min.y, radius, 1.5 * Pi, 2 * Pi);
  cairo_close_path(cr);
}

// In units, y down.
void PaintPlate(cairo_t* cr, const Plate& plate, Rect rect) {
  const auto fill = [&](Rect area, float radius, Color color) {
    RoundedPath(cr, area, radius);
    SetSource(cr, color);
    cairo_fill(cr);
  };

  // Stacked translucent plates pass for a blur at a fraction of its cost.
  constexpr int ShadowSteps = 6;
  const Vec2 drop(0, plate.shadowSize / 2);
  for (int step = 1; step <= ShadowSteps && plate.shadowSize > 0; ++step) {
    // For a shadow size of 12 the spreads run from -1 to 12. All six plates overlap in the middle
    // and only the last reaches the rim, so the shadow fades outwards.
    const float spread = plate.shadowSize * (1.3f * static_cast<float>(step) / ShadowSteps - 0.3f);
    fill(Rect{rect.min + drop, rect.max + drop}.Grown(spread), plate.radius + spread,
         plate.shadow.WithAlpha(plate.shadow.a / ShadowSteps));
  }

  Rect face = rect;
  // The lip is as large as the face but lies lower by its height. The face, painted later, leaves
  // only the bottom strip of it in sight.
  if (plate.lipHeight > 0) {
    face.max.y -= plate.lipHeight;
    fill({rect.min + Vec2(0, plate.lipHeight), rect.max}, plate.radius, plate.lip);
  }
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, face.min.y, 0, face.max.y);
  cairo_pattern_add_color_stop_rgba(gradient, 0, plate.top.r, plate.top.g, plate.top.b, plate.top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, plate.bottom.r, plate.bottom.g, plate.bottom.b,
                                    plate.bottom.a);
  RoundedPath(cr, face, plate.radius);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);

  if (plate.borderWidth > 0) {
    // A stroke is centred on its path, so the path moves in by half the width to keep the whole
    // border inside the face.
    RoundedPath(cr, face.Grown(-plate.borderWidth / 2), plate.radius - plate.borderWidth / 2);
    SetSource(cr, plate.border);
    cairo_set_line_width(cr, plate.borderWidth);
    cairo_stroke(cr);
  }
}

// With anyLetterDecides a single Arabic letter anywhere makes the text right to left; without it
// the first letter settles the matter. A Latin word followed by an Arabic one therefore reads
// either way, depending on the flag. Text without letters or marks is left to right.
bool IsRightToLeft(const std::string& text, bool anyLetterDecides) {
  constexpr char32_t RightToLeftMark = 0x200f, LeftToRightMark = 0x200e;
  for (const char32_t letter : Unicode::ToCodePoints(text)) {
    // A mark decides as a letter would, so that a text of digits and signs can be set to read either way.
    if (letter == RightToLeftMark || letter == LeftToRightMark) return letter == RightToLeftMark;
    if (!g_unichar_isalpha(letter)) continue;
    if (g_unichar_get_script(letter) == G_UNICODE_SCRIPT_ARABIC) return true;
    if (!anyLetterDecides) return false;
  }
  return false;
}

// Such as emoji, which have colours of their own and no outline.
bool HasSymbols(const std::string& text) {
  return std::ranges::any_of(Unicode::ToCodePoints(text), [](char32_t letter) {
    return g_unichar_type(letter) == G_UNICODE_OTHER_SYMBOL;
  });
}

// HarfBuzz and FreeType map the font files, and each text shaped or drawn from one would leave the pages
// it read resident for good (the three weights of the text font alone are 2 MiB). They are let go once a
// text is done: the next one reads them back from the page cache.
class FontPages {
 public:
  // Visits the fonts that shaping really chose, fallbacks included, and each of them once, however
  // many runs use it. HarfBuzz and FreeType can hold separate mappings of one file, so both are
  // let go.
  void Release(PangoLayout* layout) {
    std::set<PangoFont*> fonts;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
      for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
        if (PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font)
          fonts.insert(font);
      }
    }
    for (PangoFont* font : fonts) {
      Release(pango_font_get_hb_font(font));
      cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
      // The face may be used only between lock and unlock, and a failed lock gives null, which
      // must not be unlocked.
      FT_Face face = scaled ? cairo_ft_scaled_font_lock_face(scaled) : nullptr;
      if (face && face->stream) Release(face->stream->base, face->stream->size);
      if (face) cairo_ft_scaled_font_unlock_face(scaled);
    }
  }

  void Release(hb_font_t* font) {
    if (!font) return;
    // This adds a reference to the blob, dropped below; the mapping itself stays in place, and
    // only its pages go.
    hb_blob_t* file = hb_face_reference_blob(hb_font_get_face(font));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(file, &length);
    Release(data, length);
    hb_blob_destroy(file);
  }

 private:
  void Release(const void* data, size_t length) {
    if (!data || length == 0) return;
    const auto known = _isFile.find(data);
    // The answer is kept by address, because finding it means reading the process's whole list of
    // mappings.
    const bool isFile = known != _isFile.end() ? known->second : _isFile[data] = IsMappedFile(data, length);
    // Pages of a file mapping are read from the file again at the next access. Anonymous memory
    // would come back as zeros, hence the check.
    if (isFile) madvise(const_cast<void*>(data), length, MADV_DONTNEED);
  }

  // A library that read the file into its heap instead would lose the copy's contents.
  static bool IsMappedFile(const void* data, size_t length) {
    const auto first = reinterpret_cast<uintptr_t>(data);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      uintptr_t start = 0, end = 0;
      char dash = 0;
      std::string permissions, offset, device, inode, path;
      std::istringstream fields(line);
      // The fields are the address range in hexadecimal with a dash between, the permissions,
      // offset, device and inode, then a path that anonymous memory lacks.
      fields >> std::hex >> start >> dash >> end >> permissions >> offset >> device >> std::dec >> inode >>
          path;
      if (first < start || first >= end) continue;
      // The data has to begin where the mapping does and lie wholly inside it. A writable mapping
      // is refused, because its private changes would be lost with the pages.
      return first == start && first + length <= end && inode != "0" && !path.empty() &&
             permissions.find('w') == std::string::npos;
    }
    return false;
  }

  std::unordered_map<const void*, bool> _isFile;
};

// Straight from the colour font, and so past Cairo's glyph cache. Null when the font has no such picture.
cairo_surface_t* PictureOf(const std::string& emoji, hb_font_t* font) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, emoji.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  // Only the first glyph is used, so an emoji of several code points needs a font that joins them
  // into one. An empty text has no glyph to look at.
  const hb_codepoint_t glyph = emoji.empty() ? 0 : hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
  hb_buffer_destroy(buffer);

  hb_blob_t* png = hb_ot_color_glyph_reference_png(font, glyph);
  std::string_view unread(hb_blob_get_data(png, nullptr), hb_blob_get_length(png));
  // Cairo asks for exact counts, so too few bytes left is an error, not a short read. Each call
  // shortens the view that the next one reads from.
  const auto read = [](void* source, unsigned char* data, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), count));
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* picture =
      unread.empty() ? nullptr : cairo_image_surface_create_from_png_stream(read, &unread);
  // Not before the picture is decoded, since the view points into this blob.
  hb_blob_destroy(png);
  return picture;
}

// Outside markup's tags, whose attributes hold digits of their own.
std::string WithPersianDigits(const std::string& text, bool markup) {
  std::string shown;
  bool inTag = false;
  for (const char c : text) {
    // Going byte by byte is right for UTF-8, where the bytes of longer characters never equal an
    // ASCII digit or bracket. In a tag that sets a size of 12 around the text 12, only the text
    // changes.
    inTag = markup && (c == '<' || (inTag && c != '>'));
    if (!inTag && c >= '0' && c <= '9') {
      shown += Unicode::FromCodePoints(std::u32string(1, U'\u06f0' + (c - '0')));
    } else {
      shown += c;
    }
  }
  return shown;
}

// The width and height in pixels that the root element states, read without parsing the whole picture:
// start-up asks for the size of every picture that the settings name.
std::optional<Vec2> StatedSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  const size_t end = svg.find('>', start);
  if (start == svg.npos || end == svg.npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end - start);
  const auto attribute = [&](std::string_view name) -> std::optional<float> {
    for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
      // Without this, a search for the width would also stop at stroke-width.
      if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      std::string_view value = tag.substr(at + name.size());
      value = value.substr(0, value.find('"'));
      if (value.ends_with("px")) value.remove_suffix(2);
      float number = 0;
      const auto [past, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      // Another unit or a percentage leaves characters unread and gives no size, so that ArtSize
      // falls back on parsing the picture.
      if (error != std::errc() || past != value.data() + value.size() || number <= 0) return std::nullopt;
      return number;
    }
    return std::nullopt;
  };
  const std::optional<float> width = attribute("width=\""), height = attribute("height=\"");
  if (!width || !height) return std::nullopt;
  return Vec2(*width, *height);
}

float WidthOf(PangoLayoutLine* line) {
  PangoRectangle logical;
  // The logical width counts the advance of the letters, spaces included, not the extent of their
  // ink.
  pango_layout_line_get_extents(line, nullptr, &logical);
  return static_cast<float>(logical.width) / PANGO_SCALE;
}

class CairoRasterizer : public Rasterizer {
 public:
  Vec2 ArtSize(const std::string& key) override {
    const auto found = _artSizes.find(key);
    if (found != _artSizes.end()) return found->second;
    const std::string file = "art/" + key + ".svg";
    const std::optional<Vec2> stated = StatedSize(Assets::Read(file));
    // Parse throws when the picture has no size; nothing is stored then, and the next call tries
    // again.
    return _artSizes.emplace(key, stated ? *stated : Parse(key).size).first->second;
  }

  Bitmap DrawSprite(const Sprite& sprite, int width, int height, float pixelsPerUnit) override {
    const Vec2 size(width, height);
    return Paint(width, height, [&](cairo_t* cr) {
      if (const Plate* plate = sprite.AsPlate()) {
        // The bitmap includes room for the shadow all round, so the plate is smaller than it by
        // that margin. The margin is in pixels and the plate is painted in units, hence the
        // division below.
        const Rect inner = Rect{{}, size}.Grown(-static_cast<float>(ShadowMargin(*plate, pixelsPerUnit)));
        cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
        PaintPlate(cr, *plate, {inner.min / pixelsPerUnit, inner.max / pixelsPerUnit});
      } else if (sprite.GetKind() == Sprite::Kind::Art) {
        const Art art = Parse(sprite.Key());
        const RsvgRectangle viewport{0, 0, art.size.x, art.size.y};
        // Each axis is scaled by itself, so a bitmap of other proportions stretches the picture.
        cairo_scale(cr, size.x / art.size.x, size.y / art.size.y);
        rsvg_handle_render_document(art.handle.get(), cr, &viewport, nullptr);
      } else {
        PaintEmoji(cr, sprite.Key(), size);
      }
    });
  }

  TextMetrics FitText(const std::string& text, const TextFormat& format, Vec2 box,
                      const std::string& language) override {
    TextMetrics metrics{
        .fontSize = format.size, .rightToLeft = IsRightToLeft(text, farsiMode), .language = language};
    if (text.empty() || box.x <= 0 || box.y <= 0) return metrics;
    const Owned<PangoLayout> layout = Shape(text, format, metrics);

    // The largest size at which the lines, broken at `wrapWidth`, fit the box.
    const auto fit = [&](PangoLayout* shaped, float wrapWidth) {
      Wrap(shaped, wrapWidth);
      // A width of at least 1 keeps the division below finite for text that has no width, such as
      // a lone line break.
      Vec2 block(1,
                 static_cast<float>(pango_layout_get_line_count(shaped)) * ShapingSize * format.lineHeight);
      for (GSList* line = pango_layout_get_lines_readonly(shaped); line; line = line->next) {
        block.x = std::max(block.x, WidthOf(static_cast<PangoLayoutLine*>(line->data)));
      }
      // Wanted at 48 in a box of 320 by 100, a block of 640 by 80 gives the least of 0.75, 0.5 and
      // 1.25, and so a size of 32.
      const float scale = std::min({format.size / ShapingSize, box.x / block.x, box.y / block.y});
      TextMetrics fitted = metrics;
      fitted.fontSize = scale * ShapingSize;
      fitted.wrapWidth = wrapWidth;
      fitted.size = block * scale;
      return fitted;
    };
    // The best of `best` and of the breaks that let the text stand larger than `worth`.
    const auto breakLines = [&](PangoLayout* shaped, TextMetrics best, float worth) {
      // Lines broken at this width fill the box when drawn at the size tried: for a box 300 wide
      // and a size of 48, they break at 400. The search stops once the size tried is no larger
      // than what is already reached or what is worth a break.
      for (float size = format.size; size > std::max(worth, best.fontSize); size *= 0.93f) {
        const TextMetrics wrapped = fit(shaped, box.x * ShapingSize / size);
        if (wrapped.fontSize > std::max(worth, best.fontSize)) best = wrapped;
        if (size < format.minSize / 2) break;
      }
      return best;
    };

    metrics = fit(layout.get(), 0);
    // A slightly smaller single line reads better than a break, and a break between words better than
    // one inside a word; but no shrinking is worth text that is too small to read.
    constexpr float WorthBreaking = 1.15f;
    // A single line that fits at 20 is broken only if that lets the text stand larger than 23.
    if (format.wrap) metrics = breakLines(layout.get(), metrics, metrics.fontSize * WorthBreaking);
    // Markup is left out, as the marks would be set in a string that still holds its tags.
    if (format.wrap && format.hyphenate && !format.markup && metrics.fontSize < format.size - 0.01f) {
      TextMetrics marked = metrics;
      marked.hyphenated = true;
      const Owned<PangoLayout> syllables = Shape(text, format, marked);
      // Below the smallest readable size any gain justifies a break inside a word; above it the
      // gain must be as large as for a break between words.
      const bool tooSmall = metrics.fontSize < format.minSize - 0.01f;
      const TextMetrics broken =
          breakLines(syllables.get(), metrics, metrics.fontSize * (tooSmall ? 1 : WorthBreaking));
      if (broken.fontSize > metrics.fontSize) {
        metrics = broken;
        metrics.hyphenated = true;
      }
    }
    // A format that itself asks for less than its minimum is not clipped when it gets the size
    // asked for. The small allowance absorbs float rounding.
    metrics.clipped = metrics.fontSize < std::min(format.minSize, format.size) - 0.01f;
    _fontPages.Release(layout.get());
    return metrics;
  }

  void KeepLanguages(const std::vector<std::string>& languages) override { _syllables.Keep(languages); }
  const Syllables& WordBreaks() const override { return _syllables; }

  Bitmap DrawText(const std::string& text, const TextFormat& format, const TextMetrics& metrics, Color color,
                  const TextMaterial& material, float pixelsPerUnit) override {
    Owned<PangoLayout> layout = Own<PangoLayout>(nullptr);
    // Shaping waits until a line is really needed: with kept outlines, plain text is drawn without
    // a layout.
    const auto shaped = [&] {
      if (!layout) {
        layout = Shape(text, format, metrics);
        Wrap(layout.get(), metrics.wrapWidth);
      }
      return layout.get();
    };
    const float scale = std::max(metrics.fontSize, 1.f) / ShapingSize;
    const Vec2 margin =
        metrics.fontSize * Vec2(0.12f, 0.35f) + material.outlineWidth + Length(material.shadowOffset);
    const Vec2 size = (metrics.size + 2.f * margin) * pixelsPerUnit;
    // The extra pixel keeps a fraction from being cut off when the size becomes whole.
    const int width = Saturate(std::min(size.x + 1, MaxBitmapSide)),
              height = Saturate(std::min(size.y + 1, MaxBitmapSide));

    Bitmap bitmap = Paint(width, height, [&](cairo_t* cr) {
      const Vec2 block = metrics.size / scale;
      // Lines are placed by hand: the fallback fonts' own line heights differ wildly.
      const auto eachLine = [&](cairo_t* target, void (*draw)(cairo_t*, PangoLayoutLine*)) {
        const float pitch = ShapingSize * format.lineHeight;
        const float alignment = AlignmentOf(format.align, metrics.rightToLeft);
        // Heights count from the middle of the block. Two lines with a pitch of 80 have their
        // centres at -40 and 40, and the baseline lies a share of the font size below each, less
        // for right-to-left text.
        float baseline = (pitch - block.y) / 2 + ShapingSize * (metrics.rightToLeft ? 0.26f : 0.36f);
        for (GSList* item = pango_layout_get_lines_readonly(shaped()); item; item = item->next) {
          auto* line = static_cast<PangoLayoutLine*>(item->data);
          // Alignment hands out the room that the line leaves in the block: 0 puts all of it on
          // the right, 0.5 half on each side, 1 all on the left.
          cairo_move_to(target, (block.x - WidthOf(line)) * alignment - block.x / 2, baseline);
          draw(target, line);
          baseline += pitch;
        }
      };

      // Outlines taken before scaling: Cairo would otherwise cache every glyph once per text size.
      // On a surface without bounds, because glyphs that lie outside one are dropped. A word drawn
      // again in another colour (a tile that is matched or lit) takes them from the last ones traced.
      const std::string key =
          fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", format.weight, format.markup, format.lineHeight,
                      static_cast<int>(format.align), metrics.fontSize, metrics.wrapWidth, metrics.size.x,
                      metrics.size.y, metrics.rightToLeft, metrics.language, metrics.hyphenated, text);
      // Colour, material and pixel scale are not part of the key, because they are applied to the
      // finished path. Anything new that changes the shape or place of a letter has to be added to
      // it.
      std::shared_ptr<const cairo_path_t> outlines = _outlines.Find(key);
      if (!outlines) {
        cairo_surface_t* unbounded = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* tracer = cairo_create(unbounded);
        eachLine(tracer, &pango_cairo_layout_line_path);
        // The copy belongs to no context, so it outlives the tracer and its surface.
        outlines = {cairo_copy_path(tracer), &cairo_path_destroy};
        cairo_destroy(tracer);
        cairo_surface_destroy(unbounded);
        _outlines.Keep(key, outlines);
      }

      // Puts the origin in the middle of the bitmap, where eachLine and the outlines have theirs.
      // From here on lengths are in shaping units, so the material's own are divided by the scale.
      cairo_translate(cr, width / 2.0, height / 2.0);
      cairo_scale(cr, scale * pixelsPerUnit, scale * pixelsPerUnit);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

      const auto silhouette = [&](Color ink, Vec2 offset) {
        // Stroke and fill overlap. Painted opaque into a group that is then laid down once with
        // the ink's alpha, they leave no darker seam. Popping the group also undoes the shift and
        // the line width.
        cairo_push_group(cr);
        // Offsets have y up, Cairo has it down.
        cairo_translate(cr, offset.x / scale, -offset.y / scale);
        cairo_append_path(cr, outlines.get());
        SetSource(cr, ink.WithAlpha(1));
        // Doubled, because half of the stroke falls inside the letter.
        cairo_set_line_width(cr, 2 * material.outlineWidth / scale);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, ink.a);
      };
      if (material.shadow.a > 0) silhouette(material.shadow, material.shadowOffset);
      if (material.outlineWidth > 0) silhouette(material.outline, {});
      SetSource(cr, color);
      // A bare path has one colour, so Pango draws text whose markup may set others or whose
      // symbols may be pictures.
      if (format.markup || HasSymbols(text)) {
        eachLine(cr, &pango_cairo_show_layout_line);
      } else {
        cairo_append_path(cr, outlines.get());
        cairo_fill(cr);
      }
    });
    // Outlines kept from before read no font.
    if (layout) _fontPages.Release(layout.get());
    return bitmap;
  }

  bool CanShow(const std::string& text) override {
    // The defaults mean no markup, so tags in the text are tested as ordinary letters.
    const Owned<PangoLayout> layout = Shape(text, {}, {});
    const bool canShow = pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
    _fontPages.Release(layout.get());
    return canShow;
  }

  void SavePng(const Bitmap& bitmap, const std::string& path) override {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.Pixels().data()));
    // RGB24 ignores the alpha byte, so the file is opaque. Cairo only reads the pixels here, which
    // makes the const_cast above harmless.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, bitmap.width,
                                                                   bitmap.height, bitmap.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Cannot write " + path);
  }

 private:
  struct Art {
    Owned<RsvgHandle> handle;
    Vec2 size;
  };

  // Not kept: parsing is quick, and the parsed trees would take more memory than their textures.
  static Art Parse(const std::string& key) {
    const std::string file = "art/" + key + ".svg";
    const std::string svg = Assets::Read(file);
    GError* error = nullptr;
    auto handle =
        Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
      // The reason is copied into a string before the error that holds it is freed.
      const std::string reason = error ? g_strchomp(error->message) : "is not SVG";
      g_clear_error(&error);
      throw AssetError(file, reason);
    }
    double width = 0, height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height);
    if (width <= 0 || height <= 0) throw AssetError(file, "has no width and height");
    return {std::move(handle), {width, height}};
  }

  PangoContext* Context(bool rightToLeft) {
    // One context for each direction, made at first use and kept; the caller gets a borrowed
    // pointer.
    Owned<PangoContext>& context = _contexts[rightToLeft];
    if (context) return context.get();
    context = Own(pango_font_map_create_context(_fonts.get()));
    // Unhinted, so that what is measured once holds at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_context_set_language(context.get(), pango_language_from_string(rightToLeft ? "fa" : "en"));
    return context.get();
  }

  // As the metrics say: in their direction, with their language's digits, and marked for breaks between
  // syllables when they were fitted so.
  Owned<PangoLayout> Shape(const std::string& text, const TextFormat& format, const TextMetrics& metrics) {
    Owned<PangoLayout> layout = Own(pango_layout_new(Context(metrics.rightToLeft)));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, FontFamilies);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(format.weight));
    // An absolute size does not depend on the font map's resolution.
    pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    // Otherwise Pango would take each paragraph's direction from its text and overrule the one in
    // the metrics.
    pango_layout_set_auto_dir(layout.get(), FALSE);

    // The cut can fall inside a character, so the text is made valid UTF-8 only after it.
    std::string valid = Unicode::Valid(text.substr(0, MaxTextBytes));
    if (metrics.hyphenated) valid = _syllables.Mark(valid, metrics.language);
    if (metrics.language == "fa") valid = WithPersianDigits(valid, format.markup);
    // Markup that does not parse, perhaps because the cut above split a tag, is shown as plain
    // text with its tags.
    const bool isMarkup =
        format.markup && pango_parse_markup(valid.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr);
    (isMarkup ? pango_layout_set_markup : pango_layout_set_text)(layout.get(), valid.c_str(), -1);
    return layout;
  }

  static void Wrap(PangoLayout* layout, float width) {
    // Pango takes -1 as no limit, which leaves only the breaks that the text itself has.
    pango_layout_set_width(layout, width > 0 ? Saturate(width * PANGO_SCALE) : -1);
  }

  void PaintEmoji(cairo_t* cr, const std::string& emoji, Vec2 size) {
    if (!_emojiFont) {
      PangoFontDescription* font = pango_font_description_from_string(EmojiFont);
      _emojiFont = Own(pango_context_load_font(Context(false), font));
      pango_font_description_free(font);
    }
    hb_font_t* font = _emojiFont ? pango_font_get_hb_font(_emojiFont.get()) : nullptr;
    cairo_surface_t* picture = font ? PictureOf(emoji, font) : nullptr;
    _fontPages.Release(font);
    // An emoji that the font lacks leaves the bitmap transparent.
    if (!picture) return;
    const Vec2 native(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    // The shorter sides are matched: a picture of 136 by 128 in a square of 64 is halved to 68 by
    // 64, and 2 pixels are lost at either side.
    const float scale = std::min(size.x, size.y) / std::max(std::min(native.x, native.y), 1.f);
    cairo_translate(cr, size.x / 2, size.y / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, -native.x / 2, -native.y / 2);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
  }

  // Pango's default map belongs to one thread, and the assets are loaded on another.
  Owned<PangoFontMap> _fonts = Own(pango_cairo_font_map_new());
  Owned<PangoFont> _emojiFont = Own<PangoFont>(nullptr);
  FontPages _fontPages;
  std::unordered_map<std::string, Vec2> _artSizes;
  Syllables _syllables;
  Owned<PangoContext> _contexts[2] = {Own<PangoContext>(nullptr), Own<PangoContext>(nullptr)};

  // The outlines of the texts drawn last.
  class RecentOutlines {
   public:
    std::shared_ptr<const cairo_path_t> Find(const std::string& key) {
      const std::scoped_lock lock(_mutex);
      const auto found = std::ranges::find(_kept, key, &Entry::key);
      // A shared pointer, so that a path still being drawn survives being pushed out by Keep.
      return found == _kept.end() ? nullptr : found->outlines;
    }
    void Keep(std::string key, std::shared_ptr<const cairo_path_t> outlines) {
      const std::scoped_lock lock(_mutex);
      // Newest first, by when it was traced: finding an entry does not move it forward, so a text
      // in steady use is also dropped in its turn and traced again.
      _kept.push_front({std::move(key), std::move(outlines)});
      if (_kept.size() > Kept) _kept.pop_back();
    }

   private:
    // A board's words, and a few more.
    static constexpr size_t Kept = 48;
    struct Entry {
      std::string key;
      std::shared_ptr<const cairo_path_t> outlines;
    };
    std::mutex _mutex;
    std::deque<Entry> _kept;
  };
  RecentOutlines _outlines;
};

}  // namespace

// Each rasterizer has its own font map and caches.
std::unique_ptr<Rasterizer> Rasterizer::Create() { return std::make_unique<CairoRasterizer>(); }

}  // namespace Engine

// The font stack keeps its caches until the process ends, and the syllable library drops small buffers
// of its own while it breaks a word with limits at its ends.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer looks this function up by name; each entry silences the leaks whose call stack
  // passes through that library.
  return "leak:libfontconfig\nleak:libexpat\nleak:libhyphen\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
