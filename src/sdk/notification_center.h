#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/clock.h"
#include "engine/reactive/subject.h"

namespace Sdk {

struct Notification {
  std::optional<int> id;
  std::string title;
  std::string text;
  std::string data;
  // 0 for none.
  int badge = 0;
  bool showInForeground = true;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

// The platform's local notifications. Times are on the local clock.
class INotificationCenter : public virtual Engine::Object {
 public:
  virtual void Initialize(const NotificationChannel& channel) = 0;
  // Answers whether it was granted.
  virtual Engine::Task<bool> RequestPermission() = 0;
  // Replaces a scheduled one of the same id. Answers the id, which it chooses when there is none.
  virtual int Schedule(const Notification& notification, Engine::DateTime deliveryTime) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelDelivered(int id) = 0;
  virtual void CancelAllDelivered() = 0;
  virtual void ClearBadge() = 0;
  // The one from which the player opened the application.
  virtual std::optional<Notification> LastResponded() const = 0;
  virtual const Engine::Observable<Notification>& OnReceived() const = 0;
};

}  // namespace Sdk
