/*
 * Runs the scene tree, input, layout, text and art through short scripted scenes. Tests built on
 * SceneTest add nodes under one root, step the runtime by frames and then look at the recorded
 * events, the measured sizes or the painted draw list. Hooks and clicks write to the shared
 * `events`, whose order is the expected result. Several tests take the pending redraw request
 * first, so that a later one can be put down to the step under test.
 */
#include <gmock/gmock.h>

#include "engine/assets/string_tables.h"
#include "engine/platform/device.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"
#include "engine/render/syllables.h"
#include "engine/scene/stage.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/plain_widgets.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

// Writes its life-cycle hooks to a list that it holds by reference, so the list must outlive the
// component.
class Witness : public Component {
 public:
  explicit Witness(Strings& events) : _events(events) {}

 private:
  void OnCreate() override { _events.push_back("create"); }
  void OnEnable() override { _events.push_back("enable"); }
  void OnStart() override { _events.push_back("start"); }
  void OnDisable() override { _events.push_back("disable"); }
  void OnDestroy() override { _events.push_back("destroy"); }

  Strings& _events;
};

// Fills its node with one colour.
class Fill : public Graphic {
 public:
  void Draw(Painter& painter) override { painter.Quad(nullptr, GetNode().LocalRect(), GetColor()); }
};

class SceneTest : public EngineTest {
 protected:
  Ref<ButtonControl> AddButton(Node& parent, std::string name, Vec2 size = {400, 400}) {
    const auto button = Plain::AddButton(parent, name, name, Rect::Around({}, size), {});
    // The button owns the subscription, so the handler goes when the button does.
    button->Own(button->OnClick().Subscribe([this, name] { events.push_back(name); }));
    return button;
  }
  // Sends frames + 1 moves, the first at the press itself: by -200 in 4 frames gives 0, -50, -100,
  // -150 and -200. `frames` must not be 0, as it is the divisor. With no distance at all it is a
  // tap at the centre, which is how Click uses it.
  void Swipe(Vec2 by, int frames = 4) {
    Input::Get().PushPress(CanvasRect.Center());
    for (int frame = 0; frame <= frames; ++frame) {
      Input::Get().PushMove(CanvasRect.Center() + by * (static_cast<float>(frame) / frames));
      Step();
    }
    Input::Get().PushRelease(CanvasRect.Center() + by);
    Step(2);
  }
  void Click() { Swipe({}); }
  // Paints a frame, and tells whether it rasterised anything.
  bool Paint() {
    painter.Begin({}, std::nullopt);
    PaintStage(painter);
    const bool rasterised = painter.HasRasterised();
    painter.End();
    return rasterised;
  }

  Strings events;
  Node& root = Stage::Get().CreatePersistentRoot("Root");
  Painter painter;
};

