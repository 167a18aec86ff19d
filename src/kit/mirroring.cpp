#include "kit/mirroring.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/assets/string_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Kit {
namespace {

constexpr std::array<std::string_view, 4> RightToLeftLocales = {"fa", "ar", "he", "ur"};
// Icons that point along the line, and their mirror images.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> PointingIcons = {{
    {"icons/restart", "icons/restart_rtl"},
    {"icons/restore", "icons/restore_rtl"},
}};

// On each node that has been mirrored: which way it reads now.
class MirrorState : public Component {
 public:
  bool rightToLeft = false;
  // The text's alignment before it was turned to read from the right.
  std::optional<TextAlign> align;
};

void Mirror(Node& node, bool rightToLeft);

// Keeps a view's tree in the interface's direction, also what its code adds after it opened: each layout
// pass comes before the frame is drawn.
class ReadingDirection : public Component {
 protected:
  void OnLayoutBegin() override { Mirror(GetNode(), IsRightToLeftInterface()); }
};

// Reflects the places that the node's row or grid gives its items, after the layout has placed them.
class MirroredLayout : public Component {
 public:
  bool on = true;

 protected:
  void OnLayoutEnd() override {
    if (!on) return;
    const Node& parent = GetNode();
    const float middle = parent.LocalRect().Center().x;
    for (const auto& item : parent.Children()) {
      const Ref<LayoutElement> element = item->Get<LayoutElement>();
      if (!item->ActiveSelf() || (element && element->ignore)) continue;
      const float center = item->LocalPosition().x + item->LocalRect().Center().x;
      const Vec2 position = item->LocalPosition() + Vec2(2 * (middle - center), 0);
      if (std::abs(position.x - item->LocalPosition().x) > 0.01f) item->SetLocalPosition(position);
    }
  }
};

bool IsHorizontal(const Node& node) {
  const Ref<LinearLayout> linear = node.Get<LinearLayout>();
  return (linear && linear->axis == LinearLayout::Axis::Horizontal) || node.Get<GridLayout>();
}

// A line that starts at its reading direction's side starts at the right, even when it holds only Latin
// letters or digits.
TextAlign ReadingFromTheRight(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
    case TextAlign::Start:
      return TextAlign::Right;
    case TextAlign::Right:
    case TextAlign::End:
      return TextAlign::Left;
    case TextAlign::Center:
      break;
  }
  return align;
}

void Flip(Node& node, MirrorState& state, bool rightToLeft) {
  const Vec2 min = node.AnchorMin(), max = node.AnchorMax();
  node.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  node.SetPivot({1 - node.Pivot().x, node.Pivot().y});
  node.SetAnchoredPosition({-node.AnchoredPosition().x, node.AnchoredPosition().y});

  if (const Ref<Text> text = node.Get<Text>()) {
    TextFormat format = text->Format();
    if (rightToLeft) {
      state.align = format.align;
      format.align = ReadingFromTheRight(format.align);
    } else {
      format.align = state.align.value_or(ReadingFromTheRight(format.align));
    }
    text->SetFormat(format);
  }
  if (const Ref<Image> image = node.Get<Image>();
      image && image->GetSprite().GetKind() == Sprite::Kind::Art) {
    for (const auto& [icon, mirror] : PointingIcons) {
      const std::string& key = image->GetSprite().Key();
      if (key == icon || key == mirror)
        image->SetSprite(Sprite::Art(std::string(key == icon ? mirror : icon)));
    }
  }
  if (node.Get<FillsFromReadingSide>()) node.SetScale({-node.Scale().x, node.Scale().y});
  if (IsHorizontal(node)) {
    const Ref<MirroredLayout> layout = node.Get<MirroredLayout>();
    if (layout) {
      layout->on = !layout->on;
    } else {
      node.Add<MirroredLayout>();
    }
    node.Invalidate(true);
  }
}

void Mirror(Node& node, bool rightToLeft) {
  if (node.Get<KeepsDirection>()) return;
  Ref<MirrorState> state = node.Get<MirrorState>();
  const bool turns = (state && state->rightToLeft) != rightToLeft;
  if (turns) {
    if (!state) state = node.Add<MirrorState>();
    Flip(node, *state, rightToLeft);
    state->rightToLeft = rightToLeft;
  }
  for (const auto& child : node.Children()) Mirror(*child, rightToLeft);
  // After its fill has been turned with the rest, so that the slider's own placing of it has the last word.
  if (const Ref<Slider> slider = node.Get<Slider>(); turns && slider) slider->SetFillsFromRight(rightToLeft);
}

}  // namespace

bool IsRightToLeftInterface() {
  const StringTables* strings = Current<StringTables>::Find();
  return strings &&
         std::ranges::find(RightToLeftLocales, strings->Selected().code) != RightToLeftLocales.end();
}

void SpeaksEnglish::OnLayoutBegin() {
  const auto visit = [](const auto& self, Node& node) -> void {
    if (const Ref<Text> text = node.Get<Text>()) text->SetLanguage("en");
    for (const auto& child : node.Children()) self(self, *child);
  };
  visit(visit, GetNode());
}

std::string InReadingOrder(const std::string& text) {
  if (!IsRightToLeftInterface() || text.empty()) return text;
  // Each run of digits and each run of signs reads right to left as a whole, and the number inside
  // keeps its own order.
  constexpr std::string_view Mark = "\u200f";
  const auto isNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
  std::string ordered(Mark);
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && isNumber(text[i]) != isNumber(text[i - 1])) ordered += Mark;
    ordered += text[i];
  }
  return ordered;
}

std::string AmountText(int amount) { return InReadingOrder("x" + std::to_string(amount)); }

std::string PriceText(const std::string& storePrice) { return InReadingOrder(storePrice); }

void ReadInInterfaceDirection(Node& root) {
  root.GetOrAdd<ReadingDirection>();
  Mirror(root, IsRightToLeftInterface());
}

}  // namespace Kit
