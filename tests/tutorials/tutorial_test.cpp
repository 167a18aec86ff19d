/*
 * Plays the guided start of the game as a user would: it opens levels and popup screens, taps
 * buttons, drags tiles, and then checks the board, the saved progress and the analytics calls. The
 * fixture puts a level setup into the shared settings and starts the level. A test then copies the
 * gestures of the hand on screen, or counts how the rows were arranged. Nearly everything hangs on
 * game time, so the waits belong to the scenarios, and a change to the timing of the hand or the
 * fades has to be matched here.
 */
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"
#include "framework/progress/progress_service.h"
#include "kit/kit.h"
#include "monetisation/api/i_ads_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/board_test.h"
#include "tutorials/api/tutorial_hand.h"
#include "tutorials/api/tutorial_widgets.h"
#include "tutorials/first_play_demos.h"
#include "tutorials/first_play_tutorial.h"
#include "tutorials/tutorial_settings.h"

namespace Lexora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TutorialTest : public BoardTest {
 protected:
  static constexpr TutorialLevelSetup HintIntro{.MinCategoryCount = 1, .ShowHintIntro = true};

  // Starts a level anew with this guidance, and waits until the hand is due.
  void Guide(int number, TutorialLevelSetup setup) {
    // Later calls within one test reuse the running game and its services, so wallet, progress and
    // board state carry over from one call to the next.
    if (!game->IsStarted()) OpenLevel(number);
    // Replaces the whole list with as many copies as the level number, because the started index
    // is number - 1 and needs an entry. Guide(2, ...) fills indices 0 and 1 and starts index 1;
    // levels from index 2 on have no setup.
    Get<TutorialSettings>().LevelSetups.assign(number, setup);
    Get<ILevelExecutionCoreSystem>().StartLevel(number - 1);
    game->Wait(1.6);
  }

  // An inactive hand may still be in the tree, so it is passed over. The empty reference returned
  // when none is showing tests as false.
  static Ref<TutorialHand> ShownHand() {
    for (const auto& hand : Stage::Get().Root().GetAllInChildren<TutorialHand>()) {
      if (hand->IsActiveAndEnabled()) return hand;
    }
    return {};
  }

  // Watches the hand's next gesture and copies it.
  void FollowHand() {
    ASSERT_TRUE(game->WaitUntil([] { return static_cast<bool>(ShownHand()); }));
    // The start must be read before the wait, since the hand moves on. Where it stands 1.3 seconds
    // later is taken as the end of the drag.
    const Vec2 from = game->ToPixel(ShownHand()->GetNode().Position());
    game->Wait(1.3);
    game->Drag(from, game->ToPixel(ShownHand()->GetNode().Position()));
    // The player's own move has to hide the hand at once, without any further frame being awaited
    // here.
    EXPECT_FALSE(ShownHand());
    game->Wait(1.4);
  }

  // How many tiles of each row, from the bottom, go with its first.
  std::vector<int> RowKin() const {
    std::vector<int> counts;
    for (const auto& row : game->Board().rows) {
      // The first tile counts itself, so a row with parents A, A, B, A gives 3 and no count is
      // below 1. Rows must not be empty.
      counts.push_back(static_cast<int>(std::ranges::count(row, row[0].parent, &BoardTile::parent)));
    }
    return counts;
  }