TEST_F(SceneTest, HooksFollowTheNodesLife) {
  const auto detached = std::make_shared<Node>();
  const Ref<Witness> witness = detached->AddChild().Add<Witness>(events);
  // A node outside the stage runs no hooks, even with a component on it.
  EXPECT_TRUE(events.empty());
  root.Attach(detached);
  Step();
  root.SetActive(false);
  root.SetActive(true);
  detached->Destroy();
  // Destroy takes effect in the next step, so the component is still there until then. In the
  // expected list "start" comes once, although the node is enabled twice.
  EXPECT_TRUE(witness);
  Step();
  EXPECT_FALSE(witness);
  EXPECT_EQ(events, (Strings{"create", "enable", "start", "disable", "enable", "disable", "destroy"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementOnRequest) {
  Node& parent = root.AddChild();
  parent.SetAnchoredPosition({100, 50});
  parent.SetScale(2);
  parent.SetRotation(90);
  Node& child = root.AddChild();
  child.Stretch({10, 20, 30, 40});
  // The insets are left, top, right and bottom, with y growing upwards: in a root of 1080 by 1920
  // the far corner is 1080 - 30 and 1920 - 20.
  EXPECT_EQ(child.WorldRect(), (Rect{{10, 40}, {1050, 1900}}));
  child.SetParent(parent);
  // The parent doubles and turns what it holds, so the child's own placement must change to keep
  // the world one. A quarter turn leaves the rectangle upright; the tolerance takes up float
  // rounding.
  EXPECT_LT(Length(child.WorldRect().min - Vec2(10, 40)) + Length(child.WorldRect().max - Vec2(1050, 1900)),
            0.01);
}

TEST_F(SceneTest, TheFrontControlTakesTheTap) {
  const auto raised = AddButton(root, "raised");
  const auto later = AddButton(root, "later");
  Click();
  raised->GetNode().Add<Canvas>(5);
  Click();
  raised->GetNode().Add<CanvasGroup>()->SetBlocksRaycasts(false);
  // Both buttons cover the centre. The later sibling wins at first, then the raised canvas, and
  // once that one lets taps through the later button is hit again. Its handler destroys it in the
  // middle of its own click, so the fourth click finds nothing and adds no event.
  later->Own(later->OnClick().Subscribe([&] { later->GetNode().DestroyImmediate(); }));
  Click();
  Click();
  EXPECT_EQ(events, (Strings{"later", "raised", "later"}));
}

TEST_F(SceneTest, ASwipeTurnsThePageInsteadOfClicking) {
  Node& window = root.AddChild();
  window.SetSize({600, 400});
  Node& content = window.AddChild();
  content.Add<LinearLayout>(LinearLayout::Axis::Horizontal)->fitWidth = true;
  for (const char* name : {"first", "second"}) AddButton(content, name, {600, 400});
  const Ref<Pager> pager = window.Add<Pager>(content);

  // Two pages of 600 in a window of 600 leave one page to turn. The second swipe must not go past
  // the end, and neither may count as a click on the button it began on.
  for (int swipe = 0; swipe < 2; ++swipe) Swipe({-200, 0});
  Wait(1);
  EXPECT_EQ(pager->Offset(), 600);
  Click();
  EXPECT_EQ(events, Strings{"second"});
}

TEST_F(SceneTest, AListFadesOutAtTheEndsItGoesOnPastAndOnlyThere) {
  Node& window = root.AddChild();
  window.SetSize({400, 400});
  window.Add<RectMask>();
  const Ref<EdgeFade> fade = window.Add<EdgeFade>();
  Node& content = window.AddChild();
  content.SetSize({400, 1200});
  content.Add<Fill>();
  const Ref<ScrollView> scroll = window.Add<ScrollView>(content, ScrollView::Axis::Vertical);
  Step();
  const Viewport viewport;
  const Rect shown = viewport.ToPixels(window.WorldRect()), whole = viewport.ToPixels(content.WorldRect());

  // Content of 1200 in a window of 400 scrolls from 0 to 800, so the first and last cases are the
  // two ends.
  const struct {
    float offset;
    bool top, bottom;
  } cases[] = {{0, false, true}, {30, true, true}, {400, true, true}, {800, true, false}};
  for (const auto& [offset, top, bottom] : cases) {
    scroll->SetOffset(offset);
    Step();
    EXPECT_EQ(fade->Top() > 0, top) << offset;
    EXPECT_EQ(fade->Bottom() > 0, bottom) << offset;
    if (offset == 30) EXPECT_FLOAT_EQ(fade->Top(), 30) << "the fade grows with the way back";

    const DrawList& list = runtime.Paint(viewport);
    double area = 0;
    const auto alphaAt = [&](float y) {
      // Stays -1 when no vertex lies on that edge, which matches neither 0 nor 255, so a missing
      // cut fails too.
      int alpha = -1;
      for (const Vertex& vertex : list.vertices) {
        if (std::abs(vertex.position.y - y) < 0.1f && vertex.position.x == shown.min.x)
          alpha = vertex.color[3];
      }
      return alpha;
    };
    for (size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
      const Vec2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                 c = list.vertices[i + 2].position;
      // Half the cross product of two sides is the area of the triangle. A gap between pieces
      // makes the sum too small and an overlap too large.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // The cut pieces cover the content once, and its alpha falls to nothing at a fading edge.
    EXPECT_NEAR(area, whole.Width() * whole.Height(), 1) << offset;
    EXPECT_EQ(alphaAt(shown.min.y), top ? 0 : 255) << offset;
    EXPECT_EQ(alphaAt(shown.max.y), bottom ? 0 : 255) << offset;
  }
}

TEST_F(SceneTest, ASwitchOfLanguageRedrawsATextWhoseOnlyChangeIsItsDigits) {
  const Ref<Text> year = Plain::AddLabel(root, "2030", Rect::Around({}, {300, 80}), {.size = 40}, {});
  year->SetAutoWidth(300);
  Step(2);
  // Holding the texture keeps its address in use, so the texture compared with it later cannot be
  // a new one in the same place.
  const std::shared_ptr<Texture> latin = runtime.Paint({}).batches.back().texture;
  const float latinWidth = year->GetNode().Size().x;
  Stage::Get().TakeRedrawRequest();

  StringTables::Get().Select("fa");
  EXPECT_TRUE(Stage::Get().TakeRedrawRequest());
  Step();
  EXPECT_NE(runtime.Paint({}).batches.back().texture, latin);
  EXPECT_NE(year->GetNode().Size().x, latinWidth) << "the box follows the other digits";
}

TEST_F(SceneTest, TextWrapsThenShrinksAndSaysWhenThatIsNotEnough) {
  const auto fit = [&](std::string text) {
    return Plain::AddLabel(root, text, Rect::Around({}, {220, 110}), {.size = 40, .minSize = 28}, {})
        ->Metrics();
  };
  EXPECT_EQ(fit("Cat").fontSize, 40);
  // At a font size of 40 or less, a height above 80 means that the text took more than one line.
  EXPECT_GT(fit("Musical triangle").size.y, 80);
  EXPECT_TRUE(fit("میوه").rightToLeft);
  const TextMetrics tooLong = fit("Donaudampfschifffahrt");
  EXPECT_TRUE(tooLong.clipped);
  EXPECT_LE(tooLong.size.x, 220.01);
}

TEST_F(SceneTest, ALongWordBreaksBetweenSyllablesBeforeItShrinksPastReading) {
  const TextFormat format = BreakingWords({.size = 43, .lineHeight = 1.1f});
  const struct {
    const char *text, *language;
    bool hyphenated;
  } cases[] = {
      {"Atmosphäre", "de", true},  {"Photosynthesis", "en", true}, {"Необитаемый остров", "ru", true},
      {"Regenwolke", "fa", false}, {"Pole", "de", false},          {"Atmosphäre", "xx", false},
  };
  // The last three must stay whole: a word under a language whose patterns do not break it, one
  // short enough to fit, and one under an unknown language code.
  for (const auto& [text, language, hyphenated] : cases) {
    const TextMetrics fit = Rasterizer::Get().FitText(text, format, {220, 132}, language);
    EXPECT_EQ(fit.hyphenated, hyphenated) << text << " in " << language;
    if (hyphenated) EXPECT_FALSE(fit.clipped) << text << " at " << fit.fontSize;
    // What was measured is what is drawn: the bitmap holds the block, not one overlong line.
    const Bitmap drawn = Rasterizer::Get().DrawText(text, format, fit, {}, {}, 1);
    // The margin is 0.3 * 43, about 13 pixels beyond the box of 220.
    EXPECT_LT(drawn.width, 220 + 0.3 * format.size) << text;
  }
}

TEST_F(SceneTest, SyllablePatternsGoWithTheirLanguageAndComeBackWithItsNextWord) {
  Syllables syllables;
  // Words the game's data lacks, which only the patterns break.
  const std::string russian = syllables.Mark("Необыкновенный", "ru");
  EXPECT_NE(russian.find("\u00ad"), std::string::npos);
  EXPECT_NE(syllables.Mark("Photosynthesis", "en"), "Photosynthesis");
  EXPECT_THAT(syllables.Languages(), testing::ElementsAre("en", "ru"));

  // Keeping a language does not load it: "de" was never used, so it is missing from the list.
  // Russian is dropped, and the next Russian word brings it back with the same breaks.
  syllables.Keep({"en", "de"});
  EXPECT_THAT(syllables.Languages(), testing::ElementsAre("en"));
  EXPECT_EQ(syllables.Mark("Необыкновенный", "ru"), russian);
  EXPECT_THAT(syllables.Languages(), testing::ElementsAre("en", "ru"));
}

TEST_F(SceneTest, ALongSmallTextIsDrawnFromEndToEnd) {
  const std::string text(60, 'H');
  const TextFormat format{.size = 24};
  Rasterizer& rasterizer = Rasterizer::Get();
  const Bitmap bitmap =
      rasterizer.DrawText(text, format, rasterizer.FitText(text, format, {2000, 50}), {}, {}, 0.5f);
  // Start of the middle row, which crosses the stems of the letters. At half scale the font size
  // is 12 pixels, so a stretch of 12 at either end must hold some ink; fewer than 12 clear texels
  // shows that it does.
  const auto middleRow = bitmap.Pixels().begin() + bitmap.height / 2 * bitmap.width;
  for (const int left : {0, bitmap.width - 12})
    EXPECT_LT(std::count(middleRow + left, middleRow + left + 12, 0u), 12);
}

TEST_F(SceneTest, AStillStageAsksForNoRedraw) {
  Node& node = AddButton(root, "button")->GetNode();
  root.Add<LinearLayout>(LinearLayout::Axis::Vertical);
  Step(2);
  Stage::Get().TakeRedrawRequest();
  Step(5);
  EXPECT_FALSE(Stage::Get().TakeRedrawRequest());
  node.SetRotation(1);
  EXPECT_TRUE(Stage::Get().TakeRedrawRequest());
}

TEST_F(SceneTest, APictureKeptReadyIsShownWithoutBeingRasterisedThen) {
  ArtPrimer& primer = ArtPrimer::Get();
  const Sprite coin = Sprite::Art("coin_timer/silver"), glow = Sprite::Art("effects/glow");
  // Not square, so that the picture is fitted into it as it is drawn.
  const Vec2 box{96, 120};
  // The hold is what keeps the picture ready, so it has to live until the coin is shown below.
  const ArtPrimer::Hold keep = primer.Keep(coin, box);
  ArtPrimer::Hold dropped = primer.Keep(glow, box);
  primer.Prime(painter);
  EXPECT_EQ(primer.Waiting(), 2u) << "the scale is known once a frame has been painted";

  Paint();
  // The paint above made the scale known, so this call can rasterise the first picture, the coin.
  // The glow still waits, and dropping its hold takes it off the list.
  primer.Prime(painter);
  EXPECT_EQ(primer.Waiting(), 1u) << "one at a time";
  dropped.reset();
  EXPECT_EQ(primer.Waiting(), 0u);

  const auto show = [&](const Sprite& sprite) {
    Node& node = root.AddChild("Picture");
    node.SetSize(box);
    node.Add<Image>(sprite);
    Step();
    return Paint();
  };
  EXPECT_FALSE(show(coin));
  EXPECT_TRUE(show(glow)) << "what was let go is rasterised when it is shown";
}

// A glow lit at a signal and a burst of sparkles have their pictures rasterised ahead.
TEST_F(SceneTest, ArtThatShowsAllAtOnceIsReadyBeforeIt) {
  Node& glow = root.AddChild("Glow");
  glow.SetSize({96, 96});
  const Ref<Image> light = glow.Add<Image>(Sprite::Art("effects/glow"));
  light->SetEnabled(false);
  light->KeepReady();
  const Ref<ParticleSystem> sparkles =
      root.AddChild("Sparkles")
          .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Art("effects/sparkle"), .size = {26, 58}});
  Step();
  Paint();
  // One picture is rasterised per call, so the glow and the sparkle take two. The particle system
  // asks for its own picture; the disabled image had to be told to with KeepReady.
  for (int frame = 0; frame < 2; ++frame) ArtPrimer::Get().Prime(painter);
  EXPECT_EQ(ArtPrimer::Get().Waiting(), 0u);

  light->SetEnabled(true);
  sparkles->Emit(5);
  Step();
  EXPECT_FALSE(Paint());
}

// A slow motion posed on every few shared ticks lands only on those ticks, so that it draws in frames
// that the other slow motions draw in anyway.
TEST(SlowMotionTest, OneThatPosesLessOftenLandsOnTheSharedTicks) {
  for (const int every : {2, 3}) {
    int64_t shared = -1, sparse = -1;
    int due = 0;
    for (int frame = 0; frame < 600; ++frame) {
      const double now = 100 + frame / 60.0;
      // Asked before the `continue`, so that the shared ticks are followed in frames where the
      // sparse motion is not due as well.
      const bool sharedDue = Stage::IsSlowMotionTick(now, shared);
      if (!Stage::IsSlowMotionTick(now, sparse, every)) continue;
      ++due;
      EXPECT_TRUE(sharedDue) << "every " << every << ", frame " << frame;
    }
    // 600 frames at 60 a second last 10 seconds; the tolerance of 1 allows for a tick at either
    // end.
    EXPECT_NEAR(due, 10 * Stage::SlowMotionRate / static_cast<float>(every), 1) << "every " << every;
  }
}

TEST_F(SceneTest, QuitFollowsOneFocusLoss) {
  DisposableBag bag;
  bag += Application::OnFocusChanged().Subscribe(
      [&](bool focused) { events.push_back(focused ? "gain" : "loss"); });
  bag += Application::OnQuit().Subscribe([&] { events.push_back("quit"); });
  runtime.SetFocus(true);
  runtime.Quit();
  runtime.Quit();
  // No "gain" is expected, as setting a focus that is already held reports nothing. Quit reports
  // the loss before the quit, and the second call adds neither.
  EXPECT_EQ(events, (Strings{"loss", "quit"}));
}

}  // namespace
}  // namespace Lexora
