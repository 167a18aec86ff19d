/*
 * Checks when the rating prompt is due, that each way of closing it completes the caller's task,
 * and that the store's review follows an Accept. Remote settings list the levels that ask, and are
 * set before the game starts. Failures of the review are looked for in the calls to the crash
 * reporter, with the player still counted as having rated.
 */
#include "platform_services/rate_me/rate_me_service.h"

#include "kit/views/i_ui_service.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

constexpr auto Prompt = "RateMeUIView";

class RateMeTest : public BoardTest {
 protected:
  IRateMeService& RateMe() const { return Get<IRateMeService>(); }
  void StartWith(const std::string& settings) {
    SetRemote({{"RateMeSettings", settings}});
    OpenLevel(4);
  }
};

TEST_F(RateMeTest, AWinOnAListedLevelShowsOnePromptAndOneReview) {
  StartWith(R"({"Levels": [4]})");
  game->PlayToWin();
  ASSERT_TRUE(WaitForView(Prompt));
  // A request made while the prompt is open waits for the same answer, so the one tap below
  // completes it too.
  const Task<> third = RateMe().RateOnLevel(4);
  EXPECT_FALSE(third.IsDone());
  Tap("Accept");
  EXPECT_TRUE(third.IsDone());
  EXPECT_TRUE(RateMe().HasRated());

  ASSERT_TRUE(WaitForView(Prompt, false));
  EXPECT_TRUE(Shows("Store review"));
  Tap("Accept");
  EXPECT_EQ(TakeCalls("review"), (Strings{"RequestReviewFlow {}", R"(LaunchReviewFlow {"ticket":1})"}));
  // The level is still listed, but a player who has rated is not asked again, so the task is done
  // at once.
  EXPECT_TRUE(RateMe().RateOnLevel(4).IsDone());
  Tap("Continue");
}

TEST_F(RateMeTest, IsNotDueWhenSwitchedOffOrUnlisted) {
  // The first list holds level 14, so there the switch alone keeps the prompt away. In the others
  // the level is missing, because the list is absent, null or names just 13.
  for (const char* settings : {R"({"Enable": false, "Levels": [14]})", R"({"Enable": true})",
                               R"({"Levels": null})", R"({"Levels": [13]})"}) {
    SetRemote({{"RateMeSettings", settings}});
    Start();
    EXPECT_TRUE(RateMe().RateOnLevel(14).IsDone()) << settings;
    Quit();
  }
}

TEST_F(RateMeTest, EveryWayOfClosingAnswersAndLeavesRoomForTheNextPrompt) {
  StartWith("{}");
  const std::function<void()> ways[] = {
      [&] { Tap("Decline"); },
      [&] { Tap("Close"); },
      [&] { Get<IUIService>().TryCloseViewAsync<RateMeUiViewModel>().Forget(); },
  };
  for (const auto& close : ways) {
    // Asked again while the last one is still fading.
    const Task<> answer = RateMe().Rate();
    game->Wait(2);
    ASSERT_TRUE(IsOpen(Prompt));
    close();
    ASSERT_TRUE(game->WaitUntil([&] { return answer.IsDone(); }));
  }
  EXPECT_FALSE(RateMe().HasRated());
  EXPECT_EQ(TakeCalls("review"), Strings());
  // Left open at the quit.
  RateMe().Rate().Forget();
  game->Wait(2);
}

TEST_F(RateMeTest, ReviewFailuresReachOnlyTheCrashReporter) {
  StartWith("{}");
  const std::map<std::string, Strings> cases = {
      {"fail", {"ErrorRequestingFlow", "RateMe PlayReviewInfo == null"}},
      {"fail_launch", {"ErrorLaunchingFlow"}}};
  for (const auto& [mode, messages] : cases) {
    SetMode("review", mode);
    TakeCalls("review");
    // Rate shows the prompt even though the first round has already counted as rated; RateOnLevel
    // would return without one.
    RateMe().Rate().Forget();
    Tap("Accept");
    game->Wait(2);
    Strings expected;
    for (const std::string& message : messages)
      expected.push_back(R"(ReportNonFatal {"message":")" + message + "\"}");
    EXPECT_EQ(TakeCalls("crash"), expected);
    EXPECT_TRUE(RateMe().HasRated());
  }
}

}  // namespace
}  // namespace Lexora
