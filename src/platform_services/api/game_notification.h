#pragma once

#include "sdk/notification_center.h"
#include "utility/namespaces.h"

namespace Corvane {

struct GameNotification {
  std::optional<int> Id() const { return InternalNotification.id; }
  void SetId(std::optional<int> id) { InternalNotification.id = id; }
  const std::string& Title() const { return InternalNotification.title; }
  void SetTitle(std::string title) { InternalNotification.title = std::move(title); }
  const std::string& Body() const { return InternalNotification.text; }
  void SetBody(std::string body) { InternalNotification.text = std::move(body); }
  const std::string& Data() const { return InternalNotification.data; }
  void SetData(std::string data) { InternalNotification.data = std::move(data); }
  // 0 for none.
  int BadgeNumber() const { return InternalNotification.badge; }
  void SetBadgeNumber(int number) { InternalNotification.badge = number; }

  Sdk::Notification InternalNotification;
};

struct PendingNotification {
  void Schedule() { Scheduled = true; }

  GameNotification Notification;
  // On the local clock.
  DateTime DeliveryTime;
  // Handed to the platform.
  bool Scheduled = false;
  // Queued again after the return to the game has cancelled it.
  bool Reschedule = false;
};

}  // namespace Corvane
