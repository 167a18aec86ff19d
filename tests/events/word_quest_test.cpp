/*
 * Covers the word quest from its settings to a played level. The settings tests run on plain
 * objects, while the fixture's tests start the whole game, play through the UI and compare the
 * quest's runtime with the core data stored for the level. In the runtime, Inner is the stage
 * index, Value the points shown in that stage and Addend the points won but not yet shown. Several
 * tests edit the runtime or the stored record directly, and do so before the tap on Play or the
 * restart that reads it.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "events/word_quest/word_quest.h"
#include "events/word_quest/word_quest_core_module.h"
#include "framework/progress/progress_keys.h"
#include "kit/style.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "platform_services/api/i_localization_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

// Each stage's Value is its index plus one, so a test can tell from the Value alone which stage it
// was given.
WordQuestSettings WithStages(int count) {
  WordQuestSettings settings;
  for (int i = 0; i < count; ++i) settings.Stages.push_back({.Type = QuestType::Word, .Value = i + 1});
  return settings;
}

// Past the end, the last six stages cycle, or all of them when there are fewer. With 10 stages,
// index 10 goes back to 4, 15 reaches 9 and 16 is at 4 again; with 3 stages, index 7 gives (7 - 3)
// % 3 = 1. A negative index reads as the first stage.
TEST(WordQuestSettingsTest, PastTheListTheLastStagesRepeat) {
  struct Case {
    int stages;
    int index;
    int expected;
  };
  for (const Case c : {Case{10, 9, 9},
                       {10, 10, 4},
                       {10, 15, 9},
                       {10, 16, 4},
                       {3, 3, 0},
                       {3, 5, 2},
                       {3, 7, 1},
                       {1, 50, 0},
                       {6, 6, 0},
                       {10, -3, 0}}) {
    const WordQuestSettings settings = WithStages(c.stages);
    EXPECT_EQ(settings.GetStage(c.index).Value, c.expected + 1) << c.stages << " stages, index " << c.index;
  }
}

TEST(WordQuestSettingsTest, KindsComeInOneOrderAndAMissingOneEarnsNothing) {
  // Bit 8 belongs to no kind and is dropped here, whereas a remote stage that carries it is
  // refused as a whole.
  EXPECT_EQ(GetIndividualTypes(static_cast<QuestType>(7 | 8)),
            (std::vector{QuestType::Word, QuestType::Image, QuestType::Category}));
  EXPECT_EQ(GetIndividualTypes(static_cast<QuestType>(5)),
            (std::vector{QuestType::Word, QuestType::Category}));
  WordQuestSettings settings = WithStages(1);
  settings.PointsPerAction = {{QuestType::Word, 2}};
  EXPECT_EQ(settings.PointsOf(QuestType::Word), 2);
  EXPECT_EQ(settings.PointsOf(QuestType::Category), 0);
}

// The twin writes into the shared settings, so a refused document must leave them as they were.
// Type 9 is refused although it contains the valid bit 1, and one bad stage after a good one
// spoils the whole list.
TEST(WordQuestSettingsTest, ARemoteDocumentWithoutUsableStagesIsRefused) {
  auto settings = std::make_shared<WordQuestSettings>(WithStages(6));
  WordQuestSerializable twin(settings);
  for (const char* spoiled :
       {R"({"Stages": []})", R"({"Stages": [{"Type": 1, "Value": 0}]})",
        R"({"Stages": [{"Type": 8, "Value": 3}]})",
        R"({"Stages": [{"Type": 1, "Value": 3}, {"Type": -1, "Value": 3}]})",
        R"({"Stages": [{"Type": 9, "Value": 3}]})", R"({"Stages": [{"Type": 1, "Value": 3}, {"Type": 1}]})",
        R"({"DurationDays": 0})"}) {
    EXPECT_THROW(twin.DeserializeJson(JsonDocument::Parse(spoiled).Root()), JsonError) << spoiled;
    EXPECT_EQ(settings->Stages.size(), 6u);
    EXPECT_EQ(settings->DurationDays, 7);
  }
  // Fields that the document leaves out keep their values, so the six stages survive.
  twin.DeserializeJson(JsonDocument::Parse(R"({"DurationDays": 3, "PointsPerAction": {"Image": 4}})").Root());
  EXPECT_EQ(settings->DurationDays, 3);
  EXPECT_EQ(settings->PointsOf(QuestType::Image), 4);
  EXPECT_EQ(settings->Stages.size(), 6u);
}

class WordQuestTest : public HomeTest {
 protected:
  void SetUp() override {
    // Today's calendar day is taken, so its popup stays shut.
    Prefs().SetString(
        "LiveOpsDailyReward",
        fmt::format(R"({{"State":1,"Inner":1,"Value":1,"EarnedAt":"{}"}})", FormatIso(Clock::UtcNow())));
    // With twelve levels won, Play opens level 13, the name that a stored record must carry to
    // match.
    game->SetLevelsWon(12);
  }
  WordQuest& Quest() { return *Get<LiveOps::ILiveOpsService>().GetLiveOps<WordQuest>(); }
  // Passes quietly if the view never opens, then waits until it is gone so that the next tap
  // reaches the home screen.
  void CloseQuestView() {
    if (WaitForView("WordQuestView")) Tap("Continue");
    WaitForView("WordQuestView", false);
  }
};

TEST_F(WordQuestTest, AWinCreditsEveryChosenTargetAndAFullStagePaysItsBoxOnce) {
  Start();
  CloseQuestView();
  ASSERT_EQ(Quest().Runtime().State, LiveOps::State::Active);
  ASSERT_EQ(Quest().GetCurrentQuestTypes(), QuestType::Word);
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  // The record exists as soon as the board is up, with one entry per kind of the stage; stage 0
  // asks for words only, hence one.
  const auto stored = GetWordQuestCoreData(Get<IProgressService>());
  ASSERT_TRUE(stored && stored->Progress && stored->Progress->size() == 1);
  const int targets = stored->Progress->front().TotalPoints;
  EXPECT_GT(targets, 0);
  game->PlayToWin();
  game->Wait(2);
  EXPECT_EQ(Quest().Runtime().Addend, targets * Quest().Settings().PointsOf(QuestType::Word));

  // Enough for the stage: the next visit home shows the points and pays the box.
  Quest().Runtime().Addend = Quest().GetCurrentStage().Value;
  // Quit and Start read the runtime back from storage, so the edit has to be saved first.
  Quest().Save();
  const int coins = Get<IResourcesService>().GetAmount(ResourceType::Coins);
  Quit();
  Start();
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  EXPECT_EQ(Quest().Runtime().Inner, 1);
  // The points matched the stage's Value exactly, so nothing carries over into stage 1.
  EXPECT_EQ(Quest().Runtime().Value, 0);
  EXPECT_GT(Get<IResourcesService>().GetAmount(ResourceType::Coins), coins);
  const int paid = Get<IResourcesService>().GetAmount(ResourceType::Coins);
  CloseQuestView();
  Quit();
  Start();
  // Leaves time for a second gift to open before its absence is checked.
  game->Wait(4);
  EXPECT_FALSE(IsOpen("GiftPopupUIView"));
  EXPECT_EQ(Get<IResourcesService>().GetAmount(ResourceType::Coins), paid);
}

TEST_F(WordQuestTest, TappingTheBoxListsItsRewardsInABubbleBelowIt) {
  Start();
  ASSERT_TRUE(WaitForView("WordQuestView"));
  game->Wait(1.5);
  const auto& rewards = Quest().GetCurrentStage().Reward.Rewards;
  ILocalizationService& localization = Get<ILocalizationService>();
  // Text length changes with the language and can move the layout, so the placement is checked in
  // each one.
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    game->Wait(0.2);
    const std::string& language = locale.ShortName;
    Tap("QuestBox");
    game->Wait(0.5);
    Ref<LiveOps::LiveOpsRewardBubble> bubble;
    for (const auto& each : Stage::Get().Root().GetAllInChildren<LiveOps::LiveOpsRewardBubble>()) {
      // Bubbles that are hidden stay in the tree, so only the shown one counts.
      if (each->IsShown()) bubble = each;
    }
    ASSERT_TRUE(bubble) << language;
    EXPECT_EQ(bubble->ShownItems(), std::min<int>(4, static_cast<int>(rewards.size())));
    // It points at the box from below, and leaves the progress above the box and the button below it
    // in sight, with room for its shadow.
    EXPECT_TRUE(bubble->IsBelowTarget()) << language;
    const Rect panel = bubble->PanelRect();
    const Node& root = Stage::Get().Root();
    // World y grows upwards: below the box means that the panel's top is no higher than the box's
    // bottom edge.
    EXPECT_LE(panel.max.y, root.Find("QuestBox")->WorldRect().min.y) << language;
    EXPECT_TRUE(panel.Intersection(root.Find("QuestProgress")->WorldRect()).IsEmpty()) << language;
    EXPECT_GE(panel.min.y, root.Find("Continue")->WorldRect().max.y + Kit::Space::XS) << language;
    Tap("BubbleDismiss");
    game->Wait(0.5);
    EXPECT_FALSE(bubble->IsShown());
  }
}

TEST_F(WordQuestTest, AStoredChoiceThatDoesNotFitTheStageIsMadeAfresh) {
  Start();
  CloseQuestView();
  Quest().Runtime().Inner = 6;  // Word, Image and Category.
  Quest().Save();
  // The record of this level, but with one kind where the stage has three.
  WordQuestCoreData spoiled{.LevelName = "13", .QuestType = static_cast<QuestType>(7)};
  // Level name and kinds agree with the stage, which leaves the entry count, one against three, as
  // the only mismatch.
  spoiled.Progress = std::vector<QuestTypeProgress>(1);
  SetWordQuestCoreData(Get<IProgressService>(), spoiled);
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  const auto stored = GetWordQuestCoreData(Get<IProgressService>());
  ASSERT_TRUE(stored && stored->Progress);
  EXPECT_EQ(stored->Progress->size(), 3u);
  EXPECT_TRUE(TakeErrors().empty());
}

// The win takes the category marks off one by one; a restart between two of them ends that.
TEST_F(WordQuestTest, ARestartWhileTheWinCollectsTheMarksEndsTheCollection) {
  Start();
  CloseQuestView();
  Quest().Runtime().Inner = 6;  // Word, Image and Category.
  Quest().Save();
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  // Category comes last in the fixed order of kinds, so its ids are in the last entry. A missing
  // or misshapen record counts as zero.
  const auto categoryIds = [this] {
    const auto stored = GetWordQuestCoreData(Get<IProgressService>());
    return stored && stored->Progress && stored->Progress->size() == 3 && stored->Progress->back().Ids
               ? stored->Progress->back().Ids->size()
               : size_t{0};
  };
  const size_t marks = categoryIds();
  // With fewer than two marks there would be no moment between the first removal and the last.
  ASSERT_GE(marks, 2u);
  // Move by move, so as to stop at the win rather than wait past it.
  while (!game->Board().IsWon()) {
    // The win can arrive while the board is still blocked, so the wait ends on either and the win
    // is checked again before asking for a move.
    ASSERT_TRUE(game->WaitUntil([this] { return game->Board().IsWon() || !game->Board().blocked; }));
    if (game->Board().IsWon()) break;
    const std::optional<BoardMove> move = game->NextMove();
    ASSERT_TRUE(move);
    game->Drag(*move);
  }
  // Steps single frames to stop right after the first id goes; the two checks below prove that the
  // collection is under way but unfinished.
  for (int frames = 0; frames < 300 && categoryIds() == marks; ++frames) game->Step();
  ASSERT_LT(categoryIds(), marks);
  ASSERT_GT(categoryIds(), 0u);
  Get<ILevelExecutionCoreSystem>().SetShouldSkipAd(true);
  Get<ILevelExecutionCoreSystem>().RestartLevel(false);
  game->Wait(3);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WordQuestTest, AnExpiredEventWithNothingPendingStartsAfreshAtStageZero) {
  // The stored points are already in Value and there is no Addend, so nothing is owed and stage 3
  // is dropped.
  Prefs().SetString("LiveOpsWordQuest",
                    R"({"Id":"default","State":1,"Inner":3,"Value":1,"StartedAt":"2029-12-01T10:00:00Z"})");
  Start();
  ASSERT_TRUE(WaitForView("WordQuestView"));
  EXPECT_EQ(Quest().Runtime().Inner, 0);
  EXPECT_EQ(Quest().Runtime().State, LiveOps::State::Active);
  // More than six of the default seven days remain, which shows that the start time was renewed
  // too.
  EXPECT_GT(Quest().GetRemainingTime(), std::chrono::hours(24 * 6));
}

}  // namespace
}  // namespace Lexora
