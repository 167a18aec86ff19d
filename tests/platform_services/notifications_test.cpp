/*
 * Follows push notifications from sending to delivery: what the platform is handed when the game
 * loses focus, what notifications.bin then holds, and what comes back on return or restart. Leave
 * and Return drive the tests: losing focus hands the queue over and saves it, gaining focus
 * cancels what was handed over and restores from the file. Several tests set the wall clock
 * between the two, and some write the file's bytes by hand, so a change of its format shows up
 * here.
 */
#include "platform_services/notifications/push_notifications_service.h"

#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/reminders/reminder_handlers.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Takes a day of January 2030 with its time: "02T12:00" becomes 2030-01-02T12:00:00Z.
DateTime At(const std::string& dayAndTime) { return ParseIso("2030-01-" + dayAndTime + ":00Z").value(); }

// The s suffix keeps the zero bytes: as a plain literal this would become a string of one byte,
// cut at the first zero.
const std::string EmptyFile = "\1\0\0\0\0"s;
// 2031-01-01, in ticks.
const std::string NextYear = "\x00\x80\x43\x3b\xa9\xe3\xe3\x08"s;

struct Scheduled {
  int id = 0;
  std::string title;
  int badge = 0;
  std::string time;

  void Bind(JsonFields& field) {
    field("id", id);
    field("title", title);
    field("badge", badge);
    field("time", time);
  }
};

class NotificationsTest : public GameTest {
 protected:
  IPushNotificationsService& Push() const { return Get<IPushNotificationsService>(); }
  std::string File() const { return DataPath("notifications.bin"); }

  // Takes the focus away and answers what the platform was handed, by title.
  std::map<std::string, Scheduled> Leave() {
    game->StandIns().TakeCalls();
    game->GetRuntime().SetFocus(false);
    std::map<std::string, Scheduled> scheduled;
    for (const Sdk::Call& call : game->StandIns().TakeCalls()) {
      if (call.call != "Schedule") continue;
      const auto one = FromJson<Scheduled>(call.args.Root());
      scheduled[one.title] = one;
    }
    return scheduled;
  }
  void Return() { game->GetRuntime().SetFocus(true); }
};

TEST_F(NotificationsTest, TheQueueGoesToThePlatformNumberedInDeliveryOrder) {
  Start();
  // Clears what the start itself may have queued, which would upset the counts and badges.
  Push().CancelAllNotifications();
  const DateTime now = Clock::LocalNow();
  const auto late = Push().SendNotification("Late", "", now + 2h);
  Push().SendNotification("Early", "", now + 1h);
  Push().SendNotification("Too soon", "", now + 1s);
  Push().CancelNotification(*Push().SendNotification("Cancelled", "", now + 1h)->Notification.Id());

  auto scheduled = Leave();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled["Early"].badge, 1);
  EXPECT_EQ(scheduled["Late"].badge, 2);
  EXPECT_NE(scheduled["Early"].id, scheduled["Late"].id);
  EXPECT_GE(std::min(scheduled["Early"].id, scheduled["Late"].id), 0);
  EXPECT_TRUE(late->Scheduled);
  EXPECT_EQ(late->Notification.BadgeNumber(), 0);
  EXPECT_EQ(Files::Read(File()), EmptyFile);

  // Ninety minutes lie between the two deliveries, due after one hour and after two.
  WallClock::Get().Advance(90min);
  game->Wait(2);
  EXPECT_EQ(TakeCalls("notifications").size(), 1u) << "only the early one is delivered";
  Return();
  EXPECT_EQ(TakeCalls("notifications"), (Strings{"ClearBadge {}", "CancelAllScheduled {}"}));
  EXPECT_FALSE(Leave().contains("Late"));
}

TEST_F(NotificationsTest, OneMarkedForReschedulingSurvivesARestartUntilItsTime) {
  Start();
  GameNotification notification = Push().CreateNotification().value();
  notification.SetId(7);
  notification.SetTitle("A");
  // At 130 characters the length no longer fits the seven bits of one byte, which end at 127, so
  // this also covers a length of two bytes.
  notification.SetBody(std::string(130, 'b'));
  notification.SetBadgeNumber(1);
  const DateTime time = ParseIso("2031-01-01T00:00:00Z").value();
  // The mark goes on the entry that scheduling returns, and must be there before the quit writes
  // the file.
  Push().ScheduleNotification(notification, time)->Reschedule = true;
  Quit();
  EXPECT_EQ(Files::Read(File()),
            "\1\1\0\0\0\1\7\0\0\0\1A\x82\1"s + std::string(130, 'b') + "\0\1\0\0\0"s + NextYear);

  Start();
  EXPECT_EQ(Leave()["A"].id, 7);
  WallClock::Get().Set(time);
  Return();
  EXPECT_FALSE(Leave().contains("A"));
}

