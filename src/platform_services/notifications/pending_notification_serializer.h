#pragma once

#include <vector>

#include "platform_services/notifications/game_notifications_platform.h"

namespace Corvane {

// Failures go to the crash reporter and never escape.
class IPendingNotificationsSerializer {
 public:
  virtual ~IPendingNotificationsSerializer() = default;
  virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
  // Empty when there is nothing to restore.
  virtual std::optional<std::vector<PendingNotification>> Deserialize(
      const GameNotificationsPlatform& platform) = 0;
};

// Little-endian: version (1 byte), count (4), then for each notification has-id (1), id (4, if it has
// one), title, body, data (not in version 0), badge (4) and delivery ticks (8). A text is its byte
// count in groups of 7 bits, then its UTF-8.
class PendingNotificationSerializer : public IPendingNotificationsSerializer {
 public:
  static constexpr uint8_t Version = 1;

  explicit PendingNotificationSerializer(std::string filename) : _filename(std::move(filename)) {}

  void Serialize(const std::vector<PendingNotification>& notifications) override;
  std::optional<std::vector<PendingNotification>> Deserialize(
      const GameNotificationsPlatform& platform) override;

 private:
  std::string _filename;
};

}  // namespace Corvane
