/*
 * Drives the debug panels of the menu and of a level through the running game, by taps and typed
 * text or by calls to the panels' view models, and checks the effect in the preferences, the
 * services and the views on screen. The fixture prepares the stored progress and the Debug switch
 * before the game starts. Tests then open a panel or start a level first, since most of the
 * controls exist only there.
 */
#include "debug/api/core_debug_view_model.h"
#include "debug/api/menu_debug_view_model.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/progress/progress_keys.h"
#include "framework/system/game_start_settings.h"
#include "kit/views/i_ui_service.h"
#include "liveops/core/live_ops_debug_component.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/cloud/cloud_save_restore_view.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

// A player past the tutorials, before level 2, with the Debug switch on.
class DebugPanelsTest : public GameTest {
 protected:
  // Everything is stored before Start, so that the game already finds it there when it loads. One
  // completed level makes level 2 the next to play.
  void StartWithDebug(bool debug = true, const std::map<std::string, std::string>& records = {}) {
    SkipTutorials();
    for (const auto& [key, record] : records) Prefs().SetString(key, record);
    Prefs().SetInt("CompletedLevelCount", 1);
    Get<GameStartSettings>().Debug = debug;
    Start();
  }
  void StartLevel() {
    Tap("Play");
    ASSERT_TRUE(game->WaitForBoard());
  }
  void Type(const std::string& field, const std::string& text) {
    Tap(field);
    Input::Get().textTyped.OnNext(text);
    game->Step();
  }
  // The control of that name nearest the top of the open panel, for names that every block shares.
  void TapFirst(const std::string& name) {
    // Items that cannot be tapped are passed over, so a label of the same name does not stop the
    // search. Without a match the test fails here.
    for (const ScreenItem& item : game->Items()) {
      if (item.name == name && item.tappable) return game->Tap(item.Center());
    }
    FAIL() << "No " << name;
  }
  // Needs the menu's view model to exist, as the pointer is followed without a test. The same
  // holds for the level's panel below.
  MenuDebugUIViewModel& MenuPanel() const { return *Get<IUIService>().TryGetModel<MenuDebugUIViewModel>(); }
  CoreDebugUIViewModel& LevelPanel() const { return *Get<IUIService>().TryGetModel<CoreDebugUIViewModel>(); }
  static int Coins() { return Prefs().GetInt("Resource_Coins"); }
};

TEST_F(DebugPanelsTest, APlayerWithoutTheSwitchSeesNoPanelAndAClosedPanelLeavesTheBoardFree) {
  StartWithDebug(false);
  EXPECT_FALSE(IsOpen("MenuDebugUIView"));
  StartLevel();
  EXPECT_FALSE(IsOpen("CoreDebugUIView"));
  // Ends the first session, so that the second one starts with the switch on.
  Quit();

  StartWithDebug();
  EXPECT_TRUE(IsOpen("MenuDebugUIView"));
  EXPECT_FALSE(Shows("Replay live-ops animations"));
  StartLevel();
  EXPECT_TRUE(IsOpen("CoreDebugUIView"));
  // The view counts as open even while its panel is folded away, so the board is checked
  // separately, and then by a move that has to succeed.
  EXPECT_FALSE(game->IsBoardCovered());
  EXPECT_TRUE(game->PlayMove());
  Tap("OpenDebug");
  EXPECT_TRUE(Shows("Level debug"));
  Tap("Close");
  EXPECT_FALSE(Shows("Level debug"));
  EXPECT_FALSE(game->IsBoardCovered());
}

TEST_F(DebugPanelsTest, TheMenuPanelStartsTheLevelOfANumberFromOneAndIgnoresTheRest) {
  StartWithDebug();
  Tap("OpenDebug");
  for (const char* refused : {"0", "-3", "abc", ""}) {
    Tap("LevelNumber");
    // Typing adds to what the field holds, so it is emptied first. Four presses are enough for up
    // to four characters, and the longest text typed here has three.
    for (int i = 0; i < 4; ++i) Input::Get().backspacePressed.OnNext();
    Type("LevelNumber", refused);
    Tap("StartLevel");
    // Gives a wrongly accepted number time to leave the menu before the checks.
    game->Wait(0.5);
    EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 1) << refused;
    EXPECT_TRUE(IsOpen("StartMenuUIView")) << refused;
  }
  Tap("LevelNumber");
  for (int i = 0; i < 4; ++i) Input::Get().backspacePressed.OnNext();
  Type("LevelNumber", "5");
  Tap("StartLevel");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(game->Board().level, "5");
}

