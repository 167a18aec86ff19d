#include "sdk/local/ads/ad_panels.h"

#include <array>

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_widgets.h"
#include "sdk/local/system_dialog.h"

namespace Sdk::AdPanels {
namespace {

using namespace Engine;

// Counted in steps of one real second: the label reads 3, 2, 1, and the reward follows when the
// third second is over.
constexpr int RewardSeconds = 3;
// Above the game, below full-screen ads and dialogs.
constexpr int InlineSortingOrder = 900;

// The two colours are 0xRRGGBB values for the ends of the background gradient.
struct Product {
  const char* emoji;
  const char* name;
  const char* slogan;
  uint32_t top;
  uint32_t bottom;
};

constexpr std::array Products{
    Product{"🍵", "Imaginary Tea", "Brewed entirely from daydreams", 0x17766b, 0x0b3d45},
    Product{"🚀", "Pretend Rockets", "To the moon, or at least the sofa", 0x5243c2, 0x201a5c},
    Product{"🥐", "Make-Believe Bakery", "All of the smell, none of the crumbs", 0xb04a1f, 0x611f2c},
    Product{"🎈", "Thin Air Balloons", "Lighter than you can imagine", 0x1f67b8, 0x142f66},
};

// The remainder keeps any serial in range: with four products, serial 5 gives index 1, the
// rockets, and serial 8 starts over with the tea.
const Product& ProductOf(const Creative& creative) { return Products[creative.serial % Products.size()]; }
Color Shade() { return Color::Black().WithAlpha(0.35f); }

void AddSprite(Node& parent, Sprite sprite, Rect rect) {
  Node& node = parent.AddChild("Picture");
  node.SetSize(rect.Size());
  node.SetAnchoredPosition(rect.Center());
  node.Add<Image>(std::move(sprite));
}

// Half the size as corner radius turns the square plate into a disc. At size 600 the radius is 300
// and the emoji on top is 372 wide.
void AddEmblem(Node& parent, const Product& product, Vec2 center, float size) {
  AddSprite(parent, Plate::Flat(Color::White().WithAlpha(0.16f), size / 2), Rect::Around(center, Vec2(size)));
  AddSprite(parent, Sprite::Emoji(product.emoji), Rect::Around(center, Vec2(size * 0.62f)));
}

void AddText(Node& parent, std::string text, Vec2 center, Vec2 size, TextFormat format) {
  Plain::AddLabel(parent, std::move(text), Rect::Around(center, size), format, Color::White());
}

// The radius is half the height at any scale, so the ends stay round. Scale 1.6 gives a mark of
// 400 by 76.8 with a radius of 38.4.
void AddTestMark(Node& parent, Vec2 center, float scale) {
  const Rect rect = Rect::Around(center, Vec2(250, 48) * scale);
  AddSprite(parent, Plate::Flat(Color::Hex(0xffd34d), 24 * scale), rect);
  Plain::AddLabel(parent, "LOCAL TEST AD", rect, {.size = 26 * scale}, Color::Hex(0x3a2c00));
}

// The ground is a raycast target, so touches on the ad stop there and don't reach what lies
// beneath.
void AddGround(Node& node, const Product& product, Image::Mode mode) {
  const Ref<Image> ground = node.Add<Image>(Sprite(), mode);
  ground->SetGradient({.stops = {{0, Color::Hex(product.bottom)}, {1, Color::Hex(product.top)}}});
  ground->SetRaycastTarget(true);
}

// A phone suspends the game behind a full-screen ad, and the game's timers count on that.
class FullScreenPanel : public Component {
 public:
  FullScreenPanel(std::function<void()> onReward, std::function<void()> onClosed)
      : _onReward(std::move(onReward)), _onClosed(std::move(onClosed)) {}

 private:
  void OnCreate() override {
    // Read before the scale is set to zero, since Close needs the earlier speed. An ad opened over
    // another reads 0 here.
    _gameSpeed = Time::Scale();
    Time::SetScale(0);
    if (_onReward) {
      CountDownAsync().Forget();
    } else {
      AddExit("Close", Color::Hex(0x1d2433));
    }
  }

  Node& AddExit(const std::string& name, Color color) {
    const auto button = Plain::AddButton(GetNode(), name, name, Rect::Around({0, -700}, {520, 140}), color);
    button->GetNode().Get<Image>()->SetSprite(
        Plate{.top = color, .bottom = color, .radius = 70, .border = Color::White(), .borderWidth = 5});
    // The panel owns the subscription, so the captured `this` isn't called after the panel has
    // gone.
    Own(button->OnClick().Subscribe([this] { Close(); }));
    return button->GetNode();
  }

