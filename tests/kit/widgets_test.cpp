/*
 * Builds widgets under one test root, lets frames or seconds pass and checks what is then on
 * screen. Two tests switch the interface language and mirror the tree, which must be undone in
 * full when the language goes back. Where a widget is animated, the waits are chosen to fall
 * between two changes.
 */
#include "engine/assets/string_tables.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rig_player.h"
#include "kit/animation/sequence_players.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/widgets/decorations.h"
#include "kit/widgets/progress_bars.h"
#include "kit/widgets/screen_widgets.h"
#include "kit/widgets/touch_widgets.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  Node& root = Stage::Get().CreatePersistentRoot("Test");
};

TEST_F(WidgetsTest, ALineStartsAtTheRightInARightToLeftInterfaceWhateverItsLetters) {
  const struct {
    TextAlign align, fromTheRight;
  } cases[] = {{TextAlign::Start, TextAlign::Right},
               {TextAlign::End, TextAlign::Left},
               {TextAlign::Left, TextAlign::Right},
               {TextAlign::Center, TextAlign::Center}};
  for (const auto& [align, fromTheRight] : cases) {
    // The text holds Latin letters and digits, so the side can come only from the interface
    // language.
    const Ref<Text> time = root.AddChild().Add<Text>("13d 23h", TextFormat{.align = align});
    StringTables::Get().Select("fa");
    Kit::ReadInInterfaceDirection(root);
    EXPECT_EQ(time->Format().align, fromTheRight);
    StringTables::Get().Select("en");
    Kit::ReadInInterfaceDirection(root);
    EXPECT_EQ(time->Format().align, align) << "and back as it was";
  }
}

// Bars fill from the reading side; one that keeps its direction reads like a number line.
TEST_F(WidgetsTest, BarsFillFromTheRightInARightToLeftInterface) {
  Ref<Slider> bar, scale;
  Kit::ProgressSlider({200, 20}, &bar).Into(root);
  // The mark sits on the box around the slider and covers what is inside it.
  Kit::Box({200, 20}, Kit::ProgressSlider({200, 20}, &scale)).With<Kit::KeepsDirection>().Into(root);
  Ref<Image> picture;
  Kit::Picture(Sprite(Plate::Flat(Color::White(), 4)), {100, 10}, &picture)
      .With<Kit::FillsFromReadingSide>()
      .Into(root);
  // The filled part as anchors across the bar: a value of 0.25 is 0 to 0.25 when read from the
  // left, and 0.75 to 1 from the right.
  const auto filled = [](const Ref<Slider>& slider) {
    const Ref<Node> fill = slider->GetNode().Find("Fill");
    return std::pair(fill->AnchorMin().x, fill->AnchorMax().x);
  };
  bar->SetValue(0.25f);
  scale->SetValue(0.25f);

  StringTables::Get().Select("fa");
  Kit::ReadInInterfaceDirection(root);
  EXPECT_EQ(filled(bar), std::pair(0.75f, 1.f));
  // Set while mirrored, this value is kept when the bar turns back: 0.5 to 1 becomes 0 to 0.5.
  bar->SetValue(0.5f);
  EXPECT_EQ(filled(bar), std::pair(0.5f, 1.f));
  EXPECT_EQ(filled(scale), std::pair(0.f, 0.25f));
  EXPECT_EQ(picture->GetNode().Scale().x, -1);

  StringTables::Get().Select("en");
  Kit::ReadInInterfaceDirection(root);
  EXPECT_EQ(filled(bar), std::pair(0.f, 0.5f));
  EXPECT_EQ(picture->GetNode().Scale().x, 1);
}

TEST_F(WidgetsTest, APageWithoutADotIsSkipped) {
  Ref<Pager> pager;
  Kit::Pages({100, 100}, {Kit::Widget(), Kit::Widget(), Kit::Widget()}, &pager).Into(root);
  // Three pages but two dots, so page index 2 has none. White is the idle colour and black the
  // current one.
  const std::vector dots{root.AddChild().Add<Image>(), root.AddChild().Add<Image>()};
  root.Add<DotsScrollPagination>(DotsScrollPagination::Controls{dots, Color::White(), Color::Black(), pager});
  Step();
  EXPECT_EQ(dots[0]->GetColor(), Color::Black());
  pager->ChangePage(2);
  for (const Ref<Image>& dot : dots) EXPECT_EQ(dot->GetColor(), Color::White());
}