TEST_F(DebugPanelsTest, TheMadeUpSnapshotRestoresIntsThatTheGameCanRead) {
  StartWithDebug();
  MenuPanel().ShowCloudSaveRestore(&BuildCloudSaveRestorePopup);
  Tap("Accept");
  game->Wait(3);
  EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 99);
  EXPECT_EQ(Coins(), 9999);
  // Read as a string, unlike the two numbers above, so the restore has to store each record in the
  // kind its reader asks for.
  EXPECT_EQ(Prefs().GetString("VisualProgress"), "100");
}

TEST_F(DebugPanelsTest, TheMenuPanelsCheatsReachTheServices) {
  StartWithDebug();
  Tap("OpenDebug");
  // Asks the service anew at each call, so the later reading includes the hints that the tap has
  // added.
  const auto hints = [&] {
    return Get<IResourcesService>().GetResourceData(ResourceType::Hints).Amount().Value();
  };
  const int before = hints();
  Tap("AddHints");
  EXPECT_EQ(hints(), before + 10);

  Tap("SkipAds");
  EXPECT_TRUE(Get<GameStartSettings>().SkipInters);
  // Down to the bottom of the page, where the pointer is.
  Input::Get().PushWheel(-40);
  // Lets the page come to rest, so that the next tap finds the field where it is shown.
  game->Wait(1);

  Type("CampaignInput", "spring");
  Tap("SetCampaign");
  EXPECT_TRUE(Shows("Campaign: spring"));

  EXPECT_TRUE(Shows("Signals: [batched = 0] [layered = 0]"));
  MenuPanel().CopyPlayerInfoToClipboard();
  const Strings copied = TakeCalls("clipboard");
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_NE(copied[0].find("DeviceId: local-device"), std::string::npos) << copied[0];
  EXPECT_NE(copied[0].find("UUID: "), std::string::npos);
}

TEST_F(DebugPanelsTest, ARecordChangedOnTheLiveOpsPageTakesEffectWhenThePanelCloses) {
  // The record starts with State 0, so the 1 found below can only come from the panel.
  StartWithDebug(true, {{"LiveOpsDailyReward", R"({"State":0})"}});
  Tap("OpenDebug");
  Tap("TabLiveOps");
  EXPECT_TRUE(Shows("DailyReward"));
  TapFirst("State");
  TapFirst("Apply");
  EXPECT_NE(Prefs().GetString("LiveOpsDailyReward").find("\"State\":1"), std::string::npos);
  // Apply has already written the record, but the reward's view must hold back until the panel is
  // closed.
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  Tap("Close");
  EXPECT_TRUE(WaitForView("DailyRewardView"));
}

// Every block's row names (the record's fields, its switches and steppers) stand in their letter size.
TEST_F(DebugPanelsTest, TheLiveOpsPageNamesItsRowsInOneSize) {
  StartWithDebug();
  Tap("OpenDebug");
  Tap("TabLiveOps");
  const auto blocks = Stage::Get().Root().GetAllInChildren<LiveOps::LiveOpsDebugComponent>();
  // Without blocks the loops below would find nothing to complain about, and the test would pass
  // without checking any text.
  ASSERT_FALSE(blocks.empty());
  Strings shrunk;
  for (const Ref<LiveOps::LiveOpsDebugComponent>& block : blocks) {
    for (const Ref<Text>& text : block->GetNode().GetAllInChildren<Text>()) {
      const Node& node = text->GetNode();
      // Texts inside buttons and input fields are not row names and may shrink to fit.
      if (node.GetInParent<ButtonControl>() || node.GetInParent<TextInput>()) continue;
      // Compares the size the text is laid out in with the size it asks for. A smaller one means
      // that the name was shrunk to fit its row.
      if (text->Metrics().fontSize < text->Format().size) shrunk.push_back(text->GetText());
    }
  }
  // Comparing with an empty list makes a failure print the names that shrank.
  EXPECT_EQ(shrunk, Strings());
}