  // Other analytics events may fall between the tutorial's own. Dropping them while keeping the
  // order lets the tests compare complete sequences.
  Strings TutorialEvents() {
    Strings events = TakeCalls("product_analytics");
    std::erase_if(events, [](const std::string& event) { return event.find("Tutorial_") == event.npos; });
    return events;
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughTheFirstLevelAndMeetsTheHint) {
  // From this stored value the paged screen comes up at start. The test follows the same key to 1
  // after the last page and to 2 after the first level is won.
  Prefs().SetInt("TutorialProgress", -4);
  Start();
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  for (int page = 0; page < 3; ++page) {
    // Long enough for the demo to start over.
    game->Wait(8);
    // Close must stay out of reach here, unlike in the feature tutorial further down, which can be
    // skipped.
    EXPECT_FALSE(game->FindTappable("Close"));
    Tap("Next");
  }
  // Three taps give four events: one when the screen opens and one for each tap. The last tap
  // reports "complete" in place of "start".
  EXPECT_THAT(TutorialEvents(),
              ElementsAre(HasSubstr(R"("Tutorial_FirstPlay":{"Step_0":"start"}})"),
                          HasSubstr(R"({"Step_1":"start"})"), HasSubstr(R"({"Step_2":"start"})"),
                          HasSubstr(R"({"Step_3":"complete"})")));
  EXPECT_EQ(Prefs().GetInt("TutorialProgress"), 1);
  ASSERT_TRUE(WaitForView("TutorialUIView", false));

  FollowHand();
  FollowHand();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  EXPECT_EQ(Prefs().GetInt("TutorialProgress"), 2);

  Tap("Continue");
  game->Wait(4);
  EXPECT_EQ(game->Board().level, "2");
  // On the second level the hint introduction blocks the board and keeps the Lens button from
  // being tapped. Tapping Hint has to undo both.
  EXPECT_TRUE(game->Board().blocked && ShownHand());
  EXPECT_FALSE(game->FindTappable("Lens"));
  Tap("Hint");
  EXPECT_FALSE(game->Board().blocked || ShownHand());
  EXPECT_TRUE(game->FindTappable("Lens"));
}

TEST_F(TutorialTest, TheGatheredRowLeavesTogetherWithItsPanel) {
  Prefs().SetInt("TutorialProgress", -4);
  Start();
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  Tap("Next");
  const auto demos = Stage::Get().Root().GetAllInChildren<Tutorial2>();
  ASSERT_EQ(demos.size(), 1u);
  // GetOrAdd lets the same reading serve parts that carry no CanvasGroup yet.
  const auto alpha = [](const Ref<Component>& part) {
    return part->GetNode().GetOrAdd<CanvasGroup>()->Alpha();
  };
  const Ref<Component> panel = demos[0]->GetNode().GetAllInChildren<CategoryPanel>().at(0);
  std::vector<Ref<Component>> row;
  for (const auto& tile : demos[0]->GetNode().GetAllInChildren<DraggableWidget>()) {
    const Strings newRow{"Ship", "Car", "Plane", "Metro"};
    if (std::ranges::find(newRow, tile->Id()) != newRow.end()) row.push_back(tile);
  }
  ASSERT_EQ(row.size(), 4u);

  // The order of waits finds the moment of the fade: first the panel is fully shown, then two
  // seconds pass with the row still opaque, then the panel starts to fade, and 0.12 seconds later
  // both are caught half way.
  ASSERT_TRUE(game->WaitUntil([&] { return alpha(panel) > 0.999f; }));
  game->Wait(2);
  for (const auto& tile : row) EXPECT_FLOAT_EQ(alpha(tile), 1);
  ASSERT_TRUE(game->WaitUntil([&] { return alpha(panel) < 0.999f; }));
  game->Wait(0.12);
  for (const auto& tile : row) {
    EXPECT_NEAR(alpha(tile), alpha(panel), 0.05f);
    // Without these bounds the comparison above would also pass if tile and panel were both fully
    // visible or both gone.
    EXPECT_GT(alpha(tile), 0.2f);
    EXPECT_LT(alpha(tile), 0.8f);
  }
}

TEST_F(TutorialTest, TheHandAloneSolvesABoardWithACollapse) {
  Guide(4, {.MinCategoryCount = 5});
  // The limit of 30 moves ends the test with a failure, not an endless loop, should the hand's
  // gestures stop leading to a win.
  for (int moves = 0; moves < 30 && !game->Board().IsWon(); ++moves) {
    FollowHand();
    game->WaitForBoard();
  }
  EXPECT_TRUE(game->Board().IsWon());
}

TEST_F(TutorialTest, OnlyAFreshBoardIsArranged) {
  Guide(2, {.RowsOf3 = 2, .RowsOf2 = 1, .MinCategoryCount = 2});
  // The first three rows answer to the two rows of 3 and the one row of 2. The third may hold more
  // kin than asked for, and the fourth is free as long as it isn't four of a kind.
  EXPECT_THAT(RowKin(), ElementsAre(3, 3, testing::Ge(2), testing::Lt(4)));
  ExpectTilesInPlace();

  // One swap makes the board a played one, so the same setup applied again must leave its rows
  // alone.
  Swap(Row(0)[0], Row(1)[0]);
  const auto played = game->Board().rows;
  Guide(2, {.RowsOf3 = 2, .RowsOf2 = 1, .MinCategoryCount = 2});
  EXPECT_EQ(game->Board().rows, played);
}

TEST_F(TutorialTest, ArrangingCopesWithMoreRowsThanTheLevelOffers) {
  constexpr int Huge = std::numeric_limits<int>::max();
  int number = 0;
  // Adding the two largest ints would overflow, and -1 is a negative count. Each case moves on to
  // another level, because a board already played isn't arranged again.
  for (const auto [rowsOf3, rowsOf2] : {std::pair(3, 0), {Huge, Huge}, {4, 1}, {-1, Huge}}) {
    Guide(++number, {rowsOf3, rowsOf2, 1});
    EXPECT_THAT(RowKin(), testing::Each(testing::Lt(4))) << number;
    ExpectTilesInPlace();
  }
}

TEST_F(TutorialTest, WithoutAUsableHintTheHandShowsADragAndBlocksNothing) {
  // The button is still locked on the first level.
  Guide(1, HintIntro);
  EXPECT_TRUE(!game->Board().blocked && ShownHand());

  IResourcesService& wallet = Get<IResourcesService>();
  // Takes the whole balance, so that the second level starts with no hint to introduce.
  wallet.Subtract(ResourceType::Hints, wallet.GetAmount(ResourceType::Hints), "Use",
                  ResourceAcquireType::Free);
  Guide(2, HintIntro);
  EXPECT_TRUE(!game->Board().blocked && ShownHand());

  // Taken away while the introduction waits for it, as from the debug panel.
  wallet.Add(ResourceType::Hints, 1, "Debug", ResourceAcquireType::Free);
  Guide(2, HintIntro);
  ASSERT_TRUE(game->Board().blocked);
  wallet.Subtract(ResourceType::Hints, 1, "Debug", ResourceAcquireType::Free);
  // Nothing is tapped here: the introduction itself has to release the board and give way to the
  // drag once its hint is gone.
  game->Wait(1.6);
  EXPECT_TRUE(!game->Board().blocked && ShownHand());
}

TEST_F(TutorialTest, TheGuidanceEndsWithItsLevel) {
  Guide(2, HintIntro);
  auto& execution = Get<ILevelExecutionCoreSystem>();
  // Before, during and after the wait for the hand.
  for (const double seconds : {0.2, 1.0, 2.0, 1.0}) {
    execution.RestartLevel(false);
    game->Wait(seconds);
  }
  // Index 4 lies beyond the two setups that Guide(2, ...) assigned, so this level has no guidance.
  // The three seconds after it give waits left over from the restarts time to show themselves.
  execution.StartLevel(4);
  game->Wait(3);
  EXPECT_FALSE(game->Board().blocked || ShownHand());
  EXPECT_TRUE(game->FindTappable("Lens"));

  const int progress = Prefs().GetInt("TutorialProgress");
  // A move on an unguided level must not advance the tutorial.
  game->PlayToStep(1);
  EXPECT_EQ(Prefs().GetInt("TutorialProgress"), progress);
}

TEST_F(TutorialTest, PrestigeArrangesButShowsNoHand) {
  // Opening the level first makes the services available for setting the flag, and Guide then
  // starts the level anew with the flag in place.
  OpenLevel(2);
  Get<IProgressService>().SetBool("IsPrestige", true);
  Guide(2, {.RowsOf3 = 1, .MinCategoryCount = 1, .ShowHintIntro = true});
  EXPECT_EQ(RowKin()[0], 3);
  EXPECT_FALSE(game->Board().blocked || ShownHand());
}

TEST_F(TutorialTest, SkippingMarksAFeatureTutorialAsSeenAndGivesTheBannerBack) {
  OpenLevel(25);
  const auto model = std::make_shared<TutorialUIViewModel>("Feature", true);
  // The task is not awaited, since the view stays open until Close is tapped below.
  Get<IUIService>().OpenViewAsync(&BuildFirstPlayTutorial, model).Forget();
  EXPECT_FALSE(Get<IAdsService>().ShowBanner(false));
  Tap("Close");
  EXPECT_TRUE(WaitForView("TutorialUIView", false));
  // The model's name is appended to the key, which keeps this progress apart from that of the
  // first-play tutorial.
  EXPECT_EQ(Prefs().GetInt("TutorialProgressFeature"), 1);
  EXPECT_THAT(TutorialEvents(), ElementsAre(HasSubstr(R"("Step_0":"start")")));
  EXPECT_TRUE(Get<IAdsService>().ShowBanner(true));
}

// How much of the light below the popups' dims take together (each dim carries a Cover).
float DimStrength() {
  float through = 1;
  for (const VisibleGraphic& item : CollectVisible()) {
    // Layers multiply the light they let through: two dims of 0.5 leave 0.25 and so give 0.75.
    // With no Cover visible the result is 0.
    if (item.graphic->GetNode().Get<Cover>()) through *= 1 - item.alpha * item.graphic->Alpha();
  }
  return 1 - through;
}

// The timed coin's card follows the first-play screen: the board below stays dimmed between the two.
TEST_F(TutorialTest, TheDimStaysBetweenTwoCardsInARow) {
  Prefs().SetInt("CompletedLevelCount", 10);
  Prefs().SetInt("LanguageTutorialKey", 3);
  Start();
  Tap("Play");
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  for (int page = 0; page < 2; ++page) Tap("Next");
  game->Wait(1);
  // Measured after a second on the last page, so that a running fade doesn't lower the reference
  // value.
  const float dimmed = DimStrength();
  ASSERT_GT(dimmed, 0.3f);

  Tap("Next");
  // Looks at each of the 60 frames, because a gap of a single frame between the cards would
  // already be seen as a flash.
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_GT(DimStrength(), dimmed * 0.9f) << "frame " << frame;
    game->Step();
  }
  EXPECT_TRUE(Shows("Timed coin"));
  for (int page = 0; page < 2; ++page) Tap("Next");
  EXPECT_TRUE(game->WaitForBoard()) << "The dim that stayed lets the board be played";
}

