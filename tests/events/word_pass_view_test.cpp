#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "events/word_pass/word_pass.h"
#include "events/word_pass/word_pass_view.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "support/home_test.h"
#include "tutorials/tutorial_view.h"

namespace Lexora::LiveOps {
namespace {

// A player at level 16 for whom only the pass runs: a new season opens its view at once.
class WordPassViewTest : public HomeTest {
 protected:
  WordPassViewTest() {
    Prefs().SetInt("CompletedLevelCount", 15);
    Prefs().SetInt("TutorialProgressWordPass", 1);
    Prefs().DeleteKey("LiveOpsWordPass");
  }
  void OnlyThePass(const std::map<std::string, std::string>& more = {}) {
    std::map<std::string, std::string> remote = more;
    remote["LiveOps"] = OnlyLiveOps({{"WordPass", 10}});
    SetRemote(remote);
  }
  WordPass& Pass() const { return *Get<ILiveOpsService>().GetLiveOps<WordPass>(); }
  WordPassView& OpenView() {
    Start();
    EXPECT_TRUE(WaitForView("WordPassView"));
    game->Wait(0.5);
    for (const Ref<UIView>& view : Get<IUIService>().OpenViews()) {
      if (const Ref<WordPassView> pass = view.As<WordPassView>()) return *pass;
    }
    throw std::runtime_error("no word pass view");
  }
  static ScrollView& ListOf(WordPassView& view) { return *view.GetNode().GetInChildren<ScrollView>(); }
};

TEST_F(WordPassViewTest, TheBoxPanelShowsTheNextBoxAndHidesPastTheLastOne) {
  OnlyThePass();
  WordPassView& view = OpenView();
  const WordPassBottomPanel& panel = *view.BottomPanel();
  ASSERT_TRUE(panel.IsShown());
  EXPECT_EQ(panel.ShownLevel(), 4);
  EXPECT_TRUE(Shows("Next box"));

  // One flick to the end passes every box line at once.
  ListOf(view).SetNormalizedPosition({0, 0});
  game->Wait(1);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(Shows("Next box"));

  ListOf(view).SetNormalizedPosition({0, 1});
  game->Wait(1);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(panel.ShownLevel(), 4);

  // Opened on the last rung, past every box, it never shows.
  view.BottomPanel()->ShowLine(Pass().LevelCount() - 1);
  game->Wait(1);
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(WordPassViewTest, ALadderWithoutBoxesShowsNoBoxPanel) {
  const int levels = Assets::LoadSettings<WordPassSettings>("word_pass")->Rewards.Count();
  std::string rewards = "[";
  for (int i = 0; i < levels; ++i) {
    rewards += std::string(i ? "," : "") +
               R"({"Free":{"Type":"Coin","Amount":10},"Paid":{"Type":"Hint","Amount":1}})";
  }
  OnlyThePass({{"WordPass", R"({"Rewards":)" + rewards + "]}"}});
  WordPassView& view = OpenView();
  EXPECT_FALSE(view.BottomPanel()->IsShown());
  EXPECT_FALSE(Shows("Next box"));
  ListOf(view).SetNormalizedPosition({0, 0.5f});
  game->Wait(1);
  EXPECT_FALSE(view.BottomPanel()->IsShown());
}

TEST_F(WordPassViewTest, ALockedSlotGlowsAndSparklesAtFourTenths) {
  OnlyThePass();
  WordPassView& view = OpenView();
  const WordPassRewardSettings& settings = Pass().Settings().Rewards;
  struct Case {
    int line;
    bool paid;
    BackgroundState look;
    float share;
  };
  // Rung 0 is reached at once and claimable, rung 1 is being climbed, rung 5 is out of reach.
  for (const Case c : {Case{0, false, BackgroundState::Light, 1}, Case{5, false, BackgroundState::Dim, 0.4f},
                       Case{5, true, BackgroundState::Dim, 0.4f}}) {
    const WordPassRewardLine& line = *view.Lines().at(c.line);
    const WordPassRewardSlot& slot = c.paid ? *line.PaidSlot() : *line.FreeSlot();
    const auto& glows = c.paid ? settings.Glow.Paid : settings.Glow.Free;
    ASSERT_TRUE(slot.Glow()->GetNode().ActiveSelf()) << "line " << c.line;
    EXPECT_FLOAT_EQ(slot.Glow()->Alpha(), glows.at(c.look).a * c.share) << "line " << c.line;
    ASSERT_TRUE(slot.Particles()->GetNode().ActiveSelf()) << "line " << c.line;
    for (const Color& color : slot.Particles()->Settings().colors)
      EXPECT_FLOAT_EQ(color.a, c.share) << "line " << c.line;
  }
  // The rung being climbed neither sparkles nor dims.
  EXPECT_FALSE(view.Lines().at(1)->FreeSlot()->Particles()->GetNode().ActiveSelf());
}

// How strongly what lies within the node shows, at its most opaque graphic.
float SeenAlpha(const Ref<Node>& within) {
  float seen = 0;
  if (!within) return seen;
  for (const VisibleGraphic& item : CollectVisible()) {
    if (item.graphic->GetNode().IsWithin(*within)) seen = std::max(seen, item.alpha * item.graphic->Alpha());
  }
  return seen;
}

// The guide's pointer is the pass's: closed under it, the pass takes the hand and its caption along as it
// fades, and the tutorial ends without its card coming back.
TEST_F(WordPassViewTest, ClosedUnderItsGuideThePassTakesThePointerAlong) {
  Prefs().DeleteKey("TutorialProgressWordPass");
  OnlyThePass();
  Start();
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  for (int page = 0; page < 3; ++page) Tap("Next");
  ASSERT_TRUE(game->WaitUntil([&] { return Shows("Claim your first reward"); }));
  game->Wait(0.5);
  Ref<UIView> pass, tutorial;
  for (const Ref<UIView>& view : Get<IUIService>().OpenViews()) {
    if (view.As<WordPassView>()) pass = view;
    if (view.As<TutorialUIView>()) tutorial = view;
  }
  ASSERT_TRUE(pass && tutorial);
  const Ref<Node> guide = Stage::Get().Root().Find("Guide");
  ASSERT_GT(SeenAlpha(guide), 0.9f);

  Tap("Close");
  for (int frame = 0; frame < 60; ++frame) {
    const float passAlpha = pass ? pass->GetNode().Get<CanvasGroup>()->Alpha() : 0;
    EXPECT_LE(SeenAlpha(guide), passAlpha + 0.01f) << "frame " << frame;
    EXPECT_EQ(SeenAlpha(tutorial ? Ref<Node>(&tutorial->GetNode()) : Ref<Node>()), 0) << "frame " << frame;
    game->Step();
  }
  EXPECT_FALSE(IsOpen("WordPassView") || IsOpen("TutorialUIView"));
  EXPECT_EQ(Prefs().GetInt("TutorialProgressWordPass"), 1);
}

}  // namespace
}  // namespace Lexora::LiveOps