  // Runs only for an ad with a reward. Leaving by Skip closes the panel before `_onReward` is
  // reached.
  Task<> CountDownAsync() {
    Node& skip = AddExit("Skip", Shade());
    const Ref<Text> status = Plain::AddLabel(GetNode(), "", Rect::Around({0, -540}, {900, 80}), {.size = 52},
                                             Color::Hex(0xffe9a3));
    for (int left = RewardSeconds; left > 0; --left) {
      status->SetText("Reward in " + std::to_string(left));
      // Waits in real time, because the panel has set the game's time scale to zero and a scaled
      // delay would not advance. The token ends the wait when the panel is destroyed.
      co_await DelayRealtime(1, DestroyToken());
    }
    status->SetText("Reward earned!");
    // Both exits use the same place on the panel, so Skip must go before Close is added.
    skip.DestroyImmediate();
    AddExit("Close", Color::Hex(0x1d7a3a));
    _onReward();
  }

  void Close() {
    GetNode().SetActive(false);
    GetNode().Destroy();
    // An ad that opened on top of another leaves the game paused for that one.
    if (_gameSpeed > 0) Time::SetScale(_gameSpeed);
    // Comes after the speed is restored: if the callback opens the next ad at once, that panel
    // saves the game's real speed and not this ad's zero.
    _onClosed();
  }

  std::function<void()> _onReward;
  std::function<void()> _onClosed;
  float _gameSpeed = 1;
};

}  // namespace

Ref<Node> ShowFullScreen(const Creative& creative, std::function<void()> onReward,
                         std::function<void()> onClosed) {
  const Product& product = ProductOf(creative);
  // The name is chosen while `onReward` is still filled; it is moved into the panel component
  // further down.
  Node& panel = CreateOverlay(onReward ? "RewardedAd" : "InterstitialAd");
  AddGround(panel, product, Image::Mode::Bleed);
  AddTestMark(panel, {0, 820}, 1.6f);
  AddText(panel, creative.source + ": nothing leaves this machine", {0, 735}, {960, 50},
          {.size = 32, .weight = 500});
  AddEmblem(panel, product, {0, 280}, 600);
  AddText(panel, product.name, {0, -160}, {960, 130}, {.size = 92, .wrap = false});
  AddText(panel, product.slogan, {0, -280}, {960, 80}, {.size = 48, .weight = 500});
  panel.Add<FullScreenPanel>(std::move(onReward), std::move(onClosed));
  return panel;
}

Ref<Node> ShowInline(const Creative& creative, Rect area) {
  const Product& product = ProductOf(creative);
  // The height alone decides. A strip of exactly 150 is still a banner, and a 900 by 750 area is a
  // medium rectangle.
  const bool isBanner = area.Height() <= BannerHeight;
  Node& overlay = CreateOverlay(isBanner ? "BannerAd" : "MrecAd");
  overlay.Get<Canvas>()->SetSortingOrder(InlineSortingOrder);
  Node& panel = overlay.AddChild("Panel");
  panel.SetSize(area.Size());
  panel.SetPosition(area.Center());
  AddGround(panel, product, Image::Mode::Stretch);

  if (isBanner) {
    const float edge = area.Width() / 2;
    // The 450 leaves room for the emblem and the test mark. In a 900 wide banner the emblem ends
    // at -307, the text runs from -285 to 165 and the mark starts at 175.
    const float width = area.Width() - 450;
    AddEmblem(panel, product, {85 - edge, 0}, 116);
    AddText(panel, product.name, {-60, 24}, {width, 56}, {.size = 44, .align = TextAlign::Left});
    AddText(panel, product.slogan, {-60, -30}, {width, 44},
            {.size = 30, .weight = 500, .align = TextAlign::Left});
    AddTestMark(panel, {edge - 150, 0}, 1);
  } else {
    AddTestMark(panel, {0, 310}, 1.2f);
    AddEmblem(panel, product, {0, 70}, 340);
    AddText(panel, product.name, {0, -180}, {820, 90}, {.size = 68});
    AddText(panel, product.slogan, {0, -270}, {820, 60}, {.size = 40, .weight = 500});
  }
  return overlay;
}

}  // namespace Sdk::AdPanels