TEST_F(TutorialTest, TheFrameSurroundsNodesAndColliders) {
  Node& frame = Stage::Get().Root().AddChild();
  TutorialRectController::Corners corners;
  for (Ref<Node>& corner : corners) corner = frame.AddChild();
  const auto controller = frame.Add<TutorialRectController>(corners, std::vector<Ref<ButtonControl>>());
  controller->Initialize();
  const auto expectFrame = [&](Rect rect) {
    // Corner 0 carries the rectangle's maximum and corner 2 its minimum. Summing both distances
    // makes one small limit hold for the two together.
    EXPECT_LT(Length(corners[0]->Position() - rect.max) + Length(corners[2]->Position() - rect.min), 0.01f);
  };

  const Node& target =
      Kit::Box({200, 100}).Pinned(Kit::Anchor::TopLeft, {30, -40}).Into(Stage::Get().Root()).GetNode();
  controller->SetTarget(target);
  expectFrame(target.WorldRect());
  controller->SetTarget(CircleCollider2D{.transform = {.origin = {300, 400}}, .radius = 50});
  // A radius of 50 around (300, 400) reaches from 250 to 350 across and from 350 to 450 up.
  expectFrame({{250, 350}, {350, 450}});
  // A plain Collider2D has no shape to measure and is refused.
  EXPECT_THROW(controller->SetTarget(Collider2D()), std::invalid_argument);
}

}  // namespace
}  // namespace Lexora