TEST_F(DebugPanelsTest, TheShopsFreeItemsComeBackFifteenSecondsLaterAlsoWhenThePanelIsGone) {
  Prefs().SetString("ShopFreeCoins", "2030-01-01T09:59:00Z");
  StartWithDebug();
  Tap("OpenDebug");
  Tap("TabPush");
  Tap("SendPush");
  Tap("ResetFreeItems");
  Tap("Close");
  StartLevel();
  EXPECT_FALSE(IsOpen("MenuDebugUIView"));
  // Checked on both sides of the fifteen seconds: after 10 the record must still stand, and after
  // 10 + 6 = 16 it must be gone. The menu and its panel have closed by then, so the delay cannot
  // depend on them.
  game->Wait(10);
  EXPECT_EQ(Prefs().GetString("ShopFreeCoins"), "2030-01-01T09:59:00Z");
  game->Wait(6);
  EXPECT_EQ(Prefs().GetString("ShopFreeCoins"), "");
}

TEST_F(DebugPanelsTest, EndingALevelWinsOnlyARunningLevelAndPaysItOnce) {
  StartWithDebug();
  StartLevel();
  const int coins = Coins();
  LevelPanel().EndLevel();
  // Called again before the test lets the game run on, when the level has only just been won. The
  // later calls come with the end view open and after the reward is paid.
  LevelPanel().EndLevel();
  EXPECT_TRUE(WaitForView("LevelEndUIView"));
  game->Wait(2);
  LevelPanel().EndLevel();
  game->Wait(2);
  // One level was completed before the start, so 2 means that the three calls so far counted as a
  // single win.
  EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 2);
  const int reward = Coins() - coins;
  EXPECT_GT(reward, 0);
  LevelPanel().EndLevel();
  game->Wait(1);
  EXPECT_EQ(Coins() - coins, reward);
}

TEST_F(DebugPanelsTest, TheLevelPanelKeepsTheSavedBoardForANumberBelowOne) {
  StartWithDebug();
  StartLevel();
  // The move gives the game a board to save, which the refused numbers must then leave untouched.
  ASSERT_TRUE(game->PlayMove());
  const std::string saved = Prefs().GetString("LevelSaveData");
  ASSERT_FALSE(saved.empty());
  for (const char* refused : {"0", "-1", "x"}) LevelPanel().StartLevel(refused);
  EXPECT_EQ(Prefs().GetString("LevelSaveData"), saved);
  EXPECT_EQ(game->Board().level, "2");

  LevelPanel().StartLevel("4");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(game->Board().level, "4");
  // No steps done shows a fresh board: the move played on level 2 was not carried over.
  EXPECT_EQ(game->Board().stepsDone, 0);
  // Past the end of the table the first level starts.
  LevelPanel().StartLevel("100000");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(game->Board().level, "1");
}

TEST_F(DebugPanelsTest, TheHudAutoplaySwitchPlaysAndLeavesThePanelAsItWas) {
  StartWithDebug();
  StartLevel();
  Tap("HudAutoplay");
  EXPECT_TRUE(Get<IGameGenericService>().GameplaySettings().IsAutoplayEnabled);
  EXPECT_FALSE(Shows("Level debug"));
  game->Wait(4);
  // The test plays no move itself, so any step on the board comes from autoplay.
  EXPECT_GT(game->Board().stepsDone, 0);
  Tap("HudAutoplay");
  EXPECT_FALSE(Get<IGameGenericService>().GameplaySettings().IsAutoplayEnabled);
}

TEST_F(DebugPanelsTest, TheSequenceSummaryListsKnownChunksAndNamesAMissingSequence) {
  // Must be set before the start. "Spring" is the chunk missing from the expected text. "Gone"
  // lists "Summer", which is known, so its empty list comes from the sequence and not from the
  // chunk.
  SetRemote({{"LevelSequence",
              R"({"Entries": [{"SequenceId": "Seasons", "ChunkIds": ["Summer", "Spring", "Winter"]},
                              {"SequenceId": "Gone", "ChunkIds": ["Summer"]}]})"}});
  StartWithDebug();
  StartLevel();
  EXPECT_EQ(LevelPanel().SequencesInfo(), "Seasons: [Summer, Winter]\nGone: []");
}

}  // namespace
}  // namespace Lexora