TEST_F(WidgetsTest, DotsCountUpAtEitherEndOfAText) {
  // The first string is the text as given, the rest are what follows: one to three dots, then one
  // again. A text without dots does not change.
  for (const Strings& steps : {Strings{"Wait...", "Wait.", "Wait..", "Wait...", "Wait."},
                               Strings{"...go", ".go", "..go"}, Strings{"Done", "Done"}}) {
    const Ref<Text> label = root.AddChild().Add<Text>(steps[0]);
    const auto animation = root.Add<TextDotsAnimation>(label);
    animation->StartAnimation();
    // The checks fall at 0.1, 0.5, 0.9 and 1.3 s, away from the moments of change.
    Wait(0.1);
    for (size_t i = 1; i < steps.size(); ++i, Wait(0.4)) EXPECT_EQ(label->GetText(), steps[i]);
    animation->StopAnimation();
    EXPECT_EQ(label->GetText(), steps[0]);
  }
}

TEST_F(WidgetsTest, ASpriteSheetRestartsCleanlyAndHidesAtItsEnd) {
  const std::vector frames{Sprite::Art("icons/coin"), Sprite::Art("icons/star")};
  const Ref<Image> image = root.Add<Image>();
  const auto sheet = root.Add<SpriteSheetAnimation>(SpriteSheetAnimation::Settings{image, frames, 0.5f});
  sheet->Play();
  Wait(0.7);
  EXPECT_EQ(image->GetSprite(), frames[1]);
  // Restarted at 0.7 s, in the second frame. If the first run went on, it would end at 1.0 s,
  // before the check 0.4 s from here.
  sheet->Play();
  Wait(0.4);
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->GetSprite(), frames[0]);
  // This leads 1.1 s into the second run, past its two frames of 0.5 s.
  Wait(0.7);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(WidgetsTest, ASkeletalSequenceSkipsEmptyNamesAndLoopsItsLast) {
  const Ref<RigPlayer> rig = root.AddChild().Add<RigPlayer>("book");
  const auto player =
      root.Add<SkeletalSequencePlayer>(SkeletalSequencePlayer::Settings{rig, "Open", {"", "Idle"}, true});
  Step(2);
  EXPECT_EQ(rig->CurrentAnimation(), "Open");
  // Two lengths of Idle past the end of Open, so Idle must have started over to be still playing.
  Wait(rig->DurationOf("Open") + 2 * rig->DurationOf("Idle"));
  EXPECT_EQ(rig->CurrentAnimation(), "Idle");
  player->Stop();
  EXPECT_EQ(rig->CurrentAnimation(), "");
}

// A window that shows only slow motion steps it on its ticks: the sway moves the book on every other
// frame, and nothing of it asks for the frames between; a tween does.
TEST_F(WidgetsTest, AnIdleSwayIsSlowMotionAndATweenIsNot) {
  const Ref<RigPlayer> rig = root.AddChild().Add<RigPlayer>("book");
  rig->SetAnimation("Idle", true);
  Node& book = rig->Bone("book");
  Wait(1);
  // Drops what was noted while the rig was set up, since taking the flag also clears it.
  Stage::Get().TakeFastChange();
  int moves = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec2 before = book.AnchoredPosition();
    Step();
    moves += book.AnchoredPosition() != before;
    EXPECT_FALSE(Stage::Get().TakeFastChange()) << "frame " << frame;
  }
  // Half of 60 frames, give or take one for where the first move falls.
  EXPECT_NEAR(moves, 30, 1);
  Tweens::LocalMove(root.AddChild(), Vec2(100, 0), 1);
  Step();
  EXPECT_TRUE(Stage::Get().TakeFastChange());
}

TEST_F(WidgetsTest, ATiledImageScrollsOnlyWhileEnabled) {
  const Ref<Image> image = root.Add<Image>();
  const auto tiling = root.Add<SpriteTiliing>(image, 2.f);
  Wait(12.5);
  EXPECT_NEAR(image->TileOffset().y, 0.5, 0.01);
  tiling->SetEnabled(false);
  Wait(1);
  // Disabling sets the offset back to zero and does not leave it where it was.
  EXPECT_EQ(image->TileOffset(), Vec2());
}

TEST_F(WidgetsTest, ReadOutsFollowWhatTheyMeasure) {
  Node& sprite = root.AddChild();
  const auto bar = root.Add<SpriteProgressBar>(sprite, 200.f);
  const Ref<Slider> slider = root.AddChild().Add<Slider>(root.AddChild());
  const Ref<Text> value = root.AddChild().Add<Text>(""), rate = root.AddChild().Add<Text>("");
  value->GetNode().Add<SliderTextUpdater>(slider);
  root.Add<FPSMeterUIView>(rate);
  Step(2);
  bar->SetValue(0.25f);
  slider->SetValue(0.5f);
  Wait(0.3);
  EXPECT_EQ(sprite.Size().x, 50);
  EXPECT_EQ(value->GetText(), "0.5");
  EXPECT_EQ(rate->GetText(), "FPS: 60.0\nAvg FPS: 60.0");
}

}  // namespace
}  // namespace Lexora
