/*
 * Drives the system service through time, focus and connection changes, and checks the ticks,
 * sessions and start-up that result. The tests set the clock, the device and the saved values
 * themselves, before or during a run. An offline start is held in the entry scene behind a popup,
 * and the last test hangs countdowns on the service's tick.
 */
#include "framework/system/system_service.h"

#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "framework/system/game_start_settings.h"
#include "kit/widgets/countdown_timer_view.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

struct SystemServiceTest : GameTest {
  void StartOffline() {
    Device::Get().online = false;
    game->Start();
    game->Wait(5);
  }
  static bool IsHeldUp() { return Scenes::Get().ActiveKey() == "Entry"; }
};

TEST_F(SystemServiceTest, TicksOncePerScaledSecond) {
  Start();
  int ticks = 0;
  const Subscription counting = Get<ISystemService>().OnTick().Subscribe([&] { ++ticks; });
  // The half second left over is kept: 2.5 s and 0.5 s make three ticks.
  game->GetRuntime().Step(2.5f);
  game->GetRuntime().Step(0.5f);
  EXPECT_EQ(ticks, 3);
  Time::SetScale(0);
  game->Wait(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(SystemServiceTest, OnlyAnAbsenceLongerThanTheIntervalStartsASession) {
  Start();
  int sessions = 0;
  const Subscription counting = Get<ISystemService>().OnSessionStarted().Subscribe([&] { ++sessions; });
  // The interval is 600 s and must be exceeded: exactly 600 s away starts nothing, 600.5 s starts
  // one. The counts add up over the rows, so the last 1 means no new session.
  for (const auto& [away, expected] : {std::pair(600'000ms, 0), {600'500ms, 1}, {1ms, 1}}) {
    // An hour in focus is no absence.
    WallClock::Get().Advance(1h);
    game->GetRuntime().SetFocus(false);
    WallClock::Get().Advance(away);
    game->GetRuntime().SetFocus(true);
    EXPECT_EQ(sessions, expected);
  }
}

TEST_F(SystemServiceTest, ThePopupHoldsAnOfflineStartUntilTheConnectionReturns) {
  StartOffline();
  Tap("Retry");
  game->Wait(5);
  EXPECT_TRUE(IsHeldUp());
  // No second tap is needed from here: the popup goes away by itself.
  Device::Get().online = true;
  EXPECT_TRUE(WaitForView("NoInternetUIView", false));
  EXPECT_TRUE(game->WaitUntil([] { return !IsHeldUp(); }));
}

TEST_F(SystemServiceTest, QuitInTheMiddleOfStartUpIsCleanAndTheNextStartWorks) {
  StartOffline();
  ASSERT_TRUE(IsHeldUp());
  Quit();
  Start();
}

TEST_F(SystemServiceTest, PayersPlayOfflineUntilARemoteSettingHasForbiddenIt) {
  Prefs().SetInt("Payer", 1);
  StartOffline();
  EXPECT_FALSE(IsOpen("NoInternetUIView"));
  EXPECT_FALSE(TakeErrors().empty()) << "the remote settings cannot be fetched";

  SystemSettingsSerializable remote(game->Services().ResolveShared<SystemSettings>());
  // Only the key in the text changes; the other settings keep their values. The change also holds
  // over Quit, so the same payer is stopped on the second offline start.
  remote.DeserializeJson(JsonDocument::Parse(R"({"PlayOfflineForPayers": false})").Root());
  EXPECT_EQ(remote.SerializeJson(), R"({"SessionInterval":600.0,"PlayOfflineNoAds":true,)"
                                    R"("PlayOfflineForPayers":false,"IsPushServiceEnabled":true})");
  Quit();
  StartOffline();
  EXPECT_TRUE(IsOpen("NoInternetUIView"));
  Get<GameStartSettings>().IgnoreConnection = true;
  EXPECT_TRUE(WaitForView("NoInternetUIView", false));
}

TEST_F(SystemServiceTest, TheDebugSwitchBringsAConsoleThatOutlivesTheEntryScene) {
  Start();
  EXPECT_FALSE(game->FindTappable("Console"));
  Quit();
  Get<GameStartSettings>().Debug = true;
  Start();
  EXPECT_TRUE(game->FindTappable("Console"));
}

TEST_F(SystemServiceTest, ASecondCountdownReplacesTheFirst) {
  Start();
  Node& node = Stage::Get().CreatePersistentRoot("Countdown");
  const Ref<Text> text = node.Add<Text>();
  const auto view = node.Add<CountdownTimerView>(text);
  int firstReads = 0;
  Subscription first = view->Initialize([&] { return TimeSpan(++firstReads); }, Get<ISystemService>());
  // Days and hours are cut, not rounded: 29 h 59 min reads as one day and 5 h.
  TimeSpan left = 29h + 59min;
  const Subscription second = view->Initialize([&] { return left; }, Get<ISystemService>());
  EXPECT_EQ(text->GetText(), "1d 5h");
  game->Wait(1.1);
  EXPECT_EQ(firstReads, 1);

  // The replaced countdown's subscription is disposed late, and that must not stop the second one.
  first.Dispose();
  for (const auto& [remaining, shown] :
       {std::pair<TimeSpan, const char*>(24h, "1d 0h"), {24h - 100ms, "23:59:59"}, {-5s, "00:00:00"}}) {
    left = remaining;
    // The view reads left again on the next tick, which is up to a second away.
    game->Wait(1.1);
    EXPECT_EQ(text->GetText(), shown);
  }

  // A day or more reads in the interface language's units.
  left = 49h;
  for (const auto& [locale, shown] : {std::pair<const char*, const char*>("de", "2 T. 1 Std."),
                                      {"ru", "2 д 1 ч"},
                                      {"fa", "2 روز 1 ساعت"}}) {
    StringTables::Get().Select(locale);
    game->Wait(1.1);
    EXPECT_EQ(text->GetText(), shown);
  }
}

}  // namespace
}  // namespace Lexora
