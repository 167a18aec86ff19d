/*
 * Keeps scheduled notifications in a map and delivers them from a polling coroutine. Schedule
 * stores an entry and starts DeliverAsync, which wakes once a second, removes what is due, records
 * it and publishes it through _onReceived. A refused permission sets _isDenied, and the loop then
 * drops due entries instead of keeping them for later.
 */
#include "sdk/local/device/local_notification_center.h"

#include "engine/async/waits.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {
namespace {

constexpr float PollSeconds = 1;

// To the second and without a zone, since it is local.
std::string LocalTimeText(DateTime time) {
  // Cut at the first dot; with no dot, find gives npos and the whole text is kept.
  const std::string iso = FormatIso(time);
  return iso.substr(0, iso.find('.'));
}

}  // namespace

void LocalNotificationCenter::Initialize(const NotificationChannel& channel) {
  Record("Initialize",
         Args()("channel", channel.id)("name", channel.name)("description", channel.description));
}

Task<bool> LocalNotificationCenter::RequestPermission() {
  Record("RequestPermission");
  const CompletionSource<bool> granted;
  // The dialog may be answered after this object is gone, so the member is touched only while self
  // is set. The task gets its result either way.
  const auto answer = [self = Ref(this), granted](bool isGranted) {
    if (self) self->_isDenied = !isGranted;
    granted.TrySetResult(isGranted);
  };
  Later([this, answer] {
    if (Mode() != "ask") return answer(Mode() != "deny");
    ShowDialog("Notifications", "Allow the game to send you notifications?",
               {{"Accept", "Allow", [answer] { answer(true); }},
                {"Decline", "Don't allow", [answer] { answer(false); }}});
  });
  return granted.GetTask();
}

int LocalNotificationCenter::Schedule(const Notification& notification, DateTime deliveryTime) {
  // With no id given, the lowest free one from 1 is taken: if 1 and 2 are scheduled, the answer is
  // 3. A given id skips the search and overwrites its entry.
  int id = notification.id.value_or(1);
  while (!notification.id && _scheduled.contains(id)) ++id;
  Entry& entry = _scheduled[id] = {notification, deliveryTime};
  // Written back so that subscribers receive the chosen id even when the caller gave none.
  entry.notification.id = id;

  Args args;
  args("id", id)("title", notification.title)("text", notification.text)("data", notification.data);
  Record("Schedule", args("badge", notification.badge)("time", LocalTimeText(deliveryTime)));
  _delivering = {};
  DeliverAsync(_delivering.Token()).Forget();
  return id;
}

void LocalNotificationCenter::CancelScheduled(int id) {
  Record("CancelScheduled", Args()("id", id));
  _scheduled.erase(id);
}

void LocalNotificationCenter::CancelAllScheduled() {
  Record("CancelAllScheduled");
  _scheduled.clear();
}

Task<> LocalNotificationCenter::DeliverAsync(CancellationToken token) {
  while (!_scheduled.empty()) {
    co_await DelayRealtime(PollSeconds, token);
    // Walks a copy, because the erase below, or a subscriber that cancels, would invalidate an
    // iterator into the map itself.
    for (const auto& [id, entry] : std::map(_scheduled)) {
      // The order matters: a future entry stays, erase gives 0 for one cancelled earlier in this
      // pass, and a denied one is skipped only after it has been removed.
      if (entry.deliveryTime > Clock::LocalNow() || !_scheduled.erase(id) || _isDenied) continue;
      Record("Delivered", Args()("id", id)("title", entry.notification.title));
      _onReceived.OnNext(entry.notification);
    }
  }
}

}  // namespace Sdk