TEST_F(NotificationsTest, ADamagedFileIsLoggedAndReportedAndRestoresNothing) {
  Start();
  const std::string noBadge = "\0\0\0\0"s;
  const std::string record = "\0\1A\0\0"s + noBadge + NextYear;
  const struct {
    const char* name;
    std::string bytes;
    bool isValid = false;
  } cases[] = {
      {"whole", "\1\1\0\0\0"s + record, true},
      {"version 0, without data", "\0\1\0\0\0\0\1A\0"s + noBadge + NextYear, true},
      {"empty", ""},
      {"cut off", "\1\2\0\0\0"s + record + record.substr(0, 9)},
      {"huge count", "\1\xff\xff\xff\x7f"s + record},
      {"negative count", "\1\xff\xff\xff\xff"s + record},
      {"huge text", "\1\1\0\0\0\0\xff\xff\xff\xff\7"s + record},
      {"endless length", "\1\1\0\0\0\0"s + std::string(40, '\x80')},
      {"broken text", "\1\1\0\0\0\0\1\xff\0\0"s + noBadge + NextYear},
      {"beyond the calendar", "\1\1\0\0\0\0\1A\0\0"s + noBadge + std::string(8, '\x7f')},
      {"a version never written", "\2\1\0\0\0"s + record},
      {"more than its records", "\1\1\0\0\0"s + record + "\0"s},
      {"an id mark never written", "\1\1\0\0\0\2\7\0\0\0\1A\0\0"s + noBadge + NextYear},
      {"a negative badge", "\1\1\0\0\0\0\1A\0\0\xff\xff\xff\xff"s + NextYear},
  };
  // Starts the loop without focus, so that the first Return is a real change and reads the file.
  Leave();
  for (const auto& [name, bytes, isValid] : cases) {
    Files::Write(File(), bytes);
    Return();
    EXPECT_EQ(TakeCalls("crash").empty(), isValid) << name;
    EXPECT_EQ(TakeErrors().empty(), isValid) << name;
    // For the file that is cut off, this also means that its first, whole record is dropped along
    // with the broken one.
    EXPECT_EQ(Leave().contains("A"), isValid) << name;
  }
}

TEST_F(NotificationsTest, SwitchedOffItDoesNothing) {
  SetRemote({{"SystemSettings", R"({"IsPushServiceEnabled": false})"}});
  Start();
  EXPECT_FALSE(Push().SendNotification("A", "", Clock::LocalNow() + 1h));
  EXPECT_FALSE(Push().CreateNotification());
  // Leave would take the calls that the next line checks.
  game->GetRuntime().SetFocus(false);
  EXPECT_EQ(TakeCalls("notifications"), Strings());
  EXPECT_FALSE(Files::Exists(File()));
}

TEST_F(NotificationsTest, LosingFocusToThePermissionDialogKeepsTheFile) {
  Files::Write(File(), "\1\1\0\0\0\0\1A\0\0\0\0\0\0"s + NextYear);
  SetMode("notifications", "ask");
  game->Start();
  game->Wait(3);
  EXPECT_EQ(Scenes::Get().ActiveKey(), "Entry");
  // The saved queue has not been restored yet, so writing the current one now would lose the
  // notification in the file.
  Leave();
  Return();
  Tap("Decline");
  game->Wait(3);
  EXPECT_TRUE(Leave().contains("A"));
}

TEST_F(NotificationsTest, OnlyWhatThePlayerAllowedIsDelivered) {
  const struct {
    const char *mode, *answer;
    bool isDelivered;
  } cases[] = {{"ask", "Accept", true}, {"ask", "Decline", false}, {"deny", nullptr, false}};
  for (const auto& [mode, answer, isDelivered] : cases) {
    SetMode("notifications", mode);
    game->Start();
    if (answer) Tap(answer);
    ASSERT_TRUE(game->WaitUntil([] { return Scenes::Get().ActiveKey() != "Entry"; })) << mode;
    Push().CancelAllNotifications();
    Push().SendNotification("A", "", Clock::LocalNow() + 3s);
    // The permission does not change what is handed over, just what the platform delivers.
    EXPECT_TRUE(Leave().contains("A")) << mode;
    game->Wait(5);
    EXPECT_EQ(TakeCalls("notifications").size(), isDelivered ? 1u : 0u) << mode;
    Quit();
  }
}

