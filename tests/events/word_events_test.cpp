/*
 * Tests the word pass and the word race, first as plain settings and records, then in a running
 * game. Tests of the running game write preferences, remote settings and the clock before Start,
 * because the events take their state from there; then they tap through the views and compare the
 * records and the wallet with what was expected. Prizes are checked as a difference between two
 * balances, with the amounts taken from the settings, so the tests hold when the authored rewards
 * change. WordRaceTest has a setup in which the race alone runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/word_pass/word_pass.h"
#include "events/word_race/word_race.h"
#include "framework/progress/progress_service.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/core/live_ops_debug_component.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"
#include "screens/api/gift_popup_view_model.h"
#include "support/home_test.h"

namespace Lexora::LiveOps {
namespace {

// The game's clock and stores, whether or not the game is started.
class WordEventsTest : public HomeTest {
 protected:
  // Done in the constructor, before a test starts the game; a test that needs another level writes
  // over it.
  WordEventsTest() { Prefs().SetInt("CompletedLevelCount", 15); }
  WordPass& Pass() const { return *Get<ILiveOpsService>().GetLiveOps<WordPass>(); }
};

// Builds one level for each value, the points it takes, with 10 coins free and 1 hint paid, and a
// single season named a.
WordPassSettings Ladder(std::vector<int> values) {
  WordPassSettings settings;
  for (int value : values) {
    settings.Rewards.Levels.push_back({.Value = value,
                                       .FreeReward = {.Type = RewardType::Coin, .Amount = 10},
                                       .PaidReward = {.Type = RewardType::Hint, .Amount = 1}});
  }
  settings.Variants = {{.Id = "a", .StartString = "2025-01-01", .EndString = "2025-01-31"}};
  return settings;
}

// A bad date, or no season at all, which would close the season that the player is in.
TEST_F(WordEventsTest, ARemoteDocumentWithABadDateOrNoSeasonIsRefusedWhole) {
  const auto settings = std::make_shared<WordPassSettings>(Ladder({0, 10, 20}));
  // Writes through the shared settings, so what a document changes can be read from them directly.
  WordPassSerializable remote(settings);
  for (const char* document : {R"({"DaysBeforeEnd": 9, "Variants": [{"Id": "b", "StartString": "soon",
                                                                     "EndString": "2025-02-28"}]})",
                               R"({"DaysBeforeEnd": 9, "Variants": []})"}) {
    // Both documents begin with a valid DaysBeforeEnd of 9. That it stays 0 shows that nothing is
    // applied before the whole document has passed.
    EXPECT_THROW(remote.DeserializeJson(JsonDocument::Parse(document).Root()), JsonError) << document;
    ASSERT_FALSE(settings->Variants.empty());
    EXPECT_EQ(settings->Variants.front().Id, "a");
    EXPECT_EQ(settings->DaysBeforeEnd, 0);
  }

  // A document without Variants is accepted, unlike one with an empty list. Two values do not fit
  // a ladder of three levels, so level 1 keeps its 10 and does not become 2.
  remote.DeserializeJson(JsonDocument::Parse(R"({"DaysBeforeEnd": 5, "LevelValues": [1, 2]})").Root());
  EXPECT_EQ(settings->DaysBeforeEnd, 5);
  EXPECT_EQ(settings->Rewards.Levels[1].Value, 10);
}

TEST_F(WordEventsTest, StoredListsAndLaddersWithoutPointsStayInRange) {
  WordPassRuntime stored;
  stored.Id = "a";
  stored.Inner = 9;
  stored.ClaimedFree = {true};
  // Inner is brought down from 9 to the ladder's 3 levels, and both claim lists grow to that
  // length; the result is true as the record was changed.
  EXPECT_TRUE(stored.FitTo(3));
  EXPECT_EQ(stored.Inner, 3);
  EXPECT_EQ(stored.ClaimedFree.size(), 3u);
  EXPECT_EQ(stored.ClaimedPaid.size(), 3u);

  // Both levels need 0 points, so both are reached at once and the icon shows a full bar, though
  // there is no distance between the levels to measure progress by.
  const WordPassSettings flat = Ladder({0, 0});
  const WordPassRuntime fresh(flat, "a");
  EXPECT_EQ(fresh.Inner, 2);
  EXPECT_EQ(fresh.GetIconData(flat), std::make_pair(2, 1.f));

  const WordPassSettings ladder = Ladder({0, 10, 20, 30});
  const WordPassRuntime first(ladder, "a");
  // Inner counts the levels reached. The first needs 0 points, so a fresh record starts at 1, with
  // its free reward ready and the paid one locked.
  EXPECT_EQ(first.Inner, 1);
  EXPECT_EQ(first.GetLevelState(0).first, RewardState::Claimable);
  EXPECT_EQ(first.GetLevelState(0).second, RewardState::PaidLocked);
}

// Each track has 20 levels and two bots. With the player at index 1, the list of participants runs
// bot, player, bot.
WordRaceSettings Race(int tracks) {
  WordRaceSettings settings;
  for (int i = 0; i < tracks; ++i) {
    settings.TrackDatas.push_back(
        {.Levels = 20,
         .ParticipantTrackDatas = {{ParticipantFunc::Linear, 10}, {ParticipantFunc::EaseIn, 10}},
         .Rewards = {}});
  }
  settings.PlayerRaceIndex = 1;
  return settings;
}

TEST_F(WordEventsTest, TracksCycleAndBotsClimbTheirCurves) {
  const WordRaceSettings settings = Race(8);
  // With 8 tracks, races 8 and 13 both take track 3, as they do when the last five, 3 to 7, come
  // round again and the first three are not repeated.
  EXPECT_EQ(&settings.GetNextTrackData(8), &settings.TrackDatas[3]);
  EXPECT_EQ(&settings.GetNextTrackData(13), &settings.TrackDatas[3]);

  WordRaceRuntime runtime("default");
  runtime.RaceStartedAt = Clock::UtcNow();
  WordRaceTrackProcessor processor;
  processor.Initialize(runtime, settings.TrackDatas[0], settings);
  const DateTime later = runtime.RaceStartedAt + std::chrono::seconds(252);  // 4.2 minutes
  // At the same moment the linear bot has done 10 of the 20 levels and the one that eases in only
  // 5.
  EXPECT_EQ(processor.GetRacePosition(runtime.RaceStartedAt, {ParticipantFunc::Linear, 10}, later).first, 10);
  EXPECT_EQ(processor.GetRacePosition(runtime.RaceStartedAt, {ParticipantFunc::EaseIn, 10}, later).first, 5);
  // A clock set back before the start leaves everyone at the start.
  const WordRaceTrackStateData before =
      processor.GetTrackStateAtTime(runtime.RaceStartedAt - std::chrono::hours(1));
  for (const auto& participant : before.ParticipantTrackStates) EXPECT_EQ(participant.RacePosition, 0);
  // Stops the test here if the list is short, before index 1 is read.
  ASSERT_EQ(before.ParticipantTrackStates.size(), 3u);
  EXPECT_FALSE(before.ParticipantTrackStates[1].IsBot);

  // Two finishers at the same moment: the one earlier in the list wins.
  WordRaceTrackStateData finished =
      processor.GetTrackStateAtTime(runtime.RaceStartedAt + std::chrono::hours(1));
  // The player's finish is put in by hand: this is its time, and position 20 below is the full
  // track.
  runtime.LastLevelWinTime = runtime.RaceStartedAt + std::chrono::minutes(10);
  finished.ParticipantTrackStates[1].RacePosition = 20;
  const auto winner = GetWinner(settings.TrackDatas[0], finished, runtime, settings.PlayerRaceIndex);
  ASSERT_TRUE(winner);
  EXPECT_EQ(winner->TrackNumber, 0);
}

TEST_F(WordEventsTest, AfterTheSeasonThePassPaysOnlyWhatWasLeftAndOnlyOnce) {
  const auto settings = Assets::LoadSettings<WordPassSettings>("word_pass");
  const WordPassSettings& authored = *settings;
  const std::string& season = authored.Variants.front().Id;
  // The record has reached three levels and claimed the first on both sides, but its lists hold
  // just one entry.
  Prefs().SetString("LiveOpsWordPass",
                    R"({"Id":")" + season +
                        R"(","State":2,"Inner":3,"IsPaid":false,"ClaimedFree":[true],"ClaimedPaid":[true]})");
  Start();
  WordPass& pass = Pass();
  // The stored lists were shorter than the ladder.
  EXPECT_EQ(pass.Runtime().ClaimedPaid.size(), authored.Rewards.Levels.size());
  std::vector<LiveOpsReward> expected;
  // Level 0 is claimed already and Inner is 3, so the paid rewards of levels 1 and 2 are still
  // owed.
  for (int i = 1; i < 3; ++i) authored.Rewards.Levels[i].PaidReward.AddFlattenedTo(expected);
  int hints = 0, coins = 0;
  // The first choice picks the sum to add to. Rewards other than hints and coins land on the coins
  // with an amount of 0.
  for (const auto& reward : expected)
    (reward.Type == RewardType::Hint ? hints : coins) +=
        reward.Type == RewardType::Hint || reward.Type == RewardType::Coin ? reward.Amount : 0;
  const int hintsBefore = Wallet().GetAmount(ResourceType::Hints),
            coinsBefore = Wallet().GetAmount(ResourceType::Coins);
  pass.ActivatePaid();
  // The second call must add nothing: the balances below allow for one payment.
  pass.ActivatePaid();
  EXPECT_TRUE(pass.Runtime().IsPaid);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Hints), hintsBefore + hints);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coinsBefore + coins);
  // Free rewards that were not paid stay unclaimed for the collect popup.
  EXPECT_FALSE(pass.Runtime().IsClaimed(1, false));
  EXPECT_TRUE(pass.Runtime().IsClaimed(2, true));
}

TEST_F(WordEventsTest, ANewPlayerFindsASeasonOpenOnEveryDay) {
  const auto settings = Assets::LoadSettings<WordPassSettings>("word_pass");
  const auto margin = std::chrono::days(settings->DaysBeforeEnd);
  for (size_t i = 1; i < settings->Variants.size(); ++i) {
    // A season cannot be entered in its last DaysBeforeEnd days, so the next must have started by
    // the time that stretch begins.
    const WordPassVariant &before = settings->Variants[i - 1], &next = settings->Variants[i];
    EXPECT_LE(next.StartDate(), *before.EndDate() - margin) << next.Id << " leaves a gap";
  }

  // Too late to enter December's season: January's is open already.
  Prefs().SetInt("CompletedLevelCount", 10);
  Prefs().DeleteKey("LiveOpsWordPass");
  Prefs().SetInt("TutorialProgressWordPass", 1);
  SetRemote({{"LiveOps", OnlyLiveOps({{"WordPass", 10}})}});
  const DateTime late = std::chrono::sys_days(std::chrono::year(2030) / 12 / 30) + std::chrono::hours(10);
  // Set before Start, so the game picks its season by this date.
  WallClock::Get().Set(late);
  // Marks the daily reward as taken at the moved clock's time, which keeps its popup from opening
  // over the pass.
  Prefs().SetString("LiveOpsDailyReward",
                    fmt::format(R"({{"State":1,"Inner":1,"Value":1,"EarnedAt":"{}"}})", FormatIso(late)));
  Start();
  ASSERT_TRUE(WaitForView("WordPassView"));
  EXPECT_EQ(Pass().Runtime().Id, "season_2031_01");
}

TEST_F(WordEventsTest, ThePassNamesItsButtonsAlikeAtEveryOpening) {
  // Without a stored record the game begins a new season, and that is what opens the view unasked.
  Prefs().DeleteKey("LiveOpsWordPass");
  Prefs().SetInt("TutorialProgressWordPass", 1);
  SetRemote({{"LiveOps", OnlyLiveOps({{"WordPass", 10}})}});
  Start();
  // The new season opens the pass by itself; the player opens it again from its icon.
  for (int opening = 0; opening < 2; ++opening) {
    if (opening > 0) Tap("WordPass");
    ASSERT_TRUE(WaitForView("WordPassView"));
    EXPECT_TRUE(game->FindTappable("ClaimFree0")) << "opening " << opening;
    Tap("Close");
    // Waits until the view is gone, so that the next tap reaches the icon behind it.
    ASSERT_TRUE(WaitForView("WordPassView", false));
  }
}

// How opaque each title ribbon on screen is.
// How much of each title ribbon shows, through the fades of the nodes that hold it.
std::vector<float> BannerAlphas() {
  std::vector<float> alphas;
  // A lambda cannot call itself by name, so it is handed in as self. Alpha is passed by value: a
  // group's fade reaches its own children and not its siblings. Groups at 0.5 inside 0.5 give
  // 0.25.
  const auto visit = [&](const auto& self, const Node& node, float alpha) -> void {
    // Skips the whole branch, so the ribbons of hidden views are not in the list at all, while
    // faded ones are there with 0.
    if (!node.ActiveInHierarchy()) return;
    if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) alpha *= group->Alpha();
    if (node.Tag() == Kit::BannerTag) alphas.push_back(alpha);
    for (const std::shared_ptr<Node>& child : node.Children()) self(self, *child, alpha);
  };
  visit(visit, Stage::Get().Root(), 1.f);
  return alphas;
}

// A player at level 16 for whom only the race runs, its guide seen.
class WordRaceTest : public HomeTest {
 protected:
  void SetUp() override {
    // With no record stored, each test starts with a fresh race unless it writes one of its own
    // before Start.
    Prefs().DeleteKey("LiveOpsWordRace");
    Prefs().SetInt("CompletedLevelCount", 15);
    Prefs().SetInt("TutorialProgressWordRace", 1);
    SetRemote({{"LiveOps", OnlyLiveOps({{"WordRace", 14}})}});
  }
  WordRace& Race() const { return *Get<ILiveOpsService>().GetLiveOps<WordRace>(); }
  static void WinLevels(int count) {
    // Sends the message that ends a level without playing a board, which lets a test win a whole
    // track at once.
    for (int i = 0; i < count; ++i) MessagesUtility::Invoke(MessageType::EndLevel, EndLevelMessageData(15));
  }
  void RunUpdatePass() {
    // The pass is started and not awaited; the wait after it gives it time to run and to open its
    // views.
    Get<ILiveOpsService>().UpdateLiveOps({}, false, false).Forget();
    game->Wait(3);
  }
};

TEST_F(WordRaceTest, AWonRaceIsPaidOnceAndTheNextRaceTakesTheNextTrack) {
  Start();
  ASSERT_TRUE(WaitForView("WordRaceView"));
  Tap("Start");
  EXPECT_EQ(Race().Runtime().RaceState, State::Active);
  EXPECT_EQ(Race().Runtime().Inner, 0);
  Tap("Close");
  ASSERT_TRUE(WaitForView("WordRaceView", false));

  // Refers to the track just raced, and is still used for the prize after the claim has moved the
  // race on.
  const WordRaceTrackData& track = Race().CurrentTrack();
  // Two wins more than the track needs, to see that the count stops at its length.
  WinLevels(track.Levels + 2);
  // Wins past the finish leave the finishing time alone.
  EXPECT_EQ(Race().Runtime().Addend, track.Levels);
  RunUpdatePass();
  ASSERT_TRUE(WaitForView("WordRaceView"));
  Tap("Claim");
  // Until the box is taken the race stays finished, so a quit here keeps the prize.
  EXPECT_EQ(Race().Runtime().RaceState, State::Finished);
  // Read after the tap on Claim and before Accept, so the difference below is what Accept pays.
  const int coins = Wallet().GetAmount(ResourceType::Coins);
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  // The reward's title stands alone: the race's ribbon under it is put away until it goes.
  EXPECT_EQ(BannerAlphas(), std::vector<float>{0});
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  // Gives the race's ribbon time to fade back in.
  game->Wait(1);
  EXPECT_EQ(BannerAlphas(), std::vector<float>{1});
  int paid = 0;
  for (const LiveOpsReward& reward : track.Rewards)
    paid += reward.Type == RewardType::Coin ? reward.Amount : 0;
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + paid);
  EXPECT_EQ(Race().Runtime().RaceState, State::NotStarted);
  EXPECT_TRUE(Shows(std::to_string(Race().NextTrack().Levels)));
  EXPECT_FALSE(IsOpen("GiftPopupUIView"));

  Tap("Start");
  // The track index moves on when the next race starts, not when the prize is taken.
  EXPECT_EQ(Race().Runtime().Inner, 1);
}

TEST_F(WordRaceTest, ARaceABotWonIsShownAtItsFinishAndThenRunAgain) {
  // The second track, started five hours ago: its fastest bot needs 260 minutes.
  Prefs().SetString("LiveOpsWordRace", fmt::format(R"({{"Id":"default","State":1,"Inner":1,"Value":2,
      "StartedAt":"{0}","RaceState":1,"RaceStartedAt":"{1}","LastLevelWinTime":"{1}"}})",
                                                   FormatIso(Clock::UtcNow() - std::chrono::hours(6)),
                                                   FormatIso(Clock::UtcNow() - std::chrono::hours(5))));
  // The race has run for 300 minutes and the fastest bot needs 260, so it is already lost when the
  // game starts.
  Start();
  ASSERT_TRUE(WaitForView("WordRaceView"));
  // The record keeps no looks for its bots: each still shows a face and a name of its own.
  game->Wait(1);
  EXPECT_TRUE(Shows("Pip"));
  EXPECT_TRUE(Shows("Marlo"));
  ASSERT_TRUE(game->WaitUntil([&] { return Race().Runtime().RaceState == State::NotStarted; }, 20));
  // The same track comes again, and nothing was paid for it.
  EXPECT_EQ(Race().Runtime().Inner, 0);
  // A lost race must not offer a box.
  EXPECT_FALSE(IsOpen("GiftPopupUIView"));
  // After a pause the description of that track is back, and says the race was lost until the next
  // one starts.
  game->Wait(10);
  EXPECT_TRUE(Shows("So close!"));
  // The loss put the index back from 1 to 0, so this start raises it to 1 and the second track is
  // run again.
  Tap("Start");
  EXPECT_EQ(Race().Runtime().Inner, 1);
  EXPECT_FALSE(Shows("So close!"));
}

TEST_F(WordRaceTest, BotsThatDrewTheSameLooksEachWearTheirOwn) {
  // Every bot of the record drew the first avatar, name and balloon.
  Prefs().SetString("LiveOpsWordRace", fmt::format(R"({{"Id":"default","State":1,"Inner":0,"Value":0,
      "StartedAt":"{0}","RaceState":1,"RaceStartedAt":"{0}","LastLevelWinTime":"{0}","ParticipantDatas":[
      {{"AvatarId":0,"NicknameId":0,"BalloonId":0}},{{"AvatarId":0,"NicknameId":0,"BalloonId":0}},
      {{"AvatarId":0,"NicknameId":0,"BalloonId":0}},{{"AvatarId":0,"NicknameId":0,"BalloonId":0}}]}})",
                                                   FormatIso(Clock::UtcNow() - std::chrono::hours(1))));
  Start();
  // This race is still running, so the test opens its view from the icon once that can be tapped.
  ASSERT_TRUE(game->WaitUntil([&] { return game->FindTappable("WordRace").has_value(); }));
  Tap("WordRace");
  ASSERT_TRUE(WaitForView("WordRaceView"));
  game->Wait(1);
  const Ref<Node> row = Stage::Get().Root().Find("Avatars");
  ASSERT_TRUE(row);
  // The frame tells bots from the player: each avatar has its picture first and its frame second,
  // and other frames are skipped.
  const std::string botFrame = Race().Settings().BotAvatarFrame.Key();
  // Sets drop duplicates, so their sizes equal the number of bots only if no two share a picture
  // or a name.
  std::set<std::string> pictures, names;
  int bots = 0;
  for (const auto& avatar : row->Children()) {
    const std::vector<Ref<Image>> images = avatar->GetAllInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    if (images[1]->GetSprite().Key() != botFrame) continue;
    ++bots;
    pictures.insert(images[0]->GetSprite().Key());
    names.insert(avatar->GetInChildren<Text>()->GetText());
  }
  // Without this count, a row with no bots would pass the two comparisons that follow.
  EXPECT_EQ(bots, Race().Settings().BotCount());
  EXPECT_EQ(static_cast<int>(pictures.size()), bots) << testing::PrintToString(pictures);
  EXPECT_EQ(static_cast<int>(names.size()), bots) << testing::PrintToString(names);
  // Chosen in the view: the record keeps what it drew.
  for (const WordRaceParticipantData& bot : Race().Runtime().ParticipantDatas) EXPECT_EQ(bot.AvatarId, 0);
}

TEST_F(WordRaceTest, AWonBoxWhosePopupClosesUnopenedStaysOnOfferAfterARestart) {
  // Left finished and unclaimed, as by a quit on the result.
  Prefs().SetString("LiveOpsWordRace", fmt::format(R"({{"Id":"default","State":1,"Inner":0,"Value":5,
      "StartedAt":"{0}","RaceState":2,"RaceStartedAt":"{0}","LastLevelWinTime":"{0}"}})",
                                                   FormatIso(Clock::UtcNow() - std::chrono::hours(1))));
  Start();
  ASSERT_TRUE(WaitForView("WordRaceView"));
  const int coins = Wallet().GetAmount(ResourceType::Coins);
  int prize = 0;
  for (const LiveOpsReward& reward : Race().CurrentTrack().Rewards)
    prize += reward.Type == RewardType::Coin ? reward.Amount : 0;
  Tap("Claim");
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  // Closes the popup through the UI service, so the box goes away without Accept having been
  // tapped.
  Get<IUIService>().TryCloseViewAsync<GiftPopupUIViewModel>().Forget();
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  // The race must stay finished and the wallet unchanged, or the prize would be lost or paid
  // before it was accepted.
  EXPECT_EQ(Race().Runtime().RaceState, State::Finished);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins);

  Tap("Claim");
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  EXPECT_EQ(Race().Runtime().RaceState, State::NotStarted);
  // Measured from before the first claim, so it also shows that the two claims paid once between
  // them.
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + prize);
}

TEST_F(WordEventsTest, TheDebugBlocksWriteTheirOwnFieldsIntoTheRecords) {
  Start();
  WordPass& pass = Pass();
  Node& page = Stage::Get().Root();
  const Ref<LiveOpsDebugComponent> passBlock = pass.Data().DebugComponent(page).As<LiveOpsDebugComponent>();
  passBlock->Initialize(Ref<ILiveOps>(&pass));
  // Read fills the block's fields from the record, and Apply writes them back; edits go in
  // between.
  passBlock->Read();
  Node& passNode = passBlock->GetNode();
  // More than the ladder has: Apply must bring 99 down to the number of levels.
  passNode.Find("Inner")->Get<TextInput>()->SetText("99");
  passNode.Find("Paid")->Get<Toggle>()->SetIsOn(true);
  // The state buttons step through their choices, one for each click. One click reaches ClaimAll,
  // and two more after Apply reach UnclaimAll.
  const auto step = [](Node& block, const char* name) { block.Find(name)->Get<ButtonControl>()->Click(); };
  step(passNode, "ClaimState");  // ClaimAll
  passBlock->Apply();
  EXPECT_TRUE(pass.Runtime().IsPaid);
  EXPECT_EQ(pass.Runtime().Inner, pass.LevelCount());
  EXPECT_TRUE(pass.Runtime().IsAllClaimed());
  step(passNode, "ClaimState");
  step(passNode, "ClaimState");  // UnclaimAll
  passBlock->Apply();
  EXPECT_FALSE(pass.Runtime().IsClaimed(0, false));
  passBlock->GetNode().Destroy();

  WordRace& race = *Get<ILiveOpsService>().GetLiveOps<WordRace>();
  const Ref<LiveOpsDebugComponent> raceBlock = race.Data().DebugComponent(page).As<LiveOpsDebugComponent>();
  raceBlock->Initialize(Ref<ILiveOps>(&race));
  raceBlock->Read();
  Node& raceNode = raceBlock->GetNode();
  step(raceNode, "RaceState");  // Active
  // Typed without a zone, the time is taken as UTC and comes back as 08:30 with a Z.
  raceNode.Find("RaceStartedAt")->Get<TextInput>()->SetText("2030-01-01 08:30:00");
  raceBlock->Apply();
  EXPECT_EQ(race.Runtime().RaceState, State::Active);
  EXPECT_EQ(FormatIso(race.Runtime().RaceStartedAt), "2030-01-01T08:30:00.0000000Z");
  // Text that is no date leaves the record's time as it was.
  raceNode.Find("RaceStartedAt")->Get<TextInput>()->SetText("soon");
  raceBlock->Apply();
  EXPECT_EQ(FormatIso(race.Runtime().RaceStartedAt), "2030-01-01T08:30:00.0000000Z");
}

}  // namespace
}  // namespace Lexora::LiveOps