TEST_F(NotificationsTest, QuittingWhileThePermissionIsUnansweredKeepsTheFile) {
  const std::string saved = "\1\1\0\0\0\0\1A\0\0\0\0\0\0"s + NextYear;
  Files::Write(File(), saved);
  SetMode("notifications", "silent");
  game->Start();
  game->Wait(3);
  Quit();
  EXPECT_EQ(Files::Read(File()), saved);
}

TEST_F(NotificationsTest, TheOperatingModeDecidesWhatIsHeldBackSavedAndRestored) {
  using enum OperatingMode;
  Start();
  const struct {
    OperatingMode mode;
    bool scheduledAtOnce;
    size_t restored;
  } cases[] = {
      {NoQueue, true, 2}, {Queue, false, 2}, {QueueAndClear, false, 0}, {QueueClearAndReschedule, false, 1}};
  for (const auto& [mode, scheduledAtOnce, restored] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    // A file for each mode keeps a round from restoring what an earlier one saved.
    const auto file =
        std::make_shared<PendingNotificationSerializer>(DataPath(std::to_string(static_cast<int>(mode))));
    const auto service = std::make_shared<PushNotificationsService>(
        PushNotificationSettings(), PushNotificationOptions{.mode = mode, .serializer = file});
    service->Inject(game->Services());
    service->InitializeAsync({}).Forget();
    game->Step(2);
    // The last argument is the reschedule mark. NoQueue and Queue restore both notifications,
    // QueueAndClear neither, and QueueClearAndReschedule just the marked one, "Kept".
    service->SendNotification("Once", "", Clock::LocalNow() + 1h, {}, false);
    EXPECT_EQ(service->SendNotification("Kept", "", Clock::LocalNow() + 1h, {}, true)->Scheduled,
              scheduledAtOnce);
    Leave();
    Return();
    EXPECT_EQ(service->PendingNotifications().size(), restored);
    service->Release();
  }
}

TEST_F(NotificationsTest, TheRemindersAreTimedByTheHourOfLeaving) {
  Start();
  const struct {
    const char *left, *daily, *freeItems;
  } cases[] = {
      {"02T12:00", "02T19:00", "02T12:10"}, {"02T18:59", "02T19:00", "02T19:09"},
      {"02T19:00", "03T19:00", "02T19:10"}, {"02T20:50", "03T19:00", "02T21:00"},
      {"02T20:55", "03T19:00", "03T09:00"}, {"03T03:00", "03T19:00", "03T09:00"},
  };
  Leave();
  // The daily reminder comes at the next 19:00 after leaving: 18:59 gives the same day, 19:00
  // itself the next. The free items come ten minutes after leaving, unless that falls outside 9:00
  // to 21:00: 20:50 gives 21:00, which is still allowed, but 20:55 would give 21:05 and so moves
  // to 9:00 the next morning.
  for (const auto& [left, daily, freeItems] : cases) {
    Return();
    WallClock::Get().Set(At(left));
    auto scheduled = Leave();
    EXPECT_EQ(scheduled["Time for a puzzle?"].time, "2030-01-"s + daily + ":00") << left;
    EXPECT_EQ(scheduled["Your free gifts are here"].time, "2030-01-"s + freeItems + ":00") << left;
  }

  // Once they are claimed, the free items come back at midnight.
  Return();
  for (const char* key : {"ShopFreeCoins", "ShopAdCoins", "ShopAdHints"})
    Get<IShopService>().SetTimeStamp(key);
  // Midnight lies outside the allowed hours, so the reminder waits until nine.
  EXPECT_EQ(Leave()["Your free gifts are here"].time, "2030-01-04T09:00:00");
  // A clock that moves while the leaving is handled drops nothing that was timed before it moved.
  Return();
  WallClock::Get().Set(ParseIso("2030-01-05T18:59:57Z").value());
  // Runs during the leaving and moves the clock to 18:59:59. Measured from there, the reminder is
  // one second away, as near as the "Too soon" one that the first test sees dropped, so the queue
  // must go by the time at which the leaving began.
  const Subscription slowPass = Push().OnFocusChanged().Subscribe([](bool focused) {
    if (!focused) WallClock::Get().Advance(2s);
  });
  EXPECT_EQ(Leave()["Time for a puzzle?"].time, "2030-01-05T19:00:00");
  // A window that never fits.
  EXPECT_EQ(FreeItemsRestockPushConditionHandler::GetNextSuitableTime(At("02T12:00"), 9h, -72h),
            At("05T09:00"));
}

}  // namespace
}  // namespace Lexora
